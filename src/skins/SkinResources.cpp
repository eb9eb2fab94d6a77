#include "skins/SkinResources.h"

#include "document/Errors.h"
#include "document/RegularFile.h"
#include "document/StagedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zarn {

namespace {

const QString kPreviewFolder = QStringLiteral(":/previews/");
const QString kPreviewSuffix = QStringLiteral(".bmp");
#ifdef Q_OS_WIN
constexpr UINT kFontBroadcastTimeoutMs = 3000;
#endif

// TrueType, OpenType with CFF outlines, and the old Apple TrueType tag.
bool looksLikeFont(const QByteArray &content)
{
    const QByteArray tag = content.left(4);
    return tag == QByteArray("\x00\x01\x00\x00", 4) || tag == "OTTO" || tag == "true";
}

} // namespace

QString previewResourcePath(const QString &skinName)
{
    if (skinName.isEmpty())
        return {};
    const QStringList pictures = QDir(kPreviewFolder).entryList(QDir::Files);
    for (const QString &picture : pictures) {
        if (!picture.endsWith(kPreviewSuffix, Qt::CaseInsensitive))
            continue;
        if (picture.chopped(kPreviewSuffix.size()).compare(skinName, Qt::CaseInsensitive) == 0)
            return kPreviewFolder + picture;
    }
    return {};
}

bool installUserFont(const QString &fontPath)
{
    QByteArray content;
    try {
        // Only a regular file: a FIFO in the skin's folder must not hold the save.
        content = readRegularBytes(fontPath, kMaxDocumentBytes + 1);
    } catch (const FileError &) {
        return false;
    }
    if (content.size() > kMaxDocumentBytes)
        return false;
    if (!looksLikeFont(content))
        return false;
#ifdef Q_OS_WIN
    // The wide call, so that a game folder named in Cyrillic works. The font stays registered for
    // the session, as the game expects.
    const QString nativePath = QDir::toNativeSeparators(QFileInfo(fontPath).absoluteFilePath());
    if (::AddFontResourceW(reinterpret_cast<const wchar_t *>(nativePath.utf16())) <= 0)
        return false;
    // Tell the running programs; a window that hangs is skipped after a few seconds instead of
    // holding the save forever.
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutW(HWND_BROADCAST, WM_FONTCHANGE, 0, 0, SMTO_ABORTIFHUNG, kFontBroadcastTimeoutMs, &ignored);
    return true;
#else
    const QString fontFolder
        = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/fonts");
    if (!QDir().mkpath(fontFolder))
        return false;
    const QString target = fontFolder + QLatin1Char('/') + QFileInfo(fontPath).fileName();

    try {
        if (readRegularBytes(target, content.size() + 1) == content)
            return true; // installed before
    } catch (const FileError &) {
        // none yet, or none that can be read: it is written anew
    }

    // A different font of the same name is replaced whole or not at all, keeping its mode.
    if (notReplaceableAt(target))
        return false;
    StagedFile copy;
    if (copy.create(target) || copy.write(content) || copy.sync())
        return false;
    if (QFileInfo::exists(target))
        (void)copy.takeOwnerAndModeOf(target); // the font is the user's own: a mode not kept is no failure
    if (copy.replace(target))
        return false;

    QProcess cache;
    cache.start(QStringLiteral("fc-cache"), {QStringLiteral("-f"), fontFolder});
    if (cache.waitForStarted(2000) && !cache.waitForFinished(10000))
        cache.kill();
    cache.waitForFinished(1000);
    return true;
#endif
}

} // namespace zarn
