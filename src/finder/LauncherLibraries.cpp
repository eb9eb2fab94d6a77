#ifndef _WIN32

#include "finder/LauncherLibraries.h"

#include <dlfcn.h>

namespace zarn {

namespace {

// Each name is the library's interface version, which Debian's package of it provides.
constexpr char kSqliteLibraryName[] = "libsqlite3.so.0";
constexpr char kYamlLibraryName[] = "libyaml-0.so.2";

// Resolves each function, or none of them: a library lacking one is no library to read with.
template <typename Library> Library loadLibrary(const char *fileName, bool (*resolve)(void *handle, Library &library))
{
    void *handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return Library();
    Library library;
    if (!resolve(handle, library)) {
        dlclose(handle);
        return Library();
    }
    return library;
}

} // namespace

#define ZARN_LIBRARY_RESOLVE(name)                                                                                     \
    library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                                          \
    if (!library.name)                                                                                                 \
        return false;

const SqliteLibrary &sqliteLibrary()
{
    static const SqliteLibrary loaded
        = loadLibrary<SqliteLibrary>(kSqliteLibraryName, [](void *handle, SqliteLibrary &library) {
              ZARN_SQLITE_FUNCTIONS(ZARN_LIBRARY_RESOLVE);
              return true;
          });
    return loaded;
}

const YamlLibrary &yamlLibrary()
{
    static const YamlLibrary loaded
        = loadLibrary<YamlLibrary>(kYamlLibraryName, [](void *handle, YamlLibrary &library) {
              ZARN_YAML_FUNCTIONS(ZARN_LIBRARY_RESOLVE);
              return true;
          });
    return loaded;
}

#undef ZARN_LIBRARY_RESOLVE

} // namespace zarn

#endif
