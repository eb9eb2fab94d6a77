// Draws the skin previews, the folder button's picture (a PNG and its bare pixels) and the program's icon
// into the resources folder:
//   zarn-make-pictures <resources folder>
// Run it with QT_QPA_PLATFORM=offscreen; it needs the DejaVu fonts (fonts-dejavu-core).
#include "Drawings.h"
#include "IconFile.h"
#include "IndexedBitmap.h"
#include "SkinThemes.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

namespace {

// QSaveFile writes to a temporary file and puts it in place of the target only on commit. When
// opening or writing fails, or fewer bytes are taken than given, commit is not reached and a file
// already at the path stays as it was.
bool writeFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: zarn-make-pictures <resources folder>\n";
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    if (!resources.mkpath(QStringLiteral("previews")) || !resources.mkpath(QStringLiteral("icons"))) {
        err << "cannot make the picture folders below " << resources.path() << '\n';
        return 1;
    }
    for (const zarn::pictures::SkinTheme &theme : zarn::pictures::skinThemes()) {
        const QImage indexed = zarn::pictures::toIndexed256(zarn::pictures::statisticsPanel(theme));
        const QString path = resources.filePath(QStringLiteral("previews/%1.bmp").arg(theme.resourceName));
        if (!writeFile(path, zarn::pictures::bitmapFile(indexed))) {
            err << "cannot write " << path << '\n';
            return 1;
        }
    }
    const QImage folder = zarn::pictures::folderIcon();
    const QString iconPath = resources.filePath(QStringLiteral("icons/folder.png"));
    if (!folder.save(iconPath, "PNG")) {
        err << "cannot write " << iconPath << '\n';
        return 1;
    }
    // The same picture as its bare pixels, which the window shows at start without an image reader.
    const QImage pixels = folder.convertToFormat(QImage::Format_RGBA8888);
    QByteArray rows;
    for (int y = 0; y < pixels.height(); ++y)
        rows.append(reinterpret_cast<const char *>(pixels.constScanLine(y)), pixels.width() * 4);
    const QString pixelsPath = resources.filePath(QStringLiteral("icons/folder.rgba"));
    if (!writeFile(pixelsPath, rows)) {
        err << "cannot write " << pixelsPath << '\n';
        return 1;
    }
    QList<QImage> iconSizes;
    for (const int side : {16, 24, 32, 48, 64, 256})
        iconSizes << zarn::pictures::programIcon(side);
    const QString programIconPath = resources.filePath(QStringLiteral("icons/zarn.ico"));
    if (!writeFile(programIconPath, zarn::pictures::iconFile(iconSizes))) {
        err << "cannot write " << programIconPath << '\n';
        return 1;
    }
    return 0;
}
