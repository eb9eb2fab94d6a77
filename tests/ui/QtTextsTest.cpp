// Qt's own dialog texts come in Russian, as the window's do.
#include "ui/QtTexts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace zarn {
namespace {

TEST(QtTextsTest, StandardDialogTextsAreRussian)
{
    ASSERT_TRUE(installRussianQtTexts(*QCoreApplication::instance()))
        << "Qt's Russian translation is not in the resources";
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QString::fromUtf8("Отмена"));
    // The folder dialog's own labels and buttons.
    for (const char *text : {"Look in:", "Directory:", "&Choose"})
        EXPECT_NE(QCoreApplication::translate("QFileDialog", text), QLatin1String(text)) << text;
}

} // namespace
} // namespace zarn
