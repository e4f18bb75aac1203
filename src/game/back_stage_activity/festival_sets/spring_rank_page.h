#pragma once
// The spring window's recharge ranking: the first place in its own row (with the holder's look),
// the places after it with their holders and rewards, empty places up to 10, and the player's own
// rank and sum. Its rows are the shared spring ranking cells.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/back_stage_activity/back_stage_rank_cells.h"
#include "game/common/activity_set_window.h"
#include "game/common/list_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class SpringAddupChargeRankPage : public ActivityPage {
 public:
  static constexpr int kLastPlace = 10;
  ~SpringAddupChargeRankPage() override;
  // The first place and the rows after it: each listed player whose place a reward row covers,
  // then the empty places after the last listed one up to 10.
  static std::pair<BsSpringRankRow, std::vector<BsSpringRankRow>> BuildRows(const BsSpringChargeRank& rank);
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }
  BaseRender* GetFirstRow() const { return first_.get(); }

 private:
  void OnDataBackChange();

  XuiBaseView* view_ = nullptr;
  engine::RefPtr<BackStageSpringAddupCharRankItemOne> first_;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  RemainTimeTimer remain_;
};
