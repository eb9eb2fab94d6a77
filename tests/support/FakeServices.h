#pragma once

#include "settings/PlatformServices.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace zarn::test {

// Records what the logic asks of the platform, and answers the questions and dialogs with set answers.
class FakeServices : public PlatformServices {
public:
    void showMessage(const QString &text, MessageKind kind) override
    {
        messages << text;
        messageKinds.push_back(kind);
    }
    void showError(const QString &text) override { errors << text; }
    QString browseForFolder(const QString &title, const QString &startFolder) override
    {
        dialogTitles << title;
        dialogStartFolders << startFolder;
        return folderAnswer;
    }
    void registerFont(const QString &fontPath) override { fonts << fontPath; }
    QString findPreview(const QString &name) override;
    void runWithProgress(const QString &label, const std::function<void()> &work) override
    {
        progressLabels << label;
        work();
    }
    Answer ask(const QString &question, Choices choices, QuestionKind kind) override
    {
        questionKinds.push_back(kind);
        questions << question;
        questionChoices.push_back(choices);
        if (whileAsked)
            whileAsked();
        if (!answers.isEmpty())
            return answers.takeFirst();
        return yesAnswer ? Answer::yes : Answer::no;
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
    void runCancellable(const QString &label, const std::function<void(const std::atomic<bool> &)> &work) override
    {
        progressLabels << label;
        const std::atomic<bool> cancel {cancelAnswer};
        work(cancel);
    }
    int chooseFolder(const QString &title, const QString &note, const QList<FolderChoice> &choices) override
    {
        dialogTitles << title;
        folderChoiceNote = note;
        folderChoices = choices;
        return folderChoiceAnswer;
    }

    int chooseBackup(const QString &title, const QList<FolderChoice> &choices) override
    {
        dialogTitles << title;
        backupChoices = choices;
        return backupChoiceAnswer;
    }

    QList<FolderChoice> backupChoices;
    int backupChoiceAnswer = -1;
    QStringList messages;
    std::vector<MessageKind> messageKinds;
    QStringList errors;
    QStringList dialogTitles;
    QStringList fonts;
    QStringList progressLabels;
    QString folderChoiceNote;
    QString folderAnswer;
    QStringList dialogStartFolders; // where each folder dialog opened
    QStringList questions;
    std::vector<Choices> questionChoices;
    std::vector<QuestionKind> questionKinds;
    QList<Answer> answers; // taken in turn; once none is left, yesAnswer decides
    std::function<void()> whileAsked; // runs at each question, before it is answered
    bool yesAnswer = false;
    QStringList suggestedNames;
    QString saveAnswer; // the file dialogs' answers; empty: cancelled
    QString openAnswer;
    bool cancelAnswer = false; // whether the player cancels work that can be cancelled
    QList<FolderChoice> folderChoices; // the last list of folders offered
    int folderChoiceAnswer = -1; // the row chosen; -1: none
    // Names findPreview knows (compared without letter case); the answer is ":/previews/<NAME>".
    QStringList previews;
};

} // namespace zarn::test
