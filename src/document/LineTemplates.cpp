/*
 * Builds complete JSON lines as UTF-8 bytes from values passed in as text or numbers. Each
 * function sets its values between fixed text, and the bracketed pairs share one helper that joins
 * them with a comma. Values go in unchecked and unescaped and no line terminator is added, so both
 * are left to the caller.
 */
#include "document/LineTemplates.h"

namespace zarn::templates {

namespace {

QByteArray u(const QString &text)
{
    return text.toUtf8();
}
QByteArray pair(const char *head, const QString &a, const QString &b, const char *tail)
{
    return QByteArray(head) + u(a) + ',' + u(b) + tail;
}

} // namespace

QByteArray playersPanelState(int itemIndex)
{
    // itemIndex picks by position, so 3 gives medium2; a sixth entry also needs the bound below
    // raised.
    static const char *const lines[] = {
        "\t\t\"playersPanelState\": \"none\",",
        "\t\t\"playersPanelState\": \"short\",",
        "\t\t\"playersPanelState\": \"medium\",",
        "\t\t\"playersPanelState\": \"medium2\",",
        "\t\t\"playersPanelState\": \"large\",",
    };
    return itemIndex >= 0 && itemIndex < 5 ? QByteArray(lines[itemIndex]) : QByteArray();
}

QByteArray zoomXSteps(const QString &joinedSteps)
{
    return "\t\t\"zoomXSteps\": [" + u(joinedSteps) + ']';
}
QByteArray arcadeScroll(const QString &digit)
{
    return "\t\t\"arcadeScroll\": " + u(digit);
}
QByteArray arcadeDistance(const QString &minimum, const QString &maximum)
{
    return pair("\t\t\"arcadeDistance\": [", minimum, maximum, "],");
}
QByteArray artilleryDistance(const QString &minimum, const QString &maximum)
{
    return pair("\t\t\"artilleryDistance\": [", minimum, maximum, "]");
}
QByteArray sixthSenseDuration(int seconds, int tenths)
{
    // The tenths are appended as a plain number, so they must be 0 to 9: 3 and 5 give 3.5.
    return " \t\t\"sixthSenseDuration\": " + QByteArray::number(seconds) + '.' + QByteArray::number(tenths) + ',';
}
QByteArray heightOffset(const QString &value)
{
    return "\t\t\"heightOffset\": " + u(value) + ".0";
}
// The fraction is fixed here, so value must be a whole number: 40 becomes 40.0.
QByteArray defaultZoomValue(const QString &value)
{
    return " \t\t\"defaultZoomValue\": " + u(value);
}
QByteArray equipKey(const QString &keyName)
{
    return " \t\t\"equipKey\": \"" + u(keyName) + '"';
}
QByteArray arcade(const QString &x, const QString &y)
{
    return pair("\t  \t\"arcade\": [", x, y, "],");
}
QByteArray sniper(const QString &x, const QString &y)
{
    return pair("\t  \t\"sniper\": [", x, y, "]");
}
QByteArray daysToBeSaved(const QString &value)
{
    return " \t\t\"daysToBeSaved\": " + u(value) + ',';
}
QByteArray hourOffset(int hour)
{
    return " \t\t\"hourOffset\": " + QByteArray::number(hour) + ',';
}

} // namespace zarn::templates
