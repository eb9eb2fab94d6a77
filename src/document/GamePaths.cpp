/*
 * Brings typed or pasted folder texts into one normal form and translates them into paths of this
 * system. localFolder runs the whole chain: normalFolderText cleans the text, localPath translates
 * it, and a relative result is dropped. Outside Windows, localPath turns backslashes into slashes
 * and resolves drive letters inside the Wine prefix. Paths from outside pass through
 * fileSystemPath before Qt's file classes see them.
 */
#include "document/GamePaths.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

namespace zarn {

namespace {

[[maybe_unused]] bool hasDriveLetter(const QString &path)
{
    // isLetter also accepts letters of other alphabets, such as a Cyrillic "С", so the limit of
    // 128 leaves only Latin ones.
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter() && path.at(0).unicode() < 128;
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

// Drops what surrounds a pasted path: blanks, line breaks and the double quotes that Explorer's
// "Copy as path" puts around it, in any nesting.
QString unwrapped(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    auto wrapper = [](QChar c) { return c.isSpace() || c == QLatin1Char('"'); };
    while (first < last && wrapper(text.at(first)))
        ++first;
    while (last > first && wrapper(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

} // namespace

QString normalFolderText(const QString &folderText)
{
    const QString text = unwrapped(folderText);
    if (text.isEmpty())
        return {};
#ifdef Q_OS_WIN
    const QChar separator = QLatin1Char('\\');
#else
    // The drive letter decides the separator: "C:/Games//Tanks" becomes "C:\Games\Tanks\", while
    // "/home/u" becomes "/home/u/".
    const QChar separator = hasDriveLetter(text) ? QLatin1Char('\\') : QLatin1Char('/');
#endif
    QString normal;
    normal.reserve(text.size() + 1);
    // A network path's two leading backslashes are kept; any other run of separators is one.
    qsizetype from = 0;
#ifdef Q_OS_WIN
    // Exactly two separators must lead; three or more are reduced to one by the loop.
    if (text.size() > 2 && isSeparator(text.at(0)) && isSeparator(text.at(1)) && !isSeparator(text.at(2))) {
        normal += QStringLiteral("\\\\");
        from = 2;
    }
#endif
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!isSeparator(c))
            normal += c;
        else if (normal.isEmpty() || normal.back() != separator)
            normal += separator;
    }
    // The text is not empty here, so normal has at least one character and back() is valid.
    if (normal.back() != separator)
        normal += separator;
    return normal;
}

QString localFolder(const QString &folderText)
{
    const QString folder = localPath(normalFolderText(folderText));
    return QDir::isRelativePath(folder) ? QString() : folder;
}

QString nearestExistingFolder(const QString &localFolder)
{
    if (localFolder.isEmpty() || QDir::isRelativePath(localFolder))
        return {};
    QString path = QDir::cleanPath(localFolder);
    for (;;) {
        if (QFileInfo(path).isDir())
            return QDir::toNativeSeparators(path);
        // path() works on the text alone, so the climb passes through folders that do not exist.
        // At the root the parent equals the path, which ends the loop.
        const QString parent = QFileInfo(path).path();
        if (parent == path || parent.isEmpty())
            return {};
        path = parent;
    }
}

#ifndef Q_OS_WIN
namespace {

// The Wine prefix whose drives the drive letters name: $WINEPREFIX, else ~/.wine.
QString winePrefix()
{
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty())
        prefix = QDir::homePath() + QStringLiteral("/.wine");
    // The callers append "/drive_c" or "/dosdevices/", so a trailing slash would double. A lone
    // "/" is kept.
    while (prefix.endsWith(QLatin1Char('/')) && prefix.size() > 1)
        prefix.chop(1);
    return fileSystemPath(prefix);
}

} // namespace
#endif

bool namesSameFile(const QString &first, const QString &second)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity kLetterCase = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity kLetterCase = Qt::CaseSensitive;
#endif
    // Comparing the texts first lets two equal paths match even when no such file exists.
    if (first.compare(second, kLetterCase) == 0)
        return true;
    // The canonical path resolves links and dots; it is empty for a file that does not exist.
    const QString firstCanonical = QFileInfo(first).canonicalFilePath();
    // Without the test for empty, any two missing files would count as the same one.
    return !firstCanonical.isEmpty() && firstCanonical.compare(QFileInfo(second).canonicalFilePath(), kLetterCase) == 0;
}

QString fileSystemPath(const QString &outsidePath)
{
    // System calls end a path at a NUL, so such a text would name a different file; it names none
    // instead.
    if (outsidePath.contains(QChar(0)))
        return {};
    // Qt takes a path with a leading colon for one of its built-in resources. The prefix makes it
    // a plain file in the working folder.
    if (!outsidePath.startsWith(QLatin1Char(':')))
        return outsidePath;
#ifdef Q_OS_WIN
    return QStringLiteral(".\\") + outsidePath;
#else
    return QStringLiteral("./") + outsidePath;
#endif
}

QString localPath(const QString &windowsPath)
{
#ifdef Q_OS_WIN
    return fileSystemPath(windowsPath);
#else
    QString path = fileSystemPath(windowsPath);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The shell's home folder, as players type it on Linux: "~" and "~/…" (not "~name").
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    if (!hasDriveLetter(path))
        return path;
    const QString prefix = winePrefix();
    const QChar drive = path.at(0).toLower();
    const QString rest = path.mid(2);
    // Drive C goes straight to drive_c, the others through the links in dosdevices: "D:\x" becomes
    // "<prefix>/dosdevices/d:/x". The letter is lower-cased above because Wine names those links
    // that way.
    const QString driveRoot = drive == QLatin1Char('c')
        ? prefix + QStringLiteral("/drive_c")
        : prefix + QStringLiteral("/dosdevices/") + drive + QLatin1Char(':');
    if (rest.isEmpty())
        return driveRoot + QLatin1Char('/');
    // "C:Games", without a separator, is taken from the root of the drive, like "C:\Games".
    return rest.startsWith(QLatin1Char('/')) ? driveRoot + rest : driveRoot + QLatin1Char('/') + rest;
#endif
}

} // namespace zarn
