#pragma once

#include "FakeFinderSystem.h"
#include "TestSupport.h"
#include "document/GameFolder.h"
#include "document/GamePaths.h"
#include "finder/GameFinder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace zarn {

inline bool operator==(const GameCandidate &left, const GameCandidate &right)
{
    return left.folder.fieldText() == right.folder.fieldText() && left.source == right.source
        && left.modInstalled == right.modInstalled;
}

inline void PrintTo(const GameCandidate &candidate, std::ostream *out)
{
    *out << sourceKey(candidate.source).toStdString() << ' ' << candidate.folder.fieldText().toStdString()
         << (candidate.modInstalled ? " (mod installed)" : "");
}

} // namespace zarn

namespace zarn::test {

inline const QString kClientVersion = QStringLiteral("0.9.15.0.1");

// A game folder: res_mods and the game's program in it and, with the mod, the mod's configuration
// file. Returns it.
inline QString makeGame(const QString &folder, bool withMod = false)
{
    if (!QDir().mkpath(folder + QStringLiteral("/res_mods")))
        throw std::runtime_error("cannot make " + folder.toStdString());
    addGameProgram(folder);
    if (withMod)
        writeFile(
            GameFolder::fromFieldText(folder).modFile(kClientVersion, modfiles::kConfigTail), QByteArrayLiteral("{}"));
    return folder;
}

inline QString makeFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot make " + folder.toStdString());
    return folder;
}

inline QString makeLink(const QString &target, const QString &link)
{
    makeFolder(QFileInfo(link).absolutePath());
    if (!QFile::link(target, link))
        throw std::runtime_error("cannot link " + link.toStdString());
    return link;
}

inline void writeText(const QString &path, const char *utf8)
{
    writeFile(path, QByteArray(utf8));
}

// Text in the escapes of Wine's registry files: backslash and quote escaped, every character
// outside printable ASCII as \x and its hex code, in four digits when a hex digit follows.
inline QByteArray wineEscaped(const QString &text)
{
    QByteArray escaped;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 32 && c < 127) {
            if (c == '\\' || c == '"')
                escaped += '\\';
            escaped += static_cast<char>(c);
            continue;
        }
        const bool hexFollows
            = i + 1 < text.size() && QStringLiteral("0123456789abcdefABCDEF").contains(text.at(i + 1));
        escaped += (hexFollows ? QStringLiteral("\\x%1").arg(c, 4, 16, QLatin1Char('0'))
                               : QStringLiteral("\\x%1").arg(c, 0, 16))
                       .toLatin1();
    }
    return escaped;
}

// The uninstall keys of the 64-bit and the 32-bit view, below the root of system.reg or user.reg.
inline const QString kUninstallKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
inline const QString kUninstallKey32
    = QStringLiteral("Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");

struct RegistryProgram {
    QString key; // below the file's root, e.g. Software\Microsoft\Windows\CurrentVersion\Uninstall\WoT
    QString displayName;
    QString installLocation;
};

// A registry file as Wine writes it, with keys of Wine's own around one uninstall key per program.
inline QByteArray wineRegistryFile(const QList<RegistryProgram> &programs)
{
    QByteArray file
        = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n"
          "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion] 1700000000\n#time=1da0c2b3e4f5a60\n"
          "\"CommonFilesDir\"=\"C:\\\\Program Files\\\\Common Files\"\n"
          "\"ProgramFilesDir\"=\"C:\\\\Program Files\"\n\n"
          "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Wine Mono Runtime] 1700000000\n"
          "#time=1da0c2b3e4f5a61\n\"DisplayName\"=\"Wine Mono Runtime\"\n\"EstimatedSize\"=dword:00010000\n"
          "\"UninstallString\"=str(2):\"%SystemRoot%\\\\system32\\\\msiexec.exe\"\n\n";
    for (const RegistryProgram &program : programs) {
        file += '[' + wineEscaped(program.key) + "] 1700000001\n";
        file += "#time=1da0c2b3e4f5a62\n\"DisplayIcon\"=\"\"\n";
        file += "\"DisplayName\"=\"" + wineEscaped(program.displayName) + "\"\n";
        file += "\"InstallLocation\"=\"" + wineEscaped(program.installLocation) + "\"\n";
        file += "\"NoModify\"=dword:00000001\n\"Publisher\"=\"Wargaming.net\"\n\n";
    }
    file += "[Software\\\\Wine\\\\Drives] 1700000000\n#time=1da0c2b3e4f5a63\n\"d:\"=\"hd\"\n\n";
    return file;
}

// A string as PyYAML writes it by default: in double quotes, every character outside printable ASCII
// escaped (its short escapes, else \x, \u or \U and the code in capital hex digits).
inline QByteArray pyYamlQuoted(const QString &text)
{
    static const QHash<char32_t, char> kShortEscapes
        = {{0x00, '0'}, {0x07, 'a'}, {0x08, 'b'}, {0x09, 't'}, {0x0a, 'n'}, {0x0b, 'v'}, {0x0c, 'f'}, {0x0d, 'r'},
            {0x1b, 'e'}, {'"', '"'}, {'\\', '\\'}, {0x85, 'N'}, {0xa0, '_'}, {0x2028, 'L'}, {0x2029, 'P'}};
    QByteArray quoted = "\"";
    for (const char32_t c : text.toUcs4()) {
        if (kShortEscapes.contains(c))
            quoted += QByteArray("\\") + kShortEscapes.value(c);
        else if (c >= 0x20 && c < 0x7f)
            quoted += static_cast<char>(c);
        else if (c <= 0xff)
            quoted += "\\x" + QByteArray::number(c, 16).rightJustified(2, '0').toUpper();
        else if (c <= 0xffff)
            quoted += "\\u" + QByteArray::number(c, 16).rightJustified(4, '0').toUpper();
        else
            quoted += "\\U" + QByteArray::number(c, 16).rightJustified(8, '0').toUpper();
    }
    return quoted + '"';
}

// The candidate a folder found in this spelling gives: shown in the spelling the field takes.
inline GameCandidate candidate(const QString &folder, GameSource source, bool modInstalled = false)
{
    return GameCandidate {GameFolder::fromFieldText(folder).inFoundSpelling(), source, modInstalled};
}

// A fake system with an empty home folder inside a temporary folder; other places the test
// lays out (libraries, drives) go beside the home folder.
class FinderTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        system.home = makeFolder(path(QStringLiteral("home")));
        request.clientVersion = kClientVersion;
        request.platform = FinderPlatform::posix;
    }

    QString path(const QString &relative) const { return root_.path() + QLatin1Char('/') + relative; }
    QString home(const QString &relative) const { return system.home + QLatin1Char('/') + relative; }

    QList<GameCandidate> find() { return search().candidates; }
    GameSearchResult search() { return findGames(system, request, &cancel); }

    FakeFinderSystem system;
    FinderRequest request;
    std::atomic<bool> cancel {false};

private:
    QTemporaryDir root_;
};

// Names a case of a table after its `name`.
template <class Case> std::string caseName(const ::testing::TestParamInfo<Case> &testCase)
{
    return testCase.param.name;
}

// For what only Linux has: symbolic links from QFile::link (Windows gets shortcut files) and
// "C:\" inside a Wine prefix.
#ifdef _WIN32
#define SKIP_ON_WINDOWS(why) GTEST_SKIP() << why
#else
#define SKIP_ON_WINDOWS(why) (void)0
#endif

} // namespace zarn::test
