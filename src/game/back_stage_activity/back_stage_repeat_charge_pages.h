#pragma once
// The repeat-charge pages of the hub: one award earned each time the recharge reaches a sum (the
// page only leads to recharging), and the new repeat charge whose earned claims each take one
// of several award choices.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/back_stage_activity/activity_source.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "runtime/event_system.h"

// The two frameworks' repeat charges differ only in the look of their two digit displays.
struct RepeatChargeTraits {
  double sum_space = -5;
  double sum_scale = 1;
  // Charges left in the main-UI digits instead of the common ones.
  bool rest_mainui_digits = false;
  double rest_space = -2;
};

// The repeat charge on either framework: the source says where its state, texts and event are.
class RepeatChargePage : public ActivityPage {
 public:
  RepeatChargePage(ActivitySource source, const RepeatChargeTraits& traits) : src_(source), traits_(traits) {}
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& /*param_t*/) override {}
  void DeleteMe() override;
  void OnChargeClick();
  const AwardRow& GetAwardRow() const { return row_; }
  NumberBar* GetSumBar() const { return sum_.get(); }
  NumberBar* GetRestBar() const { return rest_.get(); }
  bool IsTimerRunning() const { return time_.Running(); }

 private:
  struct State {
    std::int64_t gold = 0;
    const std::vector<ItemDataWrapper>* awards = nullptr;
    int rest = 0;
  };
  // Nothing before the configuration has come.
  std::optional<State> ReadState() const;
  void Refresh();

  ActivitySource src_;
  RepeatChargeTraits traits_;
  XuiBaseView* view_ = nullptr;
  AwardRow row_;
  engine::RefPtr<NumberBar> sum_;
  engine::RefPtr<NumberBar> rest_;
  ScopedBinding binding_;
  ActRemainTimer time_;
};

class BackStageRepeatChargePage : public RepeatChargePage {
 public:
  BackStageRepeatChargePage() : RepeatChargePage({ActFramework::BackStage, BACK_STAGE_ACT_ID::REPEAT_CHARGE}, {}) {}
};

class BackStageActNewRepeatChargePage : public ActivityPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& /*param_t*/) override {}
  void DeleteMe() override;
  NumberBar* GetNeedBar() const { return need_.get(); }
  NumberBar* GetLeftBar() const { return left_.get(); }
  ListView* GetList() const { return list_.get(); }
  bool IsTimerRunning() const { return time_.Running(); }

 private:
  void Refresh();

  XuiBaseView* view_ = nullptr;
  engine::RefPtr<NumberBar> need_;
  engine::RefPtr<NumberBar> left_;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  RemainTimeTimer time_;
};
