#pragma once
// The boss-treasure shop page, a tab of the back-stage hub: goods priced in a
// money kind or the boss fragment, the money and fragment counts, the stock's renewal countdown
// and the paid refresh. When the countdown ends the page asks for fresh data (at most once a
// second); the paid refresh goes out only from its confirmation.
#include <memory>

#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "game/common/base_grid.h"
#include "game/common/layout_cell.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class Alert;

class BackStageBossTreasureRender : public LayoutCell {
 public:
  explicit BackStageBossTreasureRender(nlohmann::json layout) : LayoutCell(std::move(layout), {200, 160}) {}
  const char* Kind() const override { return "BackStageBossTreasureRender"; }
  void OnClickBuy();
  BaseCell* GetCell() const { return cell_.get(); }
  engine::Node* Part(std::string_view name) const { return FindNode(name); }
  // The price icon of a price kind: 0, 2, 3 and -1 have one, other kinds none.
  static std::optional<std::string> PriceIcon(std::int64_t type);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
};

class NatiBackStageBossTreasurePage : public ActivityPage {
 public:
  ~NatiBackStageBossTreasurePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnClickRefresh();
  void FlushTime();
  BaseGrid* GetGrid() const { return grid_.get(); }
  Alert* GetRefreshAlert() const { return alert_.get(); }

 private:
  void OnDataChange();
  void FlushMoney();
  void FlushFragment();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<BaseGrid> grid_;
  ScopedBinding data_binding_, attr_binding_, bag_binding_;
  TimerHandle timer_;
  ViewPtr<Alert> alert_;
};
