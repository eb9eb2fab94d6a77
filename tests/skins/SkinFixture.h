#pragma once

#include "FormFixture.h"
#include "settings/ControlTable.h"
#include "skins/IncludeLines.h"

#include <QFile>
#include <gtest/gtest.h>

namespace zarn::test {

// A headless window over a temporary game folder that holds the shipped configuration.
class SkinFixture : public FormFixture {
protected:
    SkinFixture()
    {
        services.previews = QStringList {QStringLiteral("7HAZE"), QStringLiteral("DEFAULT"), QStringLiteral("SAFFRON")};
    }

    Control &skinList() { return form.control(ControlId::skinLoader); }
    QString preview() { return form.control(ControlId::skinPreview).picture(); }
    // Presses the read button over whatever the folder holds.
    void read() { form.userPress(form.control(ControlId::readButton)); }
    // Reads the shipped configuration with the given skin loader file and skin folders.
    void readWith(const QByteArray &skinLoader, const QStringList &skins)
    {
        folder.writeConfig(shippedConfig());
        folder.writeSkinLoader(skinLoader);
        for (const QString &skin : skins)
            folder.addSkinFolder(skin);
        read();
    }
    // The user picks the skin of that name.
    void pick(const QString &skin)
    {
        const int index = static_cast<int>(skinList().items().indexOf(skin));
        ASSERT_GE(index, 0) << skin.toStdString();
        form.userPick(skinList(), index);
    }
};

// File content assembled from lines, each ended by CR LF.
inline QByteArray crlfLines(std::initializer_list<QByteArray> list)
{
    QByteArray out;
    for (const QByteArray &l : list)
        out += l + "\r\n";
    return out;
}

// The three include lines of a skin as the mod pack writes them.
inline const QByteArray kDefaultBattleChat = QByteArrayLiteral(
    " ${\"mod_zarn/skins/default/battleChat.json\"}, // Информер результатов о звершенном бое в чат | Battle Chat - "
    "Result Informer");
inline const QByteArray kDefaultSessionStatistic = QByteArrayLiteral(
    " ${\"mod_zarn/skins/default/sessionStatistic.json\"}, // Сессионная статистика | Session Statistic");
inline const QByteArray kDefaultSystemMessages
    = QByteArrayLiteral(" ${\"mod_zarn/skins/default/systemMessages.json\"} //Обработка сообщений в системном канале | "
                        "System Channel Messages");

} // namespace zarn::test
