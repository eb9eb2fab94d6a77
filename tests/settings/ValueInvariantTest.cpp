// Small changes a player makes to the shipped mod_zarn.json, each followed by a read, one edit and
// a save: every value the file holds other than the edited one must survive. The values are read
// back by the tests' own parser, not by the window's value pass.
#include "ValueInvariant.h"
#include "FormFixture.h"

#include <set>

#include "document/LineDocument.h"

#include <algorithm>

namespace zarn::test {
namespace {

struct Mutation {
    friend void PrintTo(const Mutation &m, std::ostream *os) { *os << m.name; }
    std::string name;
    QByteArray config;
    int line; // the changed line, from 0
};

// The line with its bracketed list's last item removed, or its single value removed.
QByteArray withoutLastValue(const QByteArray &line)
{
    const qsizetype close = line.lastIndexOf(']');
    const qsizetype open = line.lastIndexOf('[');
    if (open >= 0 && close > open) {
        const qsizetype comma = line.lastIndexOf(',', close);
        const qsizetype cut = comma > open ? comma : open + 1;
        return line.left(cut) + line.mid(close);
    }
    const qsizetype colon = line.indexOf("\": ");
    QByteArray rest = line.mid(colon + 3);
    return line.left(colon + 3) + (rest.endsWith(',') ? "," : "");
}

QByteArray withSpacesInBrackets(const QByteArray &line)
{
    const qsizetype open = line.indexOf('[');
    const qsizetype close = line.indexOf(']', open);
    QByteArray inner = line.mid(open + 1, close - open - 1);
    inner.replace(",", " , ");
    return line.left(open) + "[ " + inner + " ]" + line.mid(close + 1);
}

std::vector<Mutation> mutations()
{
    const QByteArrayList lines = shippedConfig().split('\n');
    std::vector<Mutation> result;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        const qsizetype colon = line.indexOf("\": ");
        if (colon < 0 || line.trimmed().startsWith("//") || line.endsWith('{'))
            continue;
        const qsizetype quote = line.indexOf('"');
        const std::string base
            = std::to_string(i + 1) + "_" + line.mid(quote + 1, colon - quote - 1).toStdString() + "_";
        std::vector<std::pair<std::string, QByteArray>> variants = {
            {"comma", line.endsWith(',') ? line.chopped(1) : line + ","},
            {"comment", line + " // 5 false"},
            {"lessValue", withoutLastValue(line)},
        };
        if (line.contains('['))
            variants.emplace_back("spaces", withSpacesInBrackets(line));
        for (const auto &[what, changed] : variants) {
            QByteArrayList copy = lines;
            copy[i] = changed + (lines[i].endsWith('\r') ? "\r" : "");
            result.push_back({base + what, copy.join('\n'), static_cast<int>(i)});
        }
    }
    return result;
}

class ValueInvariant : public FormFixture, public ::testing::WithParamInterface<Mutation> { };

TEST_P(ValueInvariant, OneEditChangesNoOtherValue)
{
    const Mutation &m = GetParam();
    const std::vector<QByteArray> before = LineDocument::fromBytes(m.config).lines();
    read(m.config);
    if (!loaded()) {
        // A read that fails leaves nothing to edit or save.
        EXPECT_EQ(folder.config(), m.config);
        return;
    }
    // The controls to edit: those of the changed line's setting, and a share of the others that
    // moves with the case, so that the table as a whole edits every control. The edit of the
    // changed line's first control goes through a save; the others are checked in the document
    // that a save writes line for line, which spares a synced file per edit.
    std::vector<std::pair<ControlId, bool>> edits;
    int other = 0;
    for (const Control &listed : form.controls()) {
        const Setting *s = form.settingOf(listed);
        if (!s || !listed.entry().onTabPage() || !listed.isEnabled())
            continue;
        const bool own = form.lineOf(*s) == m.line;
        if (own || (other++ + static_cast<int>(qHash(m.config) % 6)) % 6 == 0)
            edits.emplace_back(
                listed.id(), own && std::none_of(edits.begin(), edits.end(), [](const auto &e) { return e.second; }));
    }
    for (const auto &[id, withSave] : edits) {
        const QString name = controlName(id);
        // The file still holds the mutation: only a save writes it.
        form.userPress(c(ControlId::resetButton));
        form.userPress(c(ControlId::readButton));
        ASSERT_TRUE(loaded()) << m.name;
        const auto located = locatedSettingLines(form);
        // A few controls take a negative number, so that a minus sign goes through every kind of line.
        static const std::set<ControlId> negative = {ControlId::arcadeDistanceMax, ControlId::arcadeY,
            ControlId::sniperY, ControlId::sixthSenseDurationTenths, zoomStepControl(2), zoomStepControl(12)};
        const std::optional<OneEdit> edit = editOnce(form, c(id), negative.count(id) ? -7 : 12);
        ASSERT_TRUE(edit.has_value()) << name.toStdString();
        const QString inDocument = valueChanges(before, form.configDocument().lines(), located, *edit);
        EXPECT_TRUE(inDocument.isEmpty()) << name.toStdString() << ": " << inDocument.toStdString();
        if (!withSave)
            continue;
        save();
        const QString inFile = valueChanges(before, LineDocument::fromBytes(folder.config()).lines(), located, *edit);
        EXPECT_TRUE(inFile.isEmpty()) << name.toStdString() << " saved: " << inFile.toStdString();
        folder.writeConfig(m.config);
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedFile, ValueInvariant, ::testing::ValuesIn(mutations()),
    [](const ::testing::TestParamInfo<Mutation> &param) { return param.param.name; });

// The parser the check relies on.
TEST(ValuesOfLine, ReadsNumbersAndBooleansOfTheValueOnly)
{
    const LineValues pair = valuesOfLine("\t\t\"arcadeDistance\": [2, -100.5], // 7 true");
    ASSERT_EQ(pair.values.size(), 2u);
    EXPECT_EQ(pair.values[1].number, -100.5);
    EXPECT_TRUE(pair.numberPair);
    const LineValues word = valuesOfLine("\t\t\"enable\": False");
    ASSERT_EQ(word.values.size(), 1u);
    EXPECT_FALSE(word.values[0].boolean);
    EXPECT_TRUE(valuesOfLine(" \t\t\"equipKey\": \"F3\" // 3").values.empty());
    EXPECT_FALSE(valuesOfLine("\t\t\"sniper\": [1, 2, 3]").numberPair);
    EXPECT_FALSE(valuesOfLine("\t\t\"sniper\": [1]").numberPair);
    // A stray quote before the key hides neither the key nor its values.
    const LineValues stray = valuesOfLine("\t\"{  \t\"arcade\": [0, -50],");
    EXPECT_EQ(stray.values, valuesOfLine("\"arcade\": [0,-50]").values);
    EXPECT_EQ(stray.values.size(), 2u);
}

} // namespace
} // namespace zarn::test
