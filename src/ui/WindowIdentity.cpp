#include "ui/WindowIdentity.h"

#include "ui/AfterFirstDrawing.h"
#include "ui/Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>

namespace zarn {

#ifndef _WIN32
namespace {

// Each picture of the program's icon, as the build copied them out.
QIcon programIcon()
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icons"));
    for (const QString &side : sizes.entryList(QDir::Dirs)) {
        const QPixmap picture = loadPicture(sizes.filePath(side + QStringLiteral("/apps/" ZARN_APP_ID ".png")));
        if (!picture.isNull())
            icon.addPixmap(picture);
    }
    return icon;
}

} // namespace
#endif

void setProgramIdentity(QGuiApplication &app)
{
    app.setDesktopFileName(QStringLiteral(ZARN_APP_ID));
#ifndef _WIN32
    // A desktop needs the icon only to draw its task list; reading its pictures first would hold
    // back the window's contents.
    new AfterFirstDrawing(app, [] { QGuiApplication::setWindowIcon(programIcon()); });
#endif
}

} // namespace zarn
