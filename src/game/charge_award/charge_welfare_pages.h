#pragma once
// The six page objects of the charge-welfare window, by tab number.
#include <map>
#include <memory>

#include "game/common/tab_page.h"

namespace charge_welfare {
std::map<int, std::unique_ptr<TabPage>> MakePages();
}  // namespace charge_welfare
