#include "document/GamePaths.h"

#include <QDir>
#include <QtGlobal>

namespace zarn {

QString modPath(const QString &gameFolder, const QString &clientVersion, const QString &tail)
{
    return gameFolder + modfiles::kResMods + clientVersion + tail;
}

QString localPath(const QString &windowsPath)
{
#ifdef Q_OS_WIN
    return windowsPath;
#else
    QString path = windowsPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool hasDrive
        = path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter() && path.at(0).unicode() < 128;
    if (!hasDrive)
        return path;
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty())
        prefix = QDir::homePath() + QStringLiteral("/.wine");
    while (prefix.endsWith(QLatin1Char('/')) && prefix.size() > 1)
        prefix.chop(1);
    const QChar drive = path.at(0).toLower();
    const QString rest = path.mid(2);
    const QString driveRoot = drive == QLatin1Char('c')
        ? prefix + QStringLiteral("/drive_c")
        : prefix + QStringLiteral("/dosdevices/") + drive + QLatin1Char(':');
    if (rest.isEmpty())
        return driveRoot + QLatin1Char('/');
    return rest.startsWith(QLatin1Char('/')) ? driveRoot + rest : driveRoot + QLatin1Char('/') + rest;
#endif
}

} // namespace zarn
