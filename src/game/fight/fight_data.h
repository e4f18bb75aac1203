#pragma once
// The combat model: the length of the main role's current gather.
#include "fight.pb.h"
#include "runtime/singleton_slot.h"

class FightData : public Singleton<FightData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FightData]:Attempt to create singleton twice!";

  // Stores the message's milliseconds as seconds.
  void SetCollectTime(const SCCollectingPer& msg) { collect_target_time = msg.time() / 1000.0; }
  double GetCollectTargetTime() const { return collect_target_time; }

  double collect_target_time = 0;
};
