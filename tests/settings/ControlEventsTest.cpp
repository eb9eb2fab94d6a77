// The platform's event rules each state change of a control follows.
#include "settings/Control.h"

#include <gtest/gtest.h>

#include <functional>

namespace zarn::test {
namespace {

// Runs one action at a time on a bare Control, with no form around it, and compares the handlers
// that ran with an expected string. Each handler adds its letter to one string, so a missing,
// extra or misplaced call shows as a text difference. The observer sets a separate flag, which
// tells a change of state apart from an event. The last test checks what a handler sees while it
// runs.
struct EventCase {
    // GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
    // otherwise dump the struct's bytes.
    friend void PrintTo(const EventCase &e, std::ostream *os) { *os << e.name; }
    const char *name;
    ControlId control;
    std::function<void(Control &)> act;
    const char *events; // the handlers run, in order: c(licked), h(anged)
    bool changesState; // whether the view is told of a change
};

class ControlEvents : public ::testing::TestWithParam<EventCase> { };

TEST_P(ControlEvents, RunTheHandlersOfTheirRule)
{
    const EventCase &e = GetParam();
    Control control(controlEntry(e.control));
    // The list is filled before the observer and handlers are attached, so filling it is not
    // counted as part of the action.
    control.setItems({QStringLiteral("a"), QStringLiteral("b")});
    std::string events;
    bool told = false;
    control.observer = [&told](const Control &) { told = true; };
    control.clicked = [&events] { events += 'c'; };
    control.changed = [&events] { events += 'h'; };
    e.act(control);
    EXPECT_EQ(events, e.events);
    EXPECT_EQ(told, e.changesState);
}

// An empty string with true means the view is told though no handler runs: setItemIndex(1) gives
// that, while pick(1) on the same list gives "ch".
INSTANTIATE_TEST_SUITE_P(Rules, ControlEvents,
    ::testing::Values(EventCase {"a changed tick runs clicked", ControlId::battleChat,
                          [](Control &c) { c.setChecked(true); }, "c", true},
        EventCase {"an unchanged tick runs nothing", ControlId::battleChat, [](Control &c) { c.setChecked(false); }, "",
            false},
        EventCase {"a changed text runs changed", ControlId::hourOffset,
            [](Control &c) { c.setText(QStringLiteral("7")); }, "h", true},
        EventCase {"an unchanged text runs nothing", ControlId::hourOffset, [](Control &c) { c.setText(QString()); },
            "", false},
        EventCase {
            "a program selection runs nothing", ControlId::equipKey, [](Control &c) { c.setItemIndex(1); }, "", true},
        EventCase {"a cleared list runs nothing", ControlId::equipKey, [](Control &c) { c.clearItems(); }, "", true},
        EventCase {"a player's pick runs clicked then changed", ControlId::equipKey, [](Control &c) { c.pick(1); },
            "ch", true},
        EventCase {"a state put back runs nothing", ControlId::battleChat,
            [](Control &c) {
                // Three fields change in one call. The tick alone, set through setChecked(true),
                // would run clicked.
                Control::State state = c.state();
                state.checked = true;
                state.text = QStringLiteral("x");
                state.itemIndex = 1;
                c.restoreState(state);
            },
            "", true}));

TEST(ControlPick, SelectsBeforeItsHandlersRun)
{
    Control list(controlEntry(ControlId::equipKey));
    list.setItems({QStringLiteral("a"), QStringLiteral("b")});
    QStringList seen;
    // Each handler notes the selection at the moment it runs, so one called too early would record
    // something other than "b", the item at index 1.
    list.clicked = [&] { seen << list.selectedText(); };
    list.changed = [&] { seen << list.selectedText(); };
    list.pick(1);
    EXPECT_EQ(seen, (QStringList {QStringLiteral("b"), QStringLiteral("b")}));
}

} // namespace
} // namespace zarn::test
