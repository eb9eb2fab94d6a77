// What a save writes and what it says when something else is at work in the folder: only the
// documents an edit changed, under the game folder's lock, with true words about each file.
#include "FormFixture.h"

#include "document/RegularFile.h"
#include "document/StagedFile.h"
#include "document/WriteLock.h"
#include "settings/ControlTable.h"
#include "settings/SettingsProfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace zarn::test {
namespace {

using namespace std::chrono_literals;

// A file's identity and time: equal when nothing wrote it.
struct Touch {
    qulonglong inode = 0;
    qint64 modifiedNs = 0;
    friend bool operator==(const Touch &, const Touch &) = default;
};

Touch touchOf(const QString &path)
{
#ifdef Q_OS_WIN
    return {0, QFileInfo(path).lastModified().toMSecsSinceEpoch()};
#else
    struct stat status { };
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return {status.st_ino, status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec};
#endif
}

class SaveSafety : public FormFixture {
protected:
    SaveSafety()
    {
        folder.installShippedFiles();
        form.userPress(c(ControlId::readButton));
        EXPECT_TRUE(loaded());
        services.messages.clear();
    }
    void pickAnotherSkin()
    {
        Control &skins = c(ControlId::skinLoader);
        form.userPick(skins, skins.itemIndex() == 0 ? 1 : 0);
    }
    QString native(const QString &path) const { return QDir::toNativeSeparators(path); }
};

TEST_F(SaveSafety, ASaveOfSwitchesLeavesTheSkinLoaderFileUntouched)
{
    const Touch skinLoader = touchOf(folder.skinLoaderPath());
#ifndef Q_OS_WIN
    // Read-only for whoever may not write it (root still may: the untouched file tells).
    ASSERT_EQ(::chmod(QFile::encodeName(folder.skinsDir()).constData(), 0555), 0);
#endif
    form.userPress(c(ControlId::battleChat));
    save();
#ifndef Q_OS_WIN
    ::chmod(QFile::encodeName(folder.skinsDir()).constData(), 0755);
#endif
    EXPECT_EQ(services.messages, QStringList {texts::dataSaved});
    EXPECT_TRUE(services.errors.isEmpty()) << services.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(touchOf(folder.skinLoaderPath()), skinLoader);
    EXPECT_TRUE(folder.config().contains("\"enable\": false"));
}

TEST_F(SaveSafety, ASaveOfTheSkinAloneLeavesModZarnJsonUntouched)
{
    const Touch config = touchOf(folder.configPath());
    const QByteArray skinLoader = folder.skinLoader();
    pickAnotherSkin();
    save();
    EXPECT_EQ(services.messages, QStringList {texts::dataSaved});
    EXPECT_EQ(touchOf(folder.configPath()), config);
    EXPECT_NE(folder.skinLoader(), skinLoader);
}

// Lines, not bytes, are compared: a file with LF ends that no edit changed stays as it is.
TEST_F(SaveSafety, ASaveWithoutEditsWritesNothing)
{
    QByteArray config = shippedConfig();
    config.replace("\r\n", "\n");
    folder.writeConfig(config);
    form.userPress(c(ControlId::resetButton));
    form.userPress(c(ControlId::readButton));
    ASSERT_TRUE(loaded());
    const Touch configTouch = touchOf(folder.configPath());
    const Touch skinTouch = touchOf(folder.skinLoaderPath());
    services.messages.clear();
    save();
    EXPECT_EQ(services.messages, QStringList {texts::dataSaved});
    EXPECT_EQ(touchOf(folder.configPath()), configTouch);
    EXPECT_EQ(touchOf(folder.skinLoaderPath()), skinTouch);
    EXPECT_EQ(folder.config(), config);
}

TEST_F(SaveSafety, AnotherWriterHoldingTheFolderRefusesTheSave)
{
    const QByteArray config = folder.config();
    form.userPress(c(ControlId::battleChat));
    form.writeLockPatience = 50ms;
    {
        const WriteLock other(folder.root());
        ASSERT_TRUE(other.isTaken());
        save();
    }
    EXPECT_EQ(services.messages, QStringList {texts::writeLockBusy.arg(form.documentFolder().windowsForm())});
    EXPECT_EQ(folder.config(), config);
    EXPECT_TRUE(loaded()); // the edits are still there for another try
    services.messages.clear();
    save();
    EXPECT_EQ(services.messages, QStringList {texts::dataSaved});
}

// The lock is held from the check to the rename: a writer that comes in between waits for it.
TEST_F(SaveSafety, TheLockIsHeldFromTheCheckToTheRename)
{
    form.userPress(c(ControlId::battleChat));
    std::optional<WriteLock::State> seen;
    form.beforeReplaceObserver = [&] { seen = WriteLock(folder.root(), 0ms).state(); };
    save();
    EXPECT_EQ(seen, WriteLock::State::busy);
    EXPECT_EQ(WriteLock(folder.root(), 0ms).state(), WriteLock::State::taken); // and given back
}

TEST_F(SaveSafety, AReadErrorDuringTheCheckIsAReadErrorOfThatFile)
{
    const QByteArray config = folder.config();
    form.userPress(c(ControlId::battleChat));
    const QString path = folder.configPath();
    setReadFaultForTests([&path](const QString &read) {
        return QFileInfo(read) == QFileInfo(path) ? std::make_error_code(std::errc::io_error) : std::error_code();
    });
    save();
    setReadFaultForTests(nullptr);
    EXPECT_TRUE(services.questions.isEmpty());
    ASSERT_EQ(services.errors.size(), 1);
    EXPECT_TRUE(services.errors[0].startsWith(QString::fromUtf8("Не удалось прочитать «")));
    EXPECT_TRUE(services.errors[0].contains(QStringLiteral("mod_zarn.json")));
    EXPECT_EQ(folder.config(), config);
    EXPECT_TRUE(loaded());
}

#ifndef Q_OS_WIN
// When mod_zarn.json went out and skinLoader.json did not, the player learns which is which; a
// second save then writes only what is still unsaved.
TEST_F(SaveSafety, AHalfSaveSaysWhichFileIsSaved)
{
    form.userPress(c(ControlId::battleChat));
    pickAnotherSkin();
    const QByteArray skinLoader = folder.skinLoader();
    // Between the check and the writes, something that is no file takes skinLoader.json's place.
    const QString moved = folder.skinLoaderPath() + QStringLiteral(".moved");
    form.beforeReplaceObserver = [&] {
        ASSERT_TRUE(QFile::rename(folder.skinLoaderPath(), moved));
        ASSERT_EQ(::mkfifo(QFile::encodeName(folder.skinLoaderPath()).constData(), 0644), 0);
    };
    save();
    form.beforeReplaceObserver = nullptr;
    ASSERT_EQ(services.errors.size(), 1);
    EXPECT_EQ(services.errors[0],
        QString::fromUtf8("Не удалось записать «%1»: это не обычный файл, а канал, устройство или сокет.\n")
                .arg(native(folder.skinLoaderPath()))
            + texts::onlyConfigSaved.arg(native(folder.configPath()), native(folder.skinLoaderPath())));
    EXPECT_TRUE(folder.config().contains("\"enable\": false"));
    EXPECT_TRUE(loaded());

    ASSERT_TRUE(QFile::remove(folder.skinLoaderPath()));
    ASSERT_TRUE(QFile::rename(moved, folder.skinLoaderPath()));
    const Touch config = touchOf(folder.configPath());
    services.errors.clear();
    save();
    EXPECT_TRUE(services.errors.isEmpty()) << services.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(services.questions.isEmpty());
    EXPECT_EQ(services.messages, QStringList {texts::dataSaved});
    EXPECT_EQ(touchOf(folder.configPath()), config);
    EXPECT_NE(folder.skinLoader(), skinLoader);
}
#endif

TEST_F(SaveSafety, StaleStagingFilesAreClearedByTheReadAndTheSave)
{
    const QStringList stale {
        folder.modsDir() + QStringLiteral("/.mod_zarn.json.zarn-1a2b3c"),
        folder.skinsDir() + QStringLiteral("/.skinLoader.json.zarn-zz9"),
    };
    const QString notOurs = folder.modsDir() + QStringLiteral("/.mod_zarn.json.backup");
    for (const QString &path : stale + QStringList {notOurs})
        writeFile(path, "half a file");
    form.userPress(c(ControlId::resetButton));
    form.userPress(c(ControlId::readButton));
    for (const QString &path : stale)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    for (const QString &path : stale)
        writeFile(path, "half a file");
    form.userPress(c(ControlId::battleChat));
    save();
    for (const QString &path : stale)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    EXPECT_TRUE(QFile::exists(notOurs));
}

} // namespace
} // namespace zarn::test

namespace zarn::test {
namespace {

// A profile larger than any profile is refused as no profile, in the profile's words, whatever its
// size; what is no regular file is refused as such.
TEST(ProfileFiles, AProfileFileIsReadOnlyAsFarAsAProfileGoes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("profile.json"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(kMaxDocumentBytes * 2)); // sparse
    }
    EXPECT_THROW(profile::readProfileFile(path), profile::ProfileError);
    EXPECT_THROW(profile::readProfileFile(dir.path()), FileError);
}

} // namespace
} // namespace zarn::test
