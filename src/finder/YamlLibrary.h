#pragma once

#ifndef _WIN32

#include <yaml.h>

namespace zarn {

// The functions of the library that the launcher sources call.
// clang-format off
#define ZARN_YAML_FUNCTIONS(F) \
    F(yaml_parser_initialize) F(yaml_parser_delete) F(yaml_parser_set_input_string) F(yaml_parser_load) \
    F(yaml_document_delete) F(yaml_document_get_node) F(yaml_document_get_root_node)
// clang-format on

struct YamlLibrary {
#define ZARN_LIBRARY_POINTER(name) decltype(&::name) name = nullptr;
    ZARN_YAML_FUNCTIONS(ZARN_LIBRARY_POINTER)
#undef ZARN_LIBRARY_POINTER
    bool loaded() const
    {
        return yaml_parser_initialize != nullptr;
    }
};

} // namespace zarn

#endif
