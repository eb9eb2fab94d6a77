#include "ui/MainWindow.h"
#include "ui/QtTexts.h"
#include "ui/WindowFont.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    zarn::installRussianQtTexts(app);
    // Message boxes and dialogs share the window's font.
    QApplication::setFont(zarn::windowFont());
    zarn::MainWindow window;
    window.show();
    return app.exec();
}
