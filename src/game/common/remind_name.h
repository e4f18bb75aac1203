#pragma once
// Red-dot names (remind_names.inc) and their groups (remind_groups.inc). Tables cite them as
// text, so each is a string constant and IsKnown checks a text against the full set.
#include <algorithm>
#include <array>
#include <string_view>

namespace RemindName {
#define REMIND_NAME(name) STRING_NAME(name)
#define STRING_NAMES_FILE "game/common/remind_names.inc"
#include "game/common/string_names.inc"
#undef REMIND_NAME
}  // namespace RemindName

// Groups of red dots (one HUD entry lights when any member counts).
namespace RemindGroupName {
#define REMIND_GROUP(name) STRING_NAME(name)
#define STRING_NAMES_FILE "game/common/remind_groups.inc"
#include "game/common/string_names.inc"
#undef REMIND_GROUP
}  // namespace RemindGroupName
