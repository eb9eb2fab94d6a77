#pragma once

#include "GameFolderFixture.h"
#include "ScopedWinePrefix.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <ostream>

// Failures show texts as text, not as lists of 2-byte objects.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace zarn::test {

QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &content); // creates the folders on the way

// The game's program beside res_mods, which makes a folder a game folder for the search.
void addGameProgram(const QString &gameFolder);

// A file of tests/fixtures/.
QByteArray fixture(const QString &name);
QString fixturePath(const QString &name);
// A listing checked against its recording in tests/fixtures. With ZARN_RECORD=1 in the environment
// the listing is recorded there instead (review the change with git diff before committing it).
void expectRecorded(const QString &name, const QByteArray &listing);
// The mod's folder inside a game folder, for the client version the mod pack carries.
inline const QString kShippedModsTail = QStringLiteral("res_mods/0.9.15.0.1/scripts/client/gui/mods");
// The shipped mod pack tree and its configuration file.
QString modpackDir();
QByteArray shippedConfig();
QByteArray shippedSkinLoader();
// The folder holding the built programs (zarn-config, zarn-settings).
QString programDir();

// What one run of zarn-config printed and how it ended.
struct ProgramRun {
    int status = -1; // the exit status; -1 when the program did not start, crashed or hung
    QString out;
    QString err;
};
// Runs zarn-config with these arguments, in this environment and working folder if given, and waits
// for it. A program that does not start, crashes or hangs fails the test, with Qt's reason and the
// arguments.
ProgramRun runZarnConfig(const QStringList &arguments, const std::optional<QProcessEnvironment> &environment = {},
    const QString &workingFolder = {});
// The same for another of the built programs, by its name ("zarn-settings").
ProgramRun runBuiltProgram(const QString &name, const QStringList &arguments,
    const std::optional<QProcessEnvironment> &environment = {}, const QString &workingFolder = {});

// The questions asked, each without the list of changes that follows its first paragraph.
inline QStringList questionHeads(const QStringList &questions)
{
    QStringList heads;
    for (const QString &question : questions)
        heads << question.section(QStringLiteral("\n\n"), 0, 0);
    return heads;
}

} // namespace zarn::test
