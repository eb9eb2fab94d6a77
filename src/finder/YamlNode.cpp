/*
 * Looks up a mapping's value by scanning its entries from the back, with one shared empty node
 * returned for a missing key.
 */
#ifndef _WIN32

#include "finder/YamlNode.h"

namespace zarn {

namespace {

const YamlNode &noneNode()
{
    static const YamlNode none;
    return none;
}

} // namespace

const YamlNode &YamlNode::value(QStringView key) const
{
    for (auto entry = entries_.crbegin(); entry != entries_.crend(); ++entry) {
        if (entry->first == key)
            return entry->second;
    }
    return noneNode();
}

} // namespace zarn

#endif
