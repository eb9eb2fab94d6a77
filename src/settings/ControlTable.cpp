#include "settings/ControlTable.h"

#include <algorithm>
#include <array>
#include <map>

namespace zarn {

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

QStringList numberItems(int first, int last)
{
    QStringList items;
    for (int i = first; i <= last; ++i)
        items << QString::number(i);
    return items;
}

const char *const kDistanceHint
    = "Параметры минимального и максимального \"отлета \" камеры в аркадном  режиме и режиме арты. Задаются параметры от 1 до 400";
const char *const kZoomStepHint
    = "Значения задаются только  целыми числами, по возрастанию. Переключение между окнами производится по табу или мышкой";
const char *const kArmorPositionHint
    = "Положение на экране данных о приведенной броне. Только для аркадного и снайперского режимов. Отсчет от центра экрана.";
const char *const kMainSwitch = "Основной выключатель";

// One row of the control table as the rows file writes it: each method sets one fact.
struct Row {
    ControlEntry entry;
    bool takesFocus = true;
    std::optional<int> place; // the control's place in its parent's tab order, if its row gives one

    Row(ControlId id, ControlKind kind, std::optional<ControlId> parent)
    {
        entry.id = id;
        entry.name = controlName(id);
        entry.kind = kind;
        entry.parentId = parent;
        // Everything on a tab page starts disabled; the left column starts enabled.
        entry.startsEnabled = !entry.onTabPage();
        takesFocus = kind != ControlKind::Label && kind != ControlKind::Image && kind != ControlKind::Panel;
    }
    Row &at(int x, int y, int width, int height)
    {
        entry.x = x;
        entry.y = y;
        entry.width = width;
        entry.height = height;
        return *this;
    }
    Row &caption(const char *text)
    {
        entry.caption = u8(text);
        return *this;
    }
    Row &hint(const char *text)
    {
        entry.hint = u8(text);
        return *this;
    }
    Row &items(QStringList list)
    {
        entry.items = std::move(list);
        return *this;
    }
    Row &text(const char *value)
    {
        entry.text = u8(value);
        return *this;
    }
    Row &text(const QString &value)
    {
        entry.text = value;
        return *this;
    }
    Row &selected(int index)
    {
        entry.initialIndex = index;
        return *this;
    }
    Row &enabled(bool on)
    {
        entry.startsEnabled = on;
        return *this;
    }
    Row &bold()
    {
        entry.bold = true;
        return *this;
    }
    Row &noTooltip()
    {
        entry.tooltip = false;
        return *this;
    }
    Row &readOnly()
    {
        entry.readOnly = true;
        return *this;
    }
    Row &outOfTabOrder()
    {
        takesFocus = false;
        return *this;
    }
    Row &tabPlace(int n)
    {
        place = n;
        return *this;
    }
    // A control that edits a setting, or one part of its value.
    Row &edits(Setting setting, ValuePart part = ValuePart::Whole)
    {
        entry.setting = setting;
        entry.part = part;
        return *this;
    }
    // A check box that switches a setting on and off.
    Row &switches(Setting setting) { return edits(setting); }
    Row &enabledBy(ControlId master)
    {
        entry.master = master;
        return *this;
    }
    Row &helpOn(unsigned events)
    {
        entry.helpOn = events;
        return *this;
    }
    Row &helpFrom(ControlId control)
    {
        entry.helpFrom = control;
        return *this;
    }
    Row &names(std::vector<Setting> settings)
    {
        entry.names = std::move(settings);
        return *this;
    }
    Row &ruleAgainAfter(std::vector<Setting> switches)
    {
        entry.ruleAgainAfter = std::move(switches);
        return *this;
    }
    Row &onReset(ResetRule rule)
    {
        entry.reset = rule;
        return *this;
    }
    // Zoom step n: five edits to a line, a line under the zoom switch, which enables them and whose
    // hint they show when clicked into.
    Row &zoomStep(int n)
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
};

// Numbers each parent's children in its tab order: the placed ones by their places, then the
// others in the order of the rows.
void numberTabOrder(std::vector<Row> &rows)
{
    std::map<std::optional<ControlId>, int> placed;
    for (const Row &row : rows)
        if (row.takesFocus && row.place)
            ++placed[row.entry.parentId];
    std::map<std::optional<ControlId>, int> next;
    for (Row &row : rows) {
        if (!row.takesFocus)
            continue;
        row.entry.tabOrder = row.place ? *row.place : placed[row.entry.parentId] + next[row.entry.parentId]++;
    }
}

std::vector<ControlEntry> buildTable()
{
    std::vector<Row> rows;
    std::optional<ControlId> parent;
#define ZARN_PARENT(name) parent = ControlId::name;
#define ZARN_CONTROL(name, kind, ...) rows.push_back(Row(ControlId::name, ControlKind::kind, parent) __VA_ARGS__);
#include "settings/ControlRows.def"
#undef ZARN_CONTROL
#undef ZARN_PARENT
    numberTabOrder(rows);

    std::vector<ControlEntry> table;
    table.reserve(rows.size());
    for (Row &row : rows)
        table.push_back(std::move(row.entry));
    return table;
}

} // namespace

QString controlName(ControlId id)
{
    static const char *const names[] = {
#define ZARN_PARENT(parent)
#define ZARN_CONTROL(name, kind, ...) #name,
#include "settings/ControlRows.def"
#undef ZARN_CONTROL
#undef ZARN_PARENT
    };
    return QString::fromLatin1(names[static_cast<size_t>(id)]);
}

const std::vector<ControlEntry> &controlTable()
{
    static const std::vector<ControlEntry> table = buildTable();
    return table;
}

const ControlEntry &controlEntry(ControlId id)
{
    return controlTable()[static_cast<size_t>(id)];
}

const ControlEntry *switchCheckBox(Setting setting)
{
    static const std::array<const ControlEntry *, kSettingsInTable> index = [] {
        std::array<const ControlEntry *, kSettingsInTable> bySetting {};
        for (const ControlEntry &entry : controlTable()) {
            if (entry.kind == ControlKind::CheckBox && entry.setting)
                bySetting[static_cast<size_t>(*entry.setting)] = &entry;
        }
        return bySetting;
    }();
    return index[static_cast<size_t>(setting)];
}

} // namespace zarn
