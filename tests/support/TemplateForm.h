#pragma once

#include <QByteArray>

namespace zarn::test {

// The shipped mod_zarn.json as the program writes it: every value line rewritten by its template,
// as a player's entering each value anew leaves it. Made from the shipped file, so that it follows
// every change of the file and of the table.
QByteArray templateFormConfig();

} // namespace zarn::test
