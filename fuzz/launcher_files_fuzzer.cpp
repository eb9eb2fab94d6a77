// The readers of launchers' files on arbitrary bytes: a Wine registry file, a YAML file at the top
// level and under a key, a Lutris game file. Checks: no crash, no hang, and what they give back
// holds together (an entry of the registry always has a name; a string read reports a length
// inside its text).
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
    return 0;
}
