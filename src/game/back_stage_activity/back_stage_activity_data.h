#pragma once
// The server-configured activities open now, added and removed by the server's open and close
// messages.
#include <set>

#include "runtime/singleton_slot.h"

namespace BACK_STAGE_ACT_ID {
inline constexpr int DRAGON_HAUL = 36;
}  // namespace BACK_STAGE_ACT_ID

class BackStageActivityData : public Singleton<BackStageActivityData, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BackStageActivityData] attempt to create singleton twice!";

  void OnActOpen(int act_id) { open_.insert(act_id); }
  void OnActClose(int act_id) { open_.erase(act_id); }
  bool CheckActIsOpen(int act_id) const { return open_.count(act_id) != 0; }

 private:
  std::set<int> open_;
};
