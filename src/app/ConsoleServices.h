#pragma once

#include "settings/PlatformServices.h"

#include <QTextStream>

namespace zarn {

// Platform services without a display: every message box text goes on a line of its own (a text
// the box showed just before is not repeated), the success messages to standard output and
// everything else to standard error.
class ConsoleServices final : public PlatformServices {
public:
    ConsoleServices(QTextStream &out, QTextStream &err)
        : out_(out)
        , err_(err)
    {
    }

    void showMessage(const QString &text, MessageKind kind) override;
    void showError(const QString &text) override;
    QString browseForFolder(const QString &title, const QString &startFolder) override;
    void registerFont(const QString &fontPath) override;
    QString findPreview(const QString &name) override;
    void runWithProgress(const QString &label, const std::function<void()> &work) override;
    // Nobody is asked. Whether to carry the settings over on install is answered as set
    // beforehand (no unless told otherwise), and so is whether to install into a folder without the
    // game (--yes). Any other question is printed on standard error and
    // answered no (cancel where offered): nothing is written over a
    // file that changed, and nothing is thrown away, without the player's word.
    Answer ask(const QString &question, Choices choices, QuestionKind kind) override;
    void setCarryOverAnswer(bool yes) { carryOver_ = yes; }
    void setInstallWithoutGameAnswer(bool yes) { installWithoutGame_ = yes; }

private:
    // Writes a line to the stream, unless it repeats the line just written to either stream: the
    // window may show the same box twice in a row (a read that finds neither of the two files says
    // so for each), and a log says it once.
    void writeLine(QTextStream &stream, const QString &text);

    QTextStream &out_;
    QTextStream &err_;
    QString lastLine_;
    bool carryOver_ = false;
    bool installWithoutGame_ = false;
};

} // namespace zarn
