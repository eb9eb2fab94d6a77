// What the read's message says about a folder that holds no mod_zarn.json for the pack's version.
#include "TestSupport.h"

#include "assembly/MissingModAdvice.h"
#include "document/GameFolder.h"
#include "document/GamePaths.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace zarn::test {
namespace {

// Lays out a small folder tree for each case, passes one folder of it to missingModAdvice with the
// wanted version, and compares the whole text of the advice. A case joins the function that builds
// the tree, the folder to ask about and the expected text. The advice depends on what stands on
// disk: the folder itself, its res_mods, the version folders in it and the game's program. An
// empty result means there is no advice to give.
const QString kVersion = QStringLiteral("0.9.15.0.1");

TEST(MissingModAdvice, NamesWhatTheFolderHoldsInsteadAndOffersTheInstallInAGameFolder)
{
    // Shared by the cases whose folder is a game folder, where it stands alone or as the last line
    // after the remark about versions.
    const QString install
        = QString::fromUtf8("Это папка с игрой: чтобы поставить в неё модификацию, нажмите «Установить Zarn».");
    const struct {
        const char *what;
        std::function<void(const QString &root)> layOut;
        const char *folder; // below the root; the game folder text given
        QString advice; // %1: the folder named, below
    } cases[] = {
        {"no such folder", [](const QString &) {}, "Мир танков", QString::fromUtf8("Папки «%1» нет.")},
        {"no res_mods", [](const QString &root) { QDir().mkpath(root + QStringLiteral("/Desktop")); }, "Desktop",
            QString::fromUtf8("В этой папке нет папки res_mods: похоже, это не папка с игрой.")},
        {"a game without the mod",
            [](const QString &root) {
                addGameProgram(root + QStringLiteral("/WoT"));
                // The folder of the right version exists but is empty. That alone does not count
                // as the mod, and the advice is just the install.
                QDir().mkpath(root + QStringLiteral("/WoT/res_mods/") + kVersion);
            },
            "WoT", install},
        {"the mod of another version",
            [](const QString &root) {
                addGameProgram(root + QStringLiteral("/WoT"));
                writeFile(root + QStringLiteral("/WoT/res_mods/1.24.0.0/scripts/client/gui/mods/mod_zarn.json"), "{}");
                QDir().mkpath(root + QStringLiteral("/WoT/res_mods/1.23.0.0"));
            },
            "WoT",
            QString::fromUtf8("В папке res_mods есть модификация для версии 1.24.0.0, а этой программе нужна версия "
                              "0.9.15.0.1.\n")
                + install},
        {"only other versions' folders",
            [](const QString &root) {
                addGameProgram(root + QStringLiteral("/WoT"));
                QDir().mkpath(root + QStringLiteral("/WoT/res_mods/1.24.0.0"));
                QDir().mkpath(root + QStringLiteral("/WoT/res_mods/1.25.0.0"));
                // A folder in res_mods whose name is not a version must stay out of the list the
                // message gives.
                QDir().mkpath(root + QStringLiteral("/WoT/res_mods/configs"));
            },
            "WoT",
            QString::fromUtf8("В папке res_mods есть только папки версий 1.24.0.0, 1.25.0.0, а модификации нужна "
                              "версия 0.9.15.0.1.\n")
                + install},
        {"the res_mods folder of a game",
            [](const QString &root) {
                addGameProgram(root + QStringLiteral("/WoT"));
                QDir().mkpath(root + QStringLiteral("/WoT/res_mods/1.24.0.0"));
            },
            "WoT/res_mods",
            QString::fromUtf8("Это папка res_mods внутри папки с игрой; укажите саму папку с игрой: «%1».")},
        {"an unpacked pack of another version, no game",
            [](const QString &root) {
                // The mod's file is there but no game program, so the remark about versions comes
                // without the offer to install.
                writeFile(root + QStringLiteral("/pack/res_mods/1.24.0.0/scripts/client/gui/mods/mod_zarn.json"), "{}");
            },
            "pack",
            QString::fromUtf8(
                "В папке res_mods есть модификация для версии 1.24.0.0, а этой программе нужна версия 0.9.15.0.1.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, so that one layout cannot influence the next.
        QTemporaryDir base;
        const QString root = base.path();
        c.layOut(root);
        const QString text = root + QLatin1Char('/') + QString::fromUtf8(c.folder);
        // The folder the message names, in the field's form: the one given, or the game's above res_mods.
        const QString named
            = GameFolder::fromFieldText(text.endsWith(QStringLiteral("/res_mods")) ? text.chopped(9) : text)
                  .windowsForm();
        // The marker is filled in only where the text has one, because QString::arg warns when
        // there is none. For WoT/res_mods the named folder is WoT: the nine characters of
        // /res_mods were cut off above.
        const QString advice = c.advice.contains(QStringLiteral("%1")) ? c.advice.arg(named) : c.advice;
        EXPECT_EQ(missingModAdvice(GameFolder::fromFieldText(text), kVersion), advice);
    }
    // A text that names no folder of its own has nothing to tell.
    EXPECT_EQ(missingModAdvice(GameFolder::fromFieldText(QString()), kVersion), QString());
    // A relative path gets no advice at all, not even the one that the folder does not exist.
    EXPECT_EQ(missingModAdvice(GameFolder::fromFieldText(QStringLiteral("relative/WoT")), kVersion), QString());
}

} // namespace
} // namespace zarn::test
