#include "settings/SettingsForm.h"

#include "document/GamePaths.h"

#include <new>

namespace zarn {

SettingsForm::SettingsForm(PlatformServices &services)
    : services_(services)
{
    for (const ControlEntry &entry : controlTable()) {
        controls_.emplace_back(entry);
        byId_[static_cast<size_t>(entry.id)] = &controls_.back();
        byName_.insert(entry.name, &controls_.back());
    }
    bindHandlers();
    prepareControls();
}

Control *SettingsForm::find(const QString &name)
{
    return byName_.value(name, nullptr);
}

const Setting *SettingsForm::settingOf(const Control &c) const
{
    const SettingControl *row = settingControlOf(c.id());
    return row ? &row->setting : nullptr;
}

QString SettingsForm::gameFolder() const
{
    return control(ControlId::gameFolderEdit).text();
}

void SettingsForm::setGameFolder(const QString &folder)
{
    control(ControlId::gameFolderEdit).setText(folder);
}

QString SettingsForm::clientVersion() const
{
    return control(ControlId::clientVersionLabel).text();
}

void SettingsForm::setClientVersion(const QString &version)
{
    control(ControlId::clientVersionLabel).setText(version);
}

QString SettingsForm::modFile(const QString &tail) const
{
    return modFilePath(gameFolder(), clientVersion(), tail);
}

QString SettingsForm::documentFile(const QString &tail) const
{
    if (!documentPlace_)
        return modFile(tail);
    return modFilePath(documentPlace_->gameFolder, documentPlace_->clientVersion, tail);
}

bool SettingsForm::fieldNamesAnotherFolder() const
{
    return documentPlace_ && !namesSameFile(modFile(modfiles::kConfigTail), documentFile(modfiles::kConfigTail));
}

QString SettingsForm::documentFolder() const
{
    return documentPlace_ ? normalGameFolder(documentPlace_->gameFolder) : QString();
}

// The handlers of a value setting's controls, by the event that runs them.
struct SettingsForm::ValueHandlers {
    void (SettingsForm::*changed)() = nullptr;
    void (SettingsForm::*left)() = nullptr;
    void (SettingsForm::*entered)() = nullptr;
    void (SettingsForm::*clicked)() = nullptr;
};

SettingsForm::ValueHandlers SettingsForm::valueHandlersOf(Setting setting)
{
    using F = SettingsForm;
    switch (setting) {
    case Setting::playersPanelState:
        return {&F::playersPanelStateChanged, nullptr, nullptr, &F::playersPanelStateClicked};
    case Setting::zoomXSteps:
        return {nullptr, &F::zoomStepLeft, nullptr, &F::zoomStepClicked};
    case Setting::arcadeScroll:
        return {&F::arcadeScrollChanged, nullptr, &F::arcadeScrollEntered, nullptr};
    case Setting::arcadeDistance:
        return {&F::arcadeDistanceEdited, &F::arcadeDistanceEdited, nullptr, nullptr};
    case Setting::artilleryDistance:
        return {&F::artilleryDistanceEdited, &F::artilleryDistanceEdited, nullptr, nullptr};
    case Setting::sixthSenseDuration:
        return {&F::sixthSenseDurationChanged, nullptr, nullptr, nullptr};
    case Setting::heightOffset:
        return {&F::heightOffsetChanged, &F::heightOffsetChanged, &F::heightOffsetEntered, nullptr};
    case Setting::defaultZoomValue:
        return {&F::defaultZoomValueChanged, &F::defaultZoomValueChanged, nullptr, &F::defaultZoomValueClicked};
    case Setting::equipKey:
        return {&F::equipKeyChanged, nullptr, &F::equipKeyEntered, nullptr};
    case Setting::arcade:
        return {&F::arcadeEdited, &F::arcadeEdited, nullptr, nullptr};
    case Setting::sniper:
        return {&F::sniperEdited, &F::sniperEdited, nullptr, nullptr};
    case Setting::daysToBeSaved:
        return {&F::daysToBeSavedChanged, &F::daysToBeSavedChanged, nullptr, nullptr};
    case Setting::hourOffset:
        return {&F::hourOffsetChanged, nullptr, nullptr, nullptr};
    default:
        return {};
    }
}

void SettingsForm::bindHandlers()
{
    using Self = SettingsForm;
    auto call = [this](void (Self::*handler)()) -> std::function<void()> {
        if (!handler)
            return {};
        return [this, handler] { (this->*handler)(); };
    };

    control(ControlId::settingsPages).changed = call(&Self::pageChanged);
    control(ControlId::readButton).clicked = call(&Self::readClicked);
    control(ControlId::saveButton).clicked = call(&Self::saveClicked);
    control(ControlId::resetButton).clicked = call(&Self::resetClicked);
    control(ControlId::browseFolderButton).clicked = call(&Self::browseFolderClicked);
    control(ControlId::gameFolderEdit).changed = call(&Self::gameFolderChanged);
    control(ControlId::installButton).clicked = [this] {
        if (installFeature_)
            installFeature_->installClicked();
    };
    control(ControlId::skinLoader).changed = [this] {
        if (skinFeature_)
            skinFeature_->skinPicked();
    };

    // Every control that edits a setting: a switch toggles its line, a value control runs the
    // handlers of its setting, and every numeric edit filters the keys typed into it.
    for (const SettingControl &row : settingControls()) {
        Control &c = control(row.control);
        if (valueKindOf(row.setting) == ValueKind::Switch) {
            const Setting setting = row.setting;
            c.clicked = [this, setting] { switchToggled(setting); };
            continue;
        }
        const ValueHandlers handlers = valueHandlersOf(row.setting);
        c.changed = call(handlers.changed);
        c.focusLeft = call(handlers.left);
        c.focusEntered = call(handlers.entered);
        c.clicked = call(handlers.clicked);
        if (c.kind() == ControlKind::Edit)
            c.keyTyped = &SettingsForm::numericKeyFilter;
    }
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
        services_.showError(texts::outOfMemory);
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

std::optional<QChar> SettingsForm::userTypeKey(Control &edit, QChar character)
{
    if (!edit.isEnabled())
        return std::nullopt;
    std::optional<QChar> result = character;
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

void SettingsForm::userTypeInto(Control &edit, const QString &text)
{
    userEnter(edit);
    userEditText(edit, text);
    userLeave(edit);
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

bool SettingsForm::userPressEnter(Control &c)
{
    if (c.id() == ControlId::gameFolderEdit) {
        userPress(control(ControlId::readButton));
        return true;
    }
    if (c.kind() != ControlKind::Button && c.kind() != ControlKind::PictureButton)
        return false;
    userPress(c);
    return true;
}

void SettingsForm::userSelectTab(int index)
{
    Control &pages = control(ControlId::settingsPages);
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
    // The page control's items are its pages, so that the active page is its selection.
    Control &pages = control(ControlId::settingsPages);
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
    control(ControlId::helpBox).setText(text);
}

void SettingsForm::browseFolderClicked()
{
    // The dialog opens where the field points, or as near to it as there is a folder; a cancelled
    // dialog leaves what the player typed.
    Control &edit = control(ControlId::gameFolderEdit);
    QString start = nearestExistingFolder(localGameFolder(edit.text()));
    if (start.isEmpty())
        start = nearestExistingFolder(localGameFolder(edit.entry().text));
    const QString folder = services_.browseForFolder(texts::folderDialogTitle, start);
    if (!folder.isEmpty())
        edit.setText(gameFolderFieldText(folder));
}

void SettingsForm::gameFolderChanged()
{
    // Another folder in the field is a folder to read; the document stays bound to its own folder,
    // and the read of the new one first settles the edits made in the old.
    if (documentPlace_)
        control(ControlId::readButton).setEnabled(fieldNamesAnotherFolder());
}

} // namespace zarn
