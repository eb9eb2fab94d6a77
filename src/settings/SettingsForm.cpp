#include "settings/SettingsForm.h"
#include "settings/ValueType.h"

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
    const std::optional<Setting> &setting = c.entry().setting;
    return setting ? &*setting : nullptr;
}

GameFolder SettingsForm::gameFolder() const
{
    return GameFolder::fromFieldText(gameFolderText());
}

void SettingsForm::setGameFolder(const GameFolder &folder)
{
    setGameFolderText(folder.fieldText());
}

QString SettingsForm::gameFolderText() const
{
    return control(ControlId::gameFolderEdit).text();
}

void SettingsForm::setGameFolderText(const QString &text)
{
    control(ControlId::gameFolderEdit).setText(text);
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
    return gameFolder().modFile(clientVersion(), tail);
}

QString SettingsForm::documentFile(const QString &tail) const
{
    if (!documentPlace_)
        return modFile(tail);
    if (tail == modfiles::kConfigTail)
        return documentPlace_->configFile;
    if (tail == modfiles::kSkinsFolderTail + modfiles::kSkinLoaderName)
        return documentPlace_->skinLoaderFile;
    return documentPlace_->gameFolder.modFile(documentPlace_->clientVersion, tail);
}

bool SettingsForm::fieldNamesAnotherFolder() const
{
    return documentPlace_ && !namesSameFile(modFile(modfiles::kConfigTail), documentFile(modfiles::kConfigTail));
}

GameFolder SettingsForm::documentFolder() const
{
    return documentPlace_ ? documentPlace_->gameFolder : GameFolder();
}

void SettingsForm::bindHandlers()
{
    using Self = SettingsForm;
    auto call
        = [this](void (Self::*handler)()) -> std::function<void()> { return [this, handler] { (this->*handler)(); }; };

    control(ControlId::settingsPages).changed = call(&Self::pageChanged);
    control(ControlId::readButton).clicked = [this] { readDocument(); };
    control(ControlId::saveButton).clicked = [this] { saveDocuments(); };
    control(ControlId::resetButton).clicked = call(&Self::resetDocument);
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

    // Every control that edits a setting: a switch toggles its line, a value control writes its
    // setting's line, and every numeric edit filters the keys typed into it.
    for (const ControlEntry *entry : settingControls()) {
        Control &c = control(entry->id);
        const Setting setting = *entry->setting;
        const ValueWrites writes = valueTypeOf(setting).writes();
        if (writes == ValueWrites::onTick) {
            c.clicked = [this, setting] { switchToggled(setting); };
            continue;
        }
        // Lists write when a pick changes them, edits at each change of text and when left again;
        // the zoom steps only when left, as they are typed one after the other.
        const bool isEdit = c.kind() == ControlKind::Edit;
        const bool writesOnChange = writes == ValueWrites::onChange;
        const bool writesOnLeave = isEdit;
        c.changed = valueHandler(c.entry(), Help::onChange, writesOnChange);
        // An edit's range is held at each change of its text, the zoom steps' too.
        if (isEdit)
            c.changed = [this, setting, handler = std::move(c.changed)] {
                if (handler)
                    handler();
                markRange(setting);
            };
        c.focusLeft = valueHandler(c.entry(), Help::onLeave, writesOnLeave);
        c.focusEntered = valueHandler(c.entry(), Help::onEnter, false);
        c.clicked = valueHandler(c.entry(), Help::onClick, false);
        if (isEdit)
            c.keyTyped = &SettingsForm::numericKeyFilter;
    }
}

std::function<void()> SettingsForm::valueHandler(const ControlEntry &entry, unsigned event, bool writes)
{
    const bool helps = (entry.helpOn & event) != 0;
    const bool notesEdit = event == Help::onChange;
    if (!helps && !writes && !notesEdit)
        return {};
    const ControlId hintFrom = entry.helpFrom.value_or(entry.id);
    const Setting setting = *entry.setting;
    // Leaving a field writes only what was changed in it: entering and leaving is no edit.
    const bool writesIfEdited = event == Help::onLeave;
    return [this, helps, writes, notesEdit, writesIfEdited, hintFrom, setting] {
        if (notesEdit && !valuePassRunning_)
            edited_.insert(setting);
        if (helps)
            showHelp(control(hintFrom).hint());
        if (writes && (!writesIfEdited || edited_.contains(setting)))
            valueEdited(setting);
    };
}

// --- user actions ---------------------------------------------------------------------------------

bool SettingsForm::dispatch(const std::function<void()> &work)
{
    // The outermost event is one step of the edit history; the events it sets off belong to it.
    const bool outermost = dispatchDepth_ == 0;
    std::optional<Snapshot> before;
    const unsigned epoch = historyEpoch_;
    const Control *typedInto = std::exchange(eventTypesInto_, nullptr);
    if (outermost && documentRead_)
        before = snapshot();
    ++dispatchDepth_;
    bool done = false;
    try {
        work();
        done = true;
    } catch (const ProgramError &error) {
        services_.showError(error.message());
    } catch (const std::bad_alloc &) {
        services_.showError(texts::outOfMemory);
    }
    --dispatchDepth_;
    if (outermost) {
        if (before && epoch == historyEpoch_)
            recordStep(std::move(*before), typedInto);
        updateEditMarks();
        if (editsObserver)
            editsObserver();
    }
    return done;
}

bool SettingsForm::userPress(Control &c)
{
    if (!c.isEnabled())
        return true;
    return dispatch([&c] {
        if (c.kind() == ControlKind::CheckBox)
            c.setChecked(!c.isChecked());
        else if (c.clicked)
            c.clicked();
    });
}

bool SettingsForm::userPick(Control &list, int index)
{
    if (!list.isEnabled() || index < 0 || index >= list.items().size())
        return true;
    return dispatch([&list, index] {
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

bool SettingsForm::userEditText(Control &edit, const QString &text)
{
    if (!edit.isEnabled())
        return true;
    eventTypesInto_ = &edit;
    return dispatch([&edit, &text] { edit.setText(text); });
}

bool SettingsForm::userTypeInto(Control &edit, const QString &text)
{
    // Each step runs even after an error, as the player's focus leaves the field all the same.
    const bool entered = userEnter(edit);
    const bool edited = userEditText(edit, text);
    const bool left = userLeave(edit);
    return entered && edited && left;
}

bool SettingsForm::userEnter(Control &c)
{
    return !(c.isEnabled() && c.focusEntered) || dispatch(c.focusEntered);
}

bool SettingsForm::userLeave(Control &c)
{
    if (!c.focusLeft)
        return true;
    // Leaving a field ends the typing into it; what leaving writes belongs to that typing.
    eventTypesInto_ = &c;
    const bool done = dispatch(c.focusLeft);
    if (typingInto_ == &c)
        typingInto_ = nullptr;
    return done;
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
    if (index < 0 || index >= kPageCount || index == pages.itemIndex())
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
    QString start = nearestExistingFolder(gameFolder().local());
    if (start.isEmpty())
        start = nearestExistingFolder(GameFolder::fromFieldText(edit.entry().text).local());
    const QString folder = services_.browseForFolder(texts::folderDialogTitle, start);
    if (!folder.isEmpty())
        edit.setText(GameFolder::fromLocal(folder).fieldText());
}

void SettingsForm::gameFolderChanged()
{
    // Another folder in the field is a folder to read; the document stays bound to its own folder,
    // and the read of the new one first settles the edits made in the old.
    if (documentPlace_)
        control(ControlId::readButton).setEnabled(fieldNamesAnotherFolder());
}

} // namespace zarn
