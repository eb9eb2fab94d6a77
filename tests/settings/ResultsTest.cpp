// What read() and save() report, which zarn-config's exit status and the install act on.
#include "FormFixture.h"

#include <QFile>

namespace zarn::test {
namespace {

class Results : public FormFixture { };

TEST_F(Results, AReadSaysWhetherItCanBeEditedAndWhetherItHadMoreToTell)
{
    folder.writeConfig(shippedConfig());
    folder.writeSkinLoader(shippedSkinLoader());
    ReadResult read = form.read();
    EXPECT_TRUE(read.editable);
    EXPECT_TRUE(read.complete);

    // Without the skin loader file the settings are editable, and the read has told of the gap.
    form.reset();
    QFile::remove(folder.skinLoaderPath());
    read = form.read();
    EXPECT_TRUE(read.editable);
    EXPECT_FALSE(read.complete);

    // A value no field can show exactly is told of too.
    form.reset();
    folder.writeSkinLoader(shippedSkinLoader());
    folder.writeConfig(replacingLine(shippedConfig(), "\"daysToBeSaved\"", " \t\t\"daysToBeSaved\": x6,"));
    read = form.read();
    EXPECT_TRUE(read.editable);
    EXPECT_FALSE(read.complete);

    form.reset();
    QFile::remove(folder.configPath());
    read = form.read();
    EXPECT_FALSE(read.editable);
    EXPECT_FALSE(read.complete);
}

TEST_F(Results, ASaveSaysWhetherItWroteDeclinedOrFailed)
{
    readShipped();
    form.userPress(c(ControlId::battleChat));
    SaveResult saved = form.save();
    EXPECT_EQ(saved.outcome, SaveResult::Outcome::saved);
    EXPECT_TRUE(saved.complete);

    // A field left without a number: saved, and its setting named as not written.
    readShipped();
    form.userPress(c(ControlId::battleChat));
    type(ControlId::daysToBeSaved, QString());
    saved = form.save();
    EXPECT_EQ(saved.outcome, SaveResult::Outcome::saved);
    EXPECT_FALSE(saved.complete);

    // A value out of range, and no to the question.
    readShipped();
    type(ControlId::arcadeDistanceMax, QStringLiteral("99999"));
    EXPECT_EQ(form.save().outcome, SaveResult::Outcome::declined);

    // The file gone since the read.
    form.reset();
    readShipped();
    form.userPress(c(ControlId::battleChat));
    QFile::remove(folder.configPath());
    EXPECT_EQ(form.save().outcome, SaveResult::Outcome::failed);
}

} // namespace
} // namespace zarn::test
