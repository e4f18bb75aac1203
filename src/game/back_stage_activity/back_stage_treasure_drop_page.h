#pragma once
// The treasure-drop grids: 4 rows of 6 award cells; a draw takes the cell the server picks, it
// vanishes under an effect and the cells above it drop to close the column. The hub's grid is
// kind 1; the spring window's is kind 2 (its own clock, a guard on quick presses).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/common/activity_set_window.h"
#include "game/back_stage_activity/activity_source.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BackStageActTreasureDropRender : public BaseRender {
 public:
  static constexpr double kDropSeconds = 0.075;
  const char* Kind() const override { return "BackStageActTreasureDropRender"; }
  void SetAwardRowIndex(int r) { row_ = r; }
  int GetAwardRowIndex() const { return row_; }
  void SetAwardColIndex(int c) { col_ = c; }
  int GetAwardColIndex() const { return col_; }
  void SetDefaultPosY(double y) { default_y_ = y; }
  double GetDefaultPosY() const { return default_y_; }
  void SetStartPosY(double y) { start_y_ = y; }
  double GetStartPosY() const { return start_y_; }
  // Shown only while the cell is in the grid (state 0).
  void SetFetchState(int state);
  int GetFetchState() const { return fetch_state_; }
  void RunDropAction(engine::Vec2 to);
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool) override {}

 private:
  engine::RefPtr<BaseCell> cell_;
  int row_ = 1;
  int col_ = 0;
  double default_y_ = 0;
  double start_y_ = 0;
  int fetch_state_ = 0;
};

// What differs between the two grids.
struct BsTreasureDropTraits {
  int act_id;
  double drop_step;
  int cell_z;
  const char* cost_text;    // the dialogs' texts (entry 1 the paid draw, 2 the refresh)
  const char* refill_text;  // entry 1 with the time, entry 2 without
  int refresh_oper;
  bool end_request;    // the effect's end is reported (oper 2)
  double press_guard;  // presses closer than this are ignored; 0 none
  bool help;
  ActFramework framework = ActFramework::BackStage;
};

// One grid page for both frameworks: `Cell` is the framework's tile and `Entry` the record it
// shows (the state is read from the traits' framework).
template <class Cell, class Entry>
class TreasureDropGridPage : public ActivityPage {
 public:
  static constexpr int kEffect = 920;
  static constexpr int kEffectZ = 200;
  static constexpr int kRows = BsTreasureDropState::kRows;
  static constexpr int kCols = BsTreasureDropState::kCols;
  explicit TreasureDropGridPage(const BsTreasureDropTraits& traits)
      : t_(traits), src_{traits.framework, traits.act_id} {}
  ~TreasureDropGridPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void OnChouJiang();
  void OnResetTreasurePool();
  void OnHelp();
  Cell* CellAt(int row, int col) const;
  Alert* GetDrawAlert() const { return draw_alert_.get(); }
  Alert* GetRefreshAlert() const { return refresh_alert_.get(); }
  engine::AnimSprite* GetEffect() const { return effect_.get(); }
  bool IsTimerRunning() const { return timer_.Active(); }
  // Draws sent and not yet answered: they count as spent free draws.
  int PendingDraws() const { return pending_draws_; }

 private:
  void CreateAwardPoolList();
  void SetAwardPoolListShow();
  void SetRestUseTime();
  void OnTreasureDropBack(int row, int col, int count);
  void FinishDraw(int row, int col, int count);
  void FlushRemainTime();
  void RemoveEffect();
  void SendDraw();
  int FreeDraws() const;
  std::int64_t Price() const;
  std::int64_t RefreshPrice() const;
  const std::vector<std::vector<Entry>>* Grid() const;
  std::vector<int> ColumnCounts() const;
  std::optional<std::string> RefillTime() const;
  bool Two() const;
  void Send(int oper) const;
  double PlaceY(const Cell& c, int count) const;

  BsTreasureDropTraits t_;
  ActivitySource src_;
  XuiBaseView* view_ = nullptr;
  engine::Node* layout_ = nullptr;
  std::vector<engine::RefPtr<Cell>> cells_;  // by (row - 1) * 6 + col - 1
  double bottom_ = 0;
  engine::RefPtr<engine::AnimSprite> effect_;
  int effect_serial_ = 0;
  TimerHandle effect_guard_;
  ViewPtr<Alert> draw_alert_;
  ViewPtr<Alert> refresh_alert_;
  std::vector<ScopedBinding> bindings_;
  TimerHandle timer_;
  std::optional<double> last_press_;
  int pending_draws_ = 0;
};

using BsTreasureDropPage = TreasureDropGridPage<BackStageActTreasureDropRender, BsTreasureDropEntry>;

class BackStageActTreasureDropPage : public BsTreasureDropPage {
 public:
  static const BsTreasureDropTraits kTraits;
  BackStageActTreasureDropPage() : BsTreasureDropPage(kTraits) {}
};

class BackStageActTreasureDropPageTwo : public BsTreasureDropPage {
 public:
  static const BsTreasureDropTraits kTraits;
  BackStageActTreasureDropPageTwo() : BsTreasureDropPage(kTraits) {}
};
