#pragma once
// The offers limited-time recharge: each recharge pack whose limited-time reward is still to be
// had, with that reward and its count-down, leading to the recharge shop.
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "runtime/timer_quest.h"

// One row: the pack's position in the table, its row, and the page's seconds left when listed.
struct XQTHLimitedRechargeRow {
  int index = 0;
  nlohmann::json config;
  std::int64_t time = 0;
};

class XQTHlimitedTimeRechargeItem : public LayoutCell {
 public:
  static constexpr int kAwardCells = 2;
  // Where cell k (from 1) of n stands.
  static double CellX(int k, int n) { return (177.0 - 77.0 * n) / 2 + 77.0 * (k - 1); }
  explicit XQTHlimitedTimeRechargeItem(nlohmann::json layout) : LayoutCell(std::move(layout), {640, 110}) {}
  ~XQTHlimitedTimeRechargeItem() override;
  const char* Kind() const override { return "XQTHlimitedTimeRechargeItem"; }
  engine::Node* Part(std::string_view name) const { return IsBuilt() ? FindNode(name) : nullptr; }
  BaseCell* Cell(int k) const {
    return k >= 1 && k <= kAwardCells ? cells_[static_cast<std::size_t>(k - 1)].get() : nullptr;
  }
  bool CountDownRuns() const { return timer_.Active(); }
  // One second of the row's count-down.
  void FlushTime();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickGiftBtn();
  std::vector<engine::RefPtr<BaseCell>> cells_;
  std::int64_t cd_time_ = 0;
  TimerHandle timer_;
};

class XinQuTeHuiPage12 : public TabPage {
 public:
  // The packs listed: those the recharge shop knows whose limited-time reward is still open.
  static std::vector<XQTHLimitedRechargeRow> Rows(std::int64_t time);
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return item_list.get(); }
  bool CountDownRuns() const { return my_timer_.Active(); }
  // One second of the page's count-down.
  void OnFlushTime();

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> item_list;
  std::int64_t cd_time_ = 0;
  TimerHandle my_timer_;
};
