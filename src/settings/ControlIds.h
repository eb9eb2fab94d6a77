#pragma once

#include <QString>

namespace zarn {

// Every control of the window. Code names a control by its identifier, so that a misspelt name is
// a compile error. The identifiers come from the rows of the control table, in their order, so
// that a control is added in one place; the name it goes by (its Qt object name and its name on
// the command line) is the identifier's own spelling.
enum class ControlId : int {
#define ZARN_PARENT(parent)
#define ZARN_CONTROL(name, kind, ...) name,
#include "settings/ControlRows.def"
#undef ZARN_CONTROL
#undef ZARN_PARENT
};
inline constexpr int kControlCount = 0
#define ZARN_PARENT(parent)
#define ZARN_CONTROL(name, kind, ...) +1
#include "settings/ControlRows.def"
#undef ZARN_CONTROL
#undef ZARN_PARENT
    ;

// The name a control goes by: its identifier as spelt in the control table.
QString controlName(ControlId id);

// The zoom steps: one edit each, zoomXSteps1 to zoomXSteps20.
inline constexpr int kZoomSteps = 20;
static_assert(static_cast<int>(ControlId::zoomXSteps20) - static_cast<int>(ControlId::zoomXSteps1) + 1 == kZoomSteps);

// The edit of zoom step n (1 to kZoomSteps).
inline ControlId zoomStepControl(int n)
{
    return static_cast<ControlId>(static_cast<int>(ControlId::zoomXSteps1) + n - 1);
}

// The tab pages, zoomPage to statisticsPage.
inline constexpr int kPageCount
    = static_cast<int>(ControlId::statisticsPage) - static_cast<int>(ControlId::zoomPage) + 1;

} // namespace zarn
