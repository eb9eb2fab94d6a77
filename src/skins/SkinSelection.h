#pragma once

#include "settings/SkinFeature.h"
#include "settings/SettingsForm.h"

#include <QString>
#include <QStringList>

namespace zarn {

// The statistics skins: the list of skin folders, the selected skin and its preview, the three
// include lines of skinLoader.json, and the font that the skin "7haze" needs.
class SkinSelection final : public SkinFeature {
public:
    explicit SkinSelection(SettingsForm &form);
    bool loadSkins() override;
    void skinPicked() override;
    void stepSkinFont() override;
    void showSkinPreview();

    // The line indexes of the three include lines, set by loadSkins.
    int lnSkinBattleChat = 0;
    int lnSkinSessionStatistic = 0;
    int lnSkinSystemMessages = 0;
    // Whether the last loadSkins found the battle-chat include line. Without it a pick rewrites
    // no line: the indexes would point at lines that include nothing.
    bool includeLinesFound = false;

private:
    SettingsForm &form_;
};

// The index of the battle-chat include line of a skin loader file (the last one), or -1 for none.
int battleChatIncludeLine(const LineDocument &skinLoader);
// The skin a skin loader file names in that line, or an empty text when it has none.
QString skinNamedBy(const LineDocument &skinLoader);

// The names of the sub-folders of a folder, sorted as Windows lists them (letter case aside),
// leaving out hidden and system folders, folders whose names cannot stand in an include line
// (skinNameFault) and everything that is not a folder. Empty when the folder cannot be opened or
// the path is empty.
QStringList skinFolders(const QString &skinsFolder);

} // namespace zarn
