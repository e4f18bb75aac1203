#pragma once
// The paid packs of the hub: the time-limited packs (a row, or a list of five-award packs) with
// the purchases left, and the once-charge packs that are paid once and then fetched.
#include <memory>
#include <string_view>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/back_stage_activity/activity_source.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

struct BsPackPageTraits {
  int act_id;
  std::string_view layout;
  std::string_view list_ph;
  std::string_view cell_ph;
  std::string_view num_ph;  // empty: no rest count
  std::string_view time_label;
  std::string_view desc;  // empty: no description
  int kind;               // 1 row of packs, 2 list of packs, 3 once-charge
  ActFramework framework = ActFramework::BackStage;
  bool hud_digits = false;  // the rest count in the HUD digits whatever the kind (kind 1 always)
};

class BsPackPage : public ActivityPage {
 public:
  explicit BsPackPage(const BsPackPageTraits& traits) : traits_(traits) {}
  ~BsPackPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnDataChange();
  ListView* GetList() const { return list_.get(); }
  NumberBar* GetRestBar() const { return rest_.get(); }
  const BsPackPageTraits& Traits() const { return traits_; }

 private:
  void FillList();
  const BsPackPageTraits& traits_;
  ActivitySource src_{traits_.framework, traits_.act_id};
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  engine::RefPtr<NumberBar> rest_;
  ScopedBinding binding_;
  ActRemainTimer time_;
};

class BackStageActLimitGoodsPage : public BsPackPage {
 public:
  static const BsPackPageTraits kTraits;
  BackStageActLimitGoodsPage() : BsPackPage(kTraits) {}
};
class BackStageActLimitGoodsTwo : public BsPackPage {
 public:
  static const BsPackPageTraits kTraits;
  BackStageActLimitGoodsTwo() : BsPackPage(kTraits) {}
};
class BackStageActTimeLimitOnceCharge : public BsPackPage {
 public:
  static const BsPackPageTraits kTraits;
  BackStageActTimeLimitOnceCharge() : BsPackPage(kTraits) {}
};
