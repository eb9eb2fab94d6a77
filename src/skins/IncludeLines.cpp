/*
 * Builds the include lines that name a skin and takes them apart again. includeLine joins the
 * prefix, the skin's name and the tail of the chosen file, and skinNameOf reverses this by cutting
 * the prefix off and stopping at the slash that opens each tail. The two recognisers look for
 * fixed texts anywhere in a line, so they depend on neither the skin's name nor the remark after
 * the brace.
 */
#include "skins/IncludeLines.h"

#include "document/TextRules.h"

namespace zarn::includes {

namespace {

const QByteArray kPrefix = QByteArrayLiteral(" ${\"mod_zarn/skins/");
// The prefix without its leading blank finds an include line wherever it is indented.
const QByteArray kIncludeSearch = QByteArrayLiteral("${\"mod_zarn/skins/");
const QByteArray kBattleChatSearch = QByteArrayLiteral("battleChat.json\"}");
// Counts the leading blank of kPrefix, so it must change together with that text.
constexpr qsizetype kPrefixLength = 19;

const QByteArray kBattleChatTail = QByteArrayLiteral(
    "/battleChat.json\"}, // Информер результатов о звершенном бое в чат | Battle Chat - Result Informer");
const QByteArray kSessionStatisticTail
    = QByteArrayLiteral("/sessionStatistic.json\"}, // Сессионная статистика | Session Statistic");
// Unlike the other two tails, this one has no comma after its brace.
const QByteArray kSystemMessagesTail
    = QByteArrayLiteral("/systemMessages.json\"} //Обработка сообщений в системном канале | System Channel Messages");

} // namespace

QByteArray includeLine(const QByteArray &skinName, SkinFile file)
{
    switch (file) {
    case SkinFile::BattleChat:
        return kPrefix + skinName + kBattleChatTail;
    case SkinFile::SessionStatistic:
        return kPrefix + skinName + kSessionStatisticTail;
    case SkinFile::SystemMessages:
        return kPrefix + skinName + kSystemMessagesTail;
    }
    return {};
}

bool isBattleChatLine(const QByteArray &line)
{
    return line.contains(kIncludeSearch) && line.contains(kBattleChatSearch);
}

bool isIncludeLine(const QByteArray &line)
{
    return line.contains(kIncludeSearch);
}

QByteArray skinNameOf(const QByteArray &line)
{
    // A line built for skin "Blue" leaves "Blue/battleChat.json..." here, and the cut at the slash
    // gives "Blue".
    const QByteArray rest = text::dropFirstChars(line, kPrefixLength);
    const qsizetype slash = rest.indexOf('/');
    return slash < 0 ? rest : rest.left(slash);
}

} // namespace zarn::includes
