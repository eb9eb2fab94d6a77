// Settings profiles: the format, the profile of a read file, and a profile applied as the player
// would apply it.
#include "FormFixture.h"
#include "TemplateForm.h"
#include "settings/ProfileActions.h"
#include "settings/ProfileApplication.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace zarn::test {
namespace {

using namespace zarn::profile;

// Puts a settings object into a valid envelope. The text is pasted in unparsed, so a test can also
// hand over broken JSON, such as the value "tru", and have the whole profile refused.
QByteArray profileJson(const char *settings)
{
    return QByteArray(R"({"format": "zarn-settings-profile", "formatVersion": 1, "settings": )") + settings + '}';
}

// Every kind of setting changed from the shipped file: switches (a master among them, whose
// dependants then stand disabled), word and number lists, the seconds lists, single edits, pairs,
// the zoom steps and the skin.
const char *const kEverythingChanged = R"({
    "battleChat": false, "noBinoculars": true, "zoomDistance": false,
    "arcadeDistance": [5, 200], "artilleryDistance": [20, 300],
    "playersPanelState": "large", "equipKey": "F5", "arcadeScroll": 7, "hourOffset": 12,
    "sixthSenseDuration": 3.5, "heightOffset": -3, "daysToBeSaved": 30, "defaultZoomValue": 8,
    "arcade": [10, -20], "sniper": [5, 5], "zoomXSteps": [2, 3, 6, 8, 12, 16], "skin": "Halcyon"})";

// Keys the values by name so that tests can look up single settings and compare two profiles
// without regard to order. A test about the order has to look at profile.values itself.
QJsonObject asObject(const Profile &profile)
{
    QJsonObject object;
    for (const auto &[key, value] : profile.values)
        object.insert(nameOf(key), value);
    return object;
}

// A skipped entry may be a known key or a name that belongs to no setting, so its text comes from
// spellingOf, which takes both.
QStringList namesOf(const std::vector<Skipped> &skipped)
{
    QStringList names;
    for (const Skipped &s : skipped)
        names << spellingOf(s.name);
    return names;
}

// A change always carries a real key, so nameOf is enough here. The order of the list is kept,
// which lets tests compare the order of changes too.
QStringList namesOf(const std::vector<Change> &changes)
{
    QStringList names;
    for (const Change &c : changes)
        names << nameOf(c.key);
    return names;
}

// Shared steps for the tests that need a read form. The base fixture supplies the form, the game
// folder and the fake services; the helpers here act through the controls, as a player would.
class Profiles : public FormFixture {
protected:
    // The shipped configuration and skin loader with the eight skin folders, read.
    void readInstalled(const QByteArray &config = shippedConfig())
    {
        // Installed first, because the next line then replaces the configuration with the one
        // under test while the skin loader and the skin folders stay.
        folder.installShippedFiles();
        folder.writeConfig(config);
        form.userPress(c(ControlId::readButton));
        // A fatal assertion in a helper ends only the helper. The calling test goes on, so the
        // first failure reported is the one to look at.
        ASSERT_TRUE(loaded()) << services.errors.join(QLatin1Char('\n')).toStdString();
    }
    void pick(ControlId list, const char *item)
    {
        Control &l = c(list);
        // The item must be spelled exactly as the list shows it, since a text that is not found
        // gives index -1 and picks no item.
        form.userPick(l, static_cast<int>(l.items().indexOf(QString::fromLatin1(item))));
    }
    // The player changes the settings of kEverythingChanged in the window.
    void changeEverythingByHand()
    {
        // The distances are typed before the switches are pressed: turning zoomDistance off
        // disables arcadeDistanceMin, and the player could no longer type there.
        type(ControlId::arcadeDistanceMin, QStringLiteral("5"));
        type(ControlId::arcadeDistanceMax, QStringLiteral("200"));
        type(ControlId::artilleryDistanceMin, QStringLiteral("20"));
        type(ControlId::artilleryDistanceMax, QStringLiteral("300"));
        // A press toggles, so the result depends on the state before it. From the shipped file
        // battleChat and zoomDistance go off and noBinoculars goes on, which is what
        // kEverythingChanged holds.
        for (const ControlId box : {ControlId::battleChat, ControlId::noBinoculars, ControlId::zoomDistance})
            form.userPress(c(box));
        pick(ControlId::playersPanelState, "large");
        pick(ControlId::equipKey, "F5");
        pick(ControlId::arcadeScroll, "7");
        pick(ControlId::hourOffset, "12");
        // One setting shown by two lists: 3 seconds and 5 tenths make the 3.5 of the profile.
        pick(ControlId::sixthSenseDurationSeconds, "3");
        pick(ControlId::sixthSenseDurationTenths, "5");
        type(ControlId::heightOffset, QStringLiteral("-3"));
        type(ControlId::daysToBeSaved, QStringLiteral("30"));
        type(ControlId::defaultZoomValue, QStringLiteral("8"));
        type(ControlId::arcadeX, QStringLiteral("10"));
        type(ControlId::arcadeY, QStringLiteral("-20"));
        type(ControlId::sniperX, QStringLiteral("5"));
        type(ControlId::sniperY, QStringLiteral("5"));
        // The shipped steps are 2, 4, 6, 8, 12, 16, 25. The second becomes 3 and the seventh is
        // emptied, which shortens the list to 2, 3, 6, 8, 12, 16.
        type(ControlId::zoomXSteps2, QStringLiteral("3"));
        type(ControlId::zoomXSteps7, QString());
        pick(ControlId::skinLoader, "Halcyon");
    }
};

// Spot checks cover each form a value can take: switch, pair, longer list, word, number and skin
// name. The size check covers the settings that are not named.
TEST_F(Profiles, TheShippedFileGivesEverySettingWithItsValue)
{
    readInstalled();
    std::vector<Skipped> leftOut;
    const Profile profile = profileOfForm(form, &leftOut);
    EXPECT_TRUE(leftOut.empty()) << namesOf(leftOut).join(QLatin1Char(' ')).toStdString();
    // One more than the table holds, for the skin, which is a profile key but not a row of the
    // table.
    EXPECT_EQ(profile.values.size(), size_t(kSettingsInTable + 1));
    const QJsonObject values = asObject(profile);
    EXPECT_EQ(values.value(QStringLiteral("battleChat")), QJsonValue(true));
    EXPECT_EQ(values.value(QStringLiteral("squadFunctional")), QJsonValue(false));
    EXPECT_EQ(values.value(QStringLiteral("arcadeDistance")), QJsonValue(QJsonArray {2, 100}));
    EXPECT_EQ(values.value(QStringLiteral("zoomXSteps")), QJsonValue(QJsonArray {2, 4, 6, 8, 12, 16, 25}));
    EXPECT_EQ(values.value(QStringLiteral("playersPanelState")), QJsonValue(QStringLiteral("medium2")));
    EXPECT_EQ(values.value(QStringLiteral("sixthSenseDuration")), QJsonValue(2));
    EXPECT_EQ(values.value(QStringLiteral("heightOffset")), QJsonValue(2));
    EXPECT_EQ(values.value(QStringLiteral("arcade")), QJsonValue(QJsonArray {0, -50}));
    EXPECT_EQ(values.value(QStringLiteral("skin")), QJsonValue(QStringLiteral("default")));
    // The profile of a file applied to the same file changes nothing.
    EXPECT_TRUE(planProfile(form, profile).changes.empty());
}

// Makes the same changes twice, once by hand in one installation and once through an exported
// profile in a second one, then compares the files that both have saved.
TEST_F(Profiles, RoundTripThroughAProfileGivesTheSameFilesByteForByte)
{
    readInstalled();
    changeEverythingByHand();
    save();
    ASSERT_EQ(services.messages.last(), texts::dataSaved);
    // A save leaves the form without a loaded file, so it has to be read again before a profile
    // can be taken from it.
    form.userPress(c(ControlId::readButton));
    const QByteArray exported = serializeProfile(profileOfForm(form));
    // What the player changed is what the profile says, in the format's own words.
    const QJsonObject expected = QJsonDocument::fromJson(kEverythingChanged).object();
    const QJsonObject values = QJsonDocument::fromJson(exported).object().value(QStringLiteral("settings")).toObject();
    // Loops over the expected names only, because the export holds all settings and the ones left
    // alone have no counterpart in kEverythingChanged.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(values.value(it.key()), it.value()) << it.key().toStdString();

    // A second installation with its own services and folder and the same shipped files. Nothing
    // but the exported bytes passes between the two, so equal files can only come from the
    // profile.
    FakeServices otherServices;
    GameFolderFixture other;
    other.installShippedFiles();
    WindowLogic fresh(otherServices);
    // The folder has to be set before the read button is pressed, since the read takes its files
    // from there.
    fresh.form().setGameFolderText(other.fieldText());
    fresh.form().userPress(fresh.form().control(ControlId::readButton));
    const Outcome outcome = applyProfile(fresh.form(), parseProfile(exported));
    EXPECT_TRUE(outcome.skipped.empty()) << namesOf(outcome.skipped).join(QLatin1Char(' ')).toStdString();
    // The export carries every setting, but those that equal the shipped file count as no change.
    // Only the 17 entries of kEverythingChanged remain.
    EXPECT_EQ(outcome.changes.size(), size_t(expected.size()));
    fresh.form().userPress(fresh.form().control(ControlId::saveButton));
    EXPECT_TRUE(otherServices.errors.isEmpty());
    EXPECT_EQ(other.config(), folder.config());
    // The skin is kept in the loader file and not in the configuration, so both files have to
    // match.
    EXPECT_EQ(other.skinLoader(), folder.skinLoader());
}

// Other layouts: every value arrives, and the file differs from a plain read and save of it only
// in the lines of the settings that changed.
class ProfileIntoLayout : public Profiles, public ::testing::WithParamInterface<const char *> { };

// Saves each layout twice, first untouched and then with the profile applied, and compares the two
// results line by line.
TEST_P(ProfileIntoLayout, EveryValueArrivesAndNoOtherLineChanges)
{
    // The parameter is either the name of a fixture file or the words "template form", which
    // select a generated configuration. The std::string makes the comparison one of text and not
    // of pointers.
    const QByteArray original
        = GetParam() == std::string("template form") ? templateFormConfig() : fixture(QString::fromLatin1(GetParam()));
    // The baseline is a saved copy, not the original, so whatever a plain read and save does to
    // this layout is not put down to the profile.
    readInstalled(original);
    save();
    const QByteArray plainSave = folder.config();
    const QByteArray skinLoaderBefore = folder.skinLoader();

    // Back to the original text and a new read, so that both passes start from the same bytes.
    folder.writeConfig(original);
    form.userPress(c(ControlId::readButton));
    ASSERT_TRUE(loaded());
    const Profile profile = parseProfile(profileJson(kEverythingChanged));
    const Outcome outcome = applyProfile(form, profile);
    EXPECT_TRUE(outcome.skipped.empty()) << namesOf(outcome.skipped).join(QLatin1Char(' ')).toStdString();
    // Line numbers are collected while the form is still loaded. The skin has no setting and
    // therefore no line here; its effect is checked on the loader file further down.
    QSet<int> changedLines;
    for (const Change &change : outcome.changes)
        if (const std::optional<Setting> setting = change.key.setting())
            changedLines.insert(form.lineOf(*setting));
    save();

    const std::vector<QByteArray> before = LineDocument::fromBytes(plainSave).lines();
    const std::vector<QByteArray> after = LineDocument::fromBytes(folder.config()).lines();
    // Fatal, because the loop pairs lines by index and would run past the end of a shorter
    // document.
    ASSERT_EQ(before.size(), after.size());
    // Comparing the two truth values checks both directions at once: a line of a changed setting
    // must differ, and any other line must be the same.
    for (int i = 0; i < static_cast<int>(before.size()); ++i)
        EXPECT_EQ(before[size_t(i)] != after[size_t(i)], changedLines.contains(i))
            << i << ": " << after[size_t(i)].constData();
    EXPECT_NE(folder.skinLoader(), skinLoaderBefore);

    // Read once more from disk, to prove that the saved lines are understood again and give the
    // values of the profile.
    form.userPress(c(ControlId::readButton));
    const QJsonObject arrived = asObject(profileOfForm(form));
    for (const auto &[key, value] : profile.values)
        EXPECT_EQ(arrived.value(nameOf(key)), value) << nameOf(key).toStdString();
}

// The first name is the special word the test looks for; the second is loaded as a fixture file.
INSTANTIATE_TEST_SUITE_P(Layouts, ProfileIntoLayout, ::testing::Values("template form", "commented_layout.json"));

// A value its controls cannot take, or a name that is no setting, is skipped whole: no line of
// either document changes.
struct Refused {
    // The settings object alone; the test wraps it with profileJson. Each row holds exactly one
    // setting, which the test relies on when it expects one skipped entry.
    const char *settings;
    // Spelled as in the profile, also where it is the name of no setting.
    const char *name;
};

class RefusedValue : public Profiles, public ::testing::WithParamInterface<Refused> { };

TEST_P(RefusedValue, IsSkippedByNameAndChangesNothing)
{
    readInstalled();
    // Copies of the lines, taken before the profile is applied, for the comparison at the end.
    const std::vector<QByteArray> config = form.configDocument().lines();
    const std::vector<QByteArray> skinLoader = form.skinLoaderDocument().lines();
    const Outcome outcome = applyProfile(form, parseProfile(profileJson(GetParam().settings)));
    EXPECT_TRUE(outcome.changes.empty()) << namesOf(outcome.changes).join(QLatin1Char(' ')).toStdString();
    // Fatal, since front() below needs an entry.
    ASSERT_EQ(outcome.skipped.size(), size_t(1));
    const QString name = QString::fromUtf8(GetParam().name);
    // Tells the two kinds of row apart. "battleChat" is a key and must be reported as that key;
    // "noSuchSetting" and "zoomx" yield no key and must come back as unknown names.
    const std::optional<ProfileKey> key = keyNamed(name);
    EXPECT_EQ(outcome.skipped.front().name, key ? ProfileName(*key) : ProfileName(UnknownName {name}));
    EXPECT_FALSE(outcome.skipped.front().reason.isEmpty());
    EXPECT_EQ(form.configDocument().lines(), config);
    EXPECT_EQ(form.skinLoaderDocument().lines(), skinLoader);
}

// The rows try wrong types (0 is not false, "5" is not 5), words and numbers the lists do not
// offer, and limits. 2147483648 is one more than a 32-bit int holds, 1.25 seconds has no place in
// a list of tenths, and the long zoomXSteps row has 21 steps, one more than there are edits. A
// skin must match a folder name exactly, so "halcyon" is refused although "Halcyon" exists.
INSTANTIATE_TEST_SUITE_P(Values, RefusedValue,
    ::testing::Values(Refused {R"({"battleChat": "no"})", "battleChat"}, Refused {R"({"battleChat": 0})", "battleChat"},
        Refused {R"({"playersPanelState": "huge"})", "playersPanelState"},
        Refused {R"({"equipKey": "F9"})", "equipKey"}, Refused {R"({"arcadeScroll": 12})", "arcadeScroll"},
        Refused {R"({"arcadeScroll": 2.5})", "arcadeScroll"}, Refused {R"({"hourOffset": 24})", "hourOffset"},
        Refused {R"({"hourOffset": "5"})", "hourOffset"},
        Refused {R"({"sixthSenseDuration": 12.5})", "sixthSenseDuration"},
        Refused {R"({"sixthSenseDuration": 1.25})", "sixthSenseDuration"},
        Refused {R"({"sixthSenseDuration": -0.5})", "sixthSenseDuration"},
        Refused {R"({"heightOffset": 1e300})", "heightOffset"},
        Refused {R"({"heightOffset": 2147483648})", "heightOffset"},
        Refused {R"({"daysToBeSaved": 7.5})", "daysToBeSaved"},
        Refused {R"({"defaultZoomValue": null})", "defaultZoomValue"},
        Refused {R"({"arcadeDistance": [1]})", "arcadeDistance"},
        Refused {R"({"arcadeDistance": [1, 2, 3]})", "arcadeDistance"},
        Refused {R"({"arcadeDistance": [1, "2"]})", "arcadeDistance"}, Refused {R"({"sniper": "1,2"})", "sniper"},
        Refused {R"({"arcade": [-99999999999, 0]})", "arcade"},
        Refused {R"({"zoomXSteps": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21]})", "zoomXSteps"},
        Refused {R"({"zoomXSteps": [2, 4.5]})", "zoomXSteps"}, Refused {R"({"zoomXSteps": {"a": 1}})", "zoomXSteps"},
        Refused {R"({"skin": "../default"})", "skin"}, Refused {R"({"skin": "..\\default"})", "skin"},
        Refused {R"({"skin": "halcyon"})", "skin"}, Refused {R"({"skin": "nowhere"})", "skin"},
        Refused {R"({"skin": ["default"]})", "skin"}, Refused {R"({"noSuchSetting": true})", "noSuchSetting"},
        Refused {R"({"zoomx": true})", "zoomx"}));

TEST_F(Profiles, ASettingTheFileDoesNotHoldIsSkippedAndTheOthersArrive)
{
    // The line is replaced by one with another key, so the search for trackUI finds nothing while
    // the rest of the file reads as before.
    readInstalled(replacingLine(shippedConfig(), "\"trackUI\"", "\t\t\"followTheInterface\": true,"));
    // Makes sure the precondition holds; if the setting were still found, the test would prove
    // nothing.
    ASSERT_FALSE(form.isLocated(Setting::trackUI));
    // The absent setting stands beside one that is present, to show that a skip does not stop the
    // rest of the profile.
    const Outcome outcome = applyProfile(form, parseProfile(profileJson(R"({"trackUI": false, "enemysOnly": false})")));
    EXPECT_EQ(namesOf(outcome.skipped), QStringList {QStringLiteral("trackUI")});
    EXPECT_EQ(namesOf(outcome.changes), QStringList {QStringLiteral("enemysOnly")});
    EXPECT_FALSE(c(ControlId::enemysOnly).isChecked());
    // The profile of this file leaves the setting out rather than writing a default for it.
    EXPECT_EQ(profileOfForm(form).find(Setting::trackUI), nullptr);
}

TEST_F(Profiles, AValueTheFileHoldsAlreadyIsNoChangeEvenWhereNoControlCouldShowIt)
{
    // 12 is not an item of the arcadeScroll list, and RefusedValue shows it skipped when the file
    // holds something else. Here the file holds 12 too, so the values must be compared before the
    // list is asked.
    readInstalled(replacingLine(shippedConfig(), "\"arcadeScroll\"", "\t\t\"arcadeScroll\": 12"));
    // 4.0 equals the shipped hourOffset of 4, because numbers are compared by value and not by how
    // they are spelled.
    const Outcome outcome = applyProfile(form, parseProfile(profileJson(R"({"arcadeScroll": 12, "hourOffset": 4.0})")));
    EXPECT_TRUE(outcome.changes.empty());
    EXPECT_TRUE(outcome.skipped.empty());
}

// Checks one result at several levels: the lines of the document, the state of the controls, the
// skin loader, the untouched file on disk and the reported change.
TEST_F(Profiles, ValuesGoThroughTheControlsAndTheirTemplates)
{
    readInstalled();
    const Outcome outcome = applyProfile(form, parseProfile(profileJson(kEverythingChanged)));
    ASSERT_TRUE(outcome.skipped.empty());
    // The profile says -3, but the line gets -3.0, since the setting's own template decides how
    // the number is written.
    EXPECT_EQ(line(Setting::heightOffset), QByteArray("\t\t\"heightOffset\": -3.0"));
    EXPECT_EQ(line(Setting::zoomXSteps), QByteArray("\t\t\"zoomXSteps\": [2,3,6,8,12,16]"));
    EXPECT_EQ(line(Setting::sixthSenseDuration), QByteArray(" \t\t\"sixthSenseDuration\": 3.5,"));
    EXPECT_EQ(line(Setting::playersPanelState), QByteArray("\t\t\"playersPanelState\": \"large\","));
    // The profile name and the key in the file differ here: battleChat is stored on a line whose
    // key is "enable".
    EXPECT_EQ(line(Setting::battleChat), QByteArray("\t\t\"enable\": false,"));
    // The controls show the values, and a master switch governs its dependants as after a click.
    EXPECT_EQ(c(ControlId::zoomXSteps7).text(), QString());
    // The distance has arrived although the same profile turns off zoomDistance, the switch that
    // governs it. A disabled control does not make its setting count as skipped.
    EXPECT_EQ(c(ControlId::arcadeDistanceMax).text(), QStringLiteral("200"));
    EXPECT_FALSE(c(ControlId::zoomDistance).isChecked());
    EXPECT_FALSE(c(ControlId::arcadeDistanceMin).isEnabled());
    EXPECT_EQ(c(ControlId::skinLoader).selectedText(), QStringLiteral("Halcyon"));
    // 38 is the length of the expected text, so only the start of the line is compared, up to the
    // dot after battleChat. It shows that the path now leads into the Halcyon folder.
    EXPECT_EQ(form.skinLoaderDocument().line(4).left(38), QByteArray(" ${\"mod_zarn/skins/Halcyon/battleChat."));
    // Nothing is written until the player saves.
    EXPECT_EQ(folder.config(), shippedConfig());
    const Change &first = outcome.changes.front();
    EXPECT_EQ(first.key, ProfileKey(Setting::battleChat));
    // The old value must be the one from before the edit, or the messages could not show what was
    // replaced.
    EXPECT_EQ(compactValue(first.before), QStringLiteral("true"));
    EXPECT_EQ(compactValue(first.after), QStringLiteral("false"));
}

// The plan runs first on the same form that the profile is applied to afterwards. If planning
// altered anything, the later apply would find fewer changes and the two lists would differ.
TEST_F(Profiles, APlanChangesNothingAndNamesWhatApplyingChanges)
{
    readInstalled();
    const Profile profile = parseProfile(profileJson(kEverythingChanged));
    const std::vector<QByteArray> config = form.configDocument().lines();
    const Outcome plan = planProfile(form, profile);
    EXPECT_EQ(form.configDocument().lines(), config);
    // The document alone would not show a control that was toggled, so one is checked as well.
    EXPECT_TRUE(c(ControlId::battleChat).isChecked());
    const Outcome applied = applyProfile(form, profile);
    EXPECT_EQ(namesOf(plan.changes), namesOf(applied.changes));
}

TEST(ProfileFormat, WritesTheFormatAtTheTopAndReadsItsOwnOutput)
{
    Profile profile;
    // Listed in the table's order with the skin last. A parsed profile has that order too, so the
    // vectors can be compared directly.
    profile.values = {{Setting::battleChat, true}, {Setting::zoomXSteps, QJsonArray {2, 4}},
        {ProfileKey::skin(), QStringLiteral("Halcyon")}};
    const QByteArray bytes = serializeProfile(profile);
    EXPECT_TRUE(bytes.startsWith("{\n    \"format\": \"zarn-settings-profile\",\n    \"formatVersion\": 1,\n"))
        << bytes.constData();
    const Profile read = parseProfile(bytes);
    EXPECT_EQ(read.values, profile.values);
    EXPECT_TRUE(read.unknownNames.isEmpty());
    // A byte-order mark and CR LF line ends, as Windows editors write them, are read all the same.
    QByteArray windows = "\xEF\xBB\xBF" + bytes;
    // Works because serializeProfile ends its lines with a bare LF; each of them becomes CR LF
    // exactly once.
    windows.replace("\n", "\r\n");
    EXPECT_EQ(parseProfile(windows).values, profile.values);
}

// Names become keys once, as a profile is read: each key's name leads back to it, the keys stand
// in the table's order with the skin last, and a name only like a key's stands for none.
TEST(ProfileFormat, EachKeysNameLeadsBackToItAndNoOtherNameDoes)
{
    const auto &keys = profileKeys();
    EXPECT_EQ(keys.back(), ProfileKey::skin());
    // Sorted and without equal neighbours together mean strictly ascending, so no key can occur
    // twice.
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    for (const ProfileKey key : keys) {
        EXPECT_EQ(keyNamed(nameOf(key)), std::optional<ProfileKey>(key)) << nameOf(key).toStdString();
        // A key is either the skin or a setting, never both and never neither. Callers can
        // therefore treat an empty setting() as the skin.
        EXPECT_EQ(key.isSkin(), !key.setting().has_value());
        if (const std::optional<Setting> setting = key.setting()) {
            EXPECT_EQ(nameOf(key), QLatin1String(settingRow(*setting).key));
        }
    }
    // Names must match in case and without added spaces. "enable" is the word on battleChat's line
    // in the file, yet it names no setting in a profile.
    for (const char *name : {"zoomx", "Skin", "skin ", " battleChat", "", "enable"})
        EXPECT_FALSE(keyNamed(QString::fromLatin1(name)).has_value()) << name;
}

TEST(ProfileFormat, KeepsKnownNamesInTableOrderAndListsTheUnknownOnes)
{
    // The skin stands first in the text but comes out last, and the empty name is written after
    // "zzz" but is listed before it. The order in the file therefore has no effect on the result.
    const Profile profile = parseProfile(profileJson(R"({"skin": "a", "zzz": 1, "battleChat": true, "": 2})"));
    ASSERT_EQ(profile.values.size(), size_t(2));
    EXPECT_EQ(profile.values[0].first, ProfileKey(Setting::battleChat));
    EXPECT_EQ(profile.values[1].first, ProfileKey::skin());
    EXPECT_EQ(profile.unknownNames, (QStringList {QString(), QStringLiteral("zzz")}));
}

TEST(ProfileFormat, RefusesWhatIsNoProfileWithAClearError)
{
    // Each row pairs the bytes with a part of the message they must produce. The rows go inward:
    // text that is not JSON, JSON that is not an object, then the envelope's members one at a
    // time, absent or of the wrong type. A formatVersion of "1" is refused because it is a string,
    // and 2 because it is newer than the format read here.
    const std::pair<QByteArray, const char *> cases[] = {
        {"", "это не JSON"},
        {"battleChat=true", "это не JSON"},
        {"{\"format\": \"zarn-settings-profile\", ", "это не JSON"},
        {"[1, 2]", "не является объектом"},
        {R"({"settings": {}})", "«format»"},
        {R"({"format": "other", "formatVersion": 1, "settings": {}})", "«format»"},
        {R"({"format": "zarn-settings-profile", "settings": {}})", "«formatVersion»"},
        {R"({"format": "zarn-settings-profile", "formatVersion": "1", "settings": {}})", "«formatVersion»"},
        {R"({"format": "zarn-settings-profile", "formatVersion": 2, "settings": {}})", "более новой программой"},
        {R"({"format": "zarn-settings-profile", "formatVersion": 1})", "«settings»"},
        {R"({"format": "zarn-settings-profile", "formatVersion": 1, "settings": [true]})", "«settings»"},
        {profileJson(R"({"battleChat": tru})"), "это не JSON"},
        {"\xFF\xFE{\x00}\x00", "это не JSON"},
    };
    for (const auto &[bytes, expected] : cases) {
        try {
            parseProfile(bytes);
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining rows still run.
            ADD_FAILURE() << "read: " << bytes.constData();
        } catch (const ProfileError &error) {
            // A newer version is worded differently from the other refusals, hence the second
            // alternative.
            EXPECT_TRUE(error.message().startsWith(QString::fromUtf8("Файл не является профилем настроек: "))
                || error.message().contains(QString::fromUtf8("более новой")))
                << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(expected))) << error.message().toStdString();
        }
    }
}

TEST(ProfileFormat, RefusesTenMegabytesUnread)
{
    QByteArray huge = profileJson(R"({"skin": "x"})");
    // The text ends with a quote and two braces, so three characters from the end is just inside
    // the skin's name. The JSON stays valid and only its length can be the reason for the refusal.
    huge.insert(huge.size() - 3, QByteArray(10 * 1024 * 1024, 'x'));
    EXPECT_THROW(parseProfile(huge), ProfileError);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.json"));
    writeFile(path, huge);
    try {
        // The same bytes from a file. The message has to speak of the size, which shows that the
        // limit was what stopped it and not a failed parse.
        readProfileFile(path);
        ADD_FAILURE() << "read";
    } catch (const ProfileError &error) {
        EXPECT_TRUE(error.message().contains(QString::fromUtf8("он больше"))) << error.message().toStdString();
    }
    // A path that cannot be read as a file, whether it is absent or a directory, is a FileError.
    // ProfileError is kept for content that is no acceptable profile.
    EXPECT_THROW(readProfileFile(dir.filePath(QStringLiteral("missing.json"))), FileError);
    EXPECT_THROW(readProfileFile(dir.path()), FileError);
}

TEST(ProfileFormat, ShowsValuesAndNamesOnOneLine)
{
    EXPECT_EQ(compactValue(QJsonArray {2, 100}), QStringLiteral("[2,100]"));
    EXPECT_EQ(compactValue(1.5), QStringLiteral("1.5"));
    EXPECT_EQ(compactValue(QStringLiteral("F3")), QStringLiteral("\"F3\""));
    EXPECT_EQ(compactValue(QJsonValue()), QStringLiteral("null"));
    // Each control character becomes one question mark, so a name cannot break the message into
    // extra lines.
    EXPECT_EQ(printableName(QStringLiteral("a\nb\tc")), QStringLiteral("a?b?c"));
    // Longer names are cut: of 100 characters the first 60 stay, followed by three dots.
    EXPECT_EQ(printableName(QString(100, QLatin1Char('x'))), QString(60, QLatin1Char('x')) + QStringLiteral("..."));
}

TEST(ProfileCaptions, NameEachSettingAsTheWindowShowsIt)
{
    EXPECT_EQ(captionOf(Setting::battleChat), QString::fromUtf8("Игровой чат в бою (основной выключатель)"));
    EXPECT_EQ(captionOf(Setting::arcade), QString::fromUtf8("Положение на экране (от центра): Аркада"));
    EXPECT_EQ(captionOf(Setting::arcadeScroll), QString::fromUtf8("Чувствительность прокрутки мыши"));
    EXPECT_EQ(captionOf(ProfileKey::skin()), QString::fromUtf8("Скин статистики"));
    // A name of no setting is listed as the profile spells it, made printable.
    EXPECT_EQ(skippedList({{UnknownName {QStringLiteral("no\nsuch")}, texts::noSuchSetting}}),
        QString::fromUtf8("no?such — ") + texts::noSuchSetting);
    // Goes through every key, so a setting whose caption is no more than its raw name is caught
    // here, even one added later.
    for (const ProfileKey key : profileKeys())
        EXPECT_NE(captionOf(key), nameOf(key)) << nameOf(key).toStdString();
}

// Each outcome of a profile, a way back or a carry-over: the count, what could not be carried with
// the reason, and the reminder that changes only in the window are not saved yet.
TEST(ProfileCaptions, TheResultMessageCountsListsWithReasonsAndReminds)
{
    const QString reminder
        = QString::fromUtf8("Изменения пока только в окне: в файлы они попадут после «Сохранить изменения».");
    Outcome outcome;
    // With no change in the window there is nothing to save, so the reminder is left out although
    // the mode is onlyInWindow.
    EXPECT_EQ(resultMessage(outcome, Written::onlyInWindow), QString::fromUtf8("Перенесено настроек: 0."));
    outcome.changes = {{Setting::battleChat, true, false}, {Setting::hangar, true, false}};
    // The same two changes give the reminder or not depending on the second argument alone: once
    // they are in the files, there is nothing left to remind of.
    EXPECT_EQ(resultMessage(outcome, Written::toFiles), QString::fromUtf8("Перенесено настроек: 2."));
    EXPECT_EQ(resultMessage(outcome, Written::onlyInWindow), QString::fromUtf8("Перенесено настроек: 2.\n") + reminder);
    outcome.skipped = {{Setting::trackUI, QString::fromUtf8("в файле нет этой настройки")},
        {ProfileKey::skin(), QString::fromUtf8("такой папки скина в этой установке нет")}};
    EXPECT_EQ(resultMessage(outcome, Written::toFiles),
        QString::fromUtf8("Перенесено настроек: 2.\nНе удалось перенести:\n"
                          "Двигаться за интерфейсом (если вкл. динамическая камера) — в файле нет этой настройки\n"
                          "Скин статистики — такой папки скина в этой установке нет"));
    // The reminder stays the last line, after the skipped entries as well.
    EXPECT_TRUE(resultMessage(outcome, Written::onlyInWindow).endsWith(QLatin1Char('\n') + reminder));
    // Fifty entries show the limit of the list: 20 are printed and the last line counts the other
    // 30.
    outcome.skipped.assign(50, {UnknownName {QStringLiteral("x")}, QStringLiteral("y")});
    const QStringList lines = resultMessage(outcome, Written::toFiles).split(QLatin1Char('\n'));
    // The count, the heading, 20 entries and the line for the rest, 23 in all.
    EXPECT_EQ(lines.size(), 1 + 1 + 20 + 1);
    EXPECT_EQ(lines.last(), QString::fromUtf8("и ещё 30"));
}

// The bottom panel's menu, with the file dialogs answered by the fake.
class ProfileMenu : public Profiles {
protected:
    // A folder of its own for the profiles, apart from the game folder, and removed together with
    // the fixture.
    QTemporaryDir dir;
    QString path(const char *name) { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(ProfileMenu, WorksOnlyAfterASuccessfulRead)
{
    // An answer is prepared so that a dialog opened by mistake would lead to a file, which the
    // test would then find.
    services.saveAnswer = path("p.json");
    EXPECT_FALSE(profileMenuEnabled(form));
    // Called directly although the menu is disabled: both actions have to check for a loaded file
    // themselves and return before they open a dialog.
    saveProfileChosen(form);
    loadProfileChosen(form);
    EXPECT_TRUE(services.dialogTitles.isEmpty());
    EXPECT_FALSE(QFile::exists(services.saveAnswer));
    readInstalled();
    EXPECT_TRUE(profileMenuEnabled(form));
    // A save ends the loaded state, so the menu is disabled again until the next read.
    save();
    EXPECT_FALSE(profileMenuEnabled(form));
}

TEST_F(ProfileMenu, SavesTheReadSettingsAndLoadsThemIntoTheControls)
{
    readInstalled();
    services.saveAnswer = path("профиль.json");
    saveProfileChosen(form);
    EXPECT_EQ(services.dialogTitles, QStringList {QString::fromUtf8("Сохранить профиль настроек")});
    EXPECT_EQ(services.suggestedNames, QStringList {QStringLiteral("zarn-profile.json")});
    const QByteArray written = readFile(services.saveAnswer);
    // The file on disk has CR LF line ends, while serializeProfile itself gives LF; the conversion
    // belongs to the saving.
    EXPECT_TRUE(written.contains("\r\n    \"formatVersion\": 1,\r\n"));
    EXPECT_EQ(asObject(parseProfile(written)), asObject(profileOfForm(form)));

    // One value that can be applied and one of the wrong type, so the message has to show both a
    // change and a skip.
    writeFile(path("changed.json"), profileJson(R"({"battleChat": false, "trackUI": 5})"));
    services.openAnswer = path("changed.json");
    // Run through dispatch, as the window runs its actions, so that an exception would end in the
    // error box and not in the test.
    form.dispatch([this] { loadProfileChosen(form); });
    EXPECT_FALSE(c(ControlId::battleChat).isChecked());
    EXPECT_EQ(services.messages.last(),
        QString::fromUtf8("Перенесено настроек: 1.\n"
                          "Игровой чат в бою (основной выключатель): вкл. → выкл.\n"
                          "Не удалось перенести:\n"
                          "Двигаться за интерфейсом (если вкл. динамическая камера) — принимает только true или false\n"
                          "Изменения пока только в окне: в файлы они попадут после «Сохранить изменения»."));
    // Saving is left to the player.
    EXPECT_EQ(folder.config(), shippedConfig());
    // Loading a profile is an edit, not a save, so the form stays loaded and the player can go on
    // changing or save.
    EXPECT_TRUE(loaded());
}

// A loaded profile says what it changed as the other ways back do, caption: old → new, after the
// count and before what it skipped.
TEST_F(ProfileMenu, LoadingListsEachChangeWithItsOldAndNewValue)
{
    readInstalled();
    // Five entries but a count of three: battleChat already has the value true in the file, and
    // noSuchSetting is skipped.
    writeFile(path("p.json"),
        profileJson(R"({"arcadeDistance": [5, 200], "hourOffset": 12, "battleChat": true, "skin": "Halcyon",
                        "noSuchSetting": 1})"));
    services.openAnswer = path("p.json");
    form.dispatch([this] { loadProfileChosen(form); });
    ASSERT_TRUE(services.errors.isEmpty()) << services.errors.join(QLatin1Char('\n')).toStdString();
    // Comparing all lines at once fixes their order as well: the count, the changes in table order
    // with the skin last, the skipped name and the reminder.
    EXPECT_EQ(services.messages.last().split(QLatin1Char('\n')),
        (QStringList {QString::fromUtf8("Перенесено настроек: 3."),
            captionOf(Setting::arcadeDistance) + QString::fromUtf8(": [2,100] → [5,200]"),
            captionOf(Setting::hourOffset) + QString::fromUtf8(": 4 → 12"),
            QString::fromUtf8("Скин статистики: \"default\" → \"Halcyon\""), QString::fromUtf8("Не удалось перенести:"),
            QString::fromUtf8("noSuchSetting — нет настройки с таким именем"),
            QString::fromUtf8("Изменения пока только в окне: в файлы они попадут после «Сохранить изменения».")}));
}

// A line whose value a profile cannot carry leaves its setting out of the saved profile, never as
// null, and the message names it.
TEST_F(ProfileMenu, ASavedProfileLeavesOutWhatItCannotCarryAndSaysSo)
{
    // 1e999 is beyond the range of a double and becomes infinity. JSON has no such number and Qt
    // would write null for it, so the setting has to be left out instead.
    readInstalled(replacingLine(shippedConfig(), "\"heightOffset\"", "\t\t\"heightOffset\": 1e999"));
    services.saveAnswer = path("p.json");
    saveProfileChosen(form);
    const QByteArray written = readFile(services.saveAnswer);
    EXPECT_FALSE(written.contains("null")) << written.constData();
    EXPECT_EQ(parseProfile(written).find(Setting::heightOffset), nullptr);
    // The rest of the profile is still written; one unusable value does not spoil it.
    EXPECT_NE(parseProfile(written).find(ProfileKey::skin()), nullptr);
    EXPECT_EQ(services.messages.last(),
        QString::fromUtf8("Профиль настроек сохранён: «%1».\nНе вошли в профиль:\n%2 — значение из файла не годится "
                          "для профиля")
            .arg(QDir::toNativeSeparators(services.saveAnswer), captionOf(Setting::heightOffset)));
}

TEST_F(ProfileMenu, ACancelledDialogDoesNothingAndABadFileShowsTheErrorBox)
{
    readInstalled();
    const std::vector<QByteArray> config = form.configDocument().lines();
    // Neither dialog answer is set, which the fake services treat as a cancelled dialog. Both
    // actions must then end without a message.
    loadProfileChosen(form);
    saveProfileChosen(form);
    EXPECT_TRUE(services.messages.isEmpty());

    // Valid JSON with a real setting name but without the envelope, so it is refused as a whole
    // and battleChat stays as it was.
    writeFile(path("bad.json"), "{\"battleChat\": false}");
    services.openAnswer = path("bad.json");
    // dispatch returns false when the action throws, and the text of the exception goes to the
    // error box.
    EXPECT_FALSE(form.dispatch([this] { loadProfileChosen(form); }));
    ASSERT_EQ(services.errors.size(), 1);
    EXPECT_TRUE(services.errors.front().startsWith(QString::fromUtf8("Файл не является профилем настроек: ")));
    EXPECT_EQ(form.configDocument().lines(), config);
    // A refused profile does not cost the player the file already read: the form stays loaded with
    // all its lines.
    EXPECT_TRUE(loaded());
}

} // namespace
} // namespace zarn::test
