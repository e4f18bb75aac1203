#pragma once
// The daily recharge grade: today's grade image, its target as digits, its awards in a centred
// row above one button that leads to recharging or claims the grade.
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/number_bar.h"
#include "runtime/event_system.h"

class BackStageDailyChargePage : public ActivityPage {
 public:
  static constexpr double kCellW = 80;
  static constexpr double kCellGap = 8;
  static constexpr int kNumberBarTag = 300;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& /*param_t*/) override {}
  void DeleteMe() override;

  void Refresh();
  void OnClickButton();
  bool HasWindow() const { return view_ != nullptr; }
  const AwardRow& Awards() const { return awards_; }
  NumberBar* GetTargetBar() const { return target_bar_.get(); }
  // The image the grade's state shows: "stamp_14" claimable, "stamp_47" claimed, else the VIP
  // "text_bg".
  static std::string GradeImage(int state);

 private:
  XuiBaseView* view_ = nullptr;
  AwardRow awards_;
  engine::RefPtr<NumberBar> target_bar_;
  ScopedBinding binding_;
};
