#pragma once
// Window names (the list is view_names.inc). Tables cite windows by these names as text.
#include <algorithm>
#include <array>
#include <string_view>

namespace ViewName {
#define VIEW_NAME(name) STRING_NAME(name)
#define STRING_NAMES_FILE "game/common/view_names.inc"
#include "game/common/string_names.inc"
#undef VIEW_NAME
}  // namespace ViewName
