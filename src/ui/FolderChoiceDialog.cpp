/*
 * Builds a modal table on the stack, runs it and turns the player's pick into a row number. The
 * folder variant only supplies three fixed headings and hands the rest to the general one. Rows
 * are appended in the order of the choices and nothing sorts them, so a row of the view is also an
 * index into the caller's list.
 */
#include "ui/FolderChoiceDialog.h"

#include "settings/ControlTable.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace zarn {

int chooseFolderInDialog(QWidget *parent, const QString &title, const QString &note, const QList<FolderChoice> &choices)
{
    return chooseRowInDialog(
        parent, title, note, {texts::gameFolderColumn, texts::gameFoundInColumn, texts::gameModColumn}, choices);
}

int chooseRowInDialog(QWidget *parent, const QString &title, const QString &note, const QStringList &headings,
    const QList<FolderChoice> &choices)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setWindowRole(QStringLiteral("choice"));

    QStandardItemModel model(0, 3);
    model.setHorizontalHeaderLabels(headings);
    for (const FolderChoice &choice : choices) {
        // The items belong to the model from appendRow on and are deleted with it when the
        // function returns.
        QList<QStandardItem *> row {
            new QStandardItem(choice.folder), new QStandardItem(choice.foundIn), new QStandardItem(choice.state)};
        for (QStandardItem *item : row)
            item->setEditable(false);
        // The view cuts long texts in the middle, so the tooltip gives the whole one.
        row.first()->setToolTip(choice.folder);
        model.appendRow(row);
    }

    auto *view = new QTreeView(&dialog);
    view->setModel(&model);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setAllColumnsShowFocus(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setTextElideMode(Qt::ElideMiddle);
    // Off, so that the spare width goes to the first column instead of the last.
    view->header()->setStretchLastSection(false);
    view->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    view->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    view->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // With a row current from the start, Enter picks it at once. An empty list gives an invalid
    // index here, which ends as -1 below even when the dialog is accepted.
    view->setCurrentIndex(model.index(0, 0));

    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *choose = buttons->addButton(texts::gameChooseButton, QDialogButtonBox::AcceptRole);
    buttons->addButton(texts::cancel, QDialogButtonBox::RejectRole);
    choose->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(view, &QTreeView::doubleClicked, &dialog, &QDialog::accept);

    auto *layout = new QVBoxLayout(&dialog);
    if (!note.isEmpty()) {
        auto *noteLabel = new QLabel(note, &dialog);
        noteLabel->setWordWrap(true);
        noteLabel->setObjectName(QStringLiteral("note"));
        layout->addWidget(noteLabel);
    }
    layout->addWidget(view);
    layout->addWidget(buttons);
    // Height grows by 22 a row up to eight rows: 3 choices without a note give 90 + 66 = 156, 20
    // choices with one give 130 + 176 = 306, and the view scrolls.
    dialog.resize(640, (note.isEmpty() ? 90 : 130) + 22 * static_cast<int>(std::min<qsizetype>(choices.size(), 8)));
    view->setFocus();

    if (dialog.exec() != QDialog::Accepted || !view->currentIndex().isValid())
        return -1;
    return view->currentIndex().row();
}

} // namespace zarn
