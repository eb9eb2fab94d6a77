#include "skins/SkinResources.h"

namespace zarn {

QString previewResourcePath(const QString &) { return {}; }
void installUserFont(const QString &) {}

} // namespace zarn
