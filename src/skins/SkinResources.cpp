#include "skins/SkinResources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace zarn {

namespace {

const QString kPreviewFolder = QStringLiteral(":/previews/");
const QString kPreviewSuffix = QStringLiteral(".bmp");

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

void installUserFont(const QString &fontPath)
{
#ifdef Q_OS_WIN
    // Builds for Windows itself are not made yet; there the font would go to the system font table.
    Q_UNUSED(fontPath);
#else
    QFile source(fontPath);
    if (!source.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = source.readAll();
    if (!looksLikeFont(content))
        return;

    const QString fontFolder
        = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/fonts");
    if (!QDir().mkpath(fontFolder))
        return;
    const QString target = fontFolder + QLatin1Char('/') + QFileInfo(fontPath).fileName();

    QFile existing(target);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return; // installed before
    existing.close();

    // A different font of the same name is replaced whole or not at all.
    QSaveFile copy(target);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(content) != content.size() || !copy.commit())
        return;

    QProcess cache;
    cache.start(QStringLiteral("fc-cache"), {QStringLiteral("-f"), fontFolder});
    if (cache.waitForStarted(2000) && !cache.waitForFinished(10000))
        cache.kill();
    cache.waitForFinished(1000);
#endif
}

} // namespace zarn
