#pragma once
// Achievements, the least the login road and the resource package need: the state after
// every login, finishes and claims.
#include <memory>

#include "achieve.pb.h"
#include "game/achieve/achieve_data.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class AchieveCtrl : public BaseController, public Singleton<AchieveCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[AchieveCtrl]:Attempt to create singleton twice!";

  AchieveCtrl();

  AchieveData& Data() { return *data_; }

  void SendAchieveInfoReq();
  void SendAchieveRewardReq(int achieve_id);

  void OnAchieveInfo(const SCAchieveInfo& msg);
  void OnFinishOneAchieve(const SCFinishOneAchieve& msg);
  void OnAchieveRewardResult(const SCAchieveRewardResult& msg);

 private:
  std::unique_ptr<AchieveData> data_ = std::make_unique<AchieveData>();
};
