/*
 * Turns a full-colour picture into an 8-bit one and lays that out as a Windows bitmap. The
 * reduction goes over the pixels twice: once to gather the counts and colour sums from which the
 * palette is made, once to give each pixel the index of its nearest entry. The file bytes are then
 * put together from the indexed picture alone, with the sizes worked out before anything is
 * written.
 */
#include "IndexedBitmap.h"

#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <limits>
#include <vector>

namespace zarn::pictures {

namespace {

struct Bucket {
    qint64 count = 0;
    qint64 red = 0, green = 0, blue = 0;
};

// Packs the top five bits of each channel into 15 bits, so colours that differ only in the low
// three bits share a bucket. For #1e1530 the channels give 3, 2 and 6, hence 3 * 1024 + 2 * 32 + 6
// = 3142.
int bucketOf(QRgb colour)
{
    return (qRed(colour) >> 3) << 10 | (qGreen(colour) >> 3) << 5 | (qBlue(colour) >> 3);
}

int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    // Green weighs most for the eye, blue least.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

QImage toIndexed256(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QHash<int, Bucket> buckets;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            Bucket &bucket = buckets[bucketOf(row[x])];
            ++bucket.count;
            bucket.red += qRed(row[x]);
            bucket.green += qGreen(row[x]);
            bucket.blue += qBlue(row[x]);
        }
    }
    std::vector<std::pair<int, Bucket>> ranked(buckets.keyValueBegin(), buckets.keyValueEnd());
    // Ties go to the lower bucket number so that the palette does not depend on hash order.
    std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) {
        return a.second.count != b.second.count ? a.second.count > b.second.count : a.first < b.first;
    });
    if (ranked.size() > 256)
        ranked.resize(256);

    QList<QRgb> palette;
    // A bucket exists only once a pixel has fallen into it, so the count is at least 1 and the
    // division is defined. The entry is the mean of the bucket's pixels, rounded down.
    for (const auto &[key, bucket] : ranked)
        palette << qRgb(
            int(bucket.red / bucket.count), int(bucket.green / bucket.count), int(bucket.blue / bucket.count));
    std::sort(palette.begin(), palette.end());
    while (palette.size() < 256)
        palette << qRgb(0, 0, 0);

    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    // Remembers the index found for each colour, so the search through the palette runs once per
    // distinct colour rather than once per pixel.
    QHash<QRgb, uchar> nearest;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb colour = row[x] | 0xff000000u;
            auto found = nearest.constFind(colour);
            if (found == nearest.constEnd()) {
                int best = 0, bestDistance = std::numeric_limits<int>::max();
                for (int i = 0; i < palette.size(); ++i) {
                    const int d = distance(colour, palette.at(i));
                    if (d < bestDistance) {
                        best = i;
                        bestDistance = d;
                    }
                }
                found = nearest.insert(colour, uchar(best));
            }
            out[x] = found.value();
        }
    }
    return indexed;
}

QByteArray bitmapFile(const QImage &indexed)
{
    // Rounds the width up to a multiple of four: 250 becomes 252, which leaves two padding bytes
    // per row. The pixel offset below is fixed at 1078 because the palette is written in full even
    // when the colour table is shorter.
    const quint32 rowBytes = (quint32(indexed.width()) + 3) & ~3u;
    const quint32 pixelBytes = rowBytes * quint32(indexed.height());
    const quint32 pixelOffset = 14 + 40 + 256 * 4;
    QByteArray out;
    out.reserve(int(pixelOffset + pixelBytes));

    out.append("BM", 2);
    put32(out, pixelOffset + pixelBytes);
    put32(out, 0); // reserved
    put32(out, pixelOffset);

    put32(out, 40);
    put32(out, quint32(indexed.width()));
    put32(out, quint32(indexed.height())); // positive: bottom row first
    put16(out, 1); // planes
    put16(out, 8); // bits per pixel
    put32(out, 0); // no compression
    put32(out, pixelBytes);
    put32(out, 3780); // 96 dpi in pixels per metre
    put32(out, 3780);
    put32(out, 256); // colours used
    put32(out, 0); // all colours important

    const QList<QRgb> palette = indexed.colorTable();
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = i < palette.size() ? palette.at(i) : qRgb(0, 0, 0);
        const char entry[4] = {char(qBlue(colour)), char(qGreen(colour)), char(qRed(colour)), 0};
        out.append(entry, 4);
    }

    const QByteArray padding(int(rowBytes) - indexed.width(), '\0');
    for (int y = indexed.height() - 1; y >= 0; --y) {
        // Takes just the width from each scan line, as the image pads its rows in memory by its
        // own rules; this relies on one byte per pixel.
        out.append(reinterpret_cast<const char *>(indexed.constScanLine(y)), indexed.width());
        out.append(padding);
    }
    return out;
}

} // namespace zarn::pictures
