#pragma once

#include "settings/PlatformServices.h"

#include <QString>
#include <QStringList>

namespace zarn::test {

// Records what the logic asks of the platform, and answers the questions and dialogs with set answers.
class FakeServices : public PlatformServices {
public:
    void showMessage(const QString &text) override { messages << text; }
    void showError(const QString &text) override { errors << text; }
    QString browseForFolder(const QString &title) override
    {
        dialogTitles << title;
        return folderAnswer;
    }
    void registerFont(const QString &fontPath) override { fonts << fontPath; }
    QString findPreview(const QString &name) override;
    void runWithProgress(const QString &label, const std::function<void()> &work) override
    {
        progressLabels << label;
        work();
    }
    bool askYesNo(const QString &question) override
    {
        questions << question;
        return yesAnswer;
    }
    QString chooseFileToSave(const QString &title, const QString &suggestedName) override
    {
        dialogTitles << title;
        suggestedNames << suggestedName;
        return saveAnswer;
    }
    QString chooseFileToOpen(const QString &title) override
    {
        dialogTitles << title;
        return openAnswer;
    }

    QStringList messages;
    QStringList errors;
    QStringList dialogTitles;
    QStringList fonts;
    QStringList progressLabels;
    QString folderAnswer;
    QStringList questions;
    bool yesAnswer = false;
    QStringList suggestedNames;
    QString saveAnswer; // the file dialogs' answers; empty: cancelled
    QString openAnswer;
    // Names findPreview knows (compared without letter case); the answer is ":/previews/<NAME>".
    QStringList previews;
};

} // namespace zarn::test
