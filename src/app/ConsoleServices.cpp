/*
 * Stands in for the window's dialogs with two text streams and answers fixed before the run. Both
 * message methods go through writeLine, which keeps one last line for the two streams together,
 * while ask writes to standard error directly and leaves that memory alone.
 */
#include "app/ConsoleServices.h"

#include "settings/ControlTable.h"
#include "settings/ProfileApplication.h"
#include "skins/SkinResources.h"

namespace zarn {

void ConsoleServices::showMessage(const QString &text, MessageKind kind)
{
    writeLine(kind == MessageKind::success ? out_ : err_, text);
}

void ConsoleServices::showError(const QString &text)
{
    writeLine(err_, text);
}

void ConsoleServices::writeLine(QTextStream &stream, const QString &text)
{
    // Only the text is compared, so an error that repeats the preceding success message is dropped
    // too.
    if (text == lastLine_)
        return;
    lastLine_ = text;
    stream << text << Qt::endl;
}

QString ConsoleServices::browseForFolder(const QString &, const QString &)
{
    return {}; // there is no dialog without a display; the game folder comes from --game-dir
}

void ConsoleServices::registerFont(const QString &fontPath)
{
    installUserFont(fontPath);
}

QString ConsoleServices::findPreview(const QString &name)
{
    return previewResourcePath(name);
}

void ConsoleServices::runWithProgress(const QString &, const std::function<void()> &work)
{
    // Runs on the calling thread, so the work has ended when this returns.
    work();
}

Answer ConsoleServices::ask(const QString &question, Choices choices, QuestionKind kind)
{
    if (kind == QuestionKind::carrySettings)
        return carryOver_ ? Answer::yes : Answer::no;
    if (kind == QuestionKind::installWithoutGame && installWithoutGame_)
        return Answer::yes;
    err_ << question << Qt::endl;
    return choices == Choices::yesNoCancel ? Answer::cancel : Answer::no;
}

} // namespace zarn
