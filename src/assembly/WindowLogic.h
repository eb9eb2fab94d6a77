#pragma once

#include "assembly/GameFolderSearch.h"
#include "assembly/ModPackInstaller.h"
#include "assembly/UnsavedEdits.h"
#include "settings/SettingsForm.h"
#include "skins/SkinSelection.h"

namespace zarn {

// The complete window logic: the form with its skin and installer parts attached.
class WindowLogic final : private UnsavedEditsGuard {
public:
    explicit WindowLogic(PlatformServices &services)
        : form_(services)
        , skins_(form_)
        , installer_(form_)
        , gameSearch_(form_)
    {
        form_.setUnsavedEditsGuard(this);
        form_.defaultValues = [this] { return packDefaultValues(); };
    }
    WindowLogic(const WindowLogic &) = delete;
    WindowLogic &operator=(const WindowLogic &) = delete;
    SettingsForm &form() { return form_; }
    ModPackInstaller &installer() { return installer_; }
    GameFolderSearch &gameSearch() { return gameSearch_; }

    // Whether the window may close: nothing unsaved, or the player saved or dropped it.
    bool mayClose() { return settleUnsavedEdits(form_); }

    // The ways back, once a document is read: the values of the mod pack the program carries
    // (its default skin included), and those of the backups an install left beside the files.
    // Each shows the changes and asks; yes fills the controls and leaves the save to the player.
    bool canRestorePackDefaults() { return form_.hasReadDocument(); }
    bool canRestoreBackup();
    void restorePackDefaults();
    void restoreBackup();

private:
    // The pack's values, taken from the carried archive once, when a setting's way back first asks.
    const profile::Profile *packDefaultValues();

    // A read of another folder asks about the edits of the document it replaces, as closing does.
    bool mayReplaceDocument() override { return settleUnsavedEdits(form_); }

    SettingsForm form_;
    SkinSelection skins_;
    ModPackInstaller installer_;
    GameFolderSearch gameSearch_;
    std::optional<std::optional<profile::Profile>> packDefaults_;
};

} // namespace zarn
