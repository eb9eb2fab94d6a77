/*
 * Declares the recursive copy from a parsed document, which must outlive the loader because it is
 * held by reference.
 */
#pragma once

#ifndef _WIN32

#include "finder/LauncherLibraries.h"
#include "finder/YamlNode.h"

namespace zarn {

// Turns libyaml's document into YamlNodes.
class YamlLoader {
public:
    explicit YamlLoader(yaml_document_t &document)
        : document_(document)
    {
    }

    bool load(const yaml_node_t *node, YamlNode &into, int depth);

private:
    bool loadMapping(const yaml_node_t *node, YamlNode &into, int depth);

    yaml_document_t &document_;
    // Never reset, so the limit spans all load() calls on one loader.
    qsizetype nodes_ = 0;
};

} // namespace zarn

#endif
