// The readers of launchers' files on arbitrary bytes: a Wine registry file, a YAML file at the top
// level and under a key, a Lutris game file, Steam's binary shortcuts file, a desktop entry, a
// user-dirs.dirs file and a mount table. Checks: no crash, no hang, and what they give back holds
// together (an entry of the registry always has a name; a string read reports a length inside its
// text; a Lutris game's prefix and program folder are absolute paths of the file system, never one
// of the program's resources; a YAML tree is never deeper than its bound; a disk of the mount table
// is an absolute folder), and the path rule that every launcher's value goes through never gives a
// resource path.
#include "document/GamePaths.h"
#include "finder/DesktopEntries.h"
#include "finder/FolderChecks.h"
#include "finder/LauncherYaml.h"
#include "finder/LutrisGames.h"
#include "finder/MountTable.h"
#include "finder/SteamShortcuts.h"
#include "finder/WineRegistry.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// The deepest level of a YAML tree, the root counting as one.
int depthOf(const zarn::YamlNode &node)
{
    int deepest = 0;
    for (const auto &entry : node.entries())
        deepest = std::max(deepest, depthOf(entry.second));
    for (const zarn::YamlNode &item : node.items())
        deepest = std::max(deepest, depthOf(item));
    return deepest + (node.kind() == zarn::YamlNode::Kind::none ? 0 : 1);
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

    if (depthOf(readYaml(bytes)) > kMaxYamlDepth)
        fail("a YAML tree deeper than the reader's bound");
    (void)yamlScalars(bytes, QStringLiteral("game"));
    const LutrisGame game = lutrisGameFromYaml(bytes, QStringLiteral("/home/player"), QStringLiteral("/games/wot"));
    if (!game.prefix.isEmpty() && !game.prefix.startsWith(QLatin1Char('/')))
        fail("a relative prefix");
    if (!game.programFolder.isEmpty() && !game.programFolder.startsWith(QLatin1Char('/')))
        fail("a relative program folder");

    if (!game.directory.isEmpty() && game.directory != QStringLiteral("/games/wot"))
        fail("a game directory other than the one given");

    for (const SteamShortcut &shortcut : steamShortcutsFromVdf(bytes)) {
        if (shortcut.exe.size() + shortcut.startDir.size() > qsizetype(size))
            fail("a shortcut longer than its file");
    }
    for (const QString &disk : localDiskFolders(bytes)) {
        if (!disk.startsWith(QLatin1Char('/')))
            fail("a disk that is no absolute folder");
    }
    const WineDesktopEntry entry = wineDesktopEntry(bytes);
    if (entry.prefix.size() > text.size() || entry.workingFolder.size() > text.size())
        fail("a desktop entry's folder longer than its file");
    const QString desktop = desktopFolderFromUserDirs(bytes, QStringLiteral("/home/player"));
    if (!desktop.isEmpty() && !desktop.startsWith(QLatin1Char('/')))
        fail("a desktop folder that is no absolute folder");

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
