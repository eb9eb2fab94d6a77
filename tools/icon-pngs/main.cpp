// Writes each picture of the program's icon file as a PNG of its own, where the icon themes of
// Linux desktops look for an application's icon:
//   zarn-icon-pngs ICON_FILE THEME_FOLDER NAME [SIDE...]
// makes THEME_FOLDER/<side>x<side>/apps/NAME.png for every picture ICON_FILE holds. The icon file
// is drawn by tools/make-pictures, which stores each picture PNG-compressed, so the PNGs are copied
// out byte for byte and the desktop shows exactly what Windows shows. Each SIDE the icon file does
// not hold (a size the desktops ask for that Windows never shows) is scaled down from its largest
// picture.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QSaveFile>
#include <QString>
#include <QtEndian>

#include <cstdio>

namespace {

constexpr int kHeaderSize = 6;
constexpr int kEntrySize = 16;
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

int fail(const QString &message)
{
    std::fprintf(stderr, "zarn-icon-pngs: %s\n", message.toLocal8Bit().constData());
    return 1;
}

quint32 little32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint32 big32(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fputs("usage: zarn-icon-pngs ICON_FILE THEME_FOLDER NAME [SIDE...]\n", stderr);
        return 2;
    }
    const QString iconPath = QString::fromLocal8Bit(argv[1]);
    const QDir theme(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);

    QFile iconFile(iconPath);
    if (!iconFile.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(iconPath));
    const QByteArray icon = iconFile.readAll();
    if (icon.size() < kHeaderSize || qFromLittleEndian<quint16>(icon.constData() + 2) != 1)
        return fail(QStringLiteral("%1 is no icon file").arg(iconPath));
    const int count = qFromLittleEndian<quint16>(icon.constData() + 4);
    if (count == 0 || icon.size() < kHeaderSize + kEntrySize * count)
        return fail(QStringLiteral("%1 holds no complete list of pictures").arg(iconPath));

    QMap<quint32, QByteArray> pictures; // by side
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = kHeaderSize + kEntrySize * i;
        const quint32 size = little32(icon, entry + 8);
        const quint32 offset = little32(icon, entry + 12);
        if (offset > static_cast<quint32>(icon.size()) || size > icon.size() - offset)
            return fail(QStringLiteral("picture %1 lies outside %2").arg(i).arg(iconPath));
        const QByteArray png = icon.mid(offset, size);
        // A picture stored as a bitmap would need converting; ours never are.
        if (png.size() < 24 || !png.startsWith(kPngSignature))
            return fail(QStringLiteral("picture %1 of %2 is not a PNG").arg(i).arg(iconPath));
        // The side as the PNG's own header gives it; the list writes 256 as 0.
        const quint32 width = big32(png, 16);
        const quint32 height = big32(png, 20);
        const int listed = static_cast<unsigned char>(icon.at(entry));
        if (width != height || width != static_cast<quint32>(listed == 0 ? 256 : listed))
            return fail(QStringLiteral("picture %1 of %2 is %3 x %4 pixels, listed as %5")
                            .arg(i)
                            .arg(iconPath)
                            .arg(width)
                            .arg(height)
                            .arg(listed));
        pictures.insert(width, png);
    }
    for (int i = 4; i < argc; ++i) {
        bool number = false;
        const quint32 side = QString::fromLocal8Bit(argv[i]).toUInt(&number);
        if (!number || side == 0 || side > pictures.lastKey())
            return fail(QStringLiteral("cannot make a picture of side %1").arg(QString::fromLocal8Bit(argv[i])));
        if (pictures.contains(side))
            continue;
        const QImage largest = QImage::fromData(pictures.last(), "PNG");
        QByteArray png;
        QBuffer buffer(&png);
        if (largest.isNull() || !buffer.open(QIODevice::WriteOnly)
            || !largest.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(&buffer, "PNG"))
            return fail(QStringLiteral("cannot scale the %1 pixel picture").arg(pictures.lastKey()));
        pictures.insert(side, png);
    }
    for (auto picture = pictures.cbegin(); picture != pictures.cend(); ++picture) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(picture.key());
        if (!theme.mkpath(folder))
            return fail(QStringLiteral("cannot make %1").arg(theme.filePath(folder)));
        const QString path = theme.filePath(QStringLiteral("%1/%2.png").arg(folder, name));
        if (!writeFile(path, picture.value()))
            return fail(QStringLiteral("cannot write %1").arg(path));
    }
    return 0;
}
