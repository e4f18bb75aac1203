#pragma once
// The recycle-count targets: the server's target lists into the model, the targets' red dot,
// and the two target requests.
#include <memory>
#include <string_view>

#include "common_target.pb.h"
#include "game/bag/recycle/ju_xin_tai_data.h"
#include "game/common/base_controller.h"
#include "runtime/event_system.h"
#include "runtime/singleton_slot.h"

namespace JuXinTaiEvent {
// The targets arrived.
inline constexpr EventId<> JuXinTaiDataBack{"JuXinTaiDataBack"};
}  // namespace JuXinTaiEvent

class JuXinTaiCtrl : public BaseController, public Singleton<JuXinTaiCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[JuXinTaiCtrl]:Attempt to create singleton twice!";

  JuXinTaiCtrl();
  ~JuXinTaiCtrl() override;

  void OnCommonTargetInfo(const SCCommonTargetInfo& msg);
  int GetRemindNum(std::string_view name) const;
  void ReqGetTargetInfo(int targetId);
  void ReqGetTargetReward(int targetId, int index);

 private:
  std::unique_ptr<JuXinTaiData> data_;
};
