/*
 * Answers the window logic's requests with Qt dialogs, message boxes and a worker thread. The
 * dialogs live on the stack of the call that shows them, and an empty string or -1 tells the
 * caller that nothing was chosen. The two profile file dialogs share one remembered folder: each
 * starts there and hands the chosen path back to be kept. Both ways of running long work end in
 * one function, which differs for them only in whether it gets a cancel flag.
 */
#include "ui/QtServices.h"

#include "ui/FolderChoiceDialog.h"

#include "settings/ControlTable.h"
#include "skins/SkinResources.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <exception>
#include <memory>

namespace zarn {

namespace {

void showBox(QWidget *window, QMessageBox::Icon icon, const QString &role, const QString &text)
{
    QMessageBox box(icon, texts::windowCaption, text, QMessageBox::Ok, window);
    box.setWindowRole(role);
    box.exec();
}

} // namespace

void QtServices::showMessage(const QString &text, MessageKind)
{
    showBox(window_, QMessageBox::NoIcon, QStringLiteral("message"), text);
}

void QtServices::showError(const QString &text)
{
    showBox(window_, QMessageBox::Critical, QStringLiteral("error"), text);
}

QString QtServices::browseForFolder(const QString &title, const QString &startFolder)
{
    // Without a start folder the dialog opens on the desktop.
    const QString start
        = startFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : startFolder;
    QFileDialog dialog(window_, title, start);
    // The folders are asked for at each opening, so the side bar has those known by now. Calling
    // an empty std::function would throw, hence the test.
    prepareFolderDialog(dialog, sideBarFolders_ ? sideBarFolders_() : QStringList());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString folder = dialog.selectedFiles().constFirst();
    return folder.isEmpty() ? QString() : QDir::toNativeSeparators(folder);
}

void prepareFolderDialog(QFileDialog &dialog, [[maybe_unused]] const QStringList &sideBarFolders)
{
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
#ifndef _WIN32
    // The platform's dialogs may hide dot folders and have no side bar of ours.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Added to the filter already set, since setFilter replaces it and ordinary folders must stay
    // listed.
    dialog.setFilter(dialog.filter() | QDir::Hidden);
    // setSidebarUrls replaces the whole list, so it starts from the present places; a folder
    // already among them is not added twice.
    QList<QUrl> places = dialog.sidebarUrls();
    for (const QString &folder : sideBarFolders)
        if (const QUrl place = QUrl::fromLocalFile(folder); !places.contains(place))
            places << place;
    dialog.setSidebarUrls(places);
#endif
}

Answer QtServices::ask(const QString &question, Choices choices, QuestionKind)
{
    // The buttons carry their own texts, so that they read "Да", "Нет" and "Отмена" whatever
    // translation Qt has.
    QMessageBox box(QMessageBox::Question, texts::windowCaption, question, QMessageBox::NoButton, window_);
    box.setWindowRole(QStringLiteral("question"));
    QPushButton *yes = box.addButton(texts::yes, QMessageBox::YesRole);
    QPushButton *no = box.addButton(texts::no, QMessageBox::NoRole);
    QPushButton *cancel
        = choices == Choices::yesNoCancel ? box.addButton(texts::cancel, QMessageBox::RejectRole) : nullptr;
    // Enter answers no only for yesNoDefaultNo; for the other choices it answers yes.
    box.setDefaultButton(choices == Choices::yesNoDefaultNo ? no : yes);
    // Escape and the title bar's close button press this button, so a question without a cancel
    // button counts as answered no when it is dismissed.
    box.setEscapeButton(cancel ? cancel : no);
    box.exec();
    if (box.clickedButton() == yes)
        return Answer::yes;
    if (cancel && box.clickedButton() != no)
        return Answer::cancel; // also when the box was closed by its title bar
    return Answer::no;
}

namespace {

const QString kProfileFilter = QStringLiteral("JSON (*.json);;* (*)");

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

// Falls back to the documents folder both when no store of places was set and when it holds no
// profile folder yet.
QString QtServices::profileDialogFolder() const
{
    const QString remembered = places_ ? places_->profileFolder() : QString();
    return remembered.isEmpty() ? documentsFolder() : remembered;
}

QString QtServices::chooseFileToSave(const QString &title, const QString &suggestedName)
{
    QFileDialog dialog(window_, title, profileDialogFolder(), kProfileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets this one: "mine" is returned as "mine.json".
    dialog.setDefaultSuffix(QStringLiteral("json"));
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    // Reached only after a file was accepted, so a cancelled save leaves the remembered folder as
    // it was.
    if (places_)
        places_->keepProfileFolderOf(chosen);
    return chosen;
}

QString QtServices::chooseFileToOpen(const QString &title)
{
    const QString chosen = QFileDialog::getOpenFileName(window_, title, profileDialogFolder(), kProfileFilter);
    if (places_)
        places_->keepProfileFolderOf(chosen);
    return chosen;
}

void QtServices::registerFont(const QString &fontPath)
{
    installUserFont(fontPath);
}

QString QtServices::findPreview(const QString &name)
{
    return previewResourcePath(name);
}

void QtServices::runWithProgress(const QString &label, const std::function<void()> &work)
{
    runBehindBusyDialog(label, work, nullptr);
}

void QtServices::runCancellable(const QString &label, const std::function<void(const std::atomic<bool> &)> &work)
{
    // The work and the dialog both refer to this local flag. That holds because the call below
    // returns only once the worker has ended.
    std::atomic<bool> cancel {false};
    runBehindBusyDialog(
        label, [&work, &cancel] { work(cancel); }, &cancel);
}

void QtServices::runBehindBusyDialog(const QString &label, const std::function<void()> &work, std::atomic<bool> *cancel)
{
    // The work runs on a worker thread; a local event loop keeps the window drawn meanwhile, and the
    // modal busy dialog keeps the user from starting anything else.
    std::exception_ptr failure;
    // An exception must not leave the thread's function, as that would end the program. It is kept
    // here and thrown again on the calling thread, so callers see it as if they had run the work
    // themselves.
    std::unique_ptr<QThread> worker(QThread::create([&work, &failure] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));

    // A range from 0 to 0 makes the bar show activity without a percentage.
    QProgressDialog progress(label, QString(), 0, 0, window_);
    progress.setWindowTitle(texts::windowCaption);
    progress.setWindowRole(QStringLiteral("busy"));
    if (cancel) {
        // Cancelling only asks the work to stop; the dialog waits for it like any other end.
        progress.setCancelButtonText(texts::cancel);
        QObject::connect(&progress, &QProgressDialog::canceled, &progress, [cancel] { *cancel = true; });
    } else {
        progress.setCancelButton(nullptr);
    }
    // Set before the dialog is shown, because changing the modality of a visible window has no
    // effect.
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);

    QEventLoop loop;
    // Connected before the start, so that a very short piece of work cannot finish unnoticed. The
    // loop belongs to the calling thread, so the quit is queued and takes effect even if it is
    // sent just before exec begins. Work already finished at the test below skips the loop, which
    // nothing might end otherwise.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    progress.show();
    if (!worker->isFinished())
        loop.exec();
    // The finished signal comes slightly before the thread has really ended. Waiting makes it
    // valid to destroy the QThread and to read the failure without a lock.
    worker->wait();
    progress.hide();

    if (failure)
        std::rethrow_exception(failure);
}

int QtServices::chooseBackup(const QString &title, const QList<FolderChoice> &choices)
{
    // The three texts of a FolderChoice are shown here as a backup's date, kind and files, in that
    // order. The empty note leaves out the label above the list.
    return chooseRowInDialog(window_, title, QString(),
        {texts::backupDateColumn, texts::backupKindColumn, texts::backupFilesColumn}, choices);
}

int QtServices::chooseFolder(const QString &title, const QString &note, const QList<FolderChoice> &choices)
{
    return chooseFolderInDialog(window_, title, note, choices);
}

} // namespace zarn
