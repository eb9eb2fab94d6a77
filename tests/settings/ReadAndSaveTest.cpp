// The read and save buttons: states, messages, and what a save writes.
#include "FileSizeLimit.h"
#include "FormFixture.h"
#include "TemplateForm.h"
#include "settings/ProfileApplication.h"

#include "document/GameFolder.h"
#include "document/GamePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace zarn::test {
namespace {

using ReadAndSave = FormFixture;

// How a message names a setting.
QString captionOf(Setting s)
{
    // The qualifier matters: this helper has the same name as the profile's function, and an
    // unqualified call would find the helper itself. The expected captions below thus come from
    // the same source as the profile's own.
    return profile::captionOf(s);
}

TEST_F(ReadAndSave, ReadOfTheShippedConfigurationShowsEveryValue)
{
    readShipped();
    ASSERT_TRUE(services.errors.isEmpty()) << services.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(loaded());
    EXPECT_FALSE(c(ControlId::readButton).isEnabled());
    // The help after a read is two texts joined by one line feed, so the order and the separator
    // are checked as well as the wording.
    EXPECT_EQ(help(), texts::loadedHelp + QLatin1Char('\n') + texts::menuHelp);

    // One setting can fill several fields: the two ends of a distance go to Min and Max, and a
    // list of zoom steps is spread over numbered fields. Step 7 holds 25 and field 8 stays empty,
    // so a field beyond the list's last step shows no text rather than a zero.
    const std::pair<ControlId, const char *> expected[] = {
        {ControlId::zoomXSteps1, "2"},
        {ControlId::zoomXSteps7, "25"},
        {ControlId::zoomXSteps8, ""},
        {ControlId::arcadeDistanceMin, "2"},
        {ControlId::arcadeDistanceMax, "100"},
        {ControlId::artilleryDistanceMin, "10"},
        {ControlId::artilleryDistanceMax, "400"},
        {ControlId::daysToBeSaved, "7"},
        {ControlId::arcadeX, "0"},
        {ControlId::arcadeY, "-50"},
        {ControlId::sniperX, "0"},
        {ControlId::sniperY, "-50"},
        {ControlId::heightOffset, "2"},
        {ControlId::defaultZoomValue, "4"},
    };
    for (const auto &[name, text] : expected)
        EXPECT_EQ(c(name).text(), QString::fromLatin1(text)) << name;
    // These controls are read by their selected entry, not their text. The sixth-sense duration is
    // split over two of them, whole seconds and tenths, so 2 and 0 together show 2.0.
    const std::pair<ControlId, const char *> selected[] = {
        {ControlId::arcadeScroll, "3"},
        {ControlId::hourOffset, "4"},
        {ControlId::sixthSenseDurationSeconds, "2"},
        {ControlId::sixthSenseDurationTenths, "0"},
        {ControlId::playersPanelState, "medium2"},
        {ControlId::equipKey, "F3"},
    };
    for (const auto &[name, text] : selected)
        EXPECT_EQ(c(name).selectedText(), QString::fromLatin1(text)) << name;
    for (const ControlId ticked : {ControlId::battleChat, ControlId::cleaner, ControlId::zoomX, ControlId::zoomDistance,
             ControlId::cameraOptions, ControlId::trackUI})
        EXPECT_TRUE(c(ticked).isChecked()) << ticked;
    for (const ControlId unticked : {ControlId::squadFunctional, ControlId::noBinoculars, ControlId::defaultZoom,
             ControlId::debugButton, ControlId::systemLog})
        EXPECT_FALSE(c(unticked).isChecked()) << unticked;
}

TEST_F(ReadAndSave, AFreshInstallationsFileIsWrittenBackByteForByte)
{
    readShipped();
    save();
    EXPECT_EQ(services.messages, QStringList {QStringLiteral("Данные перезаписаны.")});
    // Raw bytes are compared, so a change of line ends or indentation would fail here even if the
    // values stayed the same.
    EXPECT_EQ(folder.config(), shippedConfig());
}

TEST_F(ReadAndSave, SaveWithoutEditsRewritesOnlyTheLinesTheReadPutsInTemplateForm)
{
    // The pack's file as it once shipped, with blanks in its brackets and whole numbers.
    const QByteArray before = fixture(QStringLiteral("spaced_values.json"));
    // The read already brings some lines into template form in the document. The save then finds
    // them different from the file and writes them, although the player edited nothing.
    read(before);
    save();
    EXPECT_EQ(services.messages, QStringList {QStringLiteral("Данные перезаписаны.")});
    const QByteArrayList oldLines = before.split('\n');
    const QByteArrayList newLines = folder.config().split('\n');
    // This has to stop the test on a mismatch: the loop below uses one index for both lists and
    // would run past the end of a shorter new file.
    ASSERT_EQ(oldLines.size(), newLines.size());
    QByteArrayList changed;
    // Lines are compared whole and trimmed only when collected. A change in blanks alone is
    // therefore still noticed, while the expected list needs no tabs and no carriage return left
    // over from splitting at the line feed.
    for (qsizetype i = 0; i < oldLines.size(); ++i)
        if (oldLines[i] != newLines[i])
            changed << newLines[i].trimmed();
    // The order is that of the lines in the file, because the loop collects them from top to
    // bottom. Note the two number forms: the zoom value stays a whole 4, while the height offset
    // gains a decimal and becomes 2.0.
    const QByteArrayList expected = {
        "\"arcadeDistance\": [2,100],",
        "\"artilleryDistance\": [10,400]",
        "\"defaultZoomValue\": 4",
        "\"heightOffset\": 2.0",
        "\"arcade\": [0,-50],",
    };
    EXPECT_EQ(changed, expected);
}

TEST_F(ReadAndSave, ConfigurationInTemplateFormIsWrittenBackByteForByte)
{
    const QByteArray templateForm = templateFormConfig();
    read(templateForm);
    // Without this check a refused read would go unnoticed: the save would have nothing to write,
    // and the untouched file would still equal the input.
    ASSERT_TRUE(loaded());
    save();
    EXPECT_EQ(folder.config(), templateForm);
}

TEST_F(ReadAndSave, SaveEndsInTheNoDocumentState)
{
    readShipped();
    save();
    EXPECT_TRUE(form.configDocument().isEmpty());
    EXPECT_TRUE(c(ControlId::readButton).isEnabled());
    EXPECT_FALSE(c(ControlId::saveButton).isEnabled());
    EXPECT_FALSE(c(ControlId::battleChat).isEnabled());
    // The shipped configuration ticks this box, so finding it clear shows that the save also reset
    // the value and did not merely disable the control.
    EXPECT_FALSE(c(ControlId::battleChat).isChecked());
    EXPECT_EQ(help(),
        QStringLiteral("Справка по компонентам. Дублируется наведением курсора на компонент и "
                       "удержанием над ним на 1 сек "));
}

TEST_F(ReadAndSave, ExtendedModMarkerRefusesTheRead)
{
    // The marker has to be in place before the read. Its content is an empty object, so it is the
    // file being there that leads to the refusal, not a setting inside it.
    writeFile(folder.modsDir() + QStringLiteral("/mod_zarn/zoomX.json"), "{}");
    readShipped();
    EXPECT_EQ(services.messages, QStringList {QStringLiteral("Расширенный мод в данный момент не поддерживается.")});
    EXPECT_TRUE(form.configDocument().isEmpty());
    EXPECT_TRUE(c(ControlId::readButton).isEnabled());
    EXPECT_FALSE(loaded());
}

TEST_F(ReadAndSave, MissingFileReportsTheModMissing)
{
    // The field is changed before the read, so the form looks below a folder that was not created,
    // not in the fixture's own root. The text uses backslashes on all platforms, as a player may
    // type it.
    form.setGameFolderText(folder.root() + QStringLiteral("\\elsewhere\\"));
    readShipped();
    ASSERT_FALSE(services.messages.isEmpty());
    // The documented sentence, then the file looked for: the player sees which folder was tried.
    EXPECT_TRUE(services.messages.first().startsWith(
        QString::fromUtf8("Модификация не найдена. Проверьте правильность пути.\nНет файла «%1».\n")
            .arg(QDir::toNativeSeparators(form.modFile(modfiles::kConfigTail)))))
        << services.messages.first().toStdString();
    // The expected path above comes from the form itself, so it would match even if the form
    // ignored the field. This line ties it to the folder that was typed.
    EXPECT_TRUE(form.modFile(modfiles::kConfigTail).contains(QStringLiteral("elsewhere")));
    EXPECT_TRUE(c(ControlId::readButton).isEnabled());
    EXPECT_FALSE(loaded());
}

// The home folder as a Linux player types it: "~/…" reads the folder below it.
#ifndef Q_OS_WIN
TEST_F(ReadAndSave, AFolderBelowTheHomeFolderReadsWithATilde)
{
    // The root is split into parent and last name. For a root of /tmp/abc, HOME becomes /tmp and
    // the field gets ~/abc, which leads back to /tmp/abc.
    const QFileInfo root(folder.root());
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", root.absolutePath().toUtf8());
    form.setGameFolderText(QStringLiteral("~/") + root.fileName());
    readShipped();
    // The environment belongs to the whole process, so HOME is put back as soon as the read is
    // done, before later tests can see the changed value.
    qputenv("HOME", home);
    EXPECT_TRUE(loaded()) << services.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(c(ControlId::gameFolderEdit).text(), QStringLiteral("~/") + root.fileName())
        << "the field keeps the text";
}
#endif

// The folder as Explorer shows it, without its last backslash, is the same folder.
TEST_F(ReadAndSave, FolderTextWithoutItsLastSeparatorReads)
{
    form.setGameFolderText(folder.root());
    readShipped();
    EXPECT_TRUE(loaded());
    EXPECT_EQ(c(ControlId::gameFolderEdit).text(), folder.root());
}

TEST_F(ReadAndSave, FolderWhereTheFileShouldBeCountsAsMissing)
{
    // This creates a directory at the configuration file's own path, so a plain test for existence
    // would succeed although there is no file to read.
    QDir().mkpath(folder.configPath());
    // The button is pressed directly, because the directory must stay where the configuration
    // would otherwise be written.
    form.userPress(c(ControlId::readButton));
    ASSERT_FALSE(services.messages.isEmpty());
    EXPECT_EQ(services.messages.first(), modNotFoundHere());
    EXPECT_TRUE(services.errors.isEmpty());
}

TEST_F(ReadAndSave, ReadingTwiceWithAResetBetweenDoesNotAccumulateLines)
{
    readShipped();
    const int count = form.configDocument().lineCount();
    // The read button is off while a document is loaded, so the reset is what lets the second
    // press read again. Lines kept from the first read would show up as a larger count.
    form.userPress(c(ControlId::resetButton));
    form.userPress(c(ControlId::readButton));
    EXPECT_EQ(form.configDocument().lineCount(), count);
}

TEST_F(ReadAndSave, SaveWhenTheConfigurationVanishedWritesNothingAndStaysLoaded)
{
    readShipped();
    QFile::remove(folder.configPath());
    save();
    EXPECT_EQ(services.messages,
        QStringList {QString::fromUtf8("Модификация не найдена. Проверьте правильность пути.\nФайла «%1» больше нет. "
                                       "Ничего не записано.")
                         .arg(QDir::toNativeSeparators(folder.configPath()))});
    EXPECT_FALSE(QFile::exists(folder.configPath()));
    EXPECT_TRUE(loaded());
}

TEST_F(ReadAndSave, SaveWhenTheSkinLoaderVanishedWritesTheConfigurationAndStaysLoaded)
{
    // Both files must exist before the read, otherwise no skin could be chosen and the later
    // removal would test nothing.
    folder.installShippedFiles();
    readShipped();
    form.userPress(c(ControlId::battleChat));
    Control &skins = c(ControlId::skinLoader);
    // Picking the entry already selected would be no edit. Index 0 therefore goes to 1, and any
    // other index goes to 0.
    form.userPick(skins, skins.itemIndex() == 0 ? 1 : 0);
    QFile::remove(folder.skinLoaderPath());
    services.messages.clear();
    save();
    // mod_zarn.json is written, and the box says so and why the skin is not.
    EXPECT_EQ(services.messages,
        QStringList {QString::fromUtf8("Файл «%1» записан.\nФайла «%2» больше нет, поэтому выбранный скин не записан.")
                         .arg(QDir::toNativeSeparators(folder.configPath()),
                             QDir::toNativeSeparators(folder.skinLoaderPath()))});
    // The text runs on into the "cleaner" key of the next line, which pins the match to the battle
    // chat switch. An "enable": false in another setting would not satisfy it.
    EXPECT_TRUE(folder.config().contains("\t\t\"enable\": false,\r\n\t\t\"cleaner\""));
    // The skin choice is still unsaved, so the document is kept even though the configuration went
    // out.
    EXPECT_TRUE(loaded());
}

// Without skinLoader.json from the read on, the skin cannot be chosen, and a save of mod_zarn.json is
// a whole save: it says so and the form is done with the document.
TEST_F(ReadAndSave, ASkinLoaderMissingSinceTheReadLeavesAWholeSaveOfTheConfiguration)
{
    folder.writeConfig(shippedConfig());
    ASSERT_FALSE(QFile::exists(folder.skinLoaderPath()));
    form.userPress(c(ControlId::readButton));
    ASSERT_TRUE(loaded());
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages[0].contains(QDir::toNativeSeparators(folder.skinLoaderPath())));
    form.userPress(c(ControlId::battleChat));
    // The read's notice about the missing skin file is dropped here, so the list compared below
    // holds only what the save said.
    services.messages.clear();
    save();
    EXPECT_EQ(services.messages, QStringList {QString::fromUtf8("Данные перезаписаны.")});
    EXPECT_TRUE(folder.config().contains("\t\t\"enable\": false,\r\n\t\t\"cleaner\""));
    EXPECT_FALSE(loaded());
    EXPECT_FALSE(QFile::exists(folder.skinLoaderPath()));
}

// The disk fills up through the file-size limit, a POSIX means.
#ifndef Q_OS_WIN
TEST_F(ReadAndSave, FailedSaveLeavesTheOldFileAndStaysLoaded)
{
    readShipped();
    form.userPress(c(ControlId::battleChat));
    // Taken after the press on purpose: an edit changes only the document in memory, and the file
    // still has its old content.
    const QByteArray before = folder.config();
    {
        // The limit is tied to this block. It must end before the second save below, which needs
        // the room to succeed.
        const FileSizeLimit limit(512);
        // If the limit could not be set, the save would succeed and the failures expected below
        // would be misleading, so the test stops here.
        ASSERT_TRUE(limit.active());
        save();
    }
    // The copy kept before the save is written first: the file it failed on, the cause in the
    // player's words, and that the file itself was left alone.
    EXPECT_EQ(services.errors,
        QStringList {QString::fromUtf8("Не удалось записать «%1.original.bak»: на диске нет места.\n"
                                       "Резервная копия не сделана, поэтому файл «%1» не сохранён.")
                         .arg(QDir::toNativeSeparators(folder.configPath()))});
    EXPECT_EQ(folder.config(), before);
    EXPECT_TRUE(loaded());
    EXPECT_FALSE(form.configDocument().isEmpty());
    EXPECT_TRUE(services.messages.isEmpty());
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(folder.modsDir()).entryList(QDir::Files), QStringList {QStringLiteral("mod_zarn.json")});
    // With room again, the same document saves.
    save();
    EXPECT_EQ(services.messages, QStringList {QStringLiteral("Данные перезаписаны.")});
    EXPECT_TRUE(folder.config().contains("\t\t\"enable\": false,\r\n\t\t\"cleaner\""));
}
#endif

// A file that holds none of the settings leaves nothing to edit: the read says so, and neither the
// save nor the form's controls come on.
TEST_F(ReadAndSave, AFileWithoutAnySettingSaysSoAndLeavesTheSaveOff)
{
    const QString path = QDir::toNativeSeparators(folder.configPath());
    const QString empty = QString::fromUtf8("Файл настроек пуст: «%1». Настройки не считаны.").arg(path);
    const QString none
        = QString::fromUtf8("В файле «%1» нет ни одной настройки модификации. Настройки не считаны.").arg(path);
    // Two kinds of refusal: no bytes or only blanks and line ends count as empty, while an object
    // without a known setting gets the other message. The last case has an "enable" key, but under
    // a name that is no setting.
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray(), empty},
        {"\r\n  \t\r\n", empty},
        {"{}\r\n", none},
        {"{\"other\": {\"enable\": true}}", none},
    };
    // The rounds share one form and need no reset between them, because a refused read leaves the
    // read button on.
    for (const auto &[config, message] : cases) {
        services.messages.clear();
        read(config);
        EXPECT_EQ(services.messages, QStringList {message}) << config.toStdString();
        EXPECT_FALSE(loaded());
        EXPECT_TRUE(c(ControlId::readButton).isEnabled());
        EXPECT_FALSE(c(ControlId::battleChat).isEnabled());
        EXPECT_TRUE(form.configDocument().isEmpty());
        // This is a second read of the same file, past the button. It may add to the messages,
        // which is why they are cleared at the top of the loop and compared before this line.
        EXPECT_FALSE(form.read()) << "the API says the same";
        EXPECT_EQ(folder.config(), config) << "nothing is written";
    }
    // A file with one setting is read as before.
    services.messages.clear();
    // One setting is enough to load the form. Its value is false, so the control being enabled
    // below is separate from its being ticked.
    read("{\r\n\t\"battleChat\": {\r\n\t\t\"enable\": false,\r\n\t}\r\n}\r\n");
    EXPECT_TRUE(services.messages.isEmpty()) << services.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(loaded());
    EXPECT_TRUE(c(ControlId::battleChat).isEnabled());
}

// An edit that leaves a field without a number keeps its setting's line; the save says which
// settings kept their old value, in the box that says the data was written.
TEST_F(ReadAndSave, TheSaveNamesTheSettingsWhoseFieldsHeldNoNumber)
{
    // Each case pairs edits, applied in order, with the captions the save should list. An empty
    // field, a lone minus and "5-" all count as no number. The third case edits height, sniper and
    // zoom but expects zoom, sniper, height: the list does not follow the order of editing. Its
    // bad sniper Y alone holds back the whole sniper setting.
    const std::vector<std::pair<std::vector<std::pair<ControlId, QString>>, QStringList>> cases = {
        {{{ControlId::defaultZoomValue, QStringLiteral("-")}}, {QString::fromUtf8("Стартовое значение зума")}},
        {{{ControlId::arcadeDistanceMin, QString()}},
            {QString::fromUtf8("Отдаление камеры в бою (\"Командирская камера\"): Аркадный режим")}},
        {{{ControlId::heightOffset, QStringLiteral("5-")}, {ControlId::sniperY, QStringLiteral("-")},
             {ControlId::zoomXSteps3, QStringLiteral("-")}},
            {captionOf(Setting::zoomXSteps), captionOf(Setting::sniper), captionOf(Setting::heightOffset)}},
        // A field mended before the save is written after all.
        {{{ControlId::daysToBeSaved, QStringLiteral("-")}, {ControlId::daysToBeSaved, QStringLiteral("9")}}, {}},
    };
    for (const auto &[edits, unwritten] : cases) {
        services.messages.clear();
        // A save that succeeds drops the document, so each case reads the shipped file afresh and
        // does not inherit the previous case's edits.
        readShipped();
        const QByteArray before = folder.config();
        for (const auto &[edit, text] : edits)
            type(edit, text);
        save();
        // Exactly one box is allowed: the unwritten settings belong in the same message as the
        // success, not in a second one.
        ASSERT_EQ(services.messages.size(), 1);
        QString expected = QString::fromUtf8("Данные перезаписаны.");
        if (!unwritten.isEmpty())
            expected += QString::fromUtf8("\nНе записано (в поле нет числа, осталось прежнее значение):\n")
                + unwritten.join(QLatin1Char('\n'));
        EXPECT_EQ(services.messages.first(), expected);
        // The bad fields are the only edits in these cases, so the whole file can be compared. In
        // the mended case "-" is followed by "9", and the 9 must reach the file.
        if (!unwritten.isEmpty())
            EXPECT_EQ(folder.config(), before) << "every edited line kept its value";
        else
            EXPECT_TRUE(folder.config().contains(" \t\t\"daysToBeSaved\": 9,\r\n"));
    }
}

TEST_F(ReadAndSave, TabChangeShowsItsHelp)
{
    EXPECT_EQ(help(), texts::initialHelp);
    form.userSelectTab(3);
    EXPECT_EQ(help(),
        QStringLiteral("Справка по компонентам\nДублируется наведением курсора на компонент и "
                       "удержанием над ним 1 сек."));
    EXPECT_EQ(c(ControlId::settingsPages).itemIndex(), 3);
}

TEST_F(ReadAndSave, FolderDialogPutsTheChosenFolderInNormalFormAndACancelKeepsTheField)
{
    QTemporaryDir base;
    const QString chosen = QDir::toNativeSeparators(base.path() + QString::fromUtf8("/Мир танков"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    services.folderAnswer = chosen;
    form.userPress(c(ControlId::browseFolderButton));
    EXPECT_EQ(c(ControlId::gameFolderEdit).text(), GameFolder::fromFieldText(chosen).windowsForm());
    // The line above compares with the folder class's own result. This one checks independently
    // that the normal form ends in a separator.
    EXPECT_TRUE(c(ControlId::gameFolderEdit).text().endsWith(QDir::separator()));
    EXPECT_EQ(services.dialogTitles, QStringList {QStringLiteral("Ищем папку \"Мир танков\"")});

    // A cancelled dialog leaves what the player typed.
    const QString typed = QStringLiteral("  \"") + chosen + QStringLiteral("\\missing\" ");
    // The text has outer blanks, quotes and a last part that does not exist. Any tidying of the
    // field on cancel would change it, and so would show up in the comparison below.
    c(ControlId::gameFolderEdit).setText(typed);
    // An empty answer stands for a cancelled dialog.
    services.folderAnswer.clear();
    form.userPress(c(ControlId::browseFolderButton));
    EXPECT_EQ(c(ControlId::gameFolderEdit).text(), typed);
    // It opened at the nearest folder the text names that exists.
    EXPECT_EQ(services.dialogStartFolders.last(), chosen);
}

TEST_F(ReadAndSave, FolderDialogOpensAtTheDefaultFolderOrItsParentWhenTheFieldNamesNothing)
{
    c(ControlId::gameFolderEdit).setText(QStringLiteral("no such folder"));
    services.folderAnswer.clear();
    form.userPress(c(ControlId::browseFolderButton));
    // The default folder's nearest existing part; on Linux that is the Wine prefix's, if any.
    EXPECT_EQ(services.dialogStartFolders.last(),
        nearestExistingFolder(GameFolder::fromFieldText(QStringLiteral("C:\\Games\\World_of_Tanks\\")).local()));
    // Falling back to the default affects only where the dialog opens; the text in the field is
    // not replaced by it.
    EXPECT_EQ(c(ControlId::gameFolderEdit).text(), QStringLiteral("no such folder"));
}

} // namespace
} // namespace zarn::test
