#pragma once
// The two pray trees' hub pages: the shown items, the one- and ten-pray buttons with their
// costs, the pool tiers (six fixed cells on the first tree, a scrolling grid of all on the
// second) and the result window of the last pray.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/back_stage_activity/activity_source.h"
#include "game/common/award_result_wnd.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/grid_scroll.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"

// A pool tier: its icon, the threshold and VIP condition until it can be fetched, the fetch
// button while it can, the stamp once fetched; the icon opens the tier's tip.
class BsPrayPoolRender : public BaseRender {
 public:
  static constexpr double kW = 90;
  static constexpr double kH = 130;
  void OnFetchClicked();
  void OnShowTips();
  // Selecting it is display only; the page's callback keeps one selected.
  void SetClickCallback(std::function<void(BsPrayPoolRender*)> fn) { on_click_ = std::move(fn); }
  void SetSelecStampVis(bool /*visible*/) {}

 protected:
  explicit BsPrayPoolRender(bool second) : second_(second) {}
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;

 private:
  bool second_;
  std::function<void(BsPrayPoolRender*)> on_click_;
};

class BackStageActPrayYBPoolRender : public BsPrayPoolRender {
 public:
  BackStageActPrayYBPoolRender() : BsPrayPoolRender(false) {}
  const char* Kind() const override { return "BackStageActPrayYBPoolRender"; }

 protected:
  void OnSelectChange(bool /*selected*/) override {}
};

class BackStageActPrayYBPoolRenderTwo : public BsPrayPoolRender {
 public:
  BackStageActPrayYBPoolRenderTwo() : BsPrayPoolRender(true) {}
  const char* Kind() const override { return "BackStageActPrayYBPoolRenderTwo"; }
};

// The second tree's state on a framework other than the back-stage one.
struct PrayTreeTwoSource {
  ActFramework framework;
  const EventId<>* event;
  RenderFactory (*pool_cells)();
  // The tree's configuration in the back-stage shape, without its pool (the pool rows stay the
  // framework's own, for its own cells).
  BsPrayTreeInfo (*tree)();
  void (*fill_pool)(GridScroll& grid);
  std::int64_t (*my_score)();
  // The awards of the last pray; taking them empties them.
  std::vector<ItemDataWrapper> (*take_won)();
};

// The node names and the differences of one tree.
struct BsPrayTreeTraits {
  int act_id;
  bool second;
  std::string_view layout, cell_prefix, time_label, desc, one_btn, ten_btn, help_btn, cost_prefix;
  // Nothing: the back-stage model.
  const PrayTreeTwoSource* source = nullptr;
};

class BsPrayTreePage : public ActivityPage {
 public:
  static constexpr int kShowCells = 7;
  static constexpr int kFixedTiers = 6;
  static constexpr int kShowEffect = 920;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void OnPrayOneTime();
  void OnPrayTenTime();
  const BsPrayTreeTraits& Traits() const { return traits_; }
  AwardResultWnd* GetResultWnd() const { return result_.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& ShowCells() const { return cells_; }
  // The tier cells shown: the six fixed ones, or the grid's.
  std::vector<BaseRender*> TierCells() const;
  BsPrayPoolRender* Selected() const { return selected_; }
  // A cost entry's text: the cost, the money's name and, on the first tree, its item cost.
  static std::string CostText(const nlohmann::json& exchange_entry, int cost_type, bool with_item);

 protected:
  explicit BsPrayTreePage(BsPrayTreeTraits traits) : traits_(traits) {}

 private:
  void CreateShowItemsList();
  void SetStaticInfo();
  void FlushInfo();
  void OnDataChange();
  void OnHelp();
  void OnYbPoolAwardRenderClicked(BsPrayPoolRender* cell);
  BsPrayTreeInfo Tree() const;
  ActivitySource Source() const {
    return {traits_.source ? traits_.source->framework : ActFramework::BackStage, traits_.act_id};
  }
  void Send(int award_index, int oper_type, int oper_time) const;

  BsPrayTreeTraits traits_;
  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  std::vector<engine::RefPtr<BsPrayPoolRender>> tiers_;
  std::unique_ptr<GridScroll> grid_;
  ViewPtr<AwardResultWnd> result_;
  BsPrayPoolRender* selected_ = nullptr;
  ScopedBinding binding_;
  ActRemainTimer time_;
};

class BackStageActPrayTreePage : public BsPrayTreePage {
 public:
  BackStageActPrayTreePage();
};

class BackStageActPrayTreePageTwo : public BsPrayTreePage {
 public:
  // The second tree's nodes, shared with its twins on other frameworks.
  static const BsPrayTreeTraits kTraits;
  BackStageActPrayTreePageTwo();
};
