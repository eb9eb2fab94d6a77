// Values that their fields cannot show exactly: the read leaves the fields empty, names each line
// once, and keeps the line as it stands until the player enters a value for it.
#include "FormFixture.h"
#include "assembly/UnsavedEdits.h"
#include "settings/ProfileApplication.h"

#include <QDir>

namespace zarn::test {
namespace {

// The line number, counted from 1, of the first line holding text.
int lineNumberOf(const QByteArray &config, const QByteArray &text)
{
    const QByteArrayList all = config.split('\n');
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all.at(i).contains(text))
            return static_cast<int>(i + 1);
    return -1;
}

QString messageLine(int line, const char *text, UnreadReason reason = UnreadReason::notNumber)
{
    const char *const why[] = {"не число", "не целое число", "не число секунд вида 2.5"};
    return QString::fromUtf8("строка %1: «%2» — %3, строка останется без изменений")
        .arg(line)
        .arg(QString::fromUtf8(text), QString::fromUtf8(why[static_cast<int>(reason)]));
}

struct UnreadCase {
    friend void PrintTo(const UnreadCase &u, std::ostream *os) { *os << u.line; }
    const char *key; // quoted key of the shipped line to replace
    const char *line;
    ControlId empty; // left empty or unselected
    const char *named; // the text the message quotes
    UnreadReason reason;
    Setting setting;
};

class UnreadValue : public FormFixture, public ::testing::WithParamInterface<UnreadCase> { };

TEST_P(UnreadValue, LeavesTheFieldEmptyNamesTheLineAndKeepsItAtASaveOfAnother)
{
    const UnreadCase &u = GetParam();
    const QByteArray config = replacingLine(shippedConfig(), u.key, u.line);
    read(config);
    ASSERT_TRUE(loaded()) << services.errors.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(services.errors.isEmpty()) << services.errors.join(QLatin1Char(' ')).toStdString();

    const Control &field = c(u.empty);
    if (field.kind() == ControlKind::ComboBox)
        EXPECT_EQ(field.itemIndex(), -1) << u.line;
    else
        EXPECT_EQ(field.text(), QString()) << u.line;
    EXPECT_TRUE(form.isUnread(u.setting));

    ASSERT_EQ(services.messages.size(), 1) << services.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(services.messageKinds.front(), MessageKind::failure);
    const QString expected
        = QString::fromUtf8("В файле «%1» есть значения, которые программа не может прочитать точно; их поля "
                            "оставлены пустыми:\n")
              .arg(QDir::toNativeSeparators(folder.configPath()))
        + messageLine(lineNumberOf(config, u.key), u.named, u.reason);
    EXPECT_EQ(services.messages.front(), expected);

    // Entering and leaving every field of the setting is no edit.
    for (const ControlId id : controlsOfSetting(u.setting)) {
        form.userEnter(c(id));
        form.userLeave(c(id));
    }
    EXPECT_TRUE(unsavedChanges(form).empty());

    form.userPress(c(ControlId::battleChat));
    save();
    const QByteArray saved = folder.config();
    EXPECT_TRUE(saved.contains("\r\n" + QByteArray(u.line) + "\r\n")) << u.line;
    EXPECT_NE(saved, config);
}

INSTANTIATE_TEST_SUITE_P(Lines, UnreadValue,
    ::testing::Values(UnreadCase {"\"heightOffset\"", "\t\t\"heightOffset\": 2,5", ControlId::heightOffset, "2,5",
                          UnreadReason::notNumber, Setting::heightOffset},
        UnreadCase {"\"heightOffset\"", "\t\t\"heightOffset\": 2.5", ControlId::heightOffset, "2.5",
            UnreadReason::notWhole, Setting::heightOffset},
        UnreadCase {"\"arcadeScroll\"", "\t\t\"arcadeScroll\": 3.5", ControlId::arcadeScroll, "3.5",
            UnreadReason::notWhole, Setting::arcadeScroll},
        UnreadCase {"\"daysToBeSaved\"", " \t\t\"daysToBeSaved\": семь,", ControlId::daysToBeSaved, "семь",
            UnreadReason::notNumber, Setting::daysToBeSaved},
        UnreadCase {"\"hourOffset\"", " \t\t\"hourOffset\": 7a,", ControlId::hourOffset, "7a", UnreadReason::notNumber,
            Setting::hourOffset},
        UnreadCase {"\"defaultZoomValue\"", " \t\t\"defaultZoomValue\": 4,5", ControlId::defaultZoomValue, "4,5",
            UnreadReason::notNumber, Setting::defaultZoomValue},
        UnreadCase {"\"arcadeDistance\"", "\t\t\"arcadeDistance\": [2,1O0],", ControlId::arcadeDistanceMax, "1O0",
            UnreadReason::notNumber, Setting::arcadeDistance},
        UnreadCase {"\"artilleryDistance\"", "\t\t\"artilleryDistance\": [x6, 100]", ControlId::artilleryDistanceMin,
            "x6", UnreadReason::notNumber, Setting::artilleryDistance},
        UnreadCase {"\"sixthSenseDuration\"", " \t\t\"sixthSenseDuration\": 1.55,", ControlId::sixthSenseDurationTenths,
            "1.55", UnreadReason::notTenths, Setting::sixthSenseDuration},
        UnreadCase {"\"sixthSenseDuration\"", " \t\t\"sixthSenseDuration\": -1.5,",
            ControlId::sixthSenseDurationSeconds, "-1.5", UnreadReason::notTenths, Setting::sixthSenseDuration},
        UnreadCase {"\"zoomXSteps\"", "\t\t\"zoomXSteps\": [2,x6,8]", ControlId::zoomXSteps2, "x6",
            UnreadReason::notNumber, Setting::zoomXSteps}));

// A pair half or zoom step the read could not take stays the file's text when the player edits
// another part of the same setting; the part the player typed is written.
TEST_F(FormFixture, AnEditBesideAnUnreadPartWritesItAndKeepsTheFilesText)
{
    const QByteArray config
        = replacingLine(replacingLine(shippedConfig(), "\"arcadeDistance\"", "\t\t\"arcadeDistance\": [2,1O0],"),
            "\"zoomXSteps\"", "\t\t\"zoomXSteps\": [2,4,x6,8]");
    read(config);
    ASSERT_TRUE(loaded());
    EXPECT_EQ(c(ControlId::arcadeDistanceMin).text(), QStringLiteral("2"));
    EXPECT_EQ(c(ControlId::zoomXSteps1).text(), QStringLiteral("2"));
    EXPECT_EQ(c(ControlId::zoomXSteps4).text(), QStringLiteral("8"));
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages.front().endsWith(messageLine(lineNumberOf(config, "\"zoomXSteps\""), "x6")
        + QLatin1Char('\n') + messageLine(lineNumberOf(config, "\"arcadeDistance\""), "1O0")))
        << services.messages.front().toStdString();

    type(ControlId::arcadeDistanceMin, QStringLiteral("3"));
    type(ControlId::zoomXSteps1, QStringLiteral("3"));
    EXPECT_EQ(line(Setting::arcadeDistance), QByteArray("\t\t\"arcadeDistance\": [3,1O0],"));
    EXPECT_EQ(line(Setting::zoomXSteps), QByteArray("\t\t\"zoomXSteps\": [3,4,x6,8]"));

    // A number typed into the empty part replaces the file's text.
    type(ControlId::arcadeDistanceMax, QStringLiteral("100"));
    EXPECT_EQ(line(Setting::arcadeDistance), QByteArray("\t\t\"arcadeDistance\": [3,100],"));
    // The steps the save writes still hold the file's "x6", which is no step: the save asks once,
    // and a yes writes both lines as shown.
    services.answers << Answer::yes;
    save();
    ASSERT_EQ(services.questions.size(), 1);
    EXPECT_TRUE(services.questions.front().contains(QString::fromUtf8("Зум и его кратность")))
        << services.questions.front().toStdString();
    EXPECT_TRUE(folder.config().contains("\t\t\"arcadeDistance\": [3,100],\r\n"));
    EXPECT_TRUE(folder.config().contains("\t\t\"zoomXSteps\": [3,4,x6,8]\r\n"));
}

// A single value typed into its empty field is written like any other edit.
TEST_F(FormFixture, AValueTypedIntoAnUnreadFieldIsWritten)
{
    read(replacingLine(shippedConfig(), "\"heightOffset\"", "\t\t\"heightOffset\": 2,5"));
    type(ControlId::heightOffset, QStringLiteral("3"));
    save();
    EXPECT_TRUE(folder.config().contains("\t\t\"heightOffset\": 3.0\r\n"));
}

// Every unread line of a file is named in the one message, in file order.
TEST_F(FormFixture, TheReadNamesEveryUnreadLineOnceInOneMessage)
{
    QByteArray config = shippedConfig();
    config = replacingLine(config, "\"heightOffset\"", "\t\t\"heightOffset\": 2,5");
    config = replacingLine(config, "\"arcadeScroll\"", "\t\t\"arcadeScroll\": 3.5");
    config = replacingLine(config, "\"daysToBeSaved\"", " \t\t\"daysToBeSaved\": семь,");
    config = replacingLine(config, "\"arcadeDistance\"", "\t\t\"arcadeDistance\": [2,1O0],");
    config = replacingLine(config, "\"zoomXSteps\"", "\t\t\"zoomXSteps\": [2,4,x6,8]");
    read(config);
    ASSERT_TRUE(loaded());
    ASSERT_EQ(services.messages.size(), 1);
    const QString &message = services.messages.front();
    const struct {
        const char *key, *text;
        UnreadReason reason;
    } named[] = {{"\"heightOffset\"", "2,5", UnreadReason::notNumber},
        {"\"arcadeScroll\"", "3.5", UnreadReason::notWhole}, {"\"daysToBeSaved\"", "семь", UnreadReason::notNumber},
        {"\"arcadeDistance\"", "1O0", UnreadReason::notNumber}, {"\"zoomXSteps\"", "x6", UnreadReason::notNumber}};
    qsizetype previous = -1;
    std::vector<std::pair<int, qsizetype>> places;
    for (const auto &n : named) {
        const QString expected = messageLine(lineNumberOf(config, n.key), n.text, n.reason);
        EXPECT_EQ(message.count(expected), 1) << n.key << " in " << message.toStdString();
        places.emplace_back(lineNumberOf(config, n.key), message.indexOf(expected));
    }
    std::ranges::sort(places);
    for (const auto &[number, at] : places) {
        EXPECT_GT(at, previous) << number;
        previous = at;
    }
    EXPECT_EQ(message.count(QStringLiteral("\nстрока ")), 5);
}

// Entering and leaving a field without changing its text writes nothing and lists nothing.
TEST_F(FormFixture, EnteringAndLeavingAFieldIsNoEdit)
{
    readShipped();
    ASSERT_TRUE(loaded());
    for (const ControlEntry *entry : settingControls()) {
        Control &field = c(entry->id);
        if (field.kind() != ControlKind::Edit)
            continue;
        form.userEnter(field);
        form.userLeave(field);
    }
    EXPECT_TRUE(unsavedChanges(form).empty());
    save();
    EXPECT_EQ(folder.config(), shippedConfig());
}

} // namespace
} // namespace zarn::test

namespace zarn::test {
namespace {

// A profile's value is the whole value: the file's text of an unread zoom step or pair half is not
// kept beside it.
TEST_F(FormFixture, AProfileValueReplacesTheUnreadPartsWhole)
{
    QByteArray config = replacingLine(shippedConfig(), "\"zoomXSteps\"", "\t\t\"zoomXSteps\": [2,4,6,8,x6]");
    config = replacingLine(config, "\"arcadeDistance\"", "\t\t\"arcadeDistance\": [2,1O0],");
    read(config);
    ASSERT_TRUE(loaded());
    const profile::Outcome outcome = profile::applyProfile(form,
        profile::parseProfile(R"({"format": "zarn-settings-profile", "formatVersion": 1, "settings": )"
                              R"({"zoomXSteps": [2,4,6,8], "arcadeDistance": [2,100]}})"));
    EXPECT_TRUE(outcome.skipped.empty());
    EXPECT_EQ(line(Setting::zoomXSteps), QByteArray("\t\t\"zoomXSteps\": [2,4,6,8]"));
    EXPECT_EQ(line(Setting::arcadeDistance), QByteArray("\t\t\"arcadeDistance\": [2,100],"));
}

} // namespace
} // namespace zarn::test
