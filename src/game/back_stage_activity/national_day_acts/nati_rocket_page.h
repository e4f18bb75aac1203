#pragma once
// The national day's rocket build page: the part in work with its material and fuel, the build
// and finish-now buttons with the countdown and price, the stage picture, the part awards, the
// achievement tasks (claimable first), and two panels closed by a touch outside them: the daily
// material gift and the material exchange.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/achieve/achieve_data.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// A task row: the achievement, its state and progress, and where its go button leads.
struct BsRocketTaskRow {
  AchieveConfig config;
  AchieveAwardState state;
  int finishCount = 0;
  int index = 0;
  int achieveId = 0;
  std::optional<int> teleId;
};

// An exchange row: its position, the first cost's count and the amount obtained.
struct BsRocketExchangeRow {
  int idx = 0;
  std::int64_t cost = 0;
  std::int64_t value = 10;
};

class NatiBackStageBuildRocketPage : public ActivityPage {
 public:
  ~NatiBackStageBuildRocketPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  // The task rows in display order: claimable, then unfinished, then claimed, each by position.
  static std::vector<BsRocketTaskRow> TaskRows(const BsBuildRocketInfo& info, const nlohmann::json& cfg);
  ListView* GetTaskList() const { return task_list_.get(); }
  ListView* GetExchangeList() const { return exchange_list_.get(); }
  BaseCell* GetPartCell(int n) const;
  void OnClickOperate(int oper_type);
  void OnClickMaterialGift();
  void OnClickExchange();

 private:
  void CreateElement();
  void InitEvent();
  void RemoveEvent();
  void FlushTime();
  void OnDataChange();
  void OnAchieveChange();
  void FlushCostItem();
  void ShowPanel(const char* name);
  void HidePanel(const char* name);
  void OnHelp();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> task_list_;
  std::unique_ptr<ListView> exchange_list_;
  engine::RefPtr<BaseCell> special_cell_;
  std::array<engine::RefPtr<BaseCell>, 2> part_award_cells_;
  int cost_itemid_ = 0;
  TimerHandle timer_;
  ScopedBinding data_event_;
  ScopedBinding item_change_evt_;
  ScopedBinding achieve_data_event_;
};

class BackStageBuildRocketTaskRender : public LayoutCell {
 public:
  explicit BackStageBuildRocketTaskRender(nlohmann::json layout) : LayoutCell(std::move(layout), {560, 90}) {}
  const char* Kind() const override { return "BackStageBuildRocketTaskRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
};

class BackStageBuilidRocketExchangeRender : public LayoutCell {
 public:
  explicit BackStageBuilidRocketExchangeRender(nlohmann::json layout) : LayoutCell(std::move(layout), {400, 60}) {}
  const char* Kind() const override { return "BackStageBuilidRocketExchangeRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};
