#pragma once
// The server clock: first from the start-up configuration, then from each SCServerTime.
#include <utility>

#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"
#include "scene.pb.h"

class TimeCtrl : public BaseController, public Singleton<TimeCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  TimeCtrl();

  static constexpr std::string_view kTwiceText = "[TimeCtrl]:Attempt to create singleton twice!";

  // Server seconds now, and whether the game server has synchronised the clock yet.
  std::pair<double, bool> GetServerTime() const;
  // The one server clock of the game, in seconds: the start-up configuration's until the
  // first SCServerTime, the game server's after. Without an instance, the configuration's.
  static double ServerNow();

  void OnServerTime(const SCServerTime& msg);

 private:
  bool synced_ = false;
  double sync_server_time_ = 0;
  double sync_client_time_ = 0;
};
