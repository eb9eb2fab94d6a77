// The readers of launchers' files on arbitrary bytes: a Wine registry file, a YAML file at the top
// level and under a key, a Lutris game file. Checks: no crash, no hang, and what they give back
// holds together (an entry of the registry always has a name; a string read reports a length
// inside its text; a Lutris game's prefix and program folder are absolute paths of the file
// system, never one of the program's resources), and the path rule that every launcher's value
// goes through never gives a resource path.
#include "document/GamePaths.h"
#include "finder/FolderChecks.h"
#include "finder/LauncherYaml.h"
#include "finder/LutrisGames.h"
#include "finder/WineRegistry.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace zarn;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    for (const UninstallEntry &entry : wineUninstallEntries(bytes)) {
        if (entry.displayName.isEmpty())
            fail("an uninstall entry without a name");
    }
    const QString text = QString::fromUtf8(bytes);
    qsizetype length = 0;
    (void)wineRegistryString(text, length);
    if (length < -1 || length > text.size())
        fail("a string length outside its text");

    (void)yamlScalars(bytes);
    (void)yamlScalars(bytes, QStringLiteral("game"));
    const LutrisGame game = lutrisGameFromYaml(bytes, QStringLiteral("/home/player"));
    if (!game.prefix.isEmpty() && !game.prefix.startsWith(QLatin1Char('/')))
        fail("a relative prefix");
    if (!game.programFolder.isEmpty() && !game.programFolder.startsWith(QLatin1Char('/')))
        fail("a relative program folder");

    // The text as a path: kept, or made relative when it begins with ':', or none with a NUL in it.
    const QString path = fileSystemPath(text);
    if (text.contains(QChar(0)) ? !path.isEmpty() : path != text && path != QStringLiteral("./") + text)
        fail("a path changed by more than its resource prefix");
    if (path.startsWith(QLatin1Char(':'))
        || launcherPath(text, QStringLiteral("/home/player")).startsWith(QLatin1Char(':'))
        || localPath(text).startsWith(QLatin1Char(':')))
        fail("a resource path");
    return 0;
}
