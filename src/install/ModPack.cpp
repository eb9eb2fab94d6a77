/*
 * Looks up the pack's archive and manifest in the program's resources and parses the manifest into
 * the map an install checks its files against. Both lookups share one helper, which registers the
 * resources first. One unreadable line rejects the whole manifest.
 */
#include "install/ModPack.h"

#include <QResource>

// Q_INIT_RESOURCE must be used outside any namespace. Calling it also makes the linker keep the
// resource's object file from the static library.
static void registerModPackResource()
{
    Q_INIT_RESOURCE(modpack);
}

namespace zarn {

namespace {

QByteArray resourceBytes(const QString &path)
{
    static const bool registered = (registerModPackResource(), true);
    (void)registered;
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    // The array doesn't own these bytes: they stay valid only while the resource is registered.
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
}

} // namespace

QByteArray embeddedModPack()
{
    return resourceBytes(QStringLiteral(":/modpack/res_mods.zip"));
}

ModPack embeddedPack()
{
    return {embeddedModPack(), resourceBytes(QStringLiteral(":/modpack/res_mods.manifest"))};
}

std::optional<QMap<QString, PackFile>> readManifest(const QByteArray &manifest)
{
    QMap<QString, PackFile> files;
    for (const QByteArray &line : manifest.split('\n')) {
        // The newline ending the last line leaves an empty piece after it.
        if (line.isEmpty())
            continue;
        const qsizetype firstBlank = line.indexOf(' ');
        const qsizetype secondBlank = firstBlank < 0 ? -1 : line.indexOf(' ', firstBlank + 1);
        // Only the first two blanks separate fields, so a name may itself contain blanks.
        if (firstBlank != 64 || secondBlank < 0)
            return std::nullopt;
        bool isNumber = false;
        const qint64 size = line.mid(firstBlank + 1, secondBlank - firstBlank - 1).toLongLong(&isNumber);
        const QByteArray hash = QByteArray::fromHex(line.left(firstBlank));
        const QString name = QString::fromUtf8(line.mid(secondBlank + 1));
        // fromHex skips characters that aren't hex digits, so 64 characters with a bad one give
        // fewer than 32 bytes.
        if (!isNumber || size < 0 || hash.size() != 32 || name.isEmpty() || files.contains(name))
            return std::nullopt;
        files.insert(name, PackFile {size, hash});
    }
    return files;
}

} // namespace zarn
