#include "app/CommandTexts.h"
#include "app/StandardStream.h"
#include "assembly/RememberedPlaces.h"
#include "ui/ControlGeometry.h"
#include "ui/MainWindow.h"
#include "ui/QtTexts.h"
#include "ui/WindowFont.h"
#include "ui/WindowIdentity.h"

#include <QApplication>
#include <QSettings>
#include <QTextStream>

#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

namespace {

// What the window's command line asks before there is any window: the help or the version, which
// print and end without a display; nothing when the window is wanted.
const QString *textInsteadOfWindow(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return &zarn::cli::texts::settingsUsage;
        if (std::strcmp(argv[i], "--version") == 0)
            return &zarn::cli::texts::settingsVersion;
    }
    return nullptr;
}

// A window program started from a console has no standard output of its own on Windows: its help
// goes to the console it was started from. A redirected output is used as it is.
void useTheConsoleStartedFrom()
{
#ifdef _WIN32
    const bool hasOutput = _fileno(stdout) >= 0 && _get_osfhandle(_fileno(stdout)) >= 0;
    // Without a console to attach to, or one that cannot be opened, the text goes nowhere.
    if (!hasOutput && ::AttachConsole(ATTACH_PARENT_PROCESS) && !_wfreopen(L"CONOUT$", L"w", stdout))
        ::FreeConsole();
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    if (const QString *text = textInsteadOfWindow(argc, argv)) {
        useTheConsoleStartedFrom();
        zarn::StandardStream standardOutput(stdout);
        QTextStream out(&standardOutput);
        out << *text;
        out.flush();
        return 0;
    }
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
        // Out before the process ends: a leak check at exit may end it without flushing.
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    const std::unique_ptr<QSettings> remembered = zarn::userSettingsStore();
    window.rememberIn(remembered.get());
    window.lookForGameOnceShown();
    window.show();
    return app.exec();
}
