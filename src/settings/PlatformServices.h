#pragma once

#include <QList>
#include <QString>
#include <atomic>
#include <functional>

namespace zarn {

// The answer to a question, and the buttons it offers ("Да", "Нет", "Отмена").
enum class Answer { yes, no, cancel };
enum class Choices {
    yesNo, // Enter answers yes, Escape no
    yesNoDefaultNo, // Enter and Escape answer no: for a yes that throws something away
    yesNoCancel, // Enter answers yes, Escape cancel
};

// What a message box reports: something done, or something that failed or was refused. The
// window shows both alike; the headless companion prints the first on standard output and counts
// the second as a failure.
enum class MessageKind { success, failure };

// Which question is asked, for platforms that answer some without asking anybody.
enum class QuestionKind {
    confirm, // an ordinary question for the player
    carrySettings, // whether an install carries the player's previous settings into the new files
    installWithoutGame, // whether to install into a folder that shows no sign of the game
};

// One row of a list the player chooses from: the folder, where it was found, and its state.
struct FolderChoice {
    QString folder;
    QString foundIn;
    QString state;
};

// What the window logic needs from the platform. The Qt window, the headless companion and the
// tests each provide their own.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // A modal message box with one text and an OK button; returns when it is closed.
    virtual void showMessage(const QString &text, MessageKind kind) = 0;
    // The application's default error box for an error raised inside a handler.
    virtual void showError(const QString &text) = 0;
    // The folder dialog, opened at startFolder (a path on this system; empty: the platform's
    // choice): the chosen folder's full path, or an empty text when none was chosen.
    virtual QString browseForFolder(const QString &title, const QString &startFolder) = 0;
    // Makes the font file usable by other programs; failures are silent.
    virtual void registerFont(const QString &fontPath) = 0;
    // The resource path of the preview picture named (letter case ignored), or empty for none.
    virtual QString findPreview(const QString &name) = 0;
    // Runs long work (the installer) so that the window stays drawn; returns when it is done.
    // Exceptions thrown by the work reach the caller.
    virtual void runWithProgress(const QString &label, const std::function<void()> &work) = 0;
    // Runs work that the player may cancel (a search) behind a busy display with a cancel button;
    // cancelling sets the flag the work watches. Returns when the work is done.
    virtual void runCancellable(const QString &label, const std::function<void(const std::atomic<bool> &)> &work)
    {
        (void)label;
        const std::atomic<bool> never {false};
        work(never);
    }
    // A modal list of folders to choose one from, with a note above it (none when empty): its
    // index, or -1 when none was chosen.
    virtual int chooseFolder(const QString &title, const QString &note, const QList<FolderChoice> &choices)
    {
        (void)title;
        (void)note;
        (void)choices;
        return -1;
    }
    // A modal list of backups to choose one from, a row each with its date, what it keeps and its
    // files: its index, or -1 when none was chosen.
    virtual int chooseBackup(const QString &title, const QList<FolderChoice> &choices)
    {
        (void)title;
        (void)choices;
        return -1;
    }
    // A modal question with the buttons the choices name. Where nobody can be asked, the answer is
    // no, or cancel where cancel is offered.
    virtual Answer ask(const QString &question, Choices choices, QuestionKind kind = QuestionKind::confirm)
    {
        (void)question;
        (void)kind;
        return choices == Choices::yesNoCancel ? Answer::cancel : Answer::no;
    }
    bool askYesNo(const QString &question, QuestionKind kind = QuestionKind::confirm)
    {
        return ask(question, Choices::yesNo, kind) == Answer::yes;
    }
    // The file dialogs: the chosen file's full path, or an empty text when none was chosen.
    virtual QString chooseFileToSave(const QString &title, const QString &suggestedName)
    {
        (void)title;
        (void)suggestedName;
        return {};
    }
    virtual QString chooseFileToOpen(const QString &title)
    {
        (void)title;
        return {};
    }
};

} // namespace zarn
