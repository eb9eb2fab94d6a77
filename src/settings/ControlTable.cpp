/*
 * Turns the rows of ControlRows.def into a table built once, on first use, and looked up by
 * control id or by setting. The rows are expanded twice, once into names and once into entries, so
 * both follow the same order. Lookups index straight by the enum value, which holds only while the
 * ids are numbered in the order of the rows.
 */
#include "settings/ControlTable.h"

#include "settings/ControlRow.h"

#include <algorithm>
#include <array>
#include <map>

namespace zarn {

namespace {

// Both ends are included: 1 and 3 give three items, and a first above last gives an empty list.
QStringList numberItems(int first, int last)
{
    QStringList items;
    for (int i = first; i <= last; ++i)
        items << QString::number(i);
    return items;
}

const char *const kDistanceHint
    = "Параметры минимального и максимального \"отлета \" камеры в аркадном  режиме и режиме арты. Задаются параметры от 1 до 400";
const char *const kArmorPositionHint
    = "Положение на экране данных о приведенной броне. Только для аркадного и снайперского режимов. Отсчет от центра экрана.";
const char *const kMainSwitch = "Основной выключатель";

// Numbers each parent's children in its tab order: the placed ones by their places, then the
// others in the order of the rows.
void numberTabOrder(std::vector<ControlRow> &rows)
{
    std::map<std::optional<ControlId>, int> placed;
    for (const ControlRow &row : rows)
        if (row.takesFocus && row.place)
            ++placed[row.entry.parentId];
    std::map<std::optional<ControlId>, int> next;
    for (ControlRow &row : rows) {
        if (!row.takesFocus)
            continue;
        // With two placed rows under a parent, its other rows get 2, 3 and so on. Places must
        // therefore run from 0 without gaps, or a placed row and an unplaced one can share a
        // number.
        row.entry.tabOrder = row.place ? *row.place : placed[row.entry.parentId] + next[row.entry.parentId]++;
    }
}

std::vector<ControlEntry> buildTable()
{
    std::vector<ControlRow> rows;
    std::optional<ControlId> parent;
#define ZARN_PARENT(name) parent = ControlId::name;
#define ZARN_CONTROL(name, kind, ...)                                                                                  \
    rows.push_back(ControlRow(ControlId::name, ControlKind::kind, parent) __VA_ARGS__);
#include "settings/ControlRows.def"
#undef ZARN_CONTROL
#undef ZARN_PARENT
    // Has to come before the entries are moved out, since takesFocus and place stay behind with
    // the rows.
    numberTabOrder(rows);

    std::vector<ControlEntry> table;
    table.reserve(rows.size());
    for (ControlRow &row : rows)
        table.push_back(std::move(row.entry));
    return table;
}

} // namespace

// Must not go through controlTable(): the ControlRow constructor calls this while that table is
// still being built.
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
        // Starts as all nulls, which is what a setting without a check box keeps. The pointers
        // stay valid because the table is static and const.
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
