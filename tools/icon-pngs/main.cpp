// Writes each picture of the program's icon file as a PNG of its own, where the icon themes of
// Linux desktops look for an application's icon:
//   zarn-icon-pngs ICON_FILE THEME_FOLDER NAME
// makes THEME_FOLDER/<side>x<side>/apps/NAME.png for every picture ICON_FILE holds. The icon file
// is drawn by tools/make-pictures, which stores each picture PNG-compressed, so the PNGs are copied
// out byte for byte and the desktop shows exactly what Windows shows.
#include <QByteArray>
#include <QDir>
#include <QFile>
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

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fputs("usage: zarn-icon-pngs ICON_FILE THEME_FOLDER NAME\n", stderr);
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
        const QString folder = QStringLiteral("%1x%1/apps").arg(width);
        if (!theme.mkpath(folder))
            return fail(QStringLiteral("cannot make %1").arg(theme.filePath(folder)));
        QSaveFile out(theme.filePath(QStringLiteral("%1/%2.png").arg(folder, name)));
        if (!out.open(QIODevice::WriteOnly) || out.write(png) != png.size() || !out.commit())
            return fail(QStringLiteral("cannot write %1").arg(out.fileName()));
    }
    return 0;
}
