#pragma once

#include <QString>
#include <functional>

namespace zarn {

// How a setting's controls take a value brought from outside: the actions, or why they cannot.
struct ValueInput {
    QString refusal;
    std::function<void()> act;

    static ValueInput refused(const QString &why) { return {why, {}}; }
};

} // namespace zarn
