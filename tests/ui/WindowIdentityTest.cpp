// What a desktop knows the window by: the menu entry it belongs to, and the program's icon.
#include "ui/WindowIdentity.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QWindow>
#include <gtest/gtest.h>

namespace zarn {
namespace {

// The mod pack's tree lies in resources/ beside the icon, two levels below the packaging.
const QString kResources = QStringLiteral(ZARN_SOURCE_MODPACK_DIR "/..");

TEST(WindowIdentityTest, NamesTheMenuEntryAndCarriesEachPictureOfTheIcon)
{
    const QString oldName = QGuiApplication::desktopFileName();
    const QIcon oldIcon = QGuiApplication::windowIcon();
    QGuiApplication::setWindowIcon(QIcon());
    setProgramIdentity(*qGuiApp);
    // The icon comes once a window has been drawn (on Windows the executable's icon serves).
    QWindow window;
    window.resize(40, 30);
    window.show();
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents();
#ifndef _WIN32
    while (QGuiApplication::windowIcon().availableSizes().isEmpty() && waited.elapsed() < 20'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
#endif
    const QString name = QGuiApplication::desktopFileName();
    const QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
    QGuiApplication::setDesktopFileName(oldName);
    QGuiApplication::setWindowIcon(oldIcon);

    // The name is the entry's file name without ".desktop", as desktops match it.
    ASSERT_FALSE(name.isEmpty());
    EXPECT_FALSE(name.endsWith(QStringLiteral(".desktop")));
    EXPECT_TRUE(
        QFileInfo::exists(kResources + QStringLiteral("/../packaging/linux/") + name + QStringLiteral(".desktop")))
        << qPrintable(name);

#ifdef _WIN32
    // The executable's own icon serves.
    EXPECT_TRUE(sizes.isEmpty());
#else
    QImageReader icon(kResources + QStringLiteral("/icons/zarn.ico"), "ico");
    QList<QSize> want;
    for (bool more = true; more; more = icon.jumpToNextImage())
        want << icon.size();
    ASSERT_GT(want.size(), 1) << qPrintable(icon.errorString());
    std::sort(want.begin(), want.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QList<QSize> have = sizes;
    std::sort(have.begin(), have.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    EXPECT_EQ(have, want);
#endif
}

} // namespace
} // namespace zarn
