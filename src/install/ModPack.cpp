#include "install/ModPack.h"

#include <QResource>

// Q_INIT_RESOURCE must be used outside any namespace. Calling it also makes the linker keep the
// resource's object file from the static library.
static void registerModPackResource()
{
    Q_INIT_RESOURCE(modpack);
}

namespace zarn {

QByteArray embeddedModPack()
{
    static const bool registered = (registerModPackResource(), true);
    (void)registered;
    const QResource resource(QStringLiteral(":/modpack/res_mods.zip"));
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
}

} // namespace zarn
