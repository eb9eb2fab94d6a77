#include "settings/SettingsForm.h"

#include "document/GamePaths.h"
#include "document/StagedFile.h"
#include "settings/ProfileApplication.h"
#include "settings/ValueType.h"

#include <QDir>

#include <new>

namespace zarn {

SettingsForm::SettingsForm(PlatformServices &services)
    : services_(services)
    , session_(services, *this)
    , model_(services, session_)
    , history_(session_, model_)
{
    model_.documentStateChanged = [this] {
        if (documentStateObserver)
            documentStateObserver();
    };
    bindHandlers();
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

// The label's text is what modFile builds its paths from, so it must hold the bare version and no
// decoration.
void SettingsForm::setClientVersion(const QString &version)
{
    control(ControlId::clientVersionLabel).setText(version);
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
}

// --- user actions ---------------------------------------------------------------------------------

bool SettingsForm::dispatch(const std::function<void()> &work)
{
    // The outermost event is one step of the edit history; the events it sets off belong to it.
    const bool outermost = dispatchDepth_ == 0;
    std::optional<EditHistory::Snapshot> before;
    const unsigned epoch = history_.epoch();
    const Control *typedInto = std::exchange(eventTypesInto_, nullptr);
    if (outermost && hasReadDocument())
        before = history_.snapshot();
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
        if (before && epoch == history_.epoch())
            history_.recordStep(std::move(*before), typedInto, historyBytes);
        model_.updateEditMarks();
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
    return dispatch([&list, index] { list.pick(index); });
}

std::optional<QChar> SettingsForm::userTypeKey(Control &edit, QChar character)
{
    if (!edit.isEnabled())
        return std::nullopt;
    // The character passes unchanged when the edit has no filter, and also when the filter raises
    // an error, because the assignment is then never reached.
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
    history_.endTyping(c);
    return done;
}

bool SettingsForm::userPressEnter(Control &c)
{
    // The key counts as used even when the read button is disabled and the press therefore does
    // nothing.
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

void SettingsForm::pageChanged()
{
    showHelp(texts::tabChangeHelp);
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
    if (session_.hasPlace())
        control(ControlId::readButton).setEnabled(fieldNamesAnotherFolder());
}

// --- the read, save and reset buttons -------------------------------------------------------------

ReadResult SettingsForm::read()
{
    ReadResult result;
    // A read stopped by an error is no read to go on from, even where it had filled the form.
    if (!dispatch([&] { result = readDocument(); }))
        return {};
    return result;
}

SaveResult SettingsForm::save(SaveBox box)
{
    SaveResult result;
    if (!dispatch([&] { result = saveDocuments(box); }))
        return {SaveResult::Outcome::failed, false};
    return result;
}

void SettingsForm::reset()
{
    dispatch([this] { resetDocument(); });
}

ReadResult SettingsForm::readDocument()
{
    // The document of another folder is settled first (its edits saved there, or dropped), then put
    // away, so that nothing of it mixes with what this read finds.
    if (session_.hasPlace()) {
        if (unsavedEditsGuard_ && !unsavedEditsGuard_->mayReplaceDocument())
            return {hasReadDocument(), false};
        if (session_.hasPlace()) // a save the player asked for has reset the form already
            resetDocument();
    }
    // What was edited before this read is not there to go back to.
    history_.clear();
    model_.forgetSkinAtRead();
    session_.clearConfig();
    model_.clearValueNotes();
    if (DocumentSession::isFile(modFile(modfiles::kExtendedModMarkerTail))) {
        services_.showMessage(texts::extendedModRefused, MessageKind::failure);
        return {};
    }
    // What a killed save left in the folders read is cleared away before they are read.
    removeStaleStagingFiles(session_.documentFolders());
    const bool allValuesRead = loadConfigDocument(modFile(modfiles::kConfigTail));
    const bool skinsFound = !skinFeature_ || skinFeature_->loadSkins();
    model_.noteSkinAtRead();
    history_.forgetRead();
    if (hasReadDocument())
        history_.markRead();
    return {hasReadDocument(), hasReadDocument() && allValuesRead && skinsFound};
}

bool SettingsForm::loadConfigDocument(const QString &path)
{
    if (!DocumentSession::isFile(path)) {
        // The file looked for, and what the folder holds instead, lead the player on.
        const QString advice
            = installFeature_ ? installFeature_->missingModAdvice(gameFolder(), clientVersion()) : QString();
        services_.showMessage(texts::modNotFoundMessage(QDir::toNativeSeparators(path), advice), MessageKind::failure);
        return false;
    }
    control(ControlId::readButton).setEnabled(false);
    const DocumentSession::ConfigRead read = session_.readConfig(path);
    if (focusObserver)
        focusObserver(control(ControlId::focusSink));
    // A file that holds none of the settings leaves nothing to edit: the read says so and the form
    // stays as before it, rather than offering a save of nothing.
    if (read != DocumentSession::ConfigRead::read) {
        control(ControlId::readButton).setEnabled(true);
        services_.showMessage(
            (read == DocumentSession::ConfigRead::blank ? texts::configFileEmpty : texts::configWithoutSettings)
                .arg(QDir::toNativeSeparators(path)),
            MessageKind::failure);
        return false;
    }
    model_.readValues();
    model_.enableSettingsControls();
    // The first words after a read say where the rest of the window's work is.
    showHelp(texts::loadedHelp + QLatin1Char('\n') + texts::menuHelp);
    const bool allValuesRead = model_.tellUnreadLines();
    if (documentReadObserver)
        documentReadObserver();
    return allValuesRead;
}

void SettingsForm::loadSkinLoaderDocument(const QString &path)
{
    // Told only when the settings were read: a read that found no settings has said so already.
    if (!session_.readSkinLoader(path) && hasReadDocument())
        services_.showMessage(texts::skinLoaderMissing.arg(QDir::toNativeSeparators(path)), MessageKind::failure);
}

SaveResult SettingsForm::saveDocuments(SaveBox box)
{
    DocumentSession::WriteSteps steps;
    steps.lockPatience = writeLockPatience;
    steps.mayWriteConfig = [this] { return model_.mayWriteOutOfRange(); };
    steps.beforeReplace = [this] {
        if (beforeReplaceObserver)
            beforeReplaceObserver();
    };
    steps.written = [this](DocumentSession::WrittenFile file) {
        // The file holds the edits now: an undo would put the window out of step with it.
        history_.clear();
        if (file == DocumentSession::WrittenFile::config)
            history_.markRead();
    };
    const DocumentSession::WriteResult written = session_.writeChanged(steps);
    if (written.outcome != SaveResult::Outcome::saved)
        return {written.outcome, false};

    if (skinFeature_)
        skinFeature_->stepSkinFont();
    QString message = texts::dataSaved;
    // The field names another folder by now: the player learns where the edits went.
    if (fieldNamesAnotherFolder())
        message += QLatin1Char('\n') + texts::documentFolderNote.arg(documentFolder().windowsForm());
    for (const QString &path : written.ownerChanged)
        message += QLatin1Char('\n') + texts::ownerNotKept.arg(QDir::toNativeSeparators(path));
    // A field left without a number kept its setting's old value: the player learns which.
    const std::set<Setting> &unwritten = model_.unwritten();
    if (!unwritten.empty()) {
        message += QLatin1Char('\n') + texts::settingsNotWritten;
        for (const Setting setting : unwritten)
            message += QLatin1Char('\n') + profile::captionOf(setting);
    }
    if (box == SaveBox::shown || !unwritten.empty() || !written.ownerChanged.isEmpty())
        services_.showMessage(message, unwritten.empty() ? MessageKind::success : MessageKind::failure);
    const bool everyFieldWritten = unwritten.empty();
    resetDocument();
    history_.clear();
    return {SaveResult::Outcome::saved, everyFieldWritten};
}

void SettingsForm::resetDocument()
{
    control(ControlId::readButton).setEnabled(true);
    model_.setDocumentRead(false);
    resetForm();
}

void SettingsForm::resetForm()
{
    // The documents go first: the handlers the controls' reset runs then have no line to write.
    session_.clearConfig();
    session_.forgetPlace();
    model_.clearValueNotes();
    model_.resetControls();
}

// --- the ways back --------------------------------------------------------------------------------

QJsonValue SettingsForm::defaultValue(profile::ProfileKey key) const
{
    const profile::Profile *defaults = defaultValues ? defaultValues() : nullptr;
    const QJsonValue *value = defaults ? defaults->find(key) : nullptr;
    return value ? *value : QJsonValue(QJsonValue::Undefined);
}

bool SettingsForm::canRevertToFile(profile::ProfileKey key) const
{
    if (!differsFromFile(key))
        return false;
    if (!valueInFile(key).isUndefined())
        return true;
    // A value the read left in its line alone goes back as the read left it.
    const std::optional<Setting> setting = key.setting();
    return setting && history_.atRead() && history_.atRead()->controls.notes.unread.contains(*setting);
}

bool SettingsForm::canRevertToDefault(profile::ProfileKey key) const
{
    if (!hasReadDocument())
        return false;
    if (key.isSkin() ? !hasSkinLoaderDocument() : !isLocated(*key.setting()))
        return false;
    const QJsonValue value = defaultValue(key);
    return !value.isUndefined()
        && (value != valueInWindow(key) || (key.setting() && model_.unwritten().contains(*key.setting())));
}

void SettingsForm::revertToFile(profile::ProfileKey key)
{
    if (!canRevertToFile(key))
        return;
    // The file's own value goes back as it was, whatever the range says.
    const QJsonValue value = valueInFile(key);
    if (value.isUndefined()) {
        dispatch([this, key] { model_.putBackAsRead(*key.setting(), history_.atRead()->controls); });
        return;
    }
    dispatch([this, key, value] {
        putValue(key, value, Ranges::waived);
        // The line the template wrote holds the file's value: it goes back as the file has it, so
        // that a save leaves that line as it was.
        if (const std::optional<Setting> setting = key.setting())
            model_.keepFileLine(*setting, value);
    });
}

void SettingsForm::revertToDefault(profile::ProfileKey key)
{
    if (!canRevertToDefault(key))
        return;
    const QJsonValue value = defaultValue(key);
    dispatch([this, key, value] { putValue(key, value, Ranges::held); });
}

void SettingsForm::putValue(profile::ProfileKey key, const QJsonValue &value, Ranges ranges)
{
    std::vector<profile::Skipped> skipped;
    const std::optional<Setting> setting = key.setting();
    if (!setting || valueInWindow(key) != value) {
        profile::Profile one;
        one.values.emplace_back(key, value);
        skipped = profile::applyProfile(*this, one, ranges).skipped;
    } else {
        // The line holds the value already, a field of it does not: the value is typed in again.
        const ValueInput input = valueTypeOf(*setting).inputFor(model_, settingRow(*setting), value, ranges);
        if (!input.refusal.isEmpty()) {
            skipped.push_back({key, input.refusal});
        } else {
            takeWholeValue(*setting);
            input.act();
        }
    }
    if (!skipped.empty())
        services_.showMessage(
            texts::settingsNotCarried + QLatin1Char('\n') + profile::skippedList(skipped), MessageKind::failure);
}

// --- the edit history -----------------------------------------------------------------------------

void SettingsForm::undo()
{
    if (canUndo())
        dispatch([this] { history_.move(-1); });
}

void SettingsForm::redo()
{
    if (canRedo())
        dispatch([this] { history_.move(1); });
}

} // namespace zarn
