#pragma once

#include "FakeServices.h"
#include "TestSupport.h"
#include "assembly/MissingModAdvice.h"
#include "assembly/WindowLogic.h"
#include "document/GamePaths.h"

#include <QDir>

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace zarn {
// Test messages name a control by its name.
inline std::ostream &operator<<(std::ostream &out, ControlId id)
{
    return out << controlName(id).toStdString();
}
} // namespace zarn

namespace zarn::test {

// A headless window over a temporary game folder.
class FormFixture : public ::testing::Test {
protected:
    FormFixture()
        : assembled(services)
        , form(assembled.form())
    {
        form.setGameFolderText(folder.fieldText());
    }

    Control &c(ControlId id) { return form.control(id); }
    // Writes the configuration (and an empty skin loader file) and presses the read button.
    void read(const QByteArray &config)
    {
        folder.writeConfig(config);
        if (!QFile::exists(folder.skinLoaderPath()))
            folder.writeSkinLoader(QByteArray());
        form.userPress(c(ControlId::readButton));
    }
    void readShipped() { read(shippedConfig()); }
    void save() { form.userPress(c(ControlId::saveButton)); }
    bool loaded() { return c(ControlId::saveButton).isEnabled(); }
    QByteArray line(Setting s) { return form.configDocument().line(form.lineOf(s)); }
    QString help() { return c(ControlId::helpBox).text(); }
    // The read's message for the folder the field names, which holds no mod_zarn.json.
    QString modNotFoundHere()
    {
        return texts::modNotFoundMessage(QDir::toNativeSeparators(form.modFile(modfiles::kConfigTail)),
            missingModAdvice(form.gameFolder(), form.clientVersion()));
    }
    void type(ControlId edit, const QString &text) { form.userTypeInto(c(edit), text); }

    FakeServices services;
    GameFolderFixture folder;
    WindowLogic assembled;
    SettingsForm &form;
};

// A configuration assembled from lines, each ended by CR LF.
inline QByteArray lines(std::initializer_list<const char *> list)
{
    QByteArray out;
    for (const char *l : list)
        out += QByteArray(l) + "\r\n";
    return out;
}

} // namespace zarn::test

namespace zarn::test {

// The configuration with the first line that holds `needle` replaced by `replacement`.
inline QByteArray replacingLine(const QByteArray &config, const QByteArray &needle, const QByteArray &replacement)
{
    QByteArrayList all = config.split('\n');
    for (QByteArray &l : all) {
        if (l.contains(needle)) {
            l = replacement + (l.endsWith('\r') ? "\r" : "");
            break;
        }
    }
    return all.join('\n');
}

} // namespace zarn::test
