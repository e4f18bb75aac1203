#pragma once
// The market controller, as far as the revive window needs it: the record lists, asked once
// after each login, and the delayed events that tell of a death's lost items.
#include <memory>
#include <vector>

#include "consign.pb.h"
#include "game/common/base_controller.h"
#include "game/consign/consign_data.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class ConsignCtrl : public BaseController, public Singleton<ConsignCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ConsignCtrl]:Attempt to create singleton twice!";
  static constexpr double kDropEventDelay = 0.3;
  static constexpr double kCuiYuanEventDelay = 0.4;

  ConsignCtrl();
  ~ConsignCtrl() override;

  void GetConsignRecordReq(int type = 0);
  void OnRecvMainRoleInfo() { GetConsignRecordReq(0); }

  void OnConsignAllRecordIss(const SCConsignAllRecordIss& msg);
  void OnOneConsignRecordIss(const SCOneConsignRecordIss& msg);

 private:
  void FireLater(const EventId<>& id, double delay);

  std::unique_ptr<ConsignData> data_;
  // One per delayed event; each fires once, and all go with the controller.
  std::vector<TimerHandle> later_;
};
