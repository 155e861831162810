/*
 * Keeps one chosen quality level for the whole program and looks its settings up in a constant
 * table.
 */
#include "platform/render/quality.h"

#include <algorithm>

namespace rb {
namespace {

constexpr Quality kLevels[] = {
    {0.44f, 0.5f, 6, 1, false, false},
    {0.5f, 0.6f, 6, 2, false, false},
    {1, 1, 1, 6, true, true},
    {1, 1, 3, 4, false, true},
};
int chosen = Quality::kDefault;

}  // namespace

// The clamp keeps the index inside the table: 9 becomes 3, and -1 becomes 0.
void Quality::SetLevel(int level) { chosen = std::clamp(level, kLowest, kDefault); }
int Quality::level() { return chosen; }
const Quality& Quality::current() { return kLevels[chosen]; }

}  // namespace rb
