// The document session on its own, with no control behind it: the folder comes from a plain field.
#include "settings/DocumentSession.h"
#include "FakeServices.h"
#include "TestSupport.h"
#include "document/GamePaths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace zarn::test {
namespace {

// Drives a DocumentSession through reading, editing and writing, with PlainField giving it the
// game folder and client version from two strings. The fixture points the field at a temporary
// folder, and readAndEdit() brings the session to a read document with one changed line. From
// there the tests move the field, record the callbacks of writeChanged() or refuse the write, and
// compare the files with the document held.
struct PlainField final : FolderField {
    QString folder;
    QString version = QStringLiteral("0.9.15.0.1");
    GameFolder gameFolder() const override { return GameFolder::fromFieldText(folder); }
    QString clientVersion() const override { return version; }
};

class DocumentSessionTest : public ::testing::Test {
protected:
    DocumentSessionTest() { field.folder = folder.fieldText(); }

    // Reads the shipped file and puts a value of battleChat's into the document, as an edit would.
    void readAndEdit()
    {
        folder.writeConfig(shippedConfig());
        folder.writeSkinLoader(QByteArray());
        // A failed ASSERT leaves this helper alone; the test that called it goes on.
        ASSERT_EQ(session.readConfig(folder.configPath()), DocumentSession::ConfigRead::read);
        ASSERT_TRUE(session.readSkinLoader(folder.skinLoaderPath()));
        const int index = session.lineOf(Setting::battleChat);
        QByteArray line = session.configDocument().line(index);
        // Both spellings are tried, since replace() leaves the line as it is when the word is not
        // found.
        line.replace("true", "false").replace("True", "false");
        // The added space makes the line longer than the one read whichever word matched, so there
        // is a change to write.
        session.replaceConfigLine(index, line + " ");
    }

    // Members are built in the order declared and destroyed in reverse. The session is constructed
    // from services and field, so those must stay above it.
    FakeServices services;
    GameFolderFixture folder;
    PlainField field;
    DocumentSession session {services, field};
};

TEST_F(DocumentSessionTest, ReadComesToWhatTheFileHolds)
{
    struct Case {
        const char *name;
        QByteArray content;
        DocumentSession::ConfigRead expected;
    };
    const Case cases[] = {
        {"blank", "\n  \n\t\n", DocumentSession::ConfigRead::blank},
        {"no setting", "{\n  \"someOtherMod\": true\n}\n", DocumentSession::ConfigRead::withoutSettings},
        {"the shipped file", shippedConfig(), DocumentSession::ConfigRead::read},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The document and its folder are both dropped before each case; left in place, they could
        // pass for the result of the next read.
        session.clearConfig();
        session.forgetPlace();
        folder.writeConfig(c.content);
        EXPECT_EQ(session.readConfig(folder.configPath()), c.expected);
        const bool held = c.expected == DocumentSession::ConfigRead::read;
        // Only a read that located settings keeps its document and the folder it came from.
        EXPECT_EQ(session.hasPlace(), held);
        EXPECT_EQ(session.configDocument().isEmpty(), !held);
        EXPECT_EQ(session.isLocated(Setting::battleChat), held);
    }
}

TEST_F(DocumentSessionTest, DocumentStaysWithTheFolderItWasReadFrom)
{
    readAndEdit();
    const QString readFrom = session.documentFile(modfiles::kConfigTail);
    EXPECT_FALSE(session.fieldNamesAnotherFolder());

    GameFolderFixture other;
    field.folder = other.fieldText();
    EXPECT_TRUE(session.fieldNamesAnotherFolder());
    EXPECT_EQ(session.documentFile(modfiles::kConfigTail), readFrom);
    // modFile() follows the field to the other folder, while documentFile() stays with the folder
    // of the read.
    EXPECT_NE(session.modFile(modfiles::kConfigTail), readFrom);

    // No callback is set in these steps, and the write still goes through.
    const DocumentSession::WriteResult written = session.writeChanged({});
    EXPECT_EQ(written.outcome, SaveResult::Outcome::saved);
    EXPECT_EQ(folder.config(), session.configDocument().toBytes());
    EXPECT_FALSE(QFile::exists(other.configPath()));
}

TEST_F(DocumentSessionTest, WriteTakesItsStepsInOrderAndWritesOnlyWhatChanged)
{
    readAndEdit();
    const QByteArray skinLoaderBefore = folder.skinLoader();
    QStringList steps;
    DocumentSession::WriteSteps write;
    write.mayWriteConfig = [&] {
        steps << QStringLiteral("asked");
        return true;
    };
    write.beforeReplace = [&] { steps << QStringLiteral("checked"); };
    write.written = [&](DocumentSession::WrittenFile file) {
        steps << (file == DocumentSession::WrittenFile::config ? QStringLiteral("config") : QStringLiteral("skins"));
    };
    EXPECT_EQ(session.writeChanged(write).outcome, SaveResult::Outcome::saved);
    // The permission comes first, then the check before replacing, then the report of the file
    // written. No "skins" step appears because only a config line was edited.
    EXPECT_EQ(steps, QStringList({QStringLiteral("asked"), QStringLiteral("checked"), QStringLiteral("config")}));
    EXPECT_EQ(folder.config(), session.configDocument().toBytes());
    EXPECT_EQ(folder.skinLoader(), skinLoaderBefore);
    // A second write finds nothing changed against what the first wrote.
    steps.clear();
    EXPECT_EQ(session.writeChanged(write).outcome, SaveResult::Outcome::saved);
    // Not even the permission callback runs when there is nothing to write.
    EXPECT_TRUE(steps.isEmpty());
}

TEST_F(DocumentSessionTest, WriteStopsBeforeAnyFileWhenTheAnswersSayNo)
{
    struct Case {
        const char *name;
        bool rangeAnswer;
        bool fileChangedOnDisk;
        int questions; // asked through the services
    };
    // The first case is refused by the mayWriteConfig callback, which puts no question through the
    // services. The second passes the callback, meets the changed file and gets its one question
    // answered with no.
    const Case cases[] = {
        {"the values' question", false, false, 0},
        {"the file changed on disk", true, true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        session.clearConfig();
        session.forgetPlace();
        // This writes the shipped file again, so the change on disk has to come after it to differ
        // from what was read.
        readAndEdit();
        if (c.fileChangedOnDisk)
            folder.writeConfig(shippedConfig() + "\n");
        // Taken after the case's own change, so the last check compares with what the refused
        // write found.
        const QByteArray onDisk = folder.config();
        services.questions.clear();
        services.yesAnswer = false;
        DocumentSession::WriteSteps write;
        write.mayWriteConfig = [&] { return c.rangeAnswer; };
        bool replaced = false;
        write.beforeReplace = [&] { replaced = true; };
        EXPECT_EQ(session.writeChanged(write).outcome, SaveResult::Outcome::declined);
        // beforeReplace not having run shows that the refusal came before the replacing began.
        EXPECT_FALSE(replaced);
        EXPECT_EQ(services.questions.size(), c.questions);
        EXPECT_EQ(folder.config(), onDisk);
    }
}

} // namespace
} // namespace zarn::test
