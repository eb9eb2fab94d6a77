#include "settings/SettingsForm.h"

#include "document/GamePaths.h"

#include <new>

namespace zarn {

namespace {

// zoomXSteps1 to zoomXSteps20, in the order of their tags.
QStringList zoomStepNames()
{
    QStringList names;
    for (int n = 1; n <= 20; ++n)
        names << QStringLiteral("zoomXSteps%1").arg(n);
    return names;
}

// Controls that edit a value setting other than a switch; a switch's check box bears its key.
const std::vector<std::pair<Setting, QStringList>> &valueSettingControls()
{
    static const std::vector<std::pair<Setting, QStringList>> table = [] {
        const QStringList steps = zoomStepNames();
        return std::vector<std::pair<Setting, QStringList>> {
            {Setting::playersPanelState, {QStringLiteral("playersPanelState")}},
            {Setting::zoomXSteps, steps},
            {Setting::arcadeScroll, {QStringLiteral("arcadeScroll")}},
            {Setting::arcadeDistance, {QStringLiteral("arcadeDistanceMin"), QStringLiteral("arcadeDistanceMax")}},
            {Setting::artilleryDistance,
                {QStringLiteral("artilleryDistanceMin"), QStringLiteral("artilleryDistanceMax")}},
            {Setting::daysToBeSaved, {QStringLiteral("daysToBeSaved")}},
            {Setting::hourOffset, {QStringLiteral("hourOffset")}},
            {Setting::arcade, {QStringLiteral("arcadeX"), QStringLiteral("arcadeY")}},
            {Setting::sniper, {QStringLiteral("sniperX"), QStringLiteral("sniperY")}},
            {Setting::sixthSenseDuration,
                {QStringLiteral("sixthSenseDurationSeconds"), QStringLiteral("sixthSenseDurationTenths")}},
            {Setting::heightOffset, {QStringLiteral("heightOffset")}},
            {Setting::defaultZoomValue, {QStringLiteral("defaultZoomValue")}},
            {Setting::equipKey, {QStringLiteral("equipKey")}},
        };
    }();
    return table;
}

} // namespace

SettingsForm::SettingsForm(PlatformServices &services)
    : services_(services)
{
    for (const ControlEntry &entry : controlTable()) {
        controls_.emplace_back(entry);
        byName_.insert(entry.name, &controls_.back());
    }
    for (const SettingRow &row : settingTable())
        if (row.isSwitch)
            settingOfControl_.insert(&control(QString::fromLatin1(row.key)), row.setting);
    for (const auto &[setting, names] : valueSettingControls())
        for (const QString &name : names)
            settingOfControl_.insert(&control(name), setting);
    bindHandlers();
    prepareControls();
}

Control *SettingsForm::find(const QString &name)
{
    return byName_.value(name, nullptr);
}

Control &SettingsForm::control(const QString &name)
{
    Control *found = find(name);
    Q_ASSERT_X(found, "SettingsForm::control", "unknown control name");
    return *found;
}

const Setting *SettingsForm::settingOf(const Control &c) const
{
    const auto it = settingOfControl_.constFind(&c);
    return it == settingOfControl_.constEnd() ? nullptr : &it.value();
}

const std::vector<std::pair<QString, QStringList>> &SettingsForm::masterSwitches()
{
    static const std::vector<std::pair<QString, QStringList>> masters = [] {
        const QStringList steps = zoomStepNames();
        return std::vector<std::pair<QString, QStringList>> {
            {QStringLiteral("battleGui"), {QStringLiteral("playersPanelState")}},
            {QStringLiteral("scrollSensitivity"), {QStringLiteral("arcadeScroll")}},
            {QStringLiteral("zoomX"), steps},
            {QStringLiteral("zoomDistance"),
                {QStringLiteral("arcadeDistanceMin"), QStringLiteral("arcadeDistanceMax"),
                    QStringLiteral("artilleryDistanceMin"), QStringLiteral("artilleryDistanceMax")}},
        };
    }();
    return masters;
}

QString SettingsForm::modFile(const QString &tail) const
{
    const Control &folder = *byName_.value(QStringLiteral("gameFolderEdit"));
    const Control &version = *byName_.value(QStringLiteral("clientVersionLabel"));
    return localPath(modPath(folder.text(), version.text(), tail));
}

void SettingsForm::bindHandlers()
{
    auto on = [this](const char *name) -> Control & { return control(QString::fromLatin1(name)); };
    using Self = SettingsForm;
    auto call = [this](void (Self::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    const auto keyFilter = [this](QChar key) { return numericKeyFilter(key); };

    on("settingsPages").changed = call(&Self::pageChanged);
    on("readButton").clicked = call(&Self::readClicked);
    on("saveButton").clicked = call(&Self::saveClicked);
    on("resetButton").clicked = call(&Self::resetClicked);
    on("browseFolderButton").clicked = call(&Self::browseFolderClicked);
    on("installButton").clicked = [this] {
        if (installFeature_)
            installFeature_->installClicked();
    };
    on("skinLoader").changed = [this] {
        if (skinFeature_)
            skinFeature_->skinPicked();
    };

    for (const SettingRow &row : settingTable()) {
        if (!row.isSwitch)
            continue;
        const Setting setting = row.setting;
        on(row.key).clicked = [this, setting] { switchToggled(setting); };
    }

    Control &arcadeScroll = on("arcadeScroll");
    arcadeScroll.changed = call(&Self::arcadeScrollChanged);
    arcadeScroll.focusEntered = call(&Self::arcadeScrollEntered);
    for (const char *name : {"arcadeDistanceMin", "arcadeDistanceMax"}) {
        on(name).changed = on(name).focusLeft = call(&Self::arcadeDistanceEdited);
        on(name).keyTyped = keyFilter;
    }
    for (const char *name : {"artilleryDistanceMin", "artilleryDistanceMax"}) {
        on(name).changed = on(name).focusLeft = call(&Self::artilleryDistanceEdited);
        on(name).keyTyped = keyFilter;
    }
    Control &defaultZoomValue = on("defaultZoomValue");
    defaultZoomValue.changed = defaultZoomValue.focusLeft = call(&Self::defaultZoomValueChanged);
    defaultZoomValue.clicked = call(&Self::defaultZoomValueClicked);
    defaultZoomValue.keyTyped = keyFilter;
    for (const QString &name : zoomStepNames()) {
        Control &step = control(name);
        step.clicked = call(&Self::zoomStepClicked);
        step.focusLeft = call(&Self::zoomStepLeft);
        step.keyTyped = keyFilter;
    }
    Control &playersPanelState = on("playersPanelState");
    playersPanelState.changed = call(&Self::playersPanelStateChanged);
    playersPanelState.clicked = call(&Self::playersPanelStateClicked);
    on("sixthSenseDurationSeconds").changed = call(&Self::sixthSenseDurationChanged);
    on("sixthSenseDurationTenths").changed = call(&Self::sixthSenseDurationChanged);
    Control &heightOffset = on("heightOffset");
    heightOffset.changed = heightOffset.focusLeft = call(&Self::heightOffsetChanged);
    heightOffset.focusEntered = call(&Self::heightOffsetEntered);
    heightOffset.keyTyped = keyFilter;
    Control &equipKey = on("equipKey");
    equipKey.changed = call(&Self::equipKeyChanged);
    equipKey.focusEntered = call(&Self::equipKeyEntered);
    for (const char *name : {"arcadeX", "arcadeY"}) {
        on(name).changed = on(name).focusLeft = call(&Self::arcadeEdited);
        on(name).keyTyped = keyFilter;
    }
    for (const char *name : {"sniperX", "sniperY"}) {
        on(name).changed = on(name).focusLeft = call(&Self::sniperEdited);
        on(name).keyTyped = keyFilter;
    }
    Control &daysToBeSaved = on("daysToBeSaved");
    daysToBeSaved.changed = daysToBeSaved.focusLeft = call(&Self::daysToBeSavedChanged);
    daysToBeSaved.keyTyped = keyFilter;
    on("hourOffset").changed = call(&Self::hourOffsetChanged);
}

// --- user actions ---------------------------------------------------------------------------------

bool SettingsForm::dispatch(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const ProgramError &error) {
        services_.showError(error.message());
    } catch (const std::bad_alloc &) {
        services_.showError(QStringLiteral("Out of memory"));
    }
    return false;
}

void SettingsForm::userPress(Control &c)
{
    if (!c.isEnabled())
        return;
    dispatch([&c] {
        if (c.kind() == ControlKind::CheckBox)
            c.setChecked(!c.isChecked());
        else if (c.clicked)
            c.clicked();
    });
}

void SettingsForm::userPick(Control &list, int index)
{
    if (!list.isEnabled() || index < 0 || index >= list.items().size())
        return;
    dispatch([&list, index] {
        list.setItemIndex(index);
        if (list.clicked)
            list.clicked();
        if (list.changed)
            list.changed();
    });
}

QChar SettingsForm::userTypeKey(Control &edit, QChar character)
{
    if (!edit.isEnabled())
        return QChar(3);
    QChar result = character;
    if (edit.keyTyped)
        dispatch([&] { result = edit.keyTyped(character); });
    return result;
}

void SettingsForm::userEditText(Control &edit, const QString &text)
{
    if (!edit.isEnabled())
        return;
    dispatch([&edit, &text] { edit.setText(text); });
}

void SettingsForm::userEnter(Control &c)
{
    if (c.isEnabled() && c.focusEntered)
        dispatch(c.focusEntered);
}

void SettingsForm::userLeave(Control &c)
{
    if (c.focusLeft)
        dispatch(c.focusLeft);
}

void SettingsForm::userSelectTab(int index)
{
    Control &pages = control(QStringLiteral("settingsPages"));
    if (index < 0 || index >= 8 || index == pages.itemIndex())
        return;
    dispatch([&pages, index] {
        pages.setItemIndex(index);
        if (pages.changed)
            pages.changed();
    });
}

// --- window ---------------------------------------------------------------------------------------

void SettingsForm::prepareControls()
{
    for (Control &c : controls_)
        if (c.entry().tag > 0)
            zoomStepEdits_[static_cast<size_t>(c.entry().tag - 1)] = &c;
    // The page control's items are its pages, so that the active page is its selection.
    Control &pages = control(QStringLiteral("settingsPages"));
    QStringList captions;
    for (const Control &c : controls_)
        if (c.kind() == ControlKind::TabSheet)
            captions << c.entry().caption;
    pages.setItems(captions);
    pages.setItemIndex(0);
}

void SettingsForm::pageChanged()
{
    showHelp(texts::tabChangeHelp);
}

void SettingsForm::showHelp(const QString &text)
{
    control(QStringLiteral("helpBox")).setText(text);
}

void SettingsForm::browseFolderClicked()
{
    const QString folder = services_.browseForFolder(texts::folderDialogTitle);
    Control &edit = control(QStringLiteral("gameFolderEdit"));
    edit.setText(folder.isEmpty() ? texts::folderNotFound : folder + QLatin1Char('\\'));
}

} // namespace zarn
