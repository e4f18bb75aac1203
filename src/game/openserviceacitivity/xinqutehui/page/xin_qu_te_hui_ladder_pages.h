#pragma once
// The offers window's reward ladders: spend gifts (a grid of tiers and the selected tier's
// rewards), the consecutive-recharge rebate and the accumulated recharge (rows with a claim each).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/grid_scroll.h"
#include "game/common/layout_cell.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "game/openserviceacitivity/open_service_acitivity_pages.h"

class XuiBaseView;
class OpenServiceAcitivityData;

namespace xqth {
constexpr int kRewardCells = 6;
constexpr double kRewardStep = 85;
constexpr double kRewardStrip = 590;
// Diamonds per yuan; 0 without a positive rate.
std::int64_t ExchangeRate();
// A diamond amount in yuan without rounding ("6", "6.5").
std::string Yuan(std::int64_t diamonds);
// The event dates: the open day (or the day after it) to the event's last day, as local dates.
std::string EventDatesText(bool from_next_day);
// Six reward cells under `pane`, hidden until shown.
std::vector<engine::RefPtr<BaseCell>> MakeRewardCells(engine::Node* pane, const std::string& prefix);
// The first six awards in the cells, centred in a strip 590 wide, the rest hidden.
void ShowRewards(const std::vector<engine::RefPtr<BaseCell>>& cells, const std::vector<AwardRecord>& awards);
// Where the first of n centred reward cells starts.
inline double RewardStartX(int n) {
  return static_cast<double>(static_cast<std::int64_t>((kRewardStrip - kRewardStep * n) / 2));
}
}  // namespace xqth

// ---- spend gifts ----

struct ConsumeTier {
  int index = 0;
  std::int64_t need = 0;
  std::vector<AwardRecord> rewards;
};

class XinQuTeHuiConsumeGiftCell : public LayoutCell {
 public:
  explicit XinQuTeHuiConsumeGiftCell(nlohmann::json layout) : LayoutCell(std::move(layout), {110, 150}) {}
  ~XinQuTeHuiConsumeGiftCell() override;
  const char* Kind() const override { return "XinQuTeHuiConsumeGiftCell"; }
  engine::AnimSprite* GetEffect() const { return seletcEff.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::AnimSprite> seletcEff;
};

class XinQuTeHuiPage2 : public TabPage {
 public:
  static std::vector<ConsumeTier> Tiers();
  // The lowest tier not fetched; `keep` when every tier is.
  static int FirstUnfetched(const OpenServiceAcitivityData& data, int tiers, int keep);
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  int GetSelectIndex() const { return nowSelectIndex; }
  GridScroll* GetGrid() const { return item_list.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetRewardCells() const { return show_cell; }

 private:
  void FlushPageView();
  void OnSelect(int index);
  XuiBaseView* view_ = nullptr;
  int nowSelectIndex = 1;
  std::unique_ptr<GridScroll> item_list;
  std::vector<engine::RefPtr<BaseCell>> show_cell;
  PageEvents events_;
};

// ---- consecutive-recharge rebate ----

struct RebateRow {
  int index = 0;
  std::vector<AwardRecord> awards;
  int day = 0;
  std::int64_t gold = 0;
};

class XinQuTeHuiRebateCell : public LayoutCell {
 public:
  explicit XinQuTeHuiRebateCell(nlohmann::json layout) : LayoutCell(std::move(layout), {640, 110}) {}
  ~XinQuTeHuiRebateCell() override;
  const char* Kind() const override { return "XinQuTeHuiRebateCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<NumberBar> num_cap;
  engine::RefPtr<NumberBar> day_cap;
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

class XinQuTeHuiPage7 : public TabPage {
 public:
  // Rebate group 1's tiers in order.
  static std::vector<RebateRow> Rows();
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  GridScroll* GetGrid() const { return item_list.get(); }

 private:
  void FlushPageView();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> item_list;
  PageEvents events_;
};

// ---- accumulated recharge ----

struct RechargeRow {
  int index = 0;
  std::int64_t need = 0;
  std::vector<AwardRecord> rewards;
  int state = 0;
  int sortIndex = 0;
};

class XinQuTeHuiRechargeCell : public LayoutCell {
 public:
  explicit XinQuTeHuiRechargeCell(nlohmann::json layout) : LayoutCell(std::move(layout), {640, 110}) {}
  ~XinQuTeHuiRechargeCell() override;
  const char* Kind() const override { return "XinQuTeHuiRechargeCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

class XinQuTeHuiPage9 : public TabPage {
 public:
  // Claimable tiers first, then tiers not reached, then fetched ones, each by tier.
  static std::vector<RechargeRow> SortedRows(const OpenServiceAcitivityData& data);
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  GridScroll* GetGrid() const { return item_list.get(); }

 private:
  void FlushPageView();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> item_list;
  PageEvents events_;
};
