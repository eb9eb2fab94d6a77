#pragma once

#include "settings/PlatformServices.h"

namespace zarn::fuzz {

// Platform services that answer nothing and show nothing; the fuzz targets look at the files.
class QuietServices final : public PlatformServices {
public:
    void showMessage(const QString &, MessageKind) override { }
    void showError(const QString &) override { ++errors; }
    QString browseForFolder(const QString &, const QString &) override { return {}; }
    void registerFont(const QString &) override { }
    QString findPreview(const QString &) override { return {}; }
    void runWithProgress(const QString &, const std::function<void()> &work) override { work(); }

    int errors = 0;
};

} // namespace zarn::fuzz
