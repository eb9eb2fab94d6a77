#pragma once

#include "settings/PlatformServices.h"

class QWidget;

namespace zarn {

// A small modal list of folders, one row each with where it was found and its state, below the
// note when there is one; the player picks one with "Выбрать" or a double click. Returns its
// index, or -1 when the dialog was cancelled. Its window role is "choice".
int chooseFolderInDialog(
    QWidget *parent, const QString &title, const QString &note, const QList<FolderChoice> &choices);
// The same list under other column headings (three), for other things to choose from.
int chooseRowInDialog(QWidget *parent, const QString &title, const QString &note, const QStringList &headings,
    const QList<FolderChoice> &choices);

} // namespace zarn
