#pragma once

#include "finder/YamlNode.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

namespace zarn {

// A launcher's file nests a few levels; a tree deeper than this (counting the root as one) is none.
inline constexpr int kMaxYamlDepth = 64;

// The first document of the file; a none node when it is no YAML (or nests or repeats itself
// beyond what a launcher's file ever does).
YamlNode readYaml(const QByteArray &yaml);

// The scalar values of the top-level mapping (with `section` empty) or of the mapping under the
// top-level key `section`, by key; keys of nested collections are left out.
QHash<QString, QString> yamlScalars(const QByteArray &yaml, const QString &section = {});

} // namespace zarn
