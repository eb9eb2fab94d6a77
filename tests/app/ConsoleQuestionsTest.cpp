// zarn-config asks nobody: a question that would let it write over another program's change is
// printed and answered no, and counts as a failure.
#include "TestSupport.h"

#include "app/ConsoleServices.h"
#include "assembly/WindowLogic.h"
#include "settings/ControlTable.h"

#include <gtest/gtest.h>

namespace zarn::test {
namespace {

TEST(ConsoleQuestions, ASaveOverAChangedFileIsRefusedOnStandardError)
{
    GameFolderFixture folder;
    folder.installShippedFiles();
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    ConsoleServices services(outStream, errStream);
    services.setCarryOverAnswer(true); // says nothing about other questions
    WindowLogic assembled(services);
    SettingsForm &form = assembled.form();
    form.setGameFolderText(folder.fieldText());
    form.userPress(form.control(ControlId::readButton));
    ASSERT_TRUE(form.hasReadDocument());

    const QByteArray theirs = shippedConfig() + "// theirs\r\n";
    folder.writeConfig(theirs); // between the read and the save
    form.userPress(form.control(ControlId::battleChat));
    EXPECT_EQ(form.save().outcome, SaveResult::Outcome::declined);

    EXPECT_EQ(err, texts::configChangedOnDisk + QLatin1Char('\n'));
    EXPECT_EQ(out, QString());
    EXPECT_EQ(folder.config(), theirs);
}

TEST(ConsoleQuestions, TheCarryOverIsAnsweredAsToldAndIsNoFailure)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    ConsoleServices services(outStream, errStream);
    EXPECT_FALSE(services.askYesNo(texts::carryOverQuestion, QuestionKind::carrySettings));
    services.setCarryOverAnswer(true);
    EXPECT_TRUE(services.askYesNo(texts::carryOverQuestion, QuestionKind::carrySettings));
    EXPECT_EQ(err, QString());
    // The kind decides, not the words: the same text asked as an ordinary question is nobody's to
    // answer.
    EXPECT_EQ(services.ask(texts::carryOverQuestion, Choices::yesNo, QuestionKind::confirm), Answer::no);
    EXPECT_EQ(err, texts::carryOverQuestion + QLatin1Char('\n'));
    EXPECT_EQ(services.ask(texts::saveChangesQuestion, Choices::yesNoCancel, QuestionKind::confirm), Answer::cancel);
}

} // namespace
} // namespace zarn::test
