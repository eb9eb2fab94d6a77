#include "ui/WindowIdentity.h"

#include "ui/Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>

namespace zarn {

void setProgramIdentity(QGuiApplication &app)
{
    app.setDesktopFileName(QStringLiteral(ZARN_APP_ID));
#ifndef _WIN32
    // Each picture of the program's icon, as the build copied them out: ":/icons/<side>x<side>/apps/".
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icons"));
    for (const QString &side : sizes.entryList(QDir::Dirs)) {
        const QPixmap picture = loadPicture(sizes.filePath(side + QStringLiteral("/apps/" ZARN_APP_ID ".png")));
        if (!picture.isNull())
            icon.addPixmap(picture);
    }
    app.setWindowIcon(icon);
#endif
}

} // namespace zarn
