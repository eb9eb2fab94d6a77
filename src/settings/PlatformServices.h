#pragma once

#include <QString>
#include <functional>

namespace zarn {

// The answer to a question, and the buttons it offers ("Да", "Нет", "Отмена").
enum class Answer { yes, no, cancel };
enum class Choices {
    yesNo, // Enter answers yes, Escape no
    yesNoDefaultNo, // Enter and Escape answer no: for a yes that throws something away
    yesNoCancel, // Enter answers yes, Escape cancel
};

// What the window logic needs from the platform. The Qt window, the headless companion and the
// tests each provide their own.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // A modal message box with one text and an OK button; returns when it is closed.
    virtual void showMessage(const QString &text) = 0;
    // The application's default error box for an error raised inside a handler.
    virtual void showError(const QString &text) = 0;
    // The folder dialog: the chosen folder's full path, or an empty text when none was chosen.
    virtual QString browseForFolder(const QString &title) = 0;
    // Makes the font file usable by other programs; failures are silent.
    virtual void registerFont(const QString &fontPath) = 0;
    // The resource path of the preview picture named (letter case ignored), or empty for none.
    virtual QString findPreview(const QString &name) = 0;
    // Runs long work (the installer) so that the window stays drawn; returns when it is done.
    // Exceptions thrown by the work reach the caller.
    virtual void runWithProgress(const QString &label, const std::function<void()> &work) = 0;
    // A modal question with the buttons the choices name. Where nobody can be asked, the answer is
    // no, or cancel where cancel is offered.
    virtual Answer ask(const QString &question, Choices choices)
    {
        (void)question;
        return choices == Choices::yesNoCancel ? Answer::cancel : Answer::no;
    }
    bool askYesNo(const QString &question) { return ask(question, Choices::yesNo) == Answer::yes; }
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
