#include "settings/ProfileActions.h"

#include "document/GamePaths.h"
#include "settings/ProfileApplication.h"
#include "settings/SettingsForm.h"

#include <QDir>

namespace zarn::profile {

namespace {

const QString kSuggestedName = QStringLiteral("zarn-profile.json");

// A dialog's title is its menu item's text without the trailing ellipsis.
QString dialogTitle(const QString &item)
{
    return item.endsWith(QChar(0x2026)) ? item.chopped(1) : item;
}

} // namespace

bool profileMenuEnabled(SettingsForm &form)
{
    return form.hasReadDocument();
}

void saveProfileChosen(SettingsForm &form)
{
    if (!profileMenuEnabled(form))
        return;
    const QString path
        = fileSystemPath(form.services().chooseFileToSave(dialogTitle(texts::saveProfileItem), kSuggestedName));
    if (path.isEmpty())
        return;
    std::vector<Skipped> leftOut;
    writeProfileFile(profileOfForm(form, &leftOut), path);
    // A profile holds no setting without its value: the player learns which ones it lacks.
    QString message = texts::profileSaved.arg(QDir::toNativeSeparators(path));
    if (!leftOut.empty())
        message += QLatin1Char('\n') + texts::profileLeftOut + QLatin1Char('\n') + skippedList(leftOut);
    form.services().showMessage(message, MessageKind::success);
}

void loadProfileChosen(SettingsForm &form)
{
    if (!profileMenuEnabled(form))
        return;
    const QString path = fileSystemPath(form.services().chooseFileToOpen(dialogTitle(texts::loadProfileItem)));
    if (path.isEmpty())
        return;
    const Outcome outcome = applyProfile(form, readProfileFile(path));
    // No question listed the changes beforehand, as for the other ways back: the message does.
    form.services().showMessage(
        resultMessage(outcome, Written::onlyInWindow, ChangesListed::yes), MessageKind::success);
}

} // namespace zarn::profile
