/*
 * Looks an option up by linear search; repeats make no difference.
 */
#include "app/Invocation.h"

#include <algorithm>

namespace zarn::cli {

bool Invocation::has(Option option) const
{
    return std::ranges::find(options, option) != options.end();
}

} // namespace zarn::cli
