#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/goddess_blessing/goddess_blessing_data.h"
#include "runtime/singleton_slot.h"

class SCGoddessBlessingDataBack;

class GoddessBlessingCtrl : public BaseController,
                            public Singleton<GoddessBlessingCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GoddessBlessingCtrl]:Attempt to create singleton twice!";

  GoddessBlessingCtrl();
  ~GoddessBlessingCtrl() override;

  // Asks once the role is in, and again each new day.
  void OnRecvMainRoleInfo();
  void SendGoddessBlessingDataReq();

 private:
  void OnGoddessBlessingDataBack(const SCGoddessBlessingDataBack& msg);

  std::unique_ptr<GoddessBlessingData> data_;
};
