// Cases made from the setting table for every row, so that a setting added to the table is read,
// written, held to its range and refused without a test of its own.
#include "FormFixture.h"
#include "settings/Messages.h"
#include "settings/ProfileApplication.h"
#include "settings/ValueType.h"

#include <QJsonArray>

#include <functional>
#include <map>

namespace zarn::test {
namespace {

// A value as a profile holds it, with the parts its line's template takes.
struct Sample {
    QJsonValue value;
    // The number of parts depends on the kind: a pair [2,100] has two, "2" and "100", while a step
    // list has a single part with its numbers already joined by commas.
    QStringList parts;
};

Sample whole(int n)
{
    return {n, {QString::number(n)}};
}

// The JSON value is an array either way and only the parts differ: 2 and 4 give "2" and "4" for a
// pair, or the one string "2,4" for a step list.
Sample numbers(std::initializer_list<int> list, bool pair)
{
    QJsonArray array;
    QStringList texts;
    for (const int n : list) {
        array.append(n);
        texts << QString::number(n);
    }
    return {array, pair ? texts : QStringList {texts.join(QLatin1Char(','))}};
}

// The cases of one row: values the controls take (the range's edges among them), values they refuse
// by the range, and the parts of lines whose values no control of the kind can show.
struct RowCases {
    std::vector<Sample> taken;
    std::vector<Sample> outOfRange;
    // These hold no JSON value, because they are placed in the config text and there is no
    // readable value to compare with.
    std::vector<QStringList> unreadable;
};

// Takes the items from the setting's first control, so the setting needs at least one control, and
// for the list kinds that control must be the list.
QStringList itemsOf(Setting s)
{
    return controlEntry(controlsOfSetting(s).front()).items;
}

// The steps the shipped file holds, which a start zoom must be one of.
const std::vector<int> kShippedSteps = {2, 4, 6, 8, 12, 16, 25};

// Builds one case maker per value kind and runs only the one for this row. The makers capture
// locals by reference, which holds because the chosen one is called before the function returns.
RowCases casesOf(const SettingRow &row)
{
    const ValueRange &range = row.range;
    // An open side gets 1000 or -1000 as a plain value to accept. The whole-number and pair makers
    // add no refusal case for that side, since no number lies beyond it.
    const int least = range.hasLeast() ? static_cast<int>(range.least) : -1000;
    const int most = range.hasMost() ? static_cast<int>(range.most) : 1000;
    const std::map<ValueKind, std::function<RowCases()>> byKind = {
        {ValueKind::Switch,
            [] {
                return RowCases {{{true, {}}, {false, {}}}, {}, {}};
            }},
        {ValueKind::Word,
            [&] {
                RowCases cases;
                // Every item of the list is tried, unlike the numeric lists below, which try only
                // their first and last.
                for (const QString &item : itemsOf(row.setting))
                    cases.taken.push_back({item, {item}});
                return cases;
            }},
        {ValueKind::Item,
            [&] {
                RowCases cases;
                const QStringList items = itemsOf(row.setting);
                cases.taken = {whole(items.constFirst().toInt()), whole(items.constLast().toInt())};
                // The second text ends in the letter O, not a zero, so it looks like 10 but is no
                // number.
                cases.unreadable = {{QStringLiteral("3.5")}, {QStringLiteral("1O")}};
                return cases;
            }},
        {ValueKind::Tenths,
            [] {
                // The edges are 0.0 and 9.9, each split into a whole part and one digit of tenths.
                // The part "55" fails because the tenths list offers single digits.
                return RowCases {{{0.0, {QStringLiteral("0"), QStringLiteral("0")}},
                                     {9.9, {QStringLiteral("9"), QStringLiteral("9")}}},
                    {}, {{QStringLiteral("x"), QStringLiteral("5")}, {QStringLiteral("1"), QStringLiteral("55")}}};
            }},
        {ValueKind::Whole,
            [&] {
                RowCases cases;
                cases.unreadable = {{QStringLiteral("2,5")}, {QStringLiteral("x6")}};
                // Such a row is bound to the file's steps, not to a span: 2 and 25 are taken,
                // while 3 is refused although it lies between them.
                if (range.rule == ValueRange::Rule::oneOfSteps) {
                    cases.taken = {whole(kShippedSteps.front()), whole(kShippedSteps.back())};
                    cases.outOfRange = {whole(kShippedSteps.front() + 1)};
                    return cases;
                }
                cases.taken = {whole(least), whole(most)};
                // Each existing bound adds the value just past it, so a range of 1 to 10 would
                // give 0 and 11.
                if (range.hasLeast())
                    cases.outOfRange.push_back(whole(least - 1));
                if (range.hasMost())
                    cases.outOfRange.push_back(whole(most + 1));
                return cases;
            }},
        {ValueKind::Pair,
            [&] {
                RowCases cases;
                // The second sample is in falling order on purpose: the range applies to each
                // number by itself, and a first value above the second is accepted.
                cases.taken = {numbers({least, most}, true), numbers({most, least}, true)};
                if (range.hasLeast())
                    cases.outOfRange.push_back(numbers({least - 1, most}, true));
                if (range.hasMost())
                    cases.outOfRange.push_back(numbers({least, most + 1}, true));
                // One sample spoils the second number and the other the first, so a check of only
                // one half would be caught.
                cases.unreadable
                    = {{QStringLiteral("2"), QStringLiteral("1O0")}, {QStringLiteral("x6"), QStringLiteral("8")}};
                return cases;
            }},
        {ValueKind::Steps,
            [&] {
                RowCases cases;
                QJsonArray longest;
                QStringList longestTexts;
                // Builds the longest list allowed, counting up by one from the least value. All of
                // it is expected to be taken, so the range must be wide enough for that many
                // steps.
                for (int k = 0; k < range.mostCount; ++k) {
                    longest.append(least + k);
                    longestTexts << QString::number(least + k);
                }
                cases.taken = {numbers({least, least + 1, least + 2, most}, false),
                    {longest, {longestTexts.join(QLatin1Char(','))}}};
                // Three separate grounds for refusal: only two steps, a last step above the top of
                // the range, and steps in falling order.
                cases.outOfRange = {numbers({least, least + 1}, false), numbers({2, 4, 6, most + 1}, false),
                    numbers({8, 6, 4, 2}, false)};
                cases.unreadable = {{QStringLiteral("2,4,x6,8")}};
                return cases;
            }},
    };
    // A kind with no entry in the map makes at() throw, so a newly added kind fails its tests
    // until it has cases here.
    return byKind.at(row.kind)();
}

class EveryRow : public FormFixture, public ::testing::WithParamInterface<int> {
protected:
    // The test parameter is an index into the setting table, and every helper below works from the
    // row it selects.
    const SettingRow &row() const { return settingTable()[static_cast<size_t>(GetParam())]; }
    Setting setting() const { return row().setting; }
    // Parses the config line back into a JSON value, so results can be compared by value whatever
    // the spelling of the line.
    QJsonValue onLine() { return valueTypeOf(setting()).valueOfLine(line(setting()), row()); }
    // Applies a profile with this one setting, so anything in the skipped list concerns the value
    // under test.
    profile::Outcome apply(const QJsonValue &value)
    {
        profile::Profile one;
        one.values.emplace_back(profile::ProfileKey(setting()), value);
        return profile::applyProfile(form, one);
    }
};

TEST_P(EveryRow, TakesEachValueOfItsKindAndWritesItByItsTemplate)
{
    readShipped();
    ASSERT_TRUE(loaded());
    // The samples go one after another into the same loaded form, each replacing the value the
    // previous one wrote.
    for (const Sample &sample : casesOf(row()).taken) {
        SCOPED_TRACE(profile::compactValue(sample.value).toStdString());
        const profile::Outcome outcome = apply(sample.value);
        EXPECT_TRUE(outcome.skipped.empty())
            << (outcome.skipped.empty() ? "" : outcome.skipped[0].reason.toStdString());
        EXPECT_EQ(onLine(), sample.value);
        // Rows with a template are also compared as exact text; for the others the value check
        // above has to do.
        if (row().lineTemplate) {
            EXPECT_EQ(line(setting()), settingLine(setting(), sample.parts));
        }
    }
}

TEST_P(EveryRow, ReadsWhatItWroteAndASaveWithoutAnEditWritesNothing)
{
    for (const Sample &sample : casesOf(row()).taken) {
        if (!row().lineTemplate)
            continue;
        SCOPED_TRACE(profile::compactValue(sample.value).toStdString());
        // Here the value comes in through the file instead of a profile: its line is swapped into
        // the shipped text and the whole config is read.
        read(replacingLine(shippedConfig(), keyText(setting()), settingLine(setting(), sample.parts)));
        ASSERT_TRUE(loaded());
        EXPECT_FALSE(form.isUnread(setting()));
        // The profile's values must follow table order, since the row index picks this setting's
        // entry.
        EXPECT_EQ(profile::profileOfForm(form).values.at(static_cast<size_t>(GetParam())).second, sample.value);
        // Through every control of the setting and out again: no edit.
        const QByteArray before = folder.config();
        // Leaving an edit can rewrite its line, as the step edits do, so passing through must
        // reproduce the same bytes or the save would change the file.
        for (const ControlId id : controlsOfSetting(setting())) {
            form.userEnter(c(id));
            form.userLeave(c(id));
        }
        save();
        EXPECT_EQ(folder.config(), before);
    }
}

TEST_P(EveryRow, RefusesValuesOutsideItsRangeInWordsAndChangesNothing)
{
    readShipped();
    ASSERT_TRUE(loaded());
    const QByteArray before = line(setting());
    for (const Sample &sample : casesOf(row()).outOfRange) {
        SCOPED_TRACE(profile::compactValue(sample.value).toStdString());
        const profile::Outcome outcome = apply(sample.value);
        // Has to be fatal, because front() on an empty list below would be undefined.
        ASSERT_EQ(outcome.skipped.size(), 1u);
        const QString &reason = outcome.skipped.front().reason;
        // The refusal must quote the same range wording that the form gives for this setting.
        EXPECT_TRUE(reason.contains(form.rangeWordsOf(setting()))) << reason.toStdString();
        EXPECT_FALSE(reason.contains(QStringLiteral("2147483647"))) << reason.toStdString();
        EXPECT_EQ(line(setting()), before);
    }
    // A value of another kind is refused too.
    const QJsonValue stranger = row().kind == ValueKind::Word || row().kind == ValueKind::Switch
        ? QJsonValue(QJsonArray {1, 2})
        : QJsonValue(QStringLiteral("x6"));
    // The stranger must differ in JSON type from what the row holds. Word and switch rows get an
    // array, because a string is a word row's own type; the rest get the string "x6".
    const profile::Outcome outcome = apply(stranger);
    ASSERT_EQ(outcome.skipped.size(), 1u);
    EXPECT_FALSE(outcome.skipped.front().reason.isEmpty());
    EXPECT_EQ(line(setting()), before);
}

// Either the read shows the other values and names the line, or, where the file's own editor
// stops at the line, the read stops and its error names the line; the file keeps it either way.
TEST_P(EveryRow, AValueNoControlCanShowIsNamedAtTheReadAndItsLineKept)
{
    const std::vector<QStringList> cases = casesOf(row()).unreadable;
    // Switch and word rows supply no such lines, so their tests are reported as skipped, not
    // passed.
    if (cases.empty())
        GTEST_SKIP() << "every value of its kind shows";
    for (const QStringList &parts : cases) {
        const QByteArray unreadable = settingLine(setting(), parts);
        SCOPED_TRACE(unreadable.toStdString());
        // Each case starts from an unread form and empty logs, so the last message or error
        // checked below comes from this read.
        form.reset();
        services.messages.clear();
        services.errors.clear();
        const QByteArray config = replacingLine(shippedConfig(), keyText(setting()), unreadable);
        read(config);
        const int lineNumber = static_cast<int>(config.left(config.indexOf(unreadable)).count('\n')) + 1;
        // When the read stops at the line, no document is loaded to edit or save, so the case ends
        // once the error and the untouched file are checked.
        if (!loaded()) {
            ASSERT_FALSE(services.errors.isEmpty());
            EXPECT_TRUE(services.errors.back().contains(QString::number(lineNumber)))
                << services.errors.back().toStdString();
            EXPECT_EQ(folder.config(), config);
            continue;
        }
        EXPECT_TRUE(form.isUnread(setting()));
        ASSERT_FALSE(services.messages.isEmpty());
        // Only the line number and the opening quote are compared, leaving the rest of the message
        // free to change.
        EXPECT_TRUE(services.messages.back().contains(QString::fromUtf8("строка %1: «").arg(lineNumber)))
            << services.messages.back().toStdString();
        // Another setting's edit saves; this line stays as the file has it.
        form.userPress(c(ControlId::battleChat));
        // The switch pressed above gives the save a real change to write, while the unreadable
        // line has to pass through it unaltered.
        save();
        EXPECT_TRUE(folder.config().contains(unreadable));
        // Shows that the save did write. Without this, the check above would also pass on a file
        // nobody touched.
        EXPECT_NE(folder.config(), config);
    }
}

// The range excludes its upper end, so the indices run from 0 to the last row and a new row gets
// all four tests.
INSTANTIATE_TEST_SUITE_P(
    Table, EveryRow, ::testing::Range(0, kSettingsInTable), [](const ::testing::TestParamInfo<int> &param) {
        // Tests are named after the setting's key, so keys have to be unique and use only letters,
        // digits and underscores, as the framework requires of test names.
        return std::string(settingTable()[static_cast<size_t>(param.param)].key);
    });

} // namespace
} // namespace zarn::test
