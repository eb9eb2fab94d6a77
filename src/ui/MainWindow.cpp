#include "ui/MainWindow.h"

#include "assembly/WindowLogic.h"
#include "settings/Control.h"
#include "settings/ControlTable.h"
#include "ui/Binder.h"
#include "ui/ProfileMenu.h"
#include "ui/QtServices.h"
#include "ui/SettingMenu.h"
#include "ui/WidgetFactory.h"
#include "ui/WindowFont.h"
#include "ui/WindowShortcut.h"

#include <QCloseEvent>
#include <QEvent>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace zarn {

namespace {

constexpr int kClientWidth = 854;
constexpr int kClientHeight = 290;
// Before the title while there are unsaved edits, as Windows programs mark theirs.
const QString kUnsavedMark = QStringLiteral("*");

// The controls of one parent that take the focus, in their tab order.
// The window's own when parent is none.
std::vector<const ControlEntry *> tabStops(std::optional<ControlId> parent)
{
    std::vector<const ControlEntry *> stops;
    for (const ControlEntry &entry : controlTable())
        if (entry.parentId == parent && entry.tabOrder >= 0 && entry.kind != ControlKind::TabSheet)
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
    logic_ = std::make_unique<WindowLogic>(*services);
    if (auto *qtServices = dynamic_cast<QtServices *>(ownServices_.get()))
        qtServices->setSideBarFolders([this] { return logic_->gameSearch().foundFolders(); });

    setWindowTitle(texts::windowCaption);
    bindHistoryKeys();
    setFont(windowFont());
    setFixedSize(kClientWidth, kClientHeight);
    buildControls();
    chainTabOrder();
    centreOnScreen();
    addSaveShortcut();
    form().documentStateObserver = [this] { showTitle(); };
    form().editsObserver = [this] { showTitle(); };
}

void MainWindow::showTitle()
{
    // The title names the folder whose values are on screen, whatever the field says by now, and
    // begins with the unsaved mark while they hold edits that are not in the files.
    const QString title = form().hasReadDocument() ? texts::windowCaptionOf(form().documentFolder().windowsForm())
                                                   : texts::windowCaption;
    setWindowTitle(form().hasEdits() ? kUnsavedMark + title : title);
}

void MainWindow::addSaveShortcut()
{
    addWindowShortcut(this, {QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] {
        Control &button = form().control(ControlId::saveButton);
        if (!button.isEnabled())
            return;
        // As a click does, the focus leaves the field being typed in first, which writes its value.
        if (QWidget *widget = widgetOf(ControlId::saveButton))
            widget->setFocus(Qt::ShortcutFocusReason);
        form().userPress(button);
    });
}

MainWindow::~MainWindow()
{
    // A search still running is told to stop; what it would deliver goes with the window.
    gameSearch_.reset();
    // The bindings go first, so that nothing is drawn on widgets that are going away.
    form().editsObserver = nullptr;
    form().documentStateObserver = nullptr;
    binder_.reset();
}

bool MainWindow::isLookingForGame() const
{
    return gameSearch_ && gameSearch_->isRunning();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A moment after the show, so that the search takes nothing from the first drawing of the window.
    constexpr int kSearchDelayMs = 300;
    if (lookForGame_ && !gameSearch_)
        QTimer::singleShot(kSearchDelayMs, this, &MainWindow::startGameSearch);
}

void MainWindow::startGameSearch()
{
    GameFolderSearch &search = logic_->gameSearch();
    if (gameSearch_ || !search.fieldNeedsSearch())
        return;
    const QString fieldAtStart = form().gameFolderText();
    gameSearch_ = std::make_unique<BackgroundGameSearch>(
        this, search.system(), search.request(), [this, fieldAtStart](const GameSearchResult &result) {
            logic_->gameSearch().startupSearchFinished(result.candidates, fieldAtStart);
        });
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
    if (const GameFolder folder = places_.gameFolder(); !folder.isEmpty())
        form().setGameFolder(folder);
    form().documentReadObserver = [this] {
        if (!logic_->installer().isReadingUnsureFolder())
            places_.keepGameFolder(form().gameFolder());
    };
    logic_->gameSearch().setRememberedFolder(places_.gameFolder());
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
    binder_->widgetNeeded = [this](const Control &control) { controlWidget(control.id()); };
    // The window's own controls, the page control and its pages; the pages stay empty for now.
    std::vector<const ControlEntry *> built;
    for (const ControlEntry &entry : controlTable()) {
        if (entry.onTabPage())
            continue;
        QWidget *parent = entry.parentId ? widgetOf(*entry.parentId) : this;
        QWidget *widget = createControlWidget(entry, parent);
        widgetOf(entry.id) = widget;
        built.push_back(&entry);
        if (entry.kind == ControlKind::TabSheet) {
            unbuiltPages_.insert(entry.id);
            widget->installEventFilter(this);
        }
    }
    // Bound only when all exist, so that the page control has its pages when it is drawn.
    for (const ControlEntry *entry : built)
        binder_->bind(form().control(entry->id), widgetOf(entry->id));
    attachProfileMenu(widgetOf(ControlId::profilePanel), *logic_);
    // The page that the window opens on is filled at once.
    auto *pages = qobject_cast<QTabWidget *>(widgetOf(ControlId::settingsPages));
    for (const ControlId page : std::set<ControlId>(unbuiltPages_))
        if (pages && widgetOf(page) == pages->currentWidget())
            buildPage(page);
}

void MainWindow::buildPage(ControlId page)
{
    if (unbuiltPages_.erase(page) == 0)
        return;
    QWidget *pageWidget = widgetOf(page);
    pageWidget->removeEventFilter(this);
    std::vector<const ControlEntry *> built;
    for (const ControlEntry &entry : controlTable()) {
        if (entry.parentId != page)
            continue;
        widgetOf(entry.id) = createControlWidget(entry, pageWidget);
        built.push_back(&entry);
    }
    for (const ControlEntry *entry : built) {
        QWidget *widget = widgetOf(entry->id);
        binder_->bind(form().control(entry->id), widget);
        if (const std::optional<profile::ProfileKey> key = settingShownBy(entry->id))
            attachSettingMenu(widget, *key, form());
        // Children made on a page that is already on screen do not show by themselves.
        if (pageWidget->isVisible())
            widget->show();
    }
    chainTabOrder();
}

QWidget *MainWindow::controlWidget(ControlId id) const
{
    if (QWidget *widget = widgets_[static_cast<size_t>(id)])
        return widget;
    const std::optional<ControlId> page = controlEntry(id).parentId;
    if (!page || unbuiltPages_.count(*page) == 0)
        return nullptr;
    // To its callers the page has always been there; it is only made late.
    const_cast<MainWindow *>(this)->buildPage(*page);
    return widgets_[static_cast<size_t>(id)];
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A page about to be drawn for the first time, whether the player or the program turned to it.
    if (event->type() == QEvent::Show)
        for (const ControlId page : unbuiltPages_)
            if (widgetOf(page) == watched) {
                buildPage(page);
                break;
            }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::chainTabOrder()
{
    // The window's own controls in their order; the controls of each page follow the page control.
    // A page not built yet has no controls in the chain; it is chained anew once it is built.
    std::vector<QWidget *> chain;
    auto add = [this, &chain](const ControlEntry &entry) {
        if (QWidget *widget = widgetOf(entry.id))
            chain.push_back(widget);
    };
    for (const ControlEntry *stop : tabStops(std::nullopt)) {
        add(*stop);
        if (stop->kind != ControlKind::PageControl)
            continue;
        for (const ControlEntry &page : controlTable())
            if (page.kind == ControlKind::TabSheet)
                for (const ControlEntry *child : tabStops(page.id))
                    add(*child);
    }
    for (size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void MainWindow::bindHistoryKeys()
{
    // Anywhere in the window, an edit's field included (the binder leaves these keys to the window).
    addWindowShortcut(this, undoKeys(), [this] { form().undo(); });
    addWindowShortcut(this, redoKeys(), [this] { form().redo(); });
}

void MainWindow::centreOnScreen()
{
    if (const QScreen *display = screen())
        move(display->availableGeometry().center() - rect().center());
}

} // namespace zarn
