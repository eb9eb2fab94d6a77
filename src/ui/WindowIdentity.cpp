#include "ui/WindowIdentity.h"

#include "ui/Pictures.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>
#include <QWindow>

namespace zarn {

namespace {

#ifndef _WIN32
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

// Gives the program its icon once a window has been drawn for the first time: a desktop needs it
// only for its task list, and reading its pictures first would hold back the window's contents.
class IconAfterFirstDrawing final : public QObject {
public:
    explicit IconAfterFirstDrawing(QGuiApplication &app)
        : QObject(&app)
    {
        app.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window is drawn as it is exposed; the icon follows once that event is handled.
        if (event->type() == QEvent::Expose && !pending_) {
            if (const auto *window = qobject_cast<QWindow *>(watched); window && window->isExposed()) {
                pending_ = true;
                QTimer::singleShot(0, this, [this] {
                    QGuiApplication::setWindowIcon(programIcon());
                    deleteLater();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool pending_ = false;
};
#endif

} // namespace

void setProgramIdentity(QGuiApplication &app)
{
    app.setDesktopFileName(QStringLiteral(ZARN_APP_ID));
#ifndef _WIN32
    new IconAfterFirstDrawing(app);
#endif
}

} // namespace zarn
