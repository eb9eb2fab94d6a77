#pragma once

#include <QByteArray>
#include <QImage>

namespace zarn::pictures {

// Reduces a picture to at most 256 colours: the most frequent colours (counted in 5-bit-per-channel
// buckets) form the palette and every pixel takes the nearest of them. Pictures made of a few flat
// colours and their anti-aliased edges keep their look without dithering noise.
QImage toIndexed256(const QImage &picture);

// The file bytes of an uncompressed 8-bit Windows bitmap of the indexed picture: 14-byte file
// header, 40-byte information header, a full 256-entry palette, rows bottom-up padded to 4 bytes,
// 96 dpi.
QByteArray bitmapFile(const QImage &indexed);

} // namespace zarn::pictures
