// Text that stands before a setting's key on its line belongs to something else: the read's
// template form, every template write and every switch toggle keep it byte for byte.
#include "FormFixture.h"

#include <functional>

namespace zarn::test {
namespace {

struct TextBeforeKeyCase {
    const char *name;
    QByteArray needle; // picks the shipped line to replace
    QByteArray line; // the line the player's file holds instead
    std::function<void(SettingsForm &)> edit; // none: read and save only
    QByteArray saved; // the line after the save
};

class TextBeforeKey : public FormFixture, public ::testing::WithParamInterface<TextBeforeKeyCase> { };

void typeInto(SettingsForm &form, ControlId edit, const char *text)
{
    form.userTypeInto(form.control(edit), QString::fromLatin1(text));
}
void click(SettingsForm &form, ControlId box)
{
    form.userPress(form.control(box));
}

const TextBeforeKeyCase kCases[] = {
    {"ReadKeepsTextBeforeAValue", "\"heightOffset\"", "\t\t\"x\": true, \"heightOffset\": 2", nullptr,
        "\t\t\"x\": true, \"heightOffset\": 2.0"},
    {"EditKeepsTextBeforeAValue", "\"heightOffset\"", "\"x\": true, \"heightOffset\": 2",
        [](SettingsForm &f) { typeInto(f, ControlId::heightOffset, "3"); }, "\"x\": true, \"heightOffset\": 3.0"},
    {"ReadKeepsTextBeforeAPair", "\"arcadeDistance\"", "\t\t\"y\": [1, 2], \"arcadeDistance\": [2, 100],", nullptr,
        "\t\t\"y\": [1, 2], \"arcadeDistance\": [2,100],"},
    {"EditKeepsTextBeforeAPair", "\"arcadeDistance\"", "\t\t\"y\": [1, 2], \"arcadeDistance\": [2, 100],",
        [](SettingsForm &f) { typeInto(f, ControlId::arcadeDistanceMax, "350"); },
        "\t\t\"y\": [1, 2], \"arcadeDistance\": [2,350],"},
    {"PickKeepsTextBeforeAList", "\"equipKey\"", "/* keys */ \"equipKey\": \"F3\"",
        [](SettingsForm &f) { f.userPick(f.control(ControlId::equipKey), 6); }, "/* keys */ \"equipKey\": \"F7\""},
    {"UntickKeepsTheWordsBeforeASwitchKey", "\"trackUI\"", "\t\t\"x\": true, \"trackUI\": true,",
        [](SettingsForm &f) { click(f, ControlId::trackUI); }, "\t\t\"x\": true, \"trackUI\": false,"},
    {"UntickKeepsTheWordsBeforeASectionsEnableLine", "\"enable\": true,\r\n\t\t\"cleaner\"",
        "\t\t\"x\": true, \"enable\": true,", [](SettingsForm &f) { click(f, ControlId::battleChat); },
        "\t\t\"x\": true, \"enable\": false,"},
    {"BlanksBeforeTheKeyAreWrittenAsBefore", "\"heightOffset\"", "      \"heightOffset\": 2", nullptr,
        "\t\t\"heightOffset\": 2.0"},
};

TEST_P(TextBeforeKey, SurvivesTheReadTheEditAndTheSave)
{
    const TextBeforeKeyCase &tc = GetParam();
    QByteArray config = shippedConfig();
    const qsizetype at = config.indexOf(tc.needle);
    ASSERT_GE(at, 0) << tc.name;
    // The whole line that holds the needle's first byte (or, for a needle over two lines, its first line).
    const qsizetype start = config.lastIndexOf('\n', at) + 1;
    const qsizetype end = config.indexOf("\r\n", at);
    const QByteArray head = config.left(start);
    const QByteArray tail = config.mid(end);
    config.replace(start, end - start, tc.line);
    read(config);
    ASSERT_TRUE(loaded()) << tc.name;
    if (tc.edit)
        tc.edit(form);
    save();
    ASSERT_EQ(services.messages.value(0), QStringLiteral("Данные перезаписаны.")) << tc.name;
    const QByteArray written = folder.config();
    EXPECT_EQ(written.mid(start, written.indexOf("\r\n", start) - start), tc.saved) << tc.name;
    // No other line changed.
    EXPECT_EQ(written.left(start), head) << tc.name;
    EXPECT_EQ(written.mid(written.indexOf("\r\n", start)), tail) << tc.name;
}

INSTANTIATE_TEST_SUITE_P(Lines, TextBeforeKey, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<TextBeforeKeyCase> &param) { return std::string(param.param.name); });

} // namespace
} // namespace zarn::test
