#pragma once

#include <QByteArray>
#include <QString>

namespace zarn {

// What a menu or desktop entry that Wine made for a Windows program says about where it is.
struct WineDesktopEntry {
    // The prefix: WINEPREFIX of `Exec=env WINEPREFIX="…" wine …`, else the folder above dosdevices
    // (or drive_c) in `Path=` or in the shortcut the command starts. Empty when none is named.
    QString prefix;
    // The working folder, `Path=`: the program's folder, in the prefix or not.
    QString workingFolder;
};

// The [Desktop Entry] group of a .desktop file, its escapes (\s, \\ …) and the command's quoting
// undone. An entry that runs no Windows program through Wine gives nothing.
WineDesktopEntry wineDesktopEntry(const QByteArray &desktopFile);

// XDG_DESKTOP_DIR of a user-dirs.dirs file ("$HOME/Рабочий стол"), $HOME read as the home folder;
// empty when the file names none.
QString desktopFolderFromUserDirs(const QByteArray &userDirs, const QString &homeFolder);

} // namespace zarn
