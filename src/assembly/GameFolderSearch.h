#pragma once

#include "finder/GameFinder.h"
#include "settings/SettingsForm.h"

#include <atomic>
#include <memory>

namespace zarn {

// Finding the game folder for the player: the search the player starts from the bottom panel's
// menu, and the one the window runs once by itself after it has shown, when the field holds no
// game. Either puts what it found into the game folder field; neither reads or writes a file of
// the mod.
class GameFolderSearch {
public:
    explicit GameFolderSearch(SettingsForm &form);

    // The folder the window remembers from its last read, searched first.
    void setRememberedFolder(const GameFolder &folder) { remembered_ = folder; }
    // Where the system is read; tests give a fake one.
    void setSystem(std::shared_ptr<const FinderSystem> system) { system_ = std::move(system); }

    // What a search started now looks for. Taken on the window's thread.
    FinderRequest request() const;
    // The system a search reads. A search holds it, so it may outlive this object.
    std::shared_ptr<const FinderSystem> system() const;
    // Runs a search; touches no control, so it may run on any thread.
    GameSearchResult search(const FinderRequest &request, const std::atomic<bool> *cancel) const;

    // "Найти папку с игрой…": searches behind a busy display the player can cancel, then shows the
    // folders to choose from, saying so when a source could not be searched to its end; the chosen
    // one goes into the field. A cancelled search shows nothing.
    void searchChosen();

    // Whether the folder in the field holds no game, so that the window looks for one by itself.
    bool fieldNeedsSearch() const;
    // The result of the window's own search, on the window's thread. `fieldAtStart` is what the
    // field held when the search began: a player who has typed or read since keeps the field.
    // Exactly one folder with the mod (or one game folder in all) goes into the field; several are
    // counted in the help box with where to choose. No dialog opens.
    void startupSearchFinished(const QList<GameCandidate> &found, const QString &fieldAtStart);

    // The folder a search's result points to without a choice: the one folder with the mod, else the
    // one folder found at all; null when there is none or the player must choose.
    static const GameCandidate *soleGame(const QList<GameCandidate> &found);

    // The game folders the last search found, as paths of this system: the folder dialog offers them.
    const QStringList &foundFolders() const { return found_; }

    // The note on sources a search could not finish; empty when it finished them all.
    static QString incompleteNote(const GameSearchResult &result);

private:
    void keepFound(const QList<GameCandidate> &found);
    // Puts the folder into the field and says in the help box what was found there.
    void takeFolder(const GameCandidate &candidate);

    SettingsForm &form_;
    GameFolder remembered_;
    std::shared_ptr<const FinderSystem> system_;
    QStringList found_;
};

} // namespace zarn
