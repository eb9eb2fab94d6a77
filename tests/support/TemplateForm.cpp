/*
 * Reads the shipped configuration into a form over a temporary game folder, then feeds each value
 * the form shows back in as input and returns the resulting document. The result is made on the
 * first call and shared by later ones in the process, including an empty result after a failed
 * read.
 */
#include "TemplateForm.h"

#include "FakeServices.h"
#include "TestSupport.h"
#include "settings/SettingsForm.h"
#include "settings/ValueType.h"

#include <gtest/gtest.h>

namespace zarn::test {

QByteArray templateFormConfig()
{
    static const QByteArray made = [] {
        GameFolderFixture folder;
        folder.writeConfig(shippedConfig());
        folder.writeSkinLoader(QByteArray());
        FakeServices services;
        SettingsForm form(services);
        form.setGameFolderText(folder.fieldText());
        if (!form.read()) {
            ADD_FAILURE() << "the shipped file does not read";
            return QByteArray();
        }
        for (const SettingRow &row : settingTable()) {
            // Rows without a template, or whose setting is not located in the document, keep their
            // shipped lines.
            if (!row.lineTemplate || !form.isLocated(row.setting))
                continue;
            const ValueType &type = valueTypeOf(row.setting);
            const QJsonValue value = form.valueInWindow(row.setting);
            const ValueInput input = type.inputFor(form.controlModel(), row, value, Ranges::waived);
            if (!input.refusal.isEmpty()) {
                ADD_FAILURE() << row.key << ": " << input.refusal.toStdString();
                continue;
            }
            form.takeWholeValue(row.setting);
            input.act();
        }
        return form.configDocument().toBytes();
    }();
    return made;
}

} // namespace zarn::test
