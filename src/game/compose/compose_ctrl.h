#pragma once
#include <array>

#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

namespace ComposeData {
// The compose track types; entry n is n.
inline constexpr std::array<int, 16> Type = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
// The double-knife adverts run on open-server days 5 to 14.
bool IsShowDoubleKnifeAdvertsIcon();
}  // namespace ComposeData

class ComposeCtrl : public BaseController, public Singleton<ComposeCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ComposeCtrl]:Attempt to create singleton twice!";
  ComposeCtrl();
  // The equipment growth red dot looks at the bag again.
  static void CheckEqByItem();
};
