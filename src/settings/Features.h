#pragma once

#include <QString>

namespace zarn {

// The statistics-skin steps that the read, the skin list and the save call. Implemented above
// this layer, so that the form's own logic does not depend on how skins are found.
class SkinFeature {
public:
    virtual ~SkinFeature() = default;
    virtual void loadSkins() = 0;
    virtual void skinPicked() = 0;
    virtual void stepSkinFont() = 0;
};

// The install button's work.
class InstallFeature {
public:
    virtual ~InstallFeature() = default;
    virtual void installClicked() = 0;
    // What the folder the field names holds instead of the mod, and whether the install button
    // would help, in a player's words; empty when there is nothing more to say.
    virtual QString missingModAdvice(const QString &gameFolderText, const QString &clientVersion) const
    {
        (void)gameFolderText;
        (void)clientVersion;
        return {};
    }
};

// What must happen before a read replaces a document that may hold the player's edits: for the
// window, the question whether to save them. Returns whether the read may go on.
class UnsavedEditsGuard {
public:
    virtual ~UnsavedEditsGuard() = default;
    virtual bool mayReplaceDocument() = 0;
};

} // namespace zarn
