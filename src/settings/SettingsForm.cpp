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
            {Setting::arcadeDistance, {QStringLiteral("Edit1"), QStringLiteral("Edit2")}},
            {Setting::artilleryDistance, {QStringLiteral("Edit3"), QStringLiteral("Edit4")}},
            {Setting::daysToBeSaved, {QStringLiteral("daysToBeSaved")}},
            {Setting::hourOffset, {QStringLiteral("hourOffset")}},
            {Setting::arcade, {QStringLiteral("arcade1"), QStringLiteral("arcade2")}},
            {Setting::sniper, {QStringLiteral("sniper1"), QStringLiteral("sniper2")}},
            {Setting::sixthSenseDuration,
                {QStringLiteral("sixthSenseDuration1"), QStringLiteral("sixthSenseDuration2")}},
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
    FormCreate();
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
                {QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Edit3"), QStringLiteral("Edit4")}},
        };
    }();
    return masters;
}

QString SettingsForm::modFile(const QString &tail) const
{
    const Control &folder = *byName_.value(QStringLiteral("edSelected"));
    const Control &version = *byName_.value(QStringLiteral("verciy"));
    return localPath(modPath(folder.text(), version.text(), tail));
}

void SettingsForm::bindHandlers()
{
    auto on = [this](const char *name) -> Control & { return control(QString::fromLatin1(name)); };
    using Self = SettingsForm;
    auto call = [this](void (Self::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    const auto keyFilter = [this](QChar key) { return zoomXSteps1KeyPress(key); };

    on("PageControl1").onChange = call(&Self::PageControl1Change);
    on("Button1").onClick = call(&Self::Button1Click);
    on("btnsav").onClick = call(&Self::btnsavClick);
    on("Button2").onClick = call(&Self::Button2Click);
    on("BitBtn1").onClick = call(&Self::BitBtn1Click);
    on("Button3").onClick = [this] {
        if (installFeature_)
            installFeature_->Button3Click();
    };
    on("skinLoader").onChange = [this] {
        if (skinFeature_)
            skinFeature_->skinLoaderChange();
    };

    for (const SettingRow &row : settingTable()) {
        if (!row.isSwitch)
            continue;
        const Setting setting = row.setting;
        on(row.key).onClick = [this, setting] { switchClick(setting); };
    }

    Control &arcadeScroll = on("arcadeScroll");
    arcadeScroll.onChange = call(&Self::arcadeScrollChange);
    arcadeScroll.onEnter = call(&Self::arcadeScrollClick);
    for (const char *name : {"Edit1", "Edit2"}) {
        on(name).onChange = on(name).onExit = call(&Self::Edit1Exit);
        on(name).onKeyPress = keyFilter;
    }
    for (const char *name : {"Edit3", "Edit4"}) {
        on(name).onChange = on(name).onExit = call(&Self::Edit3Exit);
        on(name).onKeyPress = keyFilter;
    }
    Control &defaultZoomValue = on("defaultZoomValue");
    defaultZoomValue.onChange = defaultZoomValue.onExit = call(&Self::defaultZoomValueChange);
    defaultZoomValue.onClick = call(&Self::defaultZoomValueClick);
    defaultZoomValue.onKeyPress = keyFilter;
    for (const QString &name : zoomStepNames()) {
        Control &step = control(name);
        step.onClick = call(&Self::zoomXSteps1Click);
        step.onExit = call(&Self::zoomXSteps1Exit);
        step.onKeyPress = keyFilter;
    }
    Control &playersPanelState = on("playersPanelState");
    playersPanelState.onChange = call(&Self::playersPanelStateChange);
    playersPanelState.onClick = call(&Self::playersPanelStateClick);
    on("sixthSenseDuration1").onChange = call(&Self::sixthSenseDuration1Change);
    on("sixthSenseDuration2").onChange = call(&Self::sixthSenseDuration1Change);
    Control &heightOffset = on("heightOffset");
    heightOffset.onChange = heightOffset.onExit = call(&Self::heightOffsetChange);
    heightOffset.onEnter = call(&Self::heightOffsetEnter);
    heightOffset.onKeyPress = keyFilter;
    Control &equipKey = on("equipKey");
    equipKey.onChange = call(&Self::equipKeyChange);
    equipKey.onEnter = call(&Self::equipKeyEnter);
    for (const char *name : {"arcade1", "arcade2"}) {
        on(name).onChange = on(name).onExit = call(&Self::arcade1Change);
        on(name).onKeyPress = keyFilter;
    }
    for (const char *name : {"sniper1", "sniper2"}) {
        on(name).onChange = on(name).onExit = call(&Self::sniper1Change);
        on(name).onKeyPress = keyFilter;
    }
    Control &daysToBeSaved = on("daysToBeSaved");
    daysToBeSaved.onChange = daysToBeSaved.onExit = call(&Self::daysToBeSavedChange);
    daysToBeSaved.onKeyPress = keyFilter;
    on("hourOffset").onChange = call(&Self::hourOffsetChange);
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

void SettingsForm::userClick(Control &c)
{
    if (!c.isEnabled())
        return;
    dispatch([&c] {
        if (c.kind() == ControlKind::CheckBox)
            c.setChecked(!c.isChecked());
        else if (c.onClick)
            c.onClick();
    });
}

void SettingsForm::userPick(Control &list, int index)
{
    if (!list.isEnabled() || index < 0 || index >= list.items().size())
        return;
    dispatch([&list, index] {
        list.setItemIndex(index);
        if (list.onClick)
            list.onClick();
        if (list.onChange)
            list.onChange();
    });
}

QChar SettingsForm::userKeyPress(Control &edit, QChar character)
{
    if (!edit.isEnabled())
        return QChar(3);
    QChar result = character;
    if (edit.onKeyPress)
        dispatch([&] { result = edit.onKeyPress(character); });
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
    if (c.isEnabled() && c.onEnter)
        dispatch(c.onEnter);
}

void SettingsForm::userExit(Control &c)
{
    if (c.onExit)
        dispatch(c.onExit);
}

void SettingsForm::userSelectTab(int index)
{
    Control &pages = control(QStringLiteral("PageControl1"));
    if (index < 0 || index >= 8 || index == pages.itemIndex())
        return;
    dispatch([&pages, index] {
        pages.setItemIndex(index);
        if (pages.onChange)
            pages.onChange();
    });
}

// --- window ---------------------------------------------------------------------------------------

void SettingsForm::FormCreate()
{
    for (Control &c : controls_)
        if (c.entry().tag > 0)
            zoomStepEdits_[static_cast<size_t>(c.entry().tag - 1)] = &c;
    // The page control's items are its pages, so that the active page is its selection.
    Control &pages = control(QStringLiteral("PageControl1"));
    QStringList captions;
    for (const Control &c : controls_)
        if (c.kind() == ControlKind::TabSheet)
            captions << c.entry().caption;
    pages.setItems(captions);
    pages.setItemIndex(0);
}

void SettingsForm::PageControl1Change()
{
    ShowHelp(texts::tabChangeHelp);
}

void SettingsForm::ShowHelp(const QString &text)
{
    control(QStringLiteral("memo2")).setText(text);
}

void SettingsForm::BitBtn1Click()
{
    const QString folder = services_.browseForFolder(texts::folderDialogTitle);
    Control &edit = control(QStringLiteral("edSelected"));
    edit.setText(folder.isEmpty() ? texts::folderNotFound : folder + QLatin1Char('\\'));
}

} // namespace zarn
