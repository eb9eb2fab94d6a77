// The yardstick for the window's start-up: the least a Qt Widgets program does to show one window
// of the same size.
// With --caption the window also shows one line of text, so that the font system starts as it must
// in any window with a caption: that share of the start-up is then measured on both sides.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal window"));
    window.setFixedSize(854, 290);
    if (QCoreApplication::arguments().contains(QStringLiteral("--caption"))) {
        auto *caption = new QLabel(QStringLiteral("Считать данные"), &window);
        caption->move(8, 8);
    }
    window.show();
    return app.exec();
}
