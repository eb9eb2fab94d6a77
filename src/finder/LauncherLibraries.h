#pragma once

#ifndef _WIN32

#include <sqlite3.h>
#include <yaml.h>

namespace zarn {

// The two libraries the Linux launcher sources read with, loaded the first time a launcher's file
// is there to read, not at the program's start: every start of the window would otherwise map them,
// and most homes hold no Lutris or Bottles at all. A library that cannot be loaded leaves its
// functions null; the source that needs it then finds nothing, as it would with no such file.
// clang-format off
#define ZARN_SQLITE_FUNCTIONS(F) \
    F(sqlite3_open_v2) F(sqlite3_close) F(sqlite3_progress_handler) F(sqlite3_prepare_v2) \
    F(sqlite3_finalize) F(sqlite3_step) F(sqlite3_column_text) F(sqlite3_column_bytes)
#define ZARN_YAML_FUNCTIONS(F) \
    F(yaml_parser_initialize) F(yaml_parser_delete) F(yaml_parser_set_input_string) F(yaml_parser_load) \
    F(yaml_document_delete) F(yaml_document_get_node) F(yaml_document_get_root_node)
// clang-format on

struct SqliteLibrary {
#define ZARN_LIBRARY_POINTER(name) decltype(&::name) name = nullptr;
    ZARN_SQLITE_FUNCTIONS(ZARN_LIBRARY_POINTER)
    bool loaded() const
    {
        return sqlite3_open_v2 != nullptr;
    }
};

struct YamlLibrary {
    ZARN_YAML_FUNCTIONS(ZARN_LIBRARY_POINTER)
#undef ZARN_LIBRARY_POINTER
    bool loaded() const
    {
        return yaml_parser_initialize != nullptr;
    }
};

// Loaded once, on the first call, from any thread.
const SqliteLibrary &sqliteLibrary();
const YamlLibrary &yamlLibrary();

} // namespace zarn

#endif
