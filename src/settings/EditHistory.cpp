// What changed since the read, each setting's ways back, and the edit history with its undo.
#include "settings/ProfileApplication.h"
#include "settings/SettingsForm.h"
#include "settings/ValueType.h"

#include <algorithm>

namespace zarn {

namespace {

// More steps back than a player takes in one sitting; the oldest go first.
constexpr size_t kHistoryStates = 1000;

// The controls that show a value of the key: its own controls and the labels that name it.
std::vector<ControlId> markedControlsOf(profile::ProfileKey key)
{
    const std::optional<Setting> setting = key.setting();
    if (!setting)
        return {ControlId::skinLoader, ControlId::skinLabel};
    std::vector<ControlId> ids = controlsOfSetting(*setting);
    for (const ControlId id : captionSourcesOf(*setting))
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    return ids;
}

} // namespace

// --- values and what differs ----------------------------------------------------------------------

QJsonValue SettingsForm::valueInWindow(profile::ProfileKey key) const
{
    const std::optional<Setting> setting = key.setting();
    if (!setting) {
        const QString skin = control(ControlId::skinLoader).selectedText();
        return skin.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(skin);
    }
    if (!isLocated(*setting))
        return QJsonValue(QJsonValue::Undefined);
    return valueTypeOf(*setting).valueOfLine(configDocument_.line(lineOf(*setting)), settingRow(*setting));
}

QJsonValue SettingsForm::valueInFile(profile::ProfileKey key) const
{
    const std::optional<Setting> setting = key.setting();
    if (!setting)
        return skinAtRead_.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(skinAtRead_);
    if (!isLocated(*setting))
        return QJsonValue(QJsonValue::Undefined);
    return valueTypeOf(*setting).valueOfLine(configAsRead_.line(lineOf(*setting)), settingRow(*setting));
}

bool SettingsForm::differsFromFile(profile::ProfileKey key) const
{
    if (!documentRead_)
        return false;
    const std::optional<Setting> setting = key.setting();
    if (!setting) {
        // A pick that rewrote no include line changes nothing a save would write.
        return hasSkinLoaderDocument() && skinLoaderDocument_ != skinLoaderAsRead_
            && control(ControlId::skinLoader).selectedText() != skinAtRead_;
    }
    if (!isLocated(*setting))
        return false;
    // A field left without a number shows another value than the line keeps.
    if (unwritten_.contains(*setting))
        return true;
    const QJsonValue now = valueInWindow(key);
    const QJsonValue then = valueInFile(key);
    if (now.isUndefined() && then.isUndefined()) {
        // A value of no kind the window reads: changed once its line is.
        const int index = lineOf(*setting);
        return configDocument_.line(index) != configAsRead_.line(index);
    }
    return now != then;
}

void SettingsForm::updateEditMarks()
{
    std::array<bool, kControlCount> marked {};
    bool any = false;
    if (documentRead_)
        for (const profile::ProfileKey key : profile::profileKeys()) {
            if (!differsFromFile(key))
                continue;
            any = true;
            for (const ControlId id : markedControlsOf(key)) {
                marked[static_cast<size_t>(id)] = true;
                // The tab of the page that holds it.
                if (const std::optional<ControlId> page = controlEntry(id).parentId;
                    page && controlEntry(*page).kind == ControlKind::TabSheet)
                    marked[static_cast<size_t>(*page)] = true;
            }
        }
    for (Control &c : controls_)
        c.setShowsEdit(marked[static_cast<size_t>(c.id())]);
    hasEdits_ = any;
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
    return setting && atRead_ && atRead_->unread.contains(*setting);
}

void SettingsForm::putBackAsRead(Setting setting)
{
    const int index = lineOf(setting);
    configDocument_.replaceLine(index, configAsRead_.line(index));
    const std::vector<ControlId> parts = controlsOfSetting(setting);
    size_t k = 0;
    for (Control &c : controls_) {
        if (!isKept(c))
            continue;
        const Control::State &then = atRead_->controls[k++];
        if (std::find(parts.begin(), parts.end(), c.id()) == parts.end())
            continue;
        // Shown as the read showed it; whether it may be edited is its master's matter.
        Control::State state = then;
        state.enabled = c.isEnabled();
        c.restoreState(state);
        if (const auto part = atRead_->unreadParts.find(c.id()); part != atRead_->unreadParts.end())
            unreadParts_[c.id()] = part->second;
        else
            unreadParts_.erase(c.id());
    }
    unwritten_.erase(setting);
    edited_.erase(setting);
}

bool SettingsForm::canRevertToDefault(profile::ProfileKey key) const
{
    if (!documentRead_)
        return false;
    if (key.isSkin() ? !hasSkinLoaderDocument() : !isLocated(*key.setting()))
        return false;
    const QJsonValue value = defaultValue(key);
    return !value.isUndefined()
        && (value != valueInWindow(key) || (key.setting() && unwritten_.contains(*key.setting())));
}

void SettingsForm::revertToFile(profile::ProfileKey key)
{
    if (!canRevertToFile(key))
        return;
    // The file's own value goes back as it was, whatever the range says.
    const QJsonValue value = valueInFile(key);
    if (value.isUndefined()) {
        dispatch([this, key] { putBackAsRead(*key.setting()); });
        return;
    }
    dispatch([this, key, value] {
        putValue(key, value, Ranges::waived);
        // The line the template wrote holds the file's value: it goes back as the file has it, so
        // that a save leaves that line as it was.
        if (const std::optional<Setting> setting = key.setting();
            setting && !unwritten_.contains(*setting) && valueInWindow(key) == value) {
            const int index = lineOf(*setting);
            configDocument_.replaceLine(index, configAsRead_.line(index));
            // Its fields hold the file's value: leaving them has nothing to write.
            edited_.erase(*setting);
        }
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
        const ValueInput input = valueTypeOf(*setting).inputFor(*this, settingRow(*setting), value, ranges);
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

bool SettingsForm::isKept(const Control &c)
{
    return c.entry().onTabPage() || c.id() == ControlId::saveButton;
}

SettingsForm::Snapshot SettingsForm::snapshot() const
{
    Snapshot s;
    s.controls.reserve(controls_.size());
    for (const Control &c : controls_)
        if (isKept(c))
            s.controls.push_back(c.state());
    s.config = configDocument_;
    s.skinLoader = skinLoaderDocument_;
    s.configAsRead = configAsRead_;
    s.skinLoaderAsRead = skinLoaderAsRead_;
    s.skinLoaderLoaded = skinLoaderDocumentLoaded_;
    s.documentRead = documentRead_;
    s.locations = locations_;
    s.unwritten = unwritten_;
    s.unreadLines = unreadLines_;
    s.unread = unread_;
    s.unreadParts = unreadParts_;
    s.edited = edited_;
    s.place = documentPlace_;
    s.configOnDisk = configOnDisk_;
    s.skinLoaderOnDisk = skinLoaderOnDisk_;
    s.skinAtRead = skinAtRead_;
    return s;
}

bool SettingsForm::sameEdit(const Snapshot &a, const Snapshot &b) const
{
    return a.documentRead == b.documentRead && a.config == b.config && a.skinLoader == b.skinLoader
        && a.controls == b.controls;
}

void SettingsForm::restore(const Snapshot &s)
{
    configDocument_ = s.config;
    skinLoaderDocument_ = s.skinLoader;
    configAsRead_ = s.configAsRead;
    skinLoaderAsRead_ = s.skinLoaderAsRead;
    skinLoaderDocumentLoaded_ = s.skinLoaderLoaded;
    locations_ = s.locations;
    unwritten_ = s.unwritten;
    unreadLines_ = s.unreadLines;
    unread_ = s.unread;
    unreadParts_ = s.unreadParts;
    edited_ = s.edited;
    documentPlace_ = s.place;
    configOnDisk_ = s.configOnDisk;
    skinLoaderOnDisk_ = s.skinLoaderOnDisk;
    skinAtRead_ = s.skinAtRead;

    // The first control the step changes is brought into view: its page is turned to.
    std::optional<ControlId> firstChanged;
    size_t k = 0;
    for (Control &c : controls_) {
        if (!isKept(c))
            continue;
        const Control::State &state = s.controls[k++];
        if (!firstChanged && c.entry().onTabPage() && !(c.state() == state))
            firstChanged = c.id();
        c.restoreState(state);
    }
    // Those who follow whether a document is held (the title) learn it as after a read or a reset.
    setDocumentRead(s.documentRead);
    // The read button is there for a folder whose document the form does not hold: none, or not
    // the one the field names by now.
    control(ControlId::readButton).setEnabled(!documentPlace_ || fieldNamesAnotherFolder());
    if (firstChanged) {
        const ControlId page = *controlEntry(*firstChanged).parentId;
        int index = 0;
        for (const Control &c : controls_) {
            if (c.kind() != ControlKind::TabSheet)
                continue;
            if (c.id() == page)
                control(ControlId::settingsPages).setItemIndex(index);
            ++index;
        }
    }
}

void SettingsForm::recordStep(Snapshot before, const Control *typedInto)
{
    Snapshot after = snapshot();
    if (sameEdit(before, after))
        return;
    // A step undone and then a new edit: the steps undone are gone.
    if (!history_.empty())
        history_.resize(historyAt_ + 1);
    const bool moreTyping = typedInto && typedInto == typingInto_ && !history_.empty();
    typingInto_ = typedInto;
    if (moreTyping) {
        history_.back() = std::move(after);
        return;
    }
    if (history_.empty())
        history_.push_back(std::move(before));
    history_.push_back(std::move(after));
    // The step just made can always be undone: its start and end stay.
    qsizetype bytes = 0;
    for (const Snapshot &state : history_)
        bytes += state.config.memorySize() + state.skinLoader.memorySize();
    while (history_.size() > 2 && (history_.size() > kHistoryStates || bytes > historyBytes)) {
        bytes -= history_.front().config.memorySize() + history_.front().skinLoader.memorySize();
        history_.erase(history_.begin());
    }
    historyAt_ = history_.size() - 1;
}

void SettingsForm::moveInHistory(int steps)
{
    const qsizetype target = static_cast<qsizetype>(historyAt_) + steps;
    if (target < 0 || target >= static_cast<qsizetype>(history_.size()))
        return;
    historyAt_ = static_cast<size_t>(target);
    ++historyEpoch_;
    typingInto_ = nullptr;
    restore(history_[historyAt_]);
}

void SettingsForm::undo()
{
    if (canUndo())
        dispatch([this] { moveInHistory(-1); });
}

void SettingsForm::redo()
{
    if (canRedo())
        dispatch([this] { moveInHistory(1); });
}

void SettingsForm::clearHistory()
{
    history_.clear();
    historyAt_ = 0;
    typingInto_ = nullptr;
    ++historyEpoch_;
}

} // namespace zarn
