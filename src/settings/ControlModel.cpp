// The controls that edit settings: switches and masters, value fields and the lines they write,
// the value pass of a read, the ranges, the reset of the controls and the marks of what differs.
#include "settings/ControlModel.h"

#include "document/GamePaths.h"
#include "document/TextRules.h"
#include "settings/ControlTable.h"
#include "settings/ProfileApplication.h"
#include "settings/SettingControls.h"
#include "settings/ValueType.h"

#include <QDir>
#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace zarn {

namespace {

// The lines a value is read from: every line holding the key from `first` on.
std::vector<int> linesFrom(const std::vector<int> &occurrences, int first)
{
    std::vector<int> lines;
    for (const int line : occurrences)
        if (line >= first)
            lines.push_back(line);
    return lines;
}

// The order of the read: every value but the switches in the order of the table, then the
// switches, each setting followed at once by the settings that are read right after it.
const std::vector<Setting> &readOrder()
{
    static const std::vector<Setting> order = [] {
        std::vector<Setting> settings;
        std::function<void(Setting)> add = [&](Setting s) {
            settings.push_back(s);
            for (const SettingRow &row : settingTable())
                if (row.after == s && row.setting != s)
                    add(row.setting);
        };
        for (const bool switches : {false, true})
            for (const SettingRow &row : settingTable())
                if (row.after == row.setting && valueTypeOf(row.setting).isSwitch() == switches)
                    add(row.setting);
        return settings;
    }();
    return order;
}

// The numbers a setting's edits show, with the edit of each.
struct ShownNumbers {
    bool allNumbers = true;
    std::vector<double> values;
    std::vector<ControlId> edits;
};

ShownNumbers numbersIn(const ControlModel &form, Setting setting)
{
    ShownNumbers shown;
    for (const ControlId id : controlsOfSetting(setting)) {
        const Control &edit = form.control(id);
        if (edit.kind() != ControlKind::Edit || edit.text().isEmpty())
            continue;
        if (!text::isNumber(edit.text())) {
            shown.allNumbers = false;
            continue;
        }
        shown.values.push_back(edit.text().toDouble());
        shown.edits.push_back(id);
    }
    return shown;
}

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

ControlModel::ControlModel(PlatformServices &services, DocumentSession &session)
    : services_(services)
    , session_(session)
{
    for (const ControlEntry &entry : controlTable()) {
        controls_.emplace_back(entry);
        byId_[static_cast<size_t>(entry.id)] = &controls_.back();
        byName_.insert(entry.name, &controls_.back());
    }
    bindSettingHandlers();
    prepareControls();
}

Control *ControlModel::find(const QString &name)
{
    return byName_.value(name, nullptr);
}

const Setting *ControlModel::settingOf(const Control &c) const
{
    const std::optional<Setting> &setting = c.entry().setting;
    return setting ? &*setting : nullptr;
}

void ControlModel::prepareControls()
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

void ControlModel::showHelp(const QString &text)
{
    control(ControlId::helpBox).setText(text);
}

void ControlModel::setDocumentRead(bool read)
{
    documentRead_ = read;
    // Saving is what a read document allows.
    control(ControlId::saveButton).setEnabled(read);
    if (documentStateChanged)
        documentStateChanged();
}

void ControlModel::bindSettingHandlers()
{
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
            c.keyTyped = &ControlModel::numericKeyFilter;
    }
}

std::function<void()> ControlModel::valueHandler(const ControlEntry &entry, unsigned event, bool writes)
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
            notes_.edited.insert(setting);
        if (helps)
            showHelp(control(hintFrom).hint());
        if (writes && (!writesIfEdited || notes_.edited.contains(setting)))
            valueEdited(setting);
    };
}

// --- switches -------------------------------------------------------------------------------------

void ControlModel::switchToggled(Setting setting)
{
    const ControlId id = controlsOfSetting(setting).front();
    Control &box = control(id);
    showHelp(box.hint());
    valueTypeOf(setting).writeFromControls(*this, settingRow(setting));
    applyMasterRule(id);
}

void ControlModel::applyMasterRule(ControlId master)
{
    for (const auto &[id, dependants] : masterSwitches()) {
        if (id != master)
            continue;
        const bool ticked = control(id).isChecked();
        for (const ControlId dependantId : dependants) {
            Control &dependant = control(dependantId);
            const Setting *setting = settingOf(dependant);
            dependant.setEnabled(ticked && setting && isLocated(*setting));
        }
    }
}

// --- value fields ---------------------------------------------------------------------------------

void ControlModel::writeValueLine(Setting setting, const QByteArray &newLine)
{
    if (!isLocated(setting))
        return;
    const int index = lineOf(setting);
    const QByteArray oldLine = configLine(index);
    // The read itself may put a line into template form but never change the value it holds.
    if (valuePassRunning_
        && (showingOnly_ || isUnread(setting) || !text::sameSettingValue(oldLine, newLine, keyText(setting))))
        return;
    session_.replaceConfigLine(index, text::keepTextBeforeKey(oldLine, newLine, keyText(setting)));
}

void ControlModel::takeWholeValue(Setting s)
{
    for (const ControlId id : controlsOfSetting(s))
        notes_.unreadParts.erase(id);
    notes_.edited.insert(s);
}

std::optional<QString> ControlModel::partToWrite(ControlId id) const
{
    const QString &shown = control(id).text();
    if (const auto unread = notes_.unreadParts.find(id); shown.isEmpty() && unread != notes_.unreadParts.end())
        return unread->second;
    if (text::isNumber(shown))
        return shown;
    return std::nullopt;
}

void ControlModel::writeNumberLine(Setting setting, bool fieldsHoldNumbers, const QStringList &parts)
{
    if (!fieldsHoldNumbers) {
        if (!valuePassRunning_ && isLocated(setting))
            notes_.unwritten.insert(setting);
        return;
    }
    notes_.unwritten.erase(setting);
    writeValueLine(setting, settingLine(setting, parts));
}

std::optional<QChar> ControlModel::numericKeyFilter(QChar key)
{
    constexpr char16_t kBackspace = 8;
    const char16_t code = key.unicode();
    if (code == kBackspace || code == u'-' || (code >= u'0' && code <= u'9'))
        return key;
    return std::nullopt;
}

void ControlModel::valueEdited(Setting setting)
{
    valueTypeOf(setting).writeFromControls(*this, settingRow(setting));
}

// --- the read -------------------------------------------------------------------------------------

void ControlModel::clearValueNotes()
{
    notes_ = {};
}

void ControlModel::readValues()
{
    const QScopedValueRollback running(valuePassRunning_, true);

    // The handlers set off below rewrite lines in place but never add, remove or move a key, so
    // the key index of the locate pass still holds; it is dropped when the pass ends.
    const std::unique_ptr<KeyOccurrences> keyIndex = session_.takeKeyOccurrences();
    const KeyOccurrences &occurrences = *keyIndex;
    // The lines each value is read from; none for a setting that has no line of its own.
    const auto sourceLines = [&](const SettingRow &row) -> std::vector<int> {
        if (!isLocated(row.setting))
            return {};
        if (!valueTypeOf(row.setting).readsEveryLine(row))
            return {lineOf(row.setting)};
        switch (row.rule) {
        case SearchRule::Whole:
            return occurrences.linesWith(row.setting);
        case SearchRule::AfterStart:
            return linesFrom(occurrences.linesWith(row.setting), lineOf(row.start));
        default:
            return {lineOf(row.setting)};
        }
    };

    // A list whose setting the file does not hold shows no item, rather than one of an earlier read
    // or its starting item (edits and switches are already empty from the reset).
    for (Control &list : controls_)
        if (list.kind() == ControlKind::ComboBox)
            if (const Setting *s = settingOf(list); s && !isLocated(*s))
                list.setItemIndex(-1);

    // Each setting's value from each of its lines, a later line read over an earlier one. A line
    // whose value cannot be converted stops the read where it stands; the error then tells the
    // player which setting, file and line to look at, under the conversion's own words. A value
    // the controls cannot show exactly leaves them empty, and the read names it afterwards.
    // Ticking a switch runs its handler and its master's rule, which rewrite lines, so another
    // order would rewrite other lines of the same file.
    for (const Setting setting : readOrder()) {
        const SettingRow &row = settingRow(setting);
        const ValueType &type = valueTypeOf(setting);
        for (const int index : sourceLines(row)) {
            try {
                type.readLine(*this, row, index);
            } catch (const ConversionError &error) {
                throw ConversionError(error.message() + QLatin1Char('\n')
                    + texts::valueUnreadable.arg(profile::captionOf(setting),
                        QDir::toNativeSeparators(session_.documentFile(modfiles::kConfigTail)),
                        QString::number(index + 1)));
            }
            notes_.unread.erase(setting);
            for (const ControlId id : controlsOfSetting(setting))
                notes_.unreadParts.erase(id);
            type.keepExact(*this, row, index);
        }
        if (type.isSwitch())
            for (const auto &[master, dependants] : masterSwitches())
                if (std::ranges::count(controlEntry(master).ruleAgainAfter, setting) > 0)
                    applyMasterRule(master);
    }
    // What the read put into the fields is no edit of the player's.
    notes_.edited.clear();
}

void ControlModel::showOnly(Control &edit, const QString &text)
{
    const QScopedValueRollback showing(showingOnly_, true);
    edit.setText(text);
}

void ControlModel::keepUnreadPart(ControlId id, const QString &fileText)
{
    notes_.unreadParts[id] = fileText;
}

void ControlModel::noteUnread(Setting setting, int line, const QStringList &texts, UnreadReason reason)
{
    notes_.unread.insert(setting);
    for (UnreadLine &known : notes_.unreadLines)
        if (known.line == line) {
            known = {setting, line, texts, reason};
            return;
        }
    notes_.unreadLines.push_back({setting, line, texts, reason});
}

bool ControlModel::tellUnreadLines()
{
    if (notes_.unreadLines.empty())
        return true;
    std::vector<UnreadLine> lines = notes_.unreadLines;
    std::ranges::sort(lines, {}, &UnreadLine::line);
    QString message
        = texts::valuesLeftUnread.arg(QDir::toNativeSeparators(session_.documentFile(modfiles::kConfigTail)));
    for (const UnreadLine &unread : lines) {
        const QString quoted = unread.texts.join(QStringLiteral("», «"));
        message
            += QLatin1Char('\n') + texts::valueLineUnread(unread.reason).arg(QString::number(unread.line + 1), quoted);
    }
    services_.showMessage(message, MessageKind::failure);
    return false;
}

void ControlModel::enableSettingsControls()
{
    QSet<const Control *> dependants;
    for (const auto &[master, ids] : masterSwitches())
        for (const ControlId id : ids)
            dependants.insert(&control(id));

    setDocumentRead(true);
    for (Control &c : controls_) {
        if (!c.entry().onTabPage() || c.kind() == ControlKind::Image)
            continue;
        if (dependants.contains(&c))
            continue; // their master's rule has set them already
        const Setting *setting = settingOf(c);
        // A control whose setting has no line of its own stays disabled.
        c.setEnabled(!setting || isLocated(*setting));
    }
}

// Every control of the tab pages in the order of the table, so that none can be left out, each
// by its kind and the reset rule of its row. Each untick runs its handler and its master's rule as
// the player's would; with the document gone they write nothing.
void ControlModel::resetControls()
{
    for (Control &c : controls_) {
        if (!c.entry().onTabPage())
            continue;
        if (c.kind() == ControlKind::Image)
            continue; // the skin preview keeps its picture
        switch (c.entry().reset) {
        case ResetRule::firstItem:
            c.setItemIndex(0);
            break;
        case ResetRule::noItems:
            c.clearItems();
            break;
        case ResetRule::byKind:
            if (c.kind() == ControlKind::CheckBox)
                c.setChecked(false);
            else if (c.kind() == ControlKind::Edit)
                c.setText(QString());
            break;
        }
        c.setEnabled(false);
    }
    showHelp(texts::resetHelp);
}

// --- ranges ---------------------------------------------------------------------------------------

std::optional<std::vector<double>> ControlModel::shownNumbers(Setting setting) const
{
    ShownNumbers shown = numbersIn(*this, setting);
    if (!shown.allNumbers)
        return std::nullopt;
    return std::move(shown.values);
}

std::vector<double> ControlModel::stepsOf(const ValueRange &range) const
{
    if (range.rule != ValueRange::Rule::oneOfSteps)
        return {};
    return shownNumbers(range.stepsFrom).value_or(std::vector<double> {});
}

QString ControlModel::rangeWordsOf(Setting setting) const
{
    const ValueRange &range = settingRow(setting).range;
    QStringList steps;
    for (const double step : stepsOf(range))
        steps << QString::number(step, 'g', 10);
    return texts::rangeWords(range, steps);
}

RangeVerdict ControlModel::rangeVerdict(Setting setting, const std::vector<double> &values) const
{
    const ValueRange &range = settingRow(setting).range;
    return checkRange(range, values, stepsOf(range));
}

std::optional<QString> ControlModel::rangeBreach(Setting setting) const
{
    const ShownNumbers shown = numbersIn(*this, setting);
    // Edits that hold no number are no value to hold against the range.
    if (!shown.allNumbers || shown.values.empty() || rangeVerdict(setting, shown.values).holds)
        return std::nullopt;
    return rangeWordsOf(setting);
}

void ControlModel::markRange(Setting setting)
{
    const ShownNumbers shown = numbersIn(*this, setting);
    std::vector<bool> outside(shown.values.size(), false);
    if (shown.allNumbers && !shown.values.empty())
        outside = rangeVerdict(setting, shown.values).outside;
    bool anyOutside = false;
    for (const ControlId id : controlsOfSetting(setting)) {
        const auto at = std::find(shown.edits.begin(), shown.edits.end(), id);
        const bool marked = at != shown.edits.end() && outside[static_cast<size_t>(at - shown.edits.begin())];
        control(id).setOutOfRange(marked);
        anyOutside = anyOutside || marked;
    }
    // What the read shows is marked only: the help box then tells of the read.
    if (anyOutside && !valuePassRunning_)
        showHelp(texts::outOfRangeHelp.arg(profile::captionOf(setting), rangeWordsOf(setting)));
    for (const SettingRow &row : settingTable())
        if (row.range.rule == ValueRange::Rule::oneOfSteps && row.range.stepsFrom == setting)
            markRange(row.setting);
}

std::vector<std::pair<Setting, QString>> ControlModel::breachesToWrite() const
{
    // A line the save leaves as the file held it writes nothing new; a start zoom counts once its
    // steps were edited, since its own line then says something else.
    const auto edited = [this](Setting setting) {
        const int index = lineOf(setting);
        const LineDocument &asRead = session_.configAsRead();
        return index >= asRead.lineCount() || configLine(index) != asRead.line(index);
    };
    std::vector<std::pair<Setting, QString>> breaches;
    for (const SettingRow &row : settingTable()) {
        if (!isLocated(row.setting))
            continue;
        const bool stepsEdited = row.range.rule == ValueRange::Rule::oneOfSteps && isLocated(row.range.stepsFrom)
            && edited(row.range.stepsFrom);
        if (!edited(row.setting) && !stepsEdited)
            continue;
        if (const std::optional<QString> words = rangeBreach(row.setting))
            breaches.emplace_back(row.setting, *words);
    }
    return breaches;
}

bool ControlModel::mayWriteOutOfRange()
{
    QStringList listed;
    for (const auto &[setting, words] : breachesToWrite())
        listed << profile::captionOf(setting) + QString::fromUtf8(" — ") + words;
    if (listed.isEmpty())
        return true;
    return services_.ask(texts::outOfRangeQuestion.arg(listed.join(QLatin1Char('\n'))), Choices::yesNoDefaultNo)
        == Answer::yes;
}

// --- values and what differs ----------------------------------------------------------------------

QJsonValue ControlModel::valueInWindow(profile::ProfileKey key) const
{
    const std::optional<Setting> setting = key.setting();
    if (!setting) {
        const QString skin = control(ControlId::skinLoader).selectedText();
        return skin.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(skin);
    }
    return valueOfLineIn(session_.configDocument(), *setting);
}

QJsonValue ControlModel::valueInFile(profile::ProfileKey key) const
{
    const std::optional<Setting> setting = key.setting();
    if (!setting)
        return skinAtRead_.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(skinAtRead_);
    return valueOfLineIn(session_.configAsRead(), *setting);
}

QJsonValue ControlModel::valueOfLineIn(const LineDocument &document, Setting setting) const
{
    if (!isLocated(setting))
        return QJsonValue(QJsonValue::Undefined);
    return valueTypeOf(setting).valueOfLine(document.line(lineOf(setting)), settingRow(setting));
}

bool ControlModel::differsFromFile(profile::ProfileKey key) const
{
    if (!documentRead_)
        return false;
    const std::optional<Setting> setting = key.setting();
    if (!setting) {
        // A pick that rewrote no include line changes nothing a save would write.
        return session_.hasSkinLoaderDocument() && session_.skinLoaderDocument() != session_.skinLoaderAsRead()
            && control(ControlId::skinLoader).selectedText() != skinAtRead_;
    }
    if (!isLocated(*setting))
        return false;
    // A field left without a number shows another value than the line keeps.
    if (notes_.unwritten.contains(*setting))
        return true;
    const QJsonValue now = valueInWindow(key);
    const QJsonValue then = valueInFile(key);
    if (now.isUndefined() && then.isUndefined()) {
        // A value of no kind the window reads: changed once its line is.
        const int index = lineOf(*setting);
        return configLine(index) != session_.configAsRead().line(index);
    }
    return now != then;
}

void ControlModel::updateEditMarks()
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

void ControlModel::putBackAsRead(Setting setting, const State &atRead)
{
    const int index = lineOf(setting);
    replaceConfigLine(index, session_.configAsRead().line(index));
    const std::vector<ControlId> parts = controlsOfSetting(setting);
    size_t k = 0;
    for (Control &c : controls_) {
        if (!isKept(c))
            continue;
        const Control::State &then = atRead.controls[k++];
        if (std::find(parts.begin(), parts.end(), c.id()) == parts.end())
            continue;
        // Shown as the read showed it; whether it may be edited is its master's matter.
        Control::State state = then;
        state.enabled = c.isEnabled();
        c.restoreState(state);
        if (const auto part = atRead.notes.unreadParts.find(c.id()); part != atRead.notes.unreadParts.end())
            notes_.unreadParts[c.id()] = part->second;
        else
            notes_.unreadParts.erase(c.id());
    }
    notes_.unwritten.erase(setting);
    notes_.edited.erase(setting);
}

void ControlModel::keepFileLine(Setting setting, const QJsonValue &fileValue)
{
    if (notes_.unwritten.contains(setting) || valueInWindow(profile::ProfileKey(setting)) != fileValue)
        return;
    const int index = lineOf(setting);
    replaceConfigLine(index, session_.configAsRead().line(index));
    // Its fields hold the file's value: leaving them has nothing to write.
    notes_.edited.erase(setting);
}

// --- what an undo puts back -----------------------------------------------------------------------

bool ControlModel::isKept(const Control &c)
{
    return c.entry().onTabPage() || c.id() == ControlId::saveButton;
}

ControlModel::State ControlModel::state() const
{
    State s;
    s.controls.reserve(controls_.size());
    for (const Control &c : controls_)
        if (isKept(c))
            s.controls.push_back(c.state());
    s.documentRead = documentRead_;
    s.notes = notes_;
    s.skinAtRead = skinAtRead_;
    return s;
}

void ControlModel::restore(const State &s)
{
    notes_ = s.notes;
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
    control(ControlId::readButton).setEnabled(!session_.hasPlace() || session_.fieldNamesAnotherFolder());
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

} // namespace zarn
