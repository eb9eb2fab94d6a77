/*
 * Finds game folders and puts one into the form's field. The player's search runs from request to
 * choice inside searchChosen, while startupSearchFinished receives results already gathered. Both
 * record the folders through keepFound before deciding anything, and both end in takeFolder when
 * there is one to take. The search itself works from the request, not from the form.
 */
#include "assembly/GameFolderSearch.h"

#include "finder/FolderChecks.h"
#include "settings/ControlTable.h"

#include <algorithm>

namespace zarn {

GameFolderSearch::GameFolderSearch(SettingsForm &form)
    : form_(form)
{
}

FinderRequest GameFolderSearch::request() const
{
    FinderRequest request;
    request.rememberedFolder = remembered_;
    // The default comes from the control's table entry, not from what the field holds now.
    request.defaultFolder = GameFolder::fromFieldText(form_.control(ControlId::gameFolderEdit).entry().text);
    request.clientVersion = form_.clientVersion();
    return request;
}

std::shared_ptr<const FinderSystem> GameFolderSearch::system() const
{
    return system_ ? system_ : std::shared_ptr<const FinderSystem>(systemFinderSystem());
}

GameSearchResult GameFolderSearch::search(const FinderRequest &request, const std::atomic<bool> *cancel) const
{
    // The pointer system() returns lives until the end of this statement, which keeps the system
    // alive for the whole of findGames.
    return findGames(*system(), request, cancel);
}

QString GameFolderSearch::incompleteNote(const GameSearchResult &result)
{
    if (result.cutOffSources.isEmpty())
        return {};
    QStringList sources;
    for (const GameSource source : result.cutOffSources)
        sources.append(QString::fromUtf8("«%1»").arg(sourceCaption(source)));
    return texts::gameSearchIncomplete.arg(sources.join(QStringLiteral(", ")));
}

void GameFolderSearch::searchChosen()
{
    const FinderRequest request = this->request();
    GameSearchResult result;
    // The work writes result through a reference, so runCancellable must not return before the
    // work has ended.
    form_.services().runCancellable(
        texts::gameSearchBusy, [&](const std::atomic<bool> &cancel) { result = search(request, &cancel); });
    // Leaving before keepFound means a cancelled search keeps the folders of the one before it.
    if (result.cancelled)
        return;
    const QString note = incompleteNote(result);
    const QList<GameCandidate> &found = result.candidates;
    keepFound(found);
    if (found.isEmpty()) {
        form_.services().showMessage(note.isEmpty() ? texts::gameSearchFoundNothing
                                                    : texts::gameSearchFoundNothing + QStringLiteral("\n\n") + note,
            MessageKind::failure);
        return;
    }
    QList<FolderChoice> choices;
    for (const GameCandidate &candidate : found)
        choices.append({candidate.folder.fieldText(), sourceCaption(candidate.source),
            candidate.modInstalled ? texts::gameWithMod : texts::gameWithoutMod});
    const int chosen = form_.services().chooseFolder(texts::gameSearchChoiceTitle, note, choices);
    // choices follows the order of found, so one index serves both; an index outside the list,
    // such as -1, leaves the field as it was.
    if (chosen >= 0 && chosen < found.size())
        takeFolder(found.at(chosen));
}

void GameFolderSearch::keepFound(const QList<GameCandidate> &found)
{
    found_.clear();
    for (const GameCandidate &candidate : found)
        found_ << candidate.folder.local();
}

void GameFolderSearch::takeFolder(const GameCandidate &candidate)
{
    form_.setGameFolder(candidate.folder);
    form_.showHelp((candidate.modInstalled ? texts::gameFoundWithMod : texts::gameFoundWithoutMod)
                       .arg(candidate.folder.fieldText()));
}

bool GameFolderSearch::fieldNeedsSearch() const
{
    const GameFolder folder = form_.gameFolder();
    return !folder.namesFolder() || !isGameFolder(folder.local());
}

const GameCandidate *GameFolderSearch::soleGame(const QList<GameCandidate> &found)
{
    const auto withMod = [](const GameCandidate &c) { return c.modInstalled; };
    // One folder with the mod wins over others without it: of three candidates with one modded,
    // that one is returned, while two without the mod give null. The pointer leads into found, so
    // the list must outlive it.
    if (std::count_if(found.begin(), found.end(), withMod) == 1)
        return &*std::find_if(found.begin(), found.end(), withMod);
    return found.size() == 1 ? &found.first() : nullptr;
}

void GameFolderSearch::startupSearchFinished(const QList<GameCandidate> &found, const QString &fieldAtStart)
{
    keepFound(found);
    // Only the text is compared, so a player who typed and then restored the same text counts as
    // not having touched the field.
    if (found.isEmpty() || form_.hasReadDocument() || form_.gameFolderText() != fieldAtStart)
        return;
    if (const GameCandidate *pick = soleGame(found))
        takeFolder(*pick);
    else
        form_.showHelp(texts::gamesFoundChoose.arg(found.size()));
}

} // namespace zarn
