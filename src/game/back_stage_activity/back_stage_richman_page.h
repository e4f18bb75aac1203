#pragma once
// The dice board of the hub: 24 award cells round a ring, a figure that walks the rolled cells,
// the rolling die, the five lap chests with their award tip, and the panel of what a second roll
// won. The page runs every frame (the figure's moves); the server decides every outcome.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim_sprite.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/rich_man_scene.h"
#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "game/common/grid_scroll.h"
#include "game/common/list_view.h"
#include "runtime/event_system.h"
#include "runtime/runner.h"
#include "runtime/timer_quest.h"

class BackStageRichmanPage : public ActivityPage, public RunObj {
 public:
  static constexpr int kCells = 24;
  static constexpr int kChests = 5;
  static constexpr int kFigureModel = 20242;
  static constexpr int kStartEffect = 109;
  static constexpr int kChestEffect = 29;
  static constexpr int kChestEffectZ = 999;
  static constexpr int kLayerZ = 1000;
  static constexpr double kStepSeconds = 0.1;
  static constexpr double kFaceSeconds = 0.05;
  static constexpr int kFaceChanges = 7;
  static constexpr double kJumpSeconds = 0.2;
  static constexpr double kWalkDelay = 0.3;
  static constexpr double kTipCellW = 76;
  static constexpr double kTipGap = 8;

  // The facing on a cell: 1–4 up, 5–12 right, 13–16 down, the rest left.
  static int DirOfCell(int pos);
  // The longest walk: a target further away (a server's lap far off) is reached at once.
  static constexpr int kMaxWalk = kCells;
  // The cell of a linear index (lap × 24 + cell − 1).
  static int CellOfIndex(std::int64_t index);
  // The cells walked from one linear index to another, the end included, in walking order.
  static std::vector<int> WalkCells(std::int64_t from, std::int64_t to);

  ~BackStageRichmanPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void Update(double now, double elapsed) override;

  void OnDiceClick();
  void OnDiceClick2();
  void GetRewardLapByType(int i);
  // Opens the quick-buy window with one die's price.
  void BuyDiceNum();

  std::int64_t GetFigureIndex() const { return figure_index_; }
  const std::deque<int>& GetWalkQueue() const { return walk_; }
  RichManFigure* GetFigure() const { return figure_.get(); }
  RichManScene* GetScene() const { return scene_.get(); }
  BaseCell* CellAt(int i) const;
  engine::ImageView* GetDice() const { return dice_.get(); }
  engine::AnimSprite* GetChestEffect(int i) const;
  ListView* GetTipList() const { return tip_list_.get(); }
  GridScroll* GetGotGrid() const { return got_grid_.get(); }
  bool IsRolling() const { return rolling_; }

 private:
  void CreateBoard();
  void CreateChests();
  void InitEvents();
  void OnDataChange();
  void OnPlayDice();
  void OnRichmanBeginRun();
  void OnMoveEnd();
  void Arrive();
  void OnDataChange2(const std::vector<BsRichManCellRec>& cells);
  void ShowFace(int n);
  void SetRollEnabled(bool on);
  void PutFigureOnRecord();
  void HideTip();
  void HideGot();
  std::optional<engine::Vec2> CellPos(int pos) const;
  int DiceLeft() const;

  XuiBaseView* view_ = nullptr;
  engine::Node* board_ = nullptr;  // layout_richman_pos
  std::array<engine::RefPtr<BaseCell>, kCells> cells_{};
  engine::RefPtr<engine::AnimSprite> start_effect_;
  std::array<engine::RefPtr<engine::AnimSprite>, kChests> chest_effects_{};
  engine::RefPtr<RichManScene> scene_;
  std::unique_ptr<RichManFigure> figure_;
  engine::RefPtr<engine::ImageView> dice_;
  engine::Vec2 dice_home_{};
  std::unique_ptr<ListView> tip_list_;
  std::unique_ptr<GridScroll> got_grid_;
  std::vector<ScopedBinding> bindings_;
  RemainTimeTimer time_;
  TimerHandle face_timer_;
  std::int64_t figure_index_ = 0;
  std::deque<int> walk_;
  bool rolling_ = false;
};
