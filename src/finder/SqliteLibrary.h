#pragma once

#ifndef _WIN32

#include <sqlite3.h>

namespace zarn {

// The functions of the library that the launcher sources call.
// clang-format off
#define ZARN_SQLITE_FUNCTIONS(F) \
    F(sqlite3_open_v2) F(sqlite3_close) F(sqlite3_progress_handler) F(sqlite3_prepare_v2) \
    F(sqlite3_finalize) F(sqlite3_step) F(sqlite3_column_text) F(sqlite3_column_bytes)
// clang-format on

struct SqliteLibrary {
#define ZARN_LIBRARY_POINTER(name) decltype(&::name) name = nullptr;
    ZARN_SQLITE_FUNCTIONS(ZARN_LIBRARY_POINTER)
#undef ZARN_LIBRARY_POINTER
    bool loaded() const
    {
        return sqlite3_open_v2 != nullptr;
    }
};

} // namespace zarn

#endif
