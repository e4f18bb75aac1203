#pragma once
// The pre-merge sprint: operated acts 31 to 45 shown in a window of their own. It asks for the
// fifteen records at every day notice while open and keeps one red dot per act.
#include <memory>
#include <string>
#include <string_view>

#include "game/combine_server_sprint/combine_server_sprint_data.h"
#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"

class CombineServerSprintView;
class QuickBuyCombineSprint;

class CombineServerSprintCtrl : public BaseController,
                                public Singleton<CombineServerSprintCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CombineServerSprintCtrl]:Attempt to create singleton twice!";

  CombineServerSprintCtrl();
  ~CombineServerSprintCtrl() override;

  // The red dot's name of an act: "CombineServerSprintPage" and the id.
  static std::string RemindNameOf(int act_id) { return "CombineServerSprintPage" + std::to_string(act_id); }
  // Re-evaluates the sprint red dot named after the act; a name the list lacks does nothing.
  void DoRemindByActID(int act_id);
  int GetRemindNum(std::string_view name) const;
  // 1 when a growth sprint's record has a target to fetch.
  static int CheackSprint(int act_id);
  // 1 when a ladder's record has a tier to fetch.
  static int CheackSprintChargeCost(int act_id);
  // The day notice: re-lays the HUD icon and, while open, asks for the fifteen records.
  void GetInfo();

  CombineServerSprintView* GetView() const { return view_.get(); }
  QuickBuyCombineSprint* GetQuickBuy() const { return quick_buy_.get(); }

 private:
  ViewPtr<CombineServerSprintView> view_;
  ViewPtr<QuickBuyCombineSprint> quick_buy_;
  std::unique_ptr<CombineServerSprintData> data_;
};
