#pragma once
// For tests about what the HUD does with the icons it may show: the role and the server far
// enough on for every function-open entry, and the given window rules (of owners not built yet)
// answering yes.
#include <initializer_list>
#include <string_view>

namespace test_support {

// Circle 3, level 350 and open-server day 10 (inside the double-knife adverts' days 5 to 14).
void RaiseRoleForEveryEntry();
void OfferWindows(std::initializer_list<std::string_view> rules);
// For tests about what windows and icons show rather than when they unlock: the unlock check
// answers yes to every window and tab.
void OpenEveryWindow();

}  // namespace test_support
