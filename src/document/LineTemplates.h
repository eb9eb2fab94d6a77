#pragma once

#include <QByteArray>
#include <QString>

namespace zarn::templates {

// Whole lines written by the value fields: fixed indentation, key, value and trailing characters.
// Their odd blanks are the shipped file's and are kept on purpose (docs/behaviour.md, Edits).
QByteArray playersPanelState(int itemIndex); // "" for an index outside 0-4
QByteArray zoomXSteps(const QString &joinedSteps);
QByteArray arcadeScroll(const QString &digit);
QByteArray arcadeDistance(const QString &minimum, const QString &maximum);
QByteArray artilleryDistance(const QString &minimum, const QString &maximum);
QByteArray sixthSenseDuration(int seconds, int tenths);
QByteArray heightOffset(const QString &value);
QByteArray defaultZoomValue(const QString &value);
QByteArray equipKey(const QString &keyName);
QByteArray arcade(const QString &x, const QString &y);
QByteArray sniper(const QString &x, const QString &y);
QByteArray daysToBeSaved(const QString &value);
QByteArray hourOffset(int hour);

} // namespace zarn::templates
