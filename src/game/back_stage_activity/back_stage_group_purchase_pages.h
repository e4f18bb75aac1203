#pragma once
// The group purchases of the hub: one offered good (or several) at a reduced price, and tiers
// of the server-wide purchase count each player fetches once reached.
#include <memory>
#include <string>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/grid_scroll.h"
#include "game/common/list_view.h"
#include "runtime/event_system.h"

// A tier of the super group purchase: its awards centred in one row, fetch, reached or not.
class SuperBackStageGroupPurchaseAwardRender : public BaseRender {
 public:
  static constexpr double kW = 186;
  static constexpr double kH = 100;
  static constexpr double kAwardSize = 76;
  static constexpr double kAwardGap = 4;
  const char* Kind() const override { return "SuperBackStageGroupPurchaseAwardRender"; }
  void OnClaim();
  const AwardRow& Awards() const { return awards_; }
  // The purchases still needed, or the reached text once none are.
  static std::string NeedText(std::int64_t buy_cnt, std::int64_t bought);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  AwardRow awards_;
};

class BackStageGroupPurchasePage : public ActivityPage {
 public:
  static constexpr double kInterval = 15;
  ~BackStageGroupPurchasePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnBuy();
  ListView* GetTierList() const { return list_.get(); }
  BaseCell* GetItemCell() const { return cell_.get(); }

 private:
  void Refresh();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  engine::RefPtr<BaseCell> cell_;
  ScopedBinding binding_;
  RemainTimeTimer time_;
};

class BackStageSuperGroupPurchasePage : public ActivityPage {
 public:
  static constexpr int kColumns = 3;
  ~BackStageSuperGroupPurchasePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  GridScroll* GetTierGrid() const { return tiers_.get(); }
  GridScroll* GetItemGrid() const { return items_.get(); }

 private:
  void Refresh();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> tiers_;
  std::unique_ptr<GridScroll> items_;
  bool scrolled_ = false;
  ScopedBinding binding_;
  RemainTimeTimer time_;
};
