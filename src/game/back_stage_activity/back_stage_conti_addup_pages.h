#pragma once
// The continuous add-up charge plans: the hub's plan of days with its extra award, and the
// spring window's first plan of the new kind. Both list the days claimable first, then those not
// reached, then the claimed ones.
#include <memory>
#include <vector>

#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/list_view.h"
#include "runtime/event_system.h"
#include "runtime/safe_sort.h"

// client_rank from high to low, equal ranks by idx.
struct ClientRankOrder {
  template <class Day>
  bool operator()(const Day& a, const Day& b) const {
    return a.client_rank != b.client_rank ? a.client_rank > b.client_rank : a.idx < b.idx;
  }
};
template <class Day>
std::vector<Day> SortedByClientRank(std::vector<Day> days) {
  SafeSort(days, ClientRankOrder{});
  return days;
}

class BackStageActContiAddupChargePage : public ActivityPage {
 public:
  ~BackStageActContiAddupChargePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetDayList() const { return days_.get(); }
  ListView* GetExtraList() const { return extra_.get(); }

 private:
  void Refresh();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> extra_;
  std::unique_ptr<ListView> days_;
  ScopedBinding binding_;
  RemainTimeTimer time_;
};

class BackStageActNewContiAddupChargePage : public ActivityPage {
 public:
  ~BackStageActNewContiAddupChargePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetDayList() const { return days_.get(); }

 private:
  void Refresh();
  void OnGoCharge();
  XuiBaseView* view_ = nullptr;
  int plan_ = 1;
  std::unique_ptr<ListView> days_;
  ScopedBinding binding_;
  RemainTimeTimer time_;
};
