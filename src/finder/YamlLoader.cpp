/*
 * Copies a libyaml node tree into YamlNode values. load() takes one node and calls itself for a
 * sequence's items; a mapping goes to loadMapping(), which calls load() for each value. Both share
 * one node count, and a false at any depth ends the whole load, leaving the target partly filled.
 */
#ifndef _WIN32

#include "finder/YamlLoader.h"

#include "finder/LauncherYaml.h"

namespace zarn {

namespace {

// A launcher's file repeats an anchor a few times; aliases can make a small file stand for an
// enormous (or endless) tree, so the tree read is bounded.
constexpr qsizetype kMaxYamlNodes = 200000;

// Only a plain scalar can be null: a quoted "null" keeps its four letters as text.
bool isNullScalar(const yaml_node_t &node)
{
    if (node.data.scalar.style != YAML_PLAIN_SCALAR_STYLE)
        return false;
    const QByteArrayView text(reinterpret_cast<const char *>(node.data.scalar.value), node.data.scalar.length);
    return text.isEmpty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

} // namespace

bool YamlLoader::load(const yaml_node_t *node, YamlNode &into, int depth)
{
    // The count rises with each visit, not once per distinct node, so a node reached through ten
    // aliases costs ten. The depth limit also ends an alias that points back to a node enclosing
    // it.
    if (!node || depth >= kMaxYamlDepth || ++nodes_ > kMaxYamlNodes)
        return false;
    switch (node->type) {
    case YAML_SCALAR_NODE:
        into.kind_ = YamlNode::Kind::scalar;
        if (!isNullScalar(*node))
            into.text_ = QString::fromUtf8(
                reinterpret_cast<const char *>(node->data.scalar.value), qsizetype(node->data.scalar.length));
        return true;
    case YAML_SEQUENCE_NODE:
        into.kind_ = YamlNode::Kind::sequence;
        for (yaml_node_item_t *item = node->data.sequence.items.start; item < node->data.sequence.items.top; ++item) {
            YamlNode child;
            if (!load(yamlLibrary().yaml_document_get_node(&document_, *item), child, depth + 1))
                return false;
            into.items_.append(std::move(child));
        }
        return true;
    case YAML_MAPPING_NODE:
        into.kind_ = YamlNode::Kind::mapping;
        return loadMapping(node, into, depth);
    case YAML_NO_NODE:
        break;
    }
    return false;
}

bool YamlLoader::loadMapping(const yaml_node_t *node, YamlNode &into, int depth)
{
    // Merged mappings wait here until every pair is read, because the mapping's own keys may
    // follow the "<<".
    QList<YamlNode> merged;
    for (yaml_node_pair_t *pair = node->data.mapping.pairs.start; pair < node->data.mapping.pairs.top; ++pair) {
        const yaml_node_t *key = yamlLibrary().yaml_document_get_node(&document_, pair->key);
        YamlNode value;
        if (!load(yamlLibrary().yaml_document_get_node(&document_, pair->value), value, depth + 1))
            return false;
        // The value is already loaded by now, so one under a non-scalar key still counts towards
        // the limit.
        if (!key || key->type != YAML_SCALAR_NODE)
            continue;
        const QString keyText = isNullScalar(*key)
            ? QString()
            : QString::fromUtf8(
                reinterpret_cast<const char *>(key->data.scalar.value), qsizetype(key->data.scalar.length));
        // A merge key brings in the entries of a mapping, or of each of a list of mappings, that
        // the mapping does not set itself.
        if (keyText == QLatin1String("<<") && key->data.scalar.style == YAML_PLAIN_SCALAR_STYLE) {
            if (value.isMapping())
                merged.append(std::move(value));
            else if (value.kind() == YamlNode::Kind::sequence)
                merged += value.items();
            continue;
        }
        into.entries_.append({keyText, std::move(value)});
    }
    // Entries taken here are found by the next lookup, so of two merged mappings that both set a
    // key, the earlier one wins.
    for (const YamlNode &source : merged) {
        for (const auto &entry : source.entries()) {
            if (into.value(entry.first).kind() == YamlNode::Kind::none)
                into.entries_.append(entry);
        }
    }
    return true;
}

} // namespace zarn

#endif
