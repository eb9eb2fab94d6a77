#include "app/Commands.h"

#include "app/CommandTexts.h"
#include "app/ConsoleServices.h"
#include "app/ControlAssignment.h"
#include "assembly/SettingsSources.h"
#include "assembly/WindowLogic.h"
#include "document/GamePaths.h"
#include "finder/GameSource.h"
#include "settings/ControlTable.h"
#include "settings/Messages.h"
#include "settings/ProfileApplication.h"
#include "settings/SettingControls.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <functional>

namespace zarn::cli {

ExitStatus finish(Session &s, ExitStatus status)
{
    s.out.flush();
    s.err.flush();
    return status;
}

namespace {

ExitStatus failedIf(bool failed)
{
    return failed ? ExitStatus::failure : ExitStatus::success;
}

// Why the command stops before anything is written.
void sayNothingWritten(Session &s, const QString &why)
{
    s.err << texts::programPrefix << texts::nothingWrittenAfter(why) << '\n';
}

// A sentence of the window's as the start of a line of zarn-config's.
QString lowerFirst(QString sentence)
{
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toLower();
    return sentence;
}

// How a change made after the read ends: stopped before anything is written, with its status, or
// to be saved, or not (a dry run, or nothing changed).
struct Change {
    std::optional<ExitStatus> stop;
    bool save = true;
};

Change stopped(ExitStatus status)
{
    return {status, false};
}

Change savedIf(bool save)
{
    return {std::nullopt, save};
}

// The read has been made. One that showed a message but leaves the settings editable (no skin
// loader file) lets the change go on, as the window does; the exit status still reports it.
ExitStatus changeAndSave(Session &s, const std::function<Change()> &change)
{
    const Change changed = change();
    if (changed.stop)
        return finish(s, *changed.stop);
    bool savedWhole = true;
    if (changed.save) {
        const SaveResult saved = s.form.save();
        savedWhole = saved && saved.complete;
    }
    return finish(s, failedIf(!s.read.complete || !savedWhole));
}

void printControls(SettingsForm &form, QTextStream &out)
{
    for (const Control &c : form.controls()) {
        if (!isSettingsControl(c))
            continue;
        out << c.name() << '\t' << (c.isEnabled() ? "enabled" : "disabled") << '\t' << controlValue(c);
        if (c.id() == ControlId::skinLoader)
            out << '\t' << c.items().join(QLatin1Char('|'));
        out << '\n';
    }
    out.flush();
}

// Whether a setting can be edited after the read.
enum class SettingState {
    missing, // the file does not hold it, or the read failed
    off, // its master switch is off
    unread, // the read left its fields empty: the line holds a value they cannot take exactly
    editable,
};

// As scripts read it; these words never change once released.
const char *stateWord(SettingState state)
{
    switch (state) {
    case SettingState::missing:
        return "missing";
    case SettingState::off:
        return "off";
    case SettingState::unread:
        return "unreadable";
    case SettingState::editable:
        return "editable";
    }
    Q_UNREACHABLE();
}

SettingState stateOf(SettingsForm &form, profile::ProfileKey key)
{
    if (!form.hasReadDocument())
        return SettingState::missing;
    const std::optional<Setting> setting = key.setting();
    if (!setting)
        return form.hasSkinLoaderDocument() ? SettingState::editable : SettingState::missing;
    if (!form.isLocated(*setting))
        return SettingState::missing;
    if (form.isUnread(*setting))
        return SettingState::unread;
    const std::optional<ControlId> &master = controlEntry(controlsOfSetting(*setting).front()).master;
    if (master && !form.control(*master).isChecked())
        return SettingState::off;
    return SettingState::editable;
}

// The settings asked for, all when none is, in the order of the table.
void printSettings(
    SettingsForm &form, const std::vector<profile::ProfileKey> &asked, QTextStream &out, QTextStream &err)
{
    const profile::Profile values = profile::profileOfForm(form);
    for (const profile::ProfileKey key : profile::profileKeys()) {
        if (!asked.empty() && std::ranges::find(asked, key) == asked.end())
            continue;
        const SettingState state = stateOf(form, key);
        out << profile::nameOf(key) << '\t' << stateWord(state) << '\t';
        if (const QJsonValue *value = values.find(key); value && state != SettingState::unread)
            out << profile::compactValue(*value);
        out << '\n';
        if (state == SettingState::unread)
            err << texts::programPrefix << profile::nameOf(key) << ": " << texts::settingUnread << '\n';
    }
    out.flush();
    err.flush();
}

// A value as a profile writes it; a text that is no JSON value is a word.
QJsonValue parseValue(const QString &text)
{
    QJsonParseError error {};
    const QJsonDocument parsed = QJsonDocument::fromJson('[' + text.toUtf8() + ']', &error);
    if (error.error == QJsonParseError::NoError && parsed.array().size() == 1)
        return parsed.array().at(0);
    return QJsonValue(text);
}

// Applies values as a profile (or plans them with --dry-run) and saves when anything changed.
ExitStatus applyValues(Session &s, const profile::Profile &settings)
{
    const bool dryRun = s.call.has(Option::dryRun);
    return changeAndSave(s, [&]() -> Change {
        profile::Outcome outcome;
        const bool applied = s.form.dispatch([&] {
            outcome = dryRun ? profile::planProfile(s.form, settings) : profile::applyProfile(s.form, settings);
        });
        for (const profile::Change &change : outcome.changes)
            s.out << profile::nameOf(change.key) << ": " << profile::compactValue(change.before)
                  << QString::fromUtf8(" → ") << profile::compactValue(change.after) << '\n';
        for (const profile::Skipped &skipped : outcome.skipped)
            s.err << texts::programPrefix << texts::skipped << ' ' << profile::printableName(skipped.name) << ": "
                  << skipped.reason << '\n';
        if (!applied) {
            sayNothingWritten(s, texts::profileFailed);
            return stopped(ExitStatus::failure);
        }
        return savedIf(!dryRun && !outcome.changes.empty());
    });
}

ExitStatus runShow(Session &s)
{
    printSettings(s.form, s.call.settings, s.out, s.err);
    return finish(s, failedIf(!s.read.complete));
}

ExitStatus runControlsShow(Session &s)
{
    printControls(s.form, s.out);
    return finish(s, failedIf(!s.read.complete));
}

ExitStatus runInstall(Session &s)
{
    bool installed = false;
    const bool withoutError
        = s.form.dispatch([&s, &installed] { installed = s.assembled.installer().installClicked(); });
    return finish(s, failedIf(!withoutError || !installed));
}

// Whether the edits made would write a value outside its range, which is then named: new zoom
// steps may leave out the start zoom the file holds.
bool refusedForRanges(Session &s)
{
    const auto breaches = s.form.breachesToWrite();
    for (const auto &[setting, words] : breaches)
        s.err << texts::programPrefix << profile::nameOf(setting) << ": " << zarn::texts::takes << words << '\n';
    if (!breaches.empty())
        s.err << texts::programPrefix << texts::nothingWrittenWords << '\n';
    return !breaches.empty();
}

ExitStatus runSetControls(Session &s)
{
    return changeAndSave(s, [&s]() -> Change {
        for (const auto &[name, value] : s.call.assignments) {
            const Assignment assigned = assign(s.form, name, value);
            if (assigned.outcome == Assignment::Outcome::refused) {
                sayNothingWritten(s, assigned.refusal);
                return stopped(ExitStatus::usage);
            }
            if (assigned.outcome == Assignment::Outcome::failed) {
                sayNothingWritten(s, name + QStringLiteral(": ") + texts::changeFailed);
                return stopped(ExitStatus::failure);
            }
        }
        // Ranges are held once every field has its value: the zoom steps may pass through an order
        // of their own while they are typed one by one.
        for (const auto &[name, value] : s.call.assignments) {
            const Setting *setting = s.form.settingOf(*s.form.find(name));
            if (!setting)
                continue;
            if (const std::optional<QString> words = s.form.rangeBreach(*setting)) {
                sayNothingWritten(s, texts::valueOutOfRange.arg(name, *words));
                return stopped(ExitStatus::usage);
            }
        }
        if (refusedForRanges(s))
            return stopped(ExitStatus::usage);
        return {};
    });
}

ExitStatus runSetSettings(Session &s)
{
    return changeAndSave(s, [&s]() -> Change {
        // The command line has found the setting of each assignment, in their order.
        profile::Profile values;
        for (size_t i = 0; i < s.call.assignments.size(); ++i)
            values.values.emplace_back(s.call.settings.at(i), parseValue(s.call.assignments[i].second));
        profile::Outcome outcome;
        const bool applied = s.form.dispatch([&] { outcome = profile::applyProfile(s.form, values); });
        if (!applied) {
            sayNothingWritten(s, texts::changeFailed);
            return stopped(ExitStatus::failure);
        }
        if (!outcome.skipped.empty()) {
            for (const profile::Skipped &skipped : outcome.skipped)
                s.err << texts::programPrefix << profile::printableName(skipped.name) << ": " << skipped.reason << '\n';
            s.err << texts::programPrefix << texts::nothingWrittenWords << '\n';
            return stopped(ExitStatus::usage);
        }
        if (refusedForRanges(s))
            return stopped(ExitStatus::usage);
        return {};
    });
}

ExitStatus runExport(Session &s)
{
    const QString file = s.call.operands.value(0); // empty: standard output
    std::vector<profile::Skipped> leftOut;
    const profile::Profile settings = profile::profileOfForm(s.form, &leftOut);
    for (const profile::Skipped &left : leftOut)
        s.err << texts::programPrefix << profile::printableName(left.name) << ": " << left.reason << ", "
              << texts::skipped << '\n';
    if (file.isEmpty())
        s.out << QString::fromUtf8(profile::serializeProfile(settings));
    else if (!s.form.dispatch([&] { profile::writeProfileFile(settings, file); }))
        return finish(s, ExitStatus::failure);
    return finish(s, failedIf(!s.read.complete));
}

ExitStatus runImport(Session &s)
{
    return applyValues(s, s.call.profile);
}

ExitStatus runDefaults(Session &s)
{
    const std::optional<profile::Profile> defaults = packDefaults(s.assembled.installer().archive());
    if (!defaults) {
        sayNothingWritten(s, lowerFirst(zarn::texts::modPackMissing));
        return finish(s, ExitStatus::failure);
    }
    return applyValues(s, *defaults);
}

ExitStatus runRestoreSettings(Session &s)
{
    const std::optional<profile::Profile> backup = backupValues(s.form);
    if (!backup) {
        sayNothingWritten(s, texts::noBackups);
        return finish(s, ExitStatus::failure);
    }
    return applyValues(s, *backup);
}

ExitStatus runFindGames(Session &s)
{
    FinderRequest request = s.assembled.gameSearch().request();
    request.commandLineFolder = s.call.gameFolder.value_or(GameFolder());
    const GameSearchResult result = s.assembled.gameSearch().search(request, nullptr);
    const QList<GameCandidate> &found = result.candidates;
    for (const GameCandidate &candidate : found)
        s.out << candidate.folder.fieldText() << '\t' << sourceKey(candidate.source) << '\t'
              << (candidate.modInstalled ? "mod" : "game") << '\n';
    for (const GameSource source : result.cutOffSources)
        s.err << texts::programPrefix << zarn::texts::gameSourceCutOff.arg(sourceCaption(source)) << '\n';
    if (found.isEmpty())
        s.err << texts::programPrefix << texts::noGameFolderFound << '\n';
    return finish(s, failedIf(found.isEmpty()));
}

struct HelpSource {
    GameSource source;
    const QString *note; // null: none
};

// The sources find-games can print, as its help lists them: the folder given first (the window's
// remembered folder is no source here); the finder spells each.
const HelpSource kHelpSources[] = {
    {GameSource::commandLine, &texts::commandLineSourceNote},
    {GameSource::defaultFolder, nullptr},
    {GameSource::uninstallEntry, nullptr},
    {GameSource::steamLibrary, nullptr},
    {GameSource::startMenu, nullptr},
    {GameSource::gamesFolder, &texts::windowsSourceNote},
    {GameSource::winePrefixVariable, nullptr},
    {GameSource::wineHome, nullptr},
    {GameSource::lutris, nullptr},
    {GameSource::bottles, nullptr},
    {GameSource::portProton, nullptr},
    {GameSource::heroic, nullptr},
    {GameSource::winetricks, nullptr},
    {GameSource::playOnLinux, nullptr},
    {GameSource::steamShortcut, nullptr},
    {GameSource::wineMenu, nullptr},
    {GameSource::faugus, nullptr},
    {GameSource::crossOver, nullptr},
    {GameSource::proton, &texts::wineSourcesNote},
    {GameSource::mountedDisk, &texts::mountedDisksNote},
};

QString findGamesHelp()
{
    QStringList words;
    for (const HelpSource &named : kHelpSources) {
        if (!words.isEmpty())
            words.last() += QLatin1Char(',');
        words << sourceKey(named.source);
        if (named.note)
            words << named.note->split(QLatin1Char(' '));
    }
    return flowedInto(texts::findGamesHelpBefore, words) + texts::findGamesHelpAfter;
}

} // namespace

std::span<const CommandRow> commandTable()
{
    static const std::vector<CommandRow> table {
        {"show", Operand {OperandKind::settingName, Arity::anyNumber}, {}, texts::showHelp, Start::readDocument,
            runShow},
        {"set", Operand {OperandKind::settingAssignment, Arity::oneOrMore}, {}, texts::setHelp, Start::readDocument,
            runSetSettings},
        {"controls show", std::nullopt, {}, texts::controlsShowHelp, Start::read, runControlsShow},
        {"controls set", Operand {OperandKind::fieldAssignment, Arity::oneOrMore}, {}, texts::controlsSetHelp,
            Start::readDocument, runSetControls},
        {"install", std::nullopt, {Option::keepSettings, Option::yes}, texts::installHelp, Start::assembled,
            runInstall},
        {"export", Operand {OperandKind::outputFile, Arity::atMostOne}, {}, texts::exportHelp, Start::readDocument,
            runExport},
        {"import", Operand {OperandKind::profileFile, Arity::exactlyOne}, {Option::dryRun}, texts::importHelp,
            Start::readDocument, runImport},
        {"find-games", std::nullopt, {}, findGamesHelp(), Start::assembled, runFindGames},
        {"defaults", std::nullopt, {Option::dryRun}, texts::defaultsHelp, Start::readDocument, runDefaults},
        {"restore-settings", std::nullopt, {Option::dryRun}, texts::restoreSettingsHelp, Start::readDocument,
            runRestoreSettings},
    };
    return table;
}

} // namespace zarn::cli
