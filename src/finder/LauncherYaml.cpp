/*
 * Parses YAML bytes through the run-time loaded libyaml into a node tree, which is returned after
 * the library's document and parser are freed. yamlScalars flattens one mapping of that tree.
 * Absent, broken and refused input all give the same default node.
 */
#ifndef _WIN32

#include "finder/LauncherYaml.h"

#include "finder/LauncherLibraries.h"
#include "finder/YamlLoader.h"

#include <memory>

namespace zarn {

YamlNode readYaml(const QByteArray &yaml)
{
    // Nothing to read needs no reader: the search asks of every place, most hold no file.
    if (yaml.trimmed().isEmpty() || !yamlLibrary().loaded())
        return {};
    yaml_parser_t parser;
    if (!yamlLibrary().yaml_parser_initialize(&parser))
        return {};
    const std::unique_ptr<yaml_parser_t, void (*)(yaml_parser_t *)> parserOwner(
        &parser, yamlLibrary().yaml_parser_delete);
    // libyaml keeps this pointer without copying the bytes, so yaml must stay alive and unchanged
    // until the load is done.
    yamlLibrary().yaml_parser_set_input_string(
        &parser, reinterpret_cast<const unsigned char *>(yaml.constData()), size_t(yaml.size()));
    yaml_document_t document;
    if (!yamlLibrary().yaml_parser_load(&parser, &document))
        return {};
    // Owned only once loaded, as a failed load frees the document itself.
    const std::unique_ptr<yaml_document_t, void (*)(yaml_document_t *)> documentOwner(
        &document, yamlLibrary().yaml_document_delete);
    YamlNode root;
    YamlLoader loader(document);
    // An empty file has no root node, and is none.
    if (!loader.load(yamlLibrary().yaml_document_get_root_node(&document), root, 0))
        return {};
    return root;
}

QHash<QString, QString> yamlScalars(const QByteArray &yaml, const QString &section)
{
    const YamlNode root = readYaml(yaml);
    const YamlNode &mapping = section.isEmpty() ? root : root.value(section);
    QHash<QString, QString> values;
    for (const auto &[key, value] : mapping.entries()) {
        // From "game: {exe: a, env: {X: 1}}", section "game" yields only exe; an empty section
        // yields nothing.
        if (value.isScalar())
            values.insert(key, value.text());
    }
    return values;
}

} // namespace zarn

#endif
