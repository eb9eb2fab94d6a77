#pragma once

#include "settings/PlatformServices.h"

#include <QString>
#include <functional>

namespace zarn {

// The form that reads and edits the new files shows nothing of its own; the player sees the
// question and the result only.
class HiddenFormServices final : public PlatformServices {
public:
    void showMessage(const QString &, MessageKind) override { }
    void showError(const QString &) override { }
    QString browseForFolder(const QString &, const QString &) override { return {}; }
    void registerFont(const QString &) override { }
    QString findPreview(const QString &) override { return {}; }
    void runWithProgress(const QString &, const std::function<void()> &work) override { work(); }
};

} // namespace zarn
