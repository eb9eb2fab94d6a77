/*
 * Pulls the shortcuts out of a binary key-value buffer in one forward pass. readMap walks the
 * entries of a map and calls itself for a nested one, while cString and skip move the shared
 * position at_ past names and values. Finished shortcuts gather in shortcuts_ as their maps end,
 * so those already kept survive a later break in the data.
 */
#include "finder/BinaryVdfReader.h"

#include <QtEndian>

#include <cstring>

namespace zarn {

namespace {

// The kinds of value of Valve's binary key-value format, by their leading byte.
enum BinaryVdfType : unsigned char {
    vdfMap = 0x00,
    vdfString = 0x01,
    vdfInt32 = 0x02,
    vdfFloat = 0x03,
    vdfPointer = 0x04,
    vdfWideString = 0x05,
    vdfColor = 0x06,
    vdfUInt64 = 0x07,
    vdfMapEnd = 0x08,
    vdfInt64 = 0x0a,
    vdfMapEndAlternative = 0x0b,
};

// The file nests three maps (shortcuts, one shortcut, its tags); much deeper is no shortcut file.
constexpr int kMaxVdfDepth = 16;

} // namespace

QList<SteamShortcut> BinaryVdfReader::shortcuts()
{
    // A false result is dropped here, so damaged data still yields the shortcuts kept before the
    // break. at_ is not rewound: one reader serves for one pass.
    readMap(0);
    return shortcuts_;
}

bool BinaryVdfReader::cString(QByteArrayView &text)
{
    // On success the view points into data_ without a copy and at_ stands just past the zero byte;
    // when no zero byte follows, at_ does not move.
    const void *end = std::memchr(data_.constData() + at_, '\0', size_t(data_.size() - at_));
    if (!end)
        return false;
    const qsizetype length = static_cast<const char *>(end) - (data_.constData() + at_);
    text = QByteArrayView(data_.constData() + at_, length);
    at_ += length + 1;
    return true;
}

bool BinaryVdfReader::skip(qsizetype bytes)
{
    if (data_.size() - at_ < bytes)
        return false;
    at_ += bytes;
    return true;
}

bool BinaryVdfReader::readMap(int depth)
{
    SteamShortcut shortcut;
    bool isShortcut = false;
    while (at_ < data_.size()) {
        const auto type = static_cast<unsigned char>(data_.at(at_++));
        // An end marker has no name after it, so it is handled before a key is read.
        if (type == vdfMapEnd || type == vdfMapEndAlternative) {
            keep(depth, isShortcut, shortcut);
            return true;
        }
        QByteArrayView key;
        if (!cString(key))
            return false;
        const QString name = QString::fromUtf8(key);
        const auto isKey
            = [&](const char *wanted) { return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0; };
        switch (type) {
        case vdfMap:
            // A map at depth 16 may hold no further map, which bounds the recursion on damaged
            // data.
            if (depth == kMaxVdfDepth || !readMap(depth + 1))
                return false;
            break;
        case vdfString: {
            QByteArrayView value;
            if (!cString(value))
                return false;
            if (depth == 2 && isKey("exe")) {
                shortcut.exe = QString::fromUtf8(value);
                isShortcut = true;
            } else if (depth == 2 && isKey("startdir")) {
                shortcut.startDir = QString::fromUtf8(value);
                isShortcut = true;
            }
            break;
        }
        case vdfInt32:
            // The number is stored lowest byte first: 01 02 00 00 gives 513. An appid alone does
            // not set isShortcut.
            if (data_.size() - at_ < 4)
                return false;
            if (depth == 2 && isKey("appid"))
                shortcut.appId = qFromLittleEndian<quint32>(data_.constData() + at_);
            at_ += 4;
            break;
        case vdfFloat:
        case vdfPointer:
        case vdfColor:
            if (!skip(4))
                return false;
            break;
        case vdfUInt64:
        case vdfInt64:
            if (!skip(8))
                return false;
            break;
        case vdfWideString:
            // UTF-16 up to a zero unit; no shortcut field is one.
            while (data_.size() - at_ >= 2) {
                // Both bytes must be zero, since a single one is ordinary text: the letter A is 41
                // 00.
                const bool end = data_.at(at_) == '\0' && data_.at(at_ + 1) == '\0';
                at_ += 2;
                if (end)
                    break;
            }
            break;
        default:
            // The length of an unknown kind is not known either, so the next entry cannot be
            // found.
            return false;
        }
    }
    // The data ended inside the map: what the shortcut has so far is kept.
    keep(depth, isShortcut, shortcut);
    return false;
}

void BinaryVdfReader::keep(int depth, bool isShortcut, const SteamShortcut &shortcut)
{
    if (depth == 2 && isShortcut)
        shortcuts_.append(shortcut);
}

} // namespace zarn
