#pragma once
// Level refining, as far as the HUD reads it: how long the offer lasts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class LevelRefineCtrl : public BaseController, public Singleton<LevelRefineCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[LevelRefineCtrl]:Attempt to create singleton twice!";
  static constexpr int kDaysLeft = 2;  // with `text`
  static constexpr int kLastDay = 1;   // with `seconds` to the coming midnight
  static constexpr int kOver = 3;

  struct LeftTime {
    int state = kOver;
    std::string text;
    std::int64_t seconds = 0;
  };
  // Nothing while the open-server day is unknown (no server-age model). Without the last
  // refining day (`OpenDay` of LevelRefiningConfig) the offer counts as over.
  static std::optional<LeftTime> GetLeftTime();
  // Seconds from now to hour:minute of today on the server clock, read in the local calendar.
  static std::int64_t GetTargetTime(int hour, int minute);
};
