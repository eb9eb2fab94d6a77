#pragma once

#include <QString>
#include <functional>

namespace zarn {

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
    // A modal question answered with yes or no; true for yes. Where nobody can be asked, the
    // answer is no.
    virtual bool askYesNo(const QString &question)
    {
        (void)question;
        return false;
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
