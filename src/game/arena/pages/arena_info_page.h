#pragma once
// The honour window's arena tab: fights left or the buy button, the restoration time, the step
// title with its numeral and stars, the streak badge, the four step boxes, the rules, the start
// button and the way to the ranking.
#include <array>
#include <memory>
#include <vector>

#include "engine/ref.h"
#include "engine/widgets.h"
#include "game/arena/item/arena_title_render.h"
#include "game/common/alert.h"
#include "game/common/tab_page.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"

class ArenaInfoPage : public TabPage {
 public:
  static constexpr int kSteps = 4;
  ArenaInfoPage();
  ~ArenaInfoPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& params) override;
  void DeleteMe() override;

  void FlushInfo();
  void FlushTime();
  void OnClickMatchBegin();
  void OnClickBuyCnt();
  void OnClickRank();
  void OnClickBox(int box);

  ArenaTitleRender* GetTitleCell(int step) const;
  engine::ImageView* GetBadge() const { return badge_.get(); }
  Alert* GetBuyAlert() const { return buy_alert_.get(); }

 private:
  void BuildRules();
  template <class T = engine::Node>
  T* Node(std::string_view name) const;

  XuiBaseView* view_ = nullptr;
  std::array<engine::RefPtr<ArenaTitleRender>, kSteps> title_cells_{};
  std::vector<engine::ImageView*> stars_1_, stars_2_;
  engine::RefPtr<engine::ImageView> badge_;
  ViewPtr<Alert> buy_alert_;
  ScopedBinding base_event_;
  ScopedBinding time_event_;
};
