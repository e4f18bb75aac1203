#pragma once
// The sprite-boss tab: the open floors (and the next one), the chosen floor's boss, minimums,
// rewards, ways to its items and relive countdown, the entries left with buying, and the
// goddess-blessing offer bubble.
#include <memory>
#include <optional>
#include <vector>

#include "game/boss/boss_data.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/common/model_animate.h"
#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class SpriteBossPage : public TabPage {
 public:
  static constexpr int kMainCells = 4;
  static constexpr double kMainStep = 90;
  static constexpr int kEnterDelay = 5;
  static constexpr double kRulesWidth = 322;

  ~SpriteBossPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void FillList();
  void SelectFloor(const SpriteBossFloorCfg& floor);
  void FlushCount();
  void FlushRestore();
  void OnClickGo();
  void OnClickBuy();
  void OnClickReliveBox();

  ListView* GetList() const { return list_.get(); }
  ListView* GetWayList() const { return way_list_.get(); }
  const std::optional<SpriteBossFloorCfg>& GetFloor() const { return floor_; }
  std::optional<int> GetSelectIdx() const { return select_idx_; }
  Alert* GetAlert() const { return alert_.get(); }
  double GetReliveLeft() const { return relive_left_; }

 private:
  void ReliveTick();
  void Ask(const std::string& text, int delay, std::function<void()> ok);
  engine::Node* Node(const char* name) const;

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  std::unique_ptr<ListView> award_list_;
  std::unique_ptr<ListView> way_list_;
  std::unique_ptr<Tabbar> sub_tab_;
  std::unique_ptr<ModelAnimate> model_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  ViewPtr<Alert> alert_;
  std::optional<SpriteBossFloorCfg> floor_;
  std::optional<int> select_idx_;  // the chosen floor's idx; row 1 without one
  double relive_left_ = 0;
  TimerHandle timer_;
  ScopedBinding refresh_evt_, cnt_evt_, cd_evt_;
};
