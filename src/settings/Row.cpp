/*
 * Builds one control table row through chained setters. The constructor fills in the identity, the
 * parent and the defaults that follow from them; each setter then overwrites its own facts and
 * returns the same row, so where two calls touch one fact the later wins. The row's data gathers
 * in entry, while takesFocus and place stay beside it, as they concern only the tab order.
 */
#include "settings/Row.h"

#include <utility>

namespace zarn {

namespace {

// The bytes passed in must be UTF-8, or Cyrillic text such as the hint below comes out garbled.
QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

const char *const kZoomStepHint
    = "Значения задаются только  целыми числами, по возрастанию. Переключение между окнами производится по табу или мышкой";

} // namespace

Row::Row(ControlId id, ControlKind kind, std::optional<ControlId> parent)
{
    entry.id = id;
    entry.name = controlName(id);
    entry.kind = kind;
    entry.parentId = parent;
    // Everything on a tab page starts disabled; the left column starts enabled.
    entry.startsEnabled = !entry.onTabPage();
    // Labels, images and panels start without focus; any other kind has it until outOfTabOrder()
    // takes it away, and no setter gives it back.
    takesFocus = kind != ControlKind::Label && kind != ControlKind::Image && kind != ControlKind::Panel;
}

Row &Row::at(int x, int y, int width, int height)
{
    entry.x = x;
    entry.y = y;
    entry.width = width;
    entry.height = height;
    return *this;
}

Row &Row::caption(const char *text)
{
    entry.caption = u8(text);
    return *this;
}

Row &Row::hint(const char *text)
{
    entry.hint = u8(text);
    return *this;
}

Row &Row::items(QStringList list)
{
    entry.items = std::move(list);
    return *this;
}

Row &Row::text(const char *value)
{
    entry.text = u8(value);
    return *this;
}

Row &Row::text(const QString &value)
{
    entry.text = value;
    return *this;
}

Row &Row::selected(int index)
{
    entry.initialIndex = index;
    return *this;
}

// Replaces the default the constructor took from onTabPage().
Row &Row::enabled(bool on)
{
    entry.startsEnabled = on;
    return *this;
}

Row &Row::bold()
{
    entry.bold = true;
    return *this;
}

Row &Row::noTooltip()
{
    entry.tooltip = false;
    return *this;
}

Row &Row::readOnly()
{
    entry.readOnly = true;
    return *this;
}

Row &Row::outOfTabOrder()
{
    takesFocus = false;
    return *this;
}

Row &Row::tabPlace(int n)
{
    place = n;
    return *this;
}

Row &Row::edits(Setting setting, ValuePart part)
{
    entry.setting = setting;
    entry.part = part;
    return *this;
}

Row &Row::enabledBy(ControlId master)
{
    entry.master = master;
    return *this;
}

Row &Row::helpOn(unsigned events)
{
    entry.helpOn = events;
    return *this;
}

Row &Row::helpFrom(ControlId control)
{
    entry.helpFrom = control;
    return *this;
}

Row &Row::names(std::vector<Setting> settings)
{
    entry.names = std::move(settings);
    return *this;
}

Row &Row::ruleAgainAfter(std::vector<Setting> switches)
{
    entry.ruleAgainAfter = std::move(switches);
    return *this;
}

Row &Row::onReset(ResetRule rule)
{
    entry.reset = rule;
    return *this;
}

Row &Row::zoomStep(int n)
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
