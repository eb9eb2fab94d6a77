#pragma once

#ifndef _WIN32

#include "finder/SqliteLibrary.h"
#include "finder/YamlLibrary.h"

namespace zarn {

// The two libraries the Linux launcher sources read with, loaded the first time a launcher's file
// is there to read, not at the program's start: every start of the window would otherwise map them,
// and most homes hold no Lutris or Bottles at all. A library that cannot be loaded leaves its
// functions null; the source that needs it then finds nothing, as it would with no such file.
// Loaded once, on the first call, from any thread.
const SqliteLibrary &sqliteLibrary();
const YamlLibrary &yamlLibrary();

} // namespace zarn

#endif
