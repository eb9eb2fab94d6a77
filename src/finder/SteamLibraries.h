#pragma once

#include <QByteArray>
#include <QStringList>

namespace zarn {

class GameSearch;

// The library folders a libraryfolders.vdf names, as written there (escapes undone), in its
// order. Reads both layouts Steam has used: numeric keys with the folder as value, and numeric
// blocks with a "path" key.
QStringList libraryFoldersFromVdf(const QByteArray &vdf);

// Every library of the given Steam folders (local paths), each once, as local paths: each Steam
// folder is a library itself, and so is each folder its libraryfolders.vdf files name.
QStringList steamLibraries(GameSearch &search, const QStringList &steamFolders);

} // namespace zarn
