/*
 * Builds one entry of the control table through calls chained on a single object. The constructor
 * fills in identity, kind, parent and defaults, and the chained calls then overwrite fields in the
 * order they are written, so a later call wins over an earlier one on the same field. Tab order
 * facts stay beside the entry, in takesFocus and place, until the table turns them into a number.
 */
#include "settings/ControlRow.h"

#include <utility>

namespace zarn {

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

const char *const kZoomStepHint
    = "Значения задаются только  целыми числами, по возрастанию. Переключение между окнами производится по табу или мышкой";

} // namespace

ControlRow::ControlRow(ControlId id, ControlKind kind, std::optional<ControlId> parent)
{
    entry.id = id;
    entry.name = controlName(id);
    entry.kind = kind;
    entry.parentId = parent;
    // Everything on a tab page starts disabled; the left column starts enabled.
    entry.startsEnabled = !entry.onTabPage();
    // Kinds ruled out here get no tab number; outOfTabOrder does the same for a single row of
    // another kind.
    takesFocus = kind != ControlKind::Label && kind != ControlKind::Image && kind != ControlKind::Panel;
}

ControlRow &ControlRow::at(int x, int y, int width, int height)
{
    entry.x = x;
    entry.y = y;
    entry.width = width;
    entry.height = height;
    return *this;
}

ControlRow &ControlRow::caption(const char *text)
{
    entry.caption = u8(text);
    return *this;
}

ControlRow &ControlRow::hint(const char *text)
{
    entry.hint = u8(text);
    return *this;
}

ControlRow &ControlRow::items(QStringList list)
{
    entry.items = std::move(list);
    return *this;
}

ControlRow &ControlRow::text(const char *value)
{
    entry.text = u8(value);
    return *this;
}

ControlRow &ControlRow::text(const QString &value)
{
    entry.text = value;
    return *this;
}

ControlRow &ControlRow::selected(int index)
{
    entry.initialIndex = index;
    return *this;
}

ControlRow &ControlRow::enabled(bool on)
{
    entry.startsEnabled = on;
    return *this;
}

ControlRow &ControlRow::bold()
{
    entry.bold = true;
    return *this;
}

ControlRow &ControlRow::noTooltip()
{
    entry.tooltip = false;
    return *this;
}

ControlRow &ControlRow::readOnly()
{
    entry.readOnly = true;
    return *this;
}

ControlRow &ControlRow::outOfTabOrder()
{
    takesFocus = false;
    return *this;
}

// Counts only while takesFocus is true: the numbering passes over a row outside the tab order,
// whatever its place.
ControlRow &ControlRow::tabPlace(int n)
{
    place = n;
    return *this;
}

ControlRow &ControlRow::edits(Setting setting, ValuePart part)
{
    entry.setting = setting;
    entry.part = part;
    return *this;
}

ControlRow &ControlRow::enabledBy(ControlId master)
{
    entry.master = master;
    return *this;
}

// Replaces the whole mask, so a row that needs several events joins their bits in one call.
ControlRow &ControlRow::helpOn(unsigned events)
{
    entry.helpOn = events;
    return *this;
}

ControlRow &ControlRow::helpFrom(ControlId control)
{
    entry.helpFrom = control;
    return *this;
}

ControlRow &ControlRow::names(std::vector<Setting> settings)
{
    entry.names = std::move(settings);
    return *this;
}

ControlRow &ControlRow::ruleAgainAfter(std::vector<Setting> switches)
{
    entry.ruleAgainAfter = std::move(switches);
    return *this;
}

ControlRow &ControlRow::onReset(ResetRule rule)
{
    entry.reset = rule;
    return *this;
}

ControlRow &ControlRow::zoomStep(int n)
{
    const int line = (n - 1) / 5, column = (n - 1) % 5;
    at(8 + 32 * column, 48 + 24 * line, 25, 21);
    hint(kZoomStepHint);
    edits(Setting::zoomXSteps, ValuePart::Step);
    entry.step = n;
    // Right after the scroll switch, the first control of the page.
    tabPlace(n);
    return enabledBy(ControlId::zoomX).helpOn(Help::onClick).helpFrom(ControlId::zoomX);
}

} // namespace zarn
