// The yardstick for the window's start-up: the least a Qt Widgets program does to show one window
// of the same size. With ZARN_EXIT_AFTER_SHOW=1 it quits as soon as the window has been shown.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal window"));
    window.setFixedSize(854, 290);
    window.show();
    if (qEnvironmentVariableIntValue("ZARN_EXIT_AFTER_SHOW") == 1)
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
