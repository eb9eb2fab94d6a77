#include "ui/MainWindow.h"

namespace zarn {

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
}

} // namespace zarn
