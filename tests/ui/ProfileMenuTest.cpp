// The bottom panel's menu of settings profiles, and the question the window asks.
#include "ui/ProfileMenu.h"
#include "TestSupport.h"
#include "WindowTestSupport.h"
#include "settings/ControlTable.h"
#include "ui/QtServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace zarn::test {
namespace {

class ProfileMenuTest : public WindowTest {
protected:
    QStringList itemTexts(QMenu &menu)
    {
        QStringList texts;
        for (QAction *action : menu.actions())
            texts << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
        return texts;
    }
    QTemporaryDir dir;
};

TEST_F(ProfileMenuTest, ThePanelKeepsItsPlaceAndSaysWhatARightClickOffers)
{
    QWidget *panel = widget("profilePanel");
    EXPECT_EQ(panel->geometry(), QRect(0, 256, 857, 33));
    EXPECT_EQ(panel->toolTip(),
        QString::fromUtf8("Щелкните правой кнопкой мыши, чтобы сохранить или загрузить профиль настроек, вернуть "
                          "значения модификации по умолчанию или перенести настройки из резервной копии."));
    EXPECT_EQ(panel->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST_F(ProfileMenuTest, ItemsWorkOnlyAfterAReadAndFillTheControls)
{
    QMenu before;
    fillProfileMenu(before, window.logic());
    EXPECT_EQ(itemTexts(before),
        (QStringList {texts::saveProfileItem + QStringLiteral(" (disabled)"),
            texts::loadProfileItem + QStringLiteral(" (disabled)"),
            texts::packDefaultsItem + QStringLiteral(" (disabled)"),
            texts::backupSettingsItem + QStringLiteral(" (disabled)")}));

    GameFolder folder;
    folder.installShippedFiles();
    model("gameFolderEdit").setText(folder.fieldText());
    mouseTap(widget("readButton"), Qt::LeftButton);
    QMenu menu;
    fillProfileMenu(menu, window.logic());
    ASSERT_EQ(itemTexts(menu),
        (QStringList {texts::saveProfileItem, texts::loadProfileItem, texts::packDefaultsItem,
            texts::backupSettingsItem + QStringLiteral(" (disabled)")}));

    services.saveAnswer = dir.filePath(QStringLiteral("mine.json"));
    menu.actions().at(0)->trigger();
    EXPECT_TRUE(readFile(services.saveAnswer).contains("\"battleChat\": true"));

    writeFile(dir.filePath(QStringLiteral("other.json")),
        R"({"format": "zarn-settings-profile", "formatVersion": 1, "settings": {"battleChat": false}})");
    services.openAnswer = dir.filePath(QStringLiteral("other.json"));
    menu.actions().at(1)->trigger();
    EXPECT_FALSE(widget<QCheckBox>("battleChat")->isChecked());
    EXPECT_EQ(services.messages.last(), QString::fromUtf8("Перенесено настроек: 1."));
    EXPECT_TRUE(widget("saveButton")->isEnabled());
    EXPECT_EQ(folder.config(), shippedConfig());
}

TEST(QtQuestion, EnterAnswersYesAndEscapeNoWithRussianButtons)
{
    QWidget window;
    QtServices services(&window);
    QStringList buttons;
    answerNextBox(Qt::Key_Return, buttons);
    EXPECT_TRUE(services.askYesNo(texts::carryOverQuestion));
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList {texts::yes, texts::no}));
    answerNextBox(Qt::Key_Escape, buttons);
    EXPECT_FALSE(services.askYesNo(texts::carryOverQuestion));
}

} // namespace
} // namespace zarn::test
