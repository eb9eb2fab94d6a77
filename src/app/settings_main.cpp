#include "ui/ControlGeometry.h"
#include "ui/MainWindow.h"
#include "ui/QtTexts.h"
#include "ui/WindowFont.h"
#include "ui/WindowIdentity.h"

#include <QApplication>
#include <QSettings>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    zarn::installRussianQtTexts(app);
    zarn::setProgramIdentity(app);
    // Message boxes and dialogs share the window's font.
    QApplication::setFont(zarn::windowFont());
    zarn::MainWindow window;
    // For the scripts that drive the window: where each control lies, laid out on this display.
    if (app.arguments().contains(QStringLiteral("--control-geometry"))) {
        window.show();
        std::fputs(zarn::controlGeometryListing(window).toUtf8().constData(), stdout);
        return 0;
    }
    // The user's own program settings: the registry on Windows, ~/.config elsewhere.
    QSettings remembered(
        QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zarn"), QStringLiteral("zarn-settings"));
    window.rememberIn(&remembered);
    window.lookForGameOnceShown();
    window.show();
    return app.exec();
}
