#include "TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <stdexcept>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zarn::test {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString fixturePath(const QString &name)
{
    return QStringLiteral(ZARN_SOURCE_FIXTURES_DIR "/") + name;
}

void expectRecorded(const QString &name, const QByteArray &listing)
{
    if (qEnvironmentVariable("ZARN_RECORD") == QLatin1String("1")) {
        writeFile(fixturePath(name), listing);
        std::fprintf(stderr, "recorded %s\n", qPrintable(fixturePath(name)));
        return;
    }
    EXPECT_EQ(QString::fromUtf8(listing), QString::fromUtf8(fixture(name)))
        << "a listing that changed on purpose is recorded anew with ZARN_RECORD=1";
}

QByteArray fixture(const QString &name)
{
    return readFile(fixturePath(name));
}

void addGameProgram(const QString &gameFolder)
{
    writeFile(gameFolder + QStringLiteral("/WorldOfTanks.exe"), QByteArrayLiteral("MZ"));
}

QString modpackDir()
{
    return QStringLiteral(ZARN_SOURCE_MODPACK_DIR);
}

static QString shippedModsDir()
{
    return modpackDir() + QLatin1Char('/') + kShippedModsTail;
}

QByteArray shippedConfig()
{
    return readFile(shippedModsDir() + QStringLiteral("/mod_zarn.json"));
}

QByteArray shippedSkinLoader()
{
    return readFile(shippedModsDir() + QStringLiteral("/mod_zarn/skins/skinLoader.json"));
}

QString programDir()
{
    return QStringLiteral(ZARN_BUILD_BIN_DIR);
}

namespace {

// Wine, which stands in for Windows in the tests here, says so through an export of its ntdll.
bool runsUnderWine()
{
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

} // namespace

ProgramRun runZarnConfig(
    const QStringList &arguments, const std::optional<QProcessEnvironment> &environment, const QString &workingFolder)
{
    return runBuiltProgram(QStringLiteral("zarn-config"), arguments, environment, workingFolder);
}

ProgramRun runBuiltProgram(const QString &name, const QStringList &arguments,
    const std::optional<QProcessEnvironment> &environment, const QString &workingFolder)
{
    const QString program = programDir() + QLatin1Char('/') + name;
    const QDeadlineTimer deadline(60000);
    QProcess process;
    if (environment)
        process.setProcessEnvironment(*environment);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    if (process.error() == QProcess::FailedToStart && runsUnderWine()) {
        // Under Wine on a loaded machine a run once came back at once with nothing printed and no
        // reason kept. Should that be a failed start, a second start tells a hiccup of Wine's from a
        // program that cannot start, which fails again.
        std::cerr << name.toStdString() << " did not start under Wine (" << process.errorString().toStdString()
                  << "); starting it again\n";
        process.start(program, arguments);
    }
    // waitForFinished may come back before the program ends (a failed wait on its pipes); the
    // program still has the rest of its minute.
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired())
        process.waitForFinished(int(std::max<qint64>(deadline.remainingTime(), 1)));

    const bool hung = process.state() != QProcess::NotRunning;
    if (hung) {
        process.kill();
        process.waitForFinished(5000);
    }
    ProgramRun run {
        -1, QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    const char *fault = nullptr;
    if (process.error() == QProcess::FailedToStart)
        fault = "did not start";
    else if (hung)
        fault = "did not finish within a minute";
    else if (process.exitStatus() == QProcess::CrashExit)
        fault = "crashed";
    if (!fault)
        run.status = process.exitCode();
    else
        ADD_FAILURE() << name.toStdString() << ' ' << arguments.join(QLatin1Char(' ')).toStdString() << ": " << fault
                      << " (" << process.errorString().toStdString()
                      << "); its error output: " << run.err.toStdString();
    return run;
}

} // namespace zarn::test
