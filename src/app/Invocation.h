#pragma once

#include "document/GameFolder.h"
#include "settings/SettingsProfile.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace zarn::cli {

enum class Option;
struct CommandRow;

// A command line once checked.
struct Invocation {
    std::optional<GameFolder> gameFolder; // --game-dir's folder, made as it is read
    std::optional<QString> clientVersion;
    QString command; // as given: "controls set"
    const CommandRow *row = nullptr; // null until the command is known
    QStringList operands;
    std::vector<std::pair<QString, QString>> assignments; // the operands split, for an assignment
    std::vector<profile::ProfileKey> settings; // the settings the operands name, in their order
    std::vector<Option> options;
    profile::Profile profile; // a profile file's, read while the line is checked

    bool has(Option option) const;
};

} // namespace zarn::cli
