#include "skins/SkinSelection.h"

#include "document/GamePaths.h"
#include "skins/IncludeLines.h"

namespace zarn {

namespace {

const QString kFontSkin = QStringLiteral("7haze");
const QString kFontFileTail = QStringLiteral("7haze\\ENIGMAU.TTF");

} // namespace

SkinSelection::SkinSelection(SettingsForm &form)
    : form_(form)
{
    form_.setSkinFeature(this);
}

bool SkinSelection::loadSkins()
{
    form_.loadSkinLoaderDocument(form_.documentFile(modfiles::kSkinLoaderTail));

    const LineDocument &document = form_.skinLoaderDocument();
    const int battleChatLine = battleChatIncludeLine(document);
    includeLinesFound = battleChatLine >= 0;
    if (includeLinesFound) {
        lnSkinBattleChat = battleChatLine;
        lnSkinSessionStatistic = lnSkinBattleChat + 1;
        lnSkinSystemMessages = lnSkinBattleChat + 2;
    }
    const QString skinName = skinNamedBy(document);

    Control &list = form_.control(ControlId::skinLoader);
    list.clearItems();
    list.setItems(skinFolders(form_.documentFile(modfiles::kSkinsFolderTail)));
    int selected = -1;
    for (int i = 0; i < list.items().size(); ++i) {
        if (list.items().at(i) == skinName)
            selected = i; // letter case counts; the last equal item wins
    }
    list.setItemIndex(selected); // a selection by the program runs no handler
    showSkinPreview();
    // A read without settings has nothing to miss the skin loader file for.
    return form_.hasSkinLoaderDocument() || !form_.hasReadDocument();
}

int battleChatIncludeLine(const LineDocument &skinLoader)
{
    int found = -1;
    for (int i = 0; i < skinLoader.lineCount(); ++i)
        if (includes::isBattleChatLine(skinLoader.line(i)))
            found = i; // the last one wins
    return found;
}

QString skinNamedBy(const LineDocument &skinLoader)
{
    // The bytes are read as UTF-8, matching the toUtf8 in skinPicked, so a name with accented
    // letters still equals its folder's name.
    const int line = battleChatIncludeLine(skinLoader);
    return line < 0 ? QString() : QString::fromUtf8(includes::skinNameOf(skinLoader.line(line)));
}

void SkinSelection::showSkinPreview()
{
    const QString skinName = form_.control(ControlId::skinLoader).selectedText();
    form_.control(ControlId::skinPreview).setPicture(form_.services().findPreview(skinName));
}

void SkinSelection::skinPicked()
{
    if (includeLinesFound) {
        const QByteArray skinName = form_.control(ControlId::skinLoader).selectedText().toUtf8();
        const LineDocument &document = form_.skinLoaderDocument();
        form_.replaceSkinLoaderLine(lnSkinBattleChat, includes::includeLine(skinName, includes::SkinFile::BattleChat));
        // The two lines after it are rewritten only while they are include lines: a file whose
        // battle-chat line is not followed by the other two keeps whatever stands there.
        if (includes::isIncludeLine(document.line(lnSkinSessionStatistic)))
            form_.replaceSkinLoaderLine(
                lnSkinSessionStatistic, includes::includeLine(skinName, includes::SkinFile::SessionStatistic));
        if (includes::isIncludeLine(document.line(lnSkinSystemMessages)))
            form_.replaceSkinLoaderLine(
                lnSkinSystemMessages, includes::includeLine(skinName, includes::SkinFile::SystemMessages));
    }
    showSkinPreview();
}

void SkinSelection::stepSkinFont()
{
    // The comparison heeds letter case: a folder named "7Haze" registers no font.
    if (form_.control(ControlId::skinLoader).selectedText() != kFontSkin)
        return;
    form_.services().registerFont(form_.documentFile(modfiles::kSkinsFolderTail + kFontFileTail));
}

} // namespace zarn
