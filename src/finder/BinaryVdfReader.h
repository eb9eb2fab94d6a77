#pragma once

#include "finder/SteamShortcuts.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace zarn {

// Reads the shortcuts out of Valve's binary key-value format.
class BinaryVdfReader {
public:
    explicit BinaryVdfReader(const QByteArray &data)
        : data_(data)
    {
    }

    QList<SteamShortcut> shortcuts();

private:
    bool cString(QByteArrayView &text);
    bool skip(qsizetype bytes);

    // One map's entries up to its end; false when the data ends or breaks first. At depth 2 the map
    // is one shortcut (shortcuts → its number → its fields).
    bool readMap(int depth);
    void keep(int depth, bool isShortcut, const SteamShortcut &shortcut);

    const QByteArray &data_;
    qsizetype at_ = 0;
    QList<SteamShortcut> shortcuts_;
};

} // namespace zarn
