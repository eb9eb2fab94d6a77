#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

namespace zarn {

// One node of a launcher's YAML file, read by libyaml as the launchers' own loader reads it: every
// scalar style with its escapes, block scalars, flow collections, anchors and aliases, and merge
// keys ("<<") folded into their mapping. Tags are not looked at; every scalar is text, a plain
// `~`, `null` or nothing being empty text.
class YamlNode {
public:
    enum class Kind { none, scalar, mapping, sequence };

    Kind kind() const { return kind_; }
    bool isScalar() const { return kind_ == Kind::scalar; }
    bool isMapping() const { return kind_ == Kind::mapping; }
    // The scalar's text; empty for any other node.
    const QString &text() const { return text_; }
    // A mapping's value under a scalar key, the last one when a key is repeated; a none node when
    // there is none or this is no mapping.
    const YamlNode &value(QStringView key) const;
    // A mapping's entries with scalar keys, in file order.
    const QList<std::pair<QString, YamlNode>> &entries() const { return entries_; }
    // A sequence's items.
    const QList<YamlNode> &items() const { return items_; }

private:
    friend class YamlLoader;
    Kind kind_ = Kind::none;
    QString text_;
    QList<std::pair<QString, YamlNode>> entries_;
    QList<YamlNode> items_;
};

} // namespace zarn
