#pragma once

#include <QString>

namespace zarn {

// The game folder (the one that holds res_mods), made once where it enters the program and passed
// as itself. Each of its forms is worked out when it is made, from one text:
//  - fieldText(): the text the game folder field holds for it;
//  - windowsForm(): that text in normal form (the blanks and double quotes that pasting adds
//    dropped, one kind of separator, exactly one at the end: "C:\Games\Мир танков\");
//  - local(): the folder as a path of this system, empty when the text names none.
// Every spelling of one folder gives the same windowsForm() and local(); isSameFolder() also sees
// through links and, on Windows, the letter case.
class GameFolder {
public:
    // No folder: an empty field.
    GameFolder() = default;

    // The field's text as the player typed, pasted or picked it. A relative folder names none in the
    // window: it has no working folder the player could mean, and every action must agree.
    static GameFolder fromFieldText(const QString &text);
    // A folder of this system, as the search, the folder dialog or the install find it: in the
    // field's spelling, inside the drive that "C:" names as "C:\…\" (the Wine prefix's drive_c), so
    // that the field never mixes the two kinds of separator.
    static GameFolder fromLocal(const QString &localFolder);
    // --game-dir: a relative folder is the working folder's, made absolute once (in the field's
    // spelling, as fromLocal); any other text as it is given.
    static GameFolder fromCommandLine(const QString &text);

    // The same folder spelt as a folder the program found is shown (fromLocal's spelling), whatever
    // text it was made from; a text that names no folder only in normal form.
    GameFolder inFoundSpelling() const;

    const QString &fieldText() const { return fieldText_; }
    const QString &windowsForm() const { return windowsForm_; }
    const QString &local() const { return local_; }

    // The text is blank (or only blanks and quotes).
    bool isEmpty() const { return windowsForm_.isEmpty(); }
    // The text names a folder of this system (absolute, no NUL character).
    bool namesFolder() const { return !local_.isEmpty(); }

    // The path on this system of a file of the mod below res_mods\<clientVersion>, each part joined
    // to the next with exactly one separator and res_mods spelt as the folder has it on disk
    // (resModsSpelling); empty when the folder names none. An empty tail gives the version folder.
    QString modFile(const QString &clientVersion, const QString &tail) const;
    // The name of the folder's res_mods folder as it is spelt on disk ("Res_Mods"), so that reads and
    // the install use the player's folder and never make a second, lower-case one beside it.
    // "res_mods" itself when that folder is there, when none is, and on Windows, whose names ignore
    // the letter case anyway.
    QString resModsSpelling() const;

    // Both name the same folder: the same local path, or one folder reached through a link or
    // another spelling. Two texts that name no folder are the same when their normal forms are.
    bool isSameFolder(const GameFolder &other) const;

private:
    explicit GameFolder(const QString &fieldText);

    QString fieldText_;
    QString windowsForm_;
    QString local_;
};

} // namespace zarn
