#pragma once

#include "TestSupport.h"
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
    return left.folder == right.folder && left.source == right.source && left.modInstalled == right.modInstalled;
}

inline void PrintTo(const GameCandidate &candidate, std::ostream *out)
{
    *out << sourceKey(candidate.source).toStdString() << ' ' << candidate.folder.toStdString()
         << (candidate.modInstalled ? " (mod installed)" : "");
}

} // namespace zarn

namespace zarn::test {

inline const QString kClientVersion = QStringLiteral("0.9.15.0.1");

// A registry, drives, start menu and home folder made up by the test. Records each call so a
// test can see what the search read, and can act at a call through `onCall`.
class FakeFinderSystem final : public FinderSystem {
public:
    QString home;
    QHash<QString, QString> environment;
    QList<UninstallEntry> uninstall;
    QStringList steamFolders;
    QStringList startMenu;
    QHash<QString, QString> shortcuts; // shortcutKey of a .lnk file → its target
    // The same key for every spelling of a shortcut's path. Not its canonical path: Windows counts a
    // .lnk file as a link and would resolve it.
    static QString shortcutKey(const QString &path)
    {
        return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toCaseFolded();
    }
    QStringList drives;

    mutable QStringList calls;
    std::function<void(const QString &call)> onCall;

    QString homeFolder() const override
    {
        record(QStringLiteral("homeFolder"));
        return home;
    }
    QString environmentVariable(const char *name) const override
    {
        record(QString::fromLatin1(name));
        return environment.value(QString::fromLatin1(name));
    }
    QList<UninstallEntry> uninstallEntries() const override
    {
        record(QStringLiteral("uninstallEntries"));
        return uninstall;
    }
    QStringList steamFoldersFromRegistry() const override
    {
        record(QStringLiteral("steamFoldersFromRegistry"));
        return steamFolders;
    }
    QStringList startMenuFolders() const override
    {
        record(QStringLiteral("startMenuFolders"));
        return startMenu;
    }
    QString shortcutTarget(const QString &shortcutPath) const override
    {
        record(QStringLiteral("shortcutTarget"));
        return shortcuts.value(shortcutKey(shortcutPath));
    }
    QStringList fixedDrives() const override
    {
        record(QStringLiteral("fixedDrives"));
        return drives;
    }

private:
    void record(const QString &call) const
    {
        calls.append(call);
        if (onCall)
            onCall(call);
    }
};

// A game folder: res_mods and the game's program in it and, with the mod, the mod's configuration
// file. Returns it.
inline QString makeGame(const QString &folder, bool withMod = false)
{
    if (!QDir().mkpath(folder + QStringLiteral("/res_mods")))
        throw std::runtime_error("cannot make " + folder.toStdString());
    addGameProgram(folder);
    if (withMod)
        writeFile(modFilePath(folder, kClientVersion, modfiles::kConfigTail), QByteArrayLiteral("{}"));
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

inline GameCandidate candidate(const QString &folder, GameSource source, bool modInstalled = false)
{
    return GameCandidate {normalGameFolder(folder), source, modInstalled};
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

    QList<GameCandidate> find() { return findGames(system, request, &cancel); }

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
