#include "ui/WindowIdentity.h"

#include "ui/Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>

namespace zarn {

void setProgramIdentity(QGuiApplication &app)
{
    app.setDesktopFileName(QStringLiteral(ZARN_APP_ID));
#ifndef _WIN32
    // The icon follows once the event loop runs, when the window is up: a desktop needs it only to
    // draw its task list, and reading its pictures would hold up the window's first showing.
    QTimer::singleShot(0, &app, [&app] {
        // Each picture of the program's icon, as the build copied them out.
        QIcon icon;
        const QDir sizes(QStringLiteral(":/icons"));
        for (const QString &side : sizes.entryList(QDir::Dirs)) {
            const QPixmap picture = loadPicture(sizes.filePath(side + QStringLiteral("/apps/" ZARN_APP_ID ".png")));
            if (!picture.isNull())
                icon.addPixmap(picture);
        }
        app.setWindowIcon(icon);
    });
#endif
}

} // namespace zarn
