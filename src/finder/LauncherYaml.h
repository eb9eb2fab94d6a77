#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace zarn {

// The scalar values of a launcher's YAML file, by key: with `section` empty those of the top-level
// keys, else those directly under the top-level key `section`. A value may be plain, in single or
// in double quotes (with YAML's escapes), and wrapped over several lines as PyYAML writes a long
// one; a plain `~` or `null` is an empty value. Keys that head a nested block are left out.
// This is the subset of YAML that the launchers' writers produce, not the whole language.
QHash<QString, QString> yamlScalars(const QByteArray &yaml, const QString &section = {});

} // namespace zarn
