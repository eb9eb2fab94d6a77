// The search the window runs by itself once shown: closing the window never waits for it.
#include "FakeServices.h"

#include "assembly/WindowLogic.h"
#include "settings/SettingsForm.h"
#include "ui/MainWindow.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace zarn::test {
namespace {

// Holds every call of the search up until the test opens it, as a folder on a network share that
// does not answer holds up the system call that reads it.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::atomic<bool> entered {false};
    std::atomic<bool> left {false};

    void pass()
    {
        entered = true;
        std::unique_lock lock(mutex);
        opened.wait(lock, [this] { return open; });
        left = true;
    }
    void openUp()
    {
        {
            const std::lock_guard lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
};

class HeldUpSystem final : public FinderSystem {
public:
    explicit HeldUpSystem(std::shared_ptr<Gate> gate)
        : gate_(std::move(gate))
    {
    }
    QString homeFolder() const override { return gate_->pass(), QString(); }
    QString environmentVariable(const char *) const override { return gate_->pass(), QString(); }
    QList<UninstallEntry> uninstallEntries() const override { return gate_->pass(), QList<UninstallEntry> {}; }
    QStringList steamFoldersFromRegistry() const override { return {}; }
    QStringList startMenuFolders() const override { return {}; }
    QString shortcutTarget(const QString &) const override { return {}; }
    QStringList fixedDrives() const override { return {}; }

private:
    std::shared_ptr<Gate> gate_;
};

TEST(StartupSearchTest, ClosingTheWindowNeverWaitsForASearchHeldUpInTheSystem)
{
    const auto gate = std::make_shared<Gate>();
    FakeServices services;
    auto window = std::make_unique<MainWindow>(&services);
    window->logic().gameSearch().setSystem(std::make_shared<HeldUpSystem>(gate));
    window->form().setGameFolderText(QStringLiteral("/no game here"));
    window->lookForGameOnceShown();
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->entered.load(); }, 10000));
    ASSERT_TRUE(window->isLookingForGame());

    QElapsedTimer closing;
    closing.start();
    window.reset();
    EXPECT_LT(closing.elapsed(), 1000);

    // Once the system answers, the search ends without touching the window that has gone; under
    // the sanitizers a touch would fail the test.
    gate->openUp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->left.load(); }, 10000));
    QTest::qWait(300);
}

} // namespace
} // namespace zarn::test
