#pragma once

#include "FormFixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zarn::test {

// The same over a game folder that the install button fills, through a private temporary folder.
class InstallingFormFixture : public FormFixture {
protected:
    InstallingFormFixture() { assembled.installer().options().temporaryBase = temporaryBase.path(); }

    // Presses the read button on what the folder holds.
    void readInstalled()
    {
        form.userPress(c(ControlId::readButton));
        ASSERT_TRUE(loaded());
    }
    void install() { form.userPress(c(ControlId::installButton)); }

    QTemporaryDir temporaryBase;
};

} // namespace zarn::test
