#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "runtime/singleton_slot.h"

class CSCrossServerBossTempleMapDataBack;

class CrossActivityCtrl : public BaseController, public Singleton<CrossActivityCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossActivityCtrl]:Attempt to create singleton twice!";

  CrossActivityCtrl();
  ~CrossActivityCtrl() override;
  // Asks the boss temple's map.
  static void ReqCrossServerBossTempleMap();
  // The server takes the player to the patrol boss.
  static void ReqCSGoToPatrolBoss();
  void OnBossTempleMap(const CSCrossServerBossTempleMapDataBack& msg);

 private:
  std::unique_ptr<CrossActivityData> data_ = std::make_unique<CrossActivityData>();
};
