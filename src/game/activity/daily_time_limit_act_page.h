#pragma once
// The activity window's time-limited tab: the day's timed activities, running ones first, and
// the rules, rewards and join button of the selected one.
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/activity/activity_data.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"

class DailyTimeLimitActItemRender : public LayoutCell {
 public:
  explicit DailyTimeLimitActItemRender(nlohmann::json layout) : LayoutCell(std::move(layout), {300, 96}) {}
  const char* Kind() const override { return "DailyTimeLimitActItemRender"; }
  // Opens the activity's reminder; no control calls it.
  void OpenView();

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class DailyTimeLimitActPage : public TabPage {
 public:
  static constexpr int kRewardCells = 6;
  static constexpr int default_act_type = 2;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // The list's rows in shown order, running first.
  static std::vector<const ActivityOpenRecord*> SortedRows(std::vector<const ActivityOpenRecord*> rows, int now);
  // The row's group score and the time it sorts by within the group.
  static int GroupScore(const ActivityOpenRecord& r);
  static int KeyTime(const ActivityOpenRecord& r, int now);
  // Whether the join button takes a press for the record.
  static bool CanJoin(const ActivityOpenRecord& r);

  void OnAcitiviJoinBtn();
  ListView* GetList() const { return list_.get(); }
  const ActivityOpenRecord* GetCurActData() const { return cur_act_data_ ? &*cur_act_data_ : nullptr; }
  int GetSelecIndex() const { return selec_index_; }
  BaseCell* GetCell(std::size_t i) const { return i < cells_.size() ? cells_[i].get() : nullptr; }

 private:
  void UpdateActList();
  void SelectActivityTypeCallback(BaseRender* cell);
  void FlushContentView();

  XuiBaseView* view_ = nullptr;
  std::optional<ActivityOpenRecord> cur_act_data_;
  int selec_index_ = 1;
  std::vector<const ActivityOpenRecord*> res_;
  std::unique_ptr<ListView> list_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
};
