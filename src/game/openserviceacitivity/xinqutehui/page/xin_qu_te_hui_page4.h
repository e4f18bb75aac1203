#pragma once
// The offers daily limited shop: today's discounted items, each bought one at a time up to its
// limit, with a count-down to the end of the event. No page button lists it.
#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "game/common/base_cell.h"
#include "game/common/grid_scroll.h"
#include "game/common/layout_cell.h"
#include "game/common/tab_page.h"
#include "game/openserviceacitivity/open_service_acitivity_pages.h"
#include "runtime/timer_quest.h"

struct XinQuTeHuiGiftRow {
  int index = 0;  // position in today's list, from 1
  nlohmann::json config;
};

class XinQuTeHuiGiftCell : public LayoutCell {
 public:
  explicit XinQuTeHuiGiftCell(nlohmann::json layout) : LayoutCell(std::move(layout), {300, 130}) {}
  ~XinQuTeHuiGiftCell() override;
  const char* Kind() const override { return "XinQuTeHuiGiftCell"; }
  engine::Node* Part(std::string_view name) const { return IsBuilt() ? FindNode(name) : nullptr; }
  BaseCell* ItemCell() const { return item_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> item_;
};

class XinQuTeHuiPage4 : public TabPage {
 public:
  // Seconds from `now` to the end of the event's last day; 0 once it has passed or without an
  // open time.
  static std::int64_t SecondsLeft(std::int64_t now);
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  GridScroll* GetGrid() const { return grid_.get(); }
  bool CountDownRuns() const { return timer_.Active(); }

 private:
  void FlushTime();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> grid_;
  std::int64_t remaining_ = 0;
  TimerHandle timer_;
  PageEvents events_;
};
