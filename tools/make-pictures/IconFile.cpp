/*
 * Builds a Windows icon file in memory from square pictures. Each picture is first compressed to
 * PNG, because the directory at the front must state the length and position of every image before
 * the image data follows. The numbers go out little-endian through two small helpers, whatever the
 * byte order of the machine.
 */
#include "IconFile.h"

#include <QBuffer>
#include <QtEndian>

namespace zarn::pictures {

namespace {

void appendLittle16(QByteArray &out, quint16 value)
{
    const quint16 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&little), sizeof little);
}

void appendLittle32(QByteArray &out, quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&little), sizeof little);
}

QByteArray pngBytes(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return bytes;
}

} // namespace

QByteArray iconFile(const QList<QImage> &pictures)
{
    constexpr int kHeaderSize = 6;
    constexpr int kEntrySize = 16;
    QList<QByteArray> images;
    for (const QImage &picture : pictures)
        images << pngBytes(picture);

    QByteArray out;
    appendLittle16(out, 0); // reserved
    appendLittle16(out, 1); // an icon, not a cursor
    appendLittle16(out, static_cast<quint16>(images.size()));
    // The first image starts right behind the directory: with six pictures that is 6 + 16 * 6 =
    // 102. Each entry then moves the offset on by its image's length, so the images must be
    // appended in the same order as the entries.
    quint32 offset = kHeaderSize + kEntrySize * static_cast<quint32>(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int side = pictures.at(i).width();
        out.append(static_cast<char>(side >= 256 ? 0 : side)); // 0 stands for 256
        out.append(static_cast<char>(side >= 256 ? 0 : side));
        out.append('\0'); // no palette
        out.append('\0'); // reserved
        appendLittle16(out, 1); // colour planes
        appendLittle16(out, 32); // bits per pixel
        appendLittle32(out, static_cast<quint32>(images.at(i).size()));
        appendLittle32(out, offset);
        offset += static_cast<quint32>(images.at(i).size());
    }
    for (const QByteArray &image : images)
        out.append(image);
    return out;
}

} // namespace zarn::pictures
