#pragma once

#include "assembly/RememberedPlaces.h"

#include "settings/PlatformServices.h"
#include <QStringList>
#include <functional>

class QFileDialog;
class QWidget;

namespace zarn {

// The platform services of the window, made with Qt: message boxes, the error box, the folder dialog,
// the font step, the preview lookup and the progress dialog of long work. As all of them share the
// window's caption, each carries a window role of its own ("message", "error", "busy", "question") by which
// window managers and scripted checks tell them apart.
class QtServices final : public PlatformServices {
public:
    explicit QtServices(QWidget *window)
        : window_(window)
    {
    }

    void showMessage(const QString &text, MessageKind kind) override;
    void showError(const QString &text) override;
    QString browseForFolder(const QString &title, const QString &startFolder) override;
    void registerFont(const QString &fontPath) override;
    QString findPreview(const QString &name) override;
    void runWithProgress(const QString &label, const std::function<void()> &work) override;
    void runCancellable(const QString &label, const std::function<void(const std::atomic<bool> &)> &work) override;
    int chooseFolder(const QString &title, const QString &note, const QList<FolderChoice> &choices) override;
    int chooseBackup(const QString &title, const QList<FolderChoice> &choices) override;
    Answer ask(const QString &question, Choices choices, QuestionKind kind) override;
    QString chooseFileToSave(const QString &title, const QString &suggestedName) override;
    QString chooseFileToOpen(const QString &title) override;

    // The folders the folder dialog offers in its side bar besides the usual places: the game
    // folders a search found.
    void setSideBarFolders(std::function<QStringList()> folders) { sideBarFolders_ = std::move(folders); }
    // Where the profile dialogs open, and keep the folder last used.
    void setRememberedPlaces(RememberedPlaces *places) { places_ = places; }

private:
    QString profileDialogFolder() const;
    // A modal busy dialog over the window while the work runs on a worker thread; with a flag, a
    // cancel button sets it.
    void runBehindBusyDialog(const QString &label, const std::function<void()> &work, std::atomic<bool> *cancel);

    QWidget *window_;
    RememberedPlaces *places_ = nullptr;
    std::function<QStringList()> sideBarFolders_;
};

// Sets up a dialog to choose a folder: folders only; elsewhere than on Windows Qt's own dialog, which
// shows hidden folders (a Wine prefix is one, ~/.wine) and offers these folders in its side bar.
void prepareFolderDialog(QFileDialog &dialog, const QStringList &sideBarFolders);

} // namespace zarn
