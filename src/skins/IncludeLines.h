#pragma once

#include <QByteArray>

namespace zarn::includes {

// skinLoader.json names the selected skin in three consecutive include lines: a common prefix, the
// skin folder's name and a tail naming one of the skin's three files.
enum class SkinFile { BattleChat, SessionStatistic, SystemMessages };

// The whole include line of one skin file, in the file's UTF-8.
QByteArray includeLine(const QByteArray &skinName, SkinFile file);

// Whether the line is the battle-chat include line: it holds both search texts.
bool isBattleChatLine(const QByteArray &line);
// Whether the line includes some skin file, so that a skin pick may rewrite it.
bool isIncludeLine(const QByteArray &line);

// The skin name of an include line: the line without its first 19 characters (counted in UTF-8),
// up to the first '/'.
QByteArray skinNameOf(const QByteArray &line);

} // namespace zarn::includes
