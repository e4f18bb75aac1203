#pragma once
// The spring window's recharge ranking: the first place in its own row, the places after it with
// their holders and rewards, empty places up to 10, and the player's own rank and sum.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_set_window.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// A place of the ranking: its rewards and, when held, its holder.
struct BsCharRankRow {
  int idx = 0;
  std::vector<ItemDataWrapper> awards;
  std::int64_t role_id = 0;
  std::optional<std::string> name;
};

// A place's row of this page (from its layout row): the holder (or "虚位以待"), the crown of places
// 1 to 3 or the number, the rewards.
class SpringChargeRankRow : public LayoutCell {
 public:
  explicit SpringChargeRankRow(nlohmann::json layout) : LayoutCell(std::move(layout), {540, 90}) {}
  const char* Kind() const override { return "SpringChargeRankRow"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> cells_;
};

// The first place's row: the same as the others, in its own place.
class SpringChargeRankFirstRow : public SpringChargeRankRow {
 public:
  using SpringChargeRankRow::SpringChargeRankRow;
  const char* Kind() const override { return "SpringChargeRankFirstRow"; }
};

class SpringAddupChargeRankPage : public ActivityPage {
 public:
  static constexpr int kLastPlace = 10;
  ~SpringAddupChargeRankPage() override;
  // The first place and the rows after it: each listed player whose place a reward row covers,
  // then the empty places after the last listed one up to 10.
  static std::pair<BsCharRankRow, std::vector<BsCharRankRow>> BuildRows(const BsSpringChargeRank& rank);
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }
  BaseRender* GetFirstRow() const { return first_.get(); }

 private:
  void OnDataBackChange();

  XuiBaseView* view_ = nullptr;
  engine::RefPtr<SpringChargeRankFirstRow> first_;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  RemainTimeTimer remain_;
};
