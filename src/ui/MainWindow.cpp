#include "ui/MainWindow.h"

#include "assembly/ZarnForm.h"
#include "settings/ControlTable.h"
#include "ui/Binder.h"
#include "ui/ProfileMenu.h"
#include "ui/QtServices.h"
#include "ui/WidgetFactory.h"
#include "ui/WindowFont.h"

#include <QCloseEvent>
#include <QScreen>

#include <algorithm>

namespace zarn {

namespace {

constexpr int kClientWidth = 854;
constexpr int kClientHeight = 290;

// The controls of one parent that take the focus, in their tab order.
std::vector<const ControlEntry *> tabStops(const QString &parent)
{
    std::vector<const ControlEntry *> stops;
    for (const ControlEntry &entry : controlTable())
        if (entry.parent == parent && entry.tabOrder >= 0 && entry.kind != ControlKind::TabSheet)
            stops.push_back(&entry);
    std::stable_sort(stops.begin(), stops.end(),
        [](const ControlEntry *a, const ControlEntry *b) { return a->tabOrder < b->tabOrder; });
    return stops;
}

} // namespace

MainWindow::MainWindow(PlatformServices *services, QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
{
    if (!services) {
        ownServices_ = std::make_unique<QtServices>(this);
        services = ownServices_.get();
    }
    logic_ = std::make_unique<ZarnForm>(*services);

    setWindowTitle(texts::windowCaption);
    setFont(windowFont());
    setFixedSize(kClientWidth, kClientHeight);
    buildControls();
    chainTabOrder();
    centreOnScreen();
}

MainWindow::~MainWindow()
{
    // The bindings go first, so that nothing is drawn on widgets that are going away.
    binder_.reset();
}

SettingsForm &MainWindow::form()
{
    return logic_->form();
}

void MainWindow::rememberIn(QSettings *store)
{
    places_ = RememberedPlaces(store);
    if (auto *qtServices = dynamic_cast<QtServices *>(ownServices_.get()))
        qtServices->setRememberedPlaces(&places_);
    if (const QString folder = places_.gameFolder(); !folder.isEmpty())
        form().control(QStringLiteral("edSelected")).setText(folder);
    form().documentReadObserver
        = [this] { places_.keepGameFolder(form().control(QStringLiteral("edSelected")).text()); };
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (logic_->mayClose())
        event->accept();
    else
        event->ignore();
}

void MainWindow::buildControls()
{
    binder_ = std::make_unique<Binder>(form());
    for (const ControlEntry &entry : controlTable()) {
        QWidget *parent = entry.parent.isEmpty() ? this : widgets_.value(entry.parent);
        widgets_.insert(entry.name, createControlWidget(entry, parent));
    }
    // Bound only when all exist, so that the page control has its pages when it is drawn.
    for (const ControlEntry &entry : controlTable())
        binder_->bind(form().control(entry.name), widgets_.value(entry.name));
    attachProfileMenu(widgets_.value(QStringLiteral("Panel1")), *logic_);
}

void MainWindow::chainTabOrder()
{
    // The window's own controls in their order; the controls of each page follow the page control.
    std::vector<QWidget *> chain;
    for (const ControlEntry *stop : tabStops(QString())) {
        chain.push_back(widgets_.value(stop->name));
        if (stop->kind != ControlKind::PageControl)
            continue;
        for (const ControlEntry &page : controlTable())
            if (page.kind == ControlKind::TabSheet)
                for (const ControlEntry *child : tabStops(page.name))
                    chain.push_back(widgets_.value(child->name));
    }
    for (size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void MainWindow::centreOnScreen()
{
    if (const QScreen *display = screen())
        move(display->availableGeometry().center() - rect().center());
}

} // namespace zarn
