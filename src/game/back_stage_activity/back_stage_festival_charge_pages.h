#pragma once
// The festival pages that reward and sell for recharging: the continuous add-up charge with its
// day plan and add-up plan on two tabs, and the limit buy's gift bags with VIP-graded limits.
#include <memory>
#include <optional>
#include <string>

#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/alert.h"
#include "game/common/base_grid.h"
#include "game/common/list_view.h"
#include "game/common/tabbar.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"

class BackStageActFestivalNewContiAddupChargePage : public ActivityPage {
 public:
  ~BackStageActFestivalNewContiAddupChargePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void SelectTab(int tab);
  void OnGoCharge();
  int GetSelectTab() const { return tab_; }
  ListView* GetList(int n) const { return n == 1 ? days_.get() : addup_.get(); }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  bool TimerRunning() const { return time_.Running(); }

 private:
  void Refresh();
  void FlushTabRemind();

  XuiBaseView* view_ = nullptr;
  int tab_ = 1;
  std::unique_ptr<ListView> days_;
  std::unique_ptr<ListView> addup_;
  std::unique_ptr<Tabbar> tabbar_;
  ScopedBinding data_binding_;
  ScopedBinding remind_binding_;
  RemainTimeTimer time_;
};

// What the page shows for one gift bag at the player's VIP grade.
struct FestivalGiftBagFigures {
  int limit = 1;
  int left = 0;
  bool higher = false;  // a bucket starts above the grade
};
FestivalGiftBagFigures FestivalGiftBagFiguresAt(const BsFestivalGiftBag& bag, std::int64_t vip);

class BackStageFestivalDiscountLimitBuyPage : public ActivityPage {
 public:
  ~BackStageFestivalDiscountLimitBuyPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& /*param_t*/) override {}
  void DeleteMe() override;
  void SelectGift(int position);
  void OnClickBuy();
  ListView* GetGiftStrip() const { return strip_.get(); }
  BaseGrid* GetPanel() const { return panel_.get(); }
  Alert* GetAlert() const { return alert_.get(); }
  bool TimerRunning() const { return time_.Running(); }

 private:
  const BsFestivalGiftBag* Selected() const;
  void FlushFigures();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<BaseGrid> panel_;
  std::unique_ptr<ListView> strip_;
  ViewPtr<Alert> alert_;
  ScopedBinding data_binding_;
  ScopedBinding item_binding_;
  RemainTimeTimer time_;
};
