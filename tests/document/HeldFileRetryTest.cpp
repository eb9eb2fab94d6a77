// A file another program holds open for a moment is waited for; any other failure is not.
#include "document/HeldFileRetry.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace zarn::test {
namespace {

using namespace std::chrono_literals;

TEST(HeldFileRetry, AFileReleasedInTimeIsWrittenOnALaterAttempt)
{
    int attempts = 0;
    const bool done = retryWhileHeld(
        QStringLiteral("f"), [&] { return ++attempts == 4; }, [](const QString &) { return true; }, 2000ms);
    EXPECT_TRUE(done);
    EXPECT_EQ(attempts, 4);
}

// The holder lets go after an attempt failed and before the look at the file: one more attempt.
TEST(HeldFileRetry, AFileReleasedBetweenAnAttemptAndTheLookIsWrittenOnceMore)
{
    int attempts = 0;
    int looks = 0;
    const bool done = retryWhileHeld(
        QStringLiteral("f"), [&] { return ++attempts == 3; }, [&](const QString &) { return ++looks == 1; }, 2000ms);
    EXPECT_TRUE(done);
    EXPECT_EQ(attempts, 3);
}

TEST(HeldFileRetry, AFileHeldLongerFailsOnceThePatienceIsSpent)
{
    int attempts = 0;
    QElapsedTimer clock;
    clock.start();
    const bool done = retryWhileHeld(
        QStringLiteral("f"),
        [&] {
            ++attempts;
            return false;
        },
        [](const QString &) { return true; }, 200ms);
    EXPECT_FALSE(done);
    EXPECT_GE(clock.elapsed(), 200);
    EXPECT_GT(attempts, 1);
}

TEST(HeldFileRetry, AFailureOfAFileNobodyHoldsIsReportedAtOnce)
{
    int attempts = 0;
    QString asked;
    const bool done = retryWhileHeld(
        QStringLiteral("the/file"),
        [&] {
            ++attempts;
            return false;
        },
        [&](const QString &path) {
            asked = path;
            return false;
        },
        2000ms);
    EXPECT_FALSE(done);
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(asked, QStringLiteral("the/file"));
}

#ifndef Q_OS_WIN
TEST(HeldFileRetry, NoFileIsHeldWhereTheSystemHasNoSharingLocks)
{
    EXPECT_FALSE(isHeldOpenByAnother(QStringLiteral("/proc/self/status")));
    EXPECT_FALSE(isHeldOpenByAnother(QStringLiteral("/no/such/file")));
}
#endif

} // namespace
} // namespace zarn::test
