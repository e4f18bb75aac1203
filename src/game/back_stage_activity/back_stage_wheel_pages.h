#pragma once
// The score wheels of the hub: the score wheel (eight sectors, a pointer) and the luck turn
// (twelve award cells, a pointer and a running highlight) as one page with a row of traits, on
// either activity framework. The server draws the place; the page spins to it and reports the
// end of the spin.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/rotation.h"
#include "game/back_stage_activity/activity_source.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_sports_pages.h"
#include "game/common/activity_set_window.h"
#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// One award cell of the luck turn: the item icon and the highlight.
struct BsLuckTurnAward {
  int icon = 0;
};

class BackStageActLuckTurnAwarRender : public BaseRender {
 public:
  static constexpr double kSize = 80;
  const char* Kind() const override { return "BackStageActLuckTurnAwarRender"; }
  void SetSelecStampVis(bool visible);
  bool IsSelecStampVisible() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// The wheel's state as the page shows it, read from its framework's model.
struct ScoreWheelShown {
  std::optional<BsWheelCfgInfo> cfg;  // nothing before the configuration
  std::int64_t score = 0;
  std::vector<BsDrawWinRec> records;  // newest first
  int place = 1;
  bool remind = false;
};

struct BsScoreWheelTraits {
  int act_id;
  int positions;
  double step_deg;
  int turns_min;
  int turns_max;
  int offset_k;  // k in −offset_k..offset_k, 0.2 × k degrees
  double duration;
  engine::EaseKind ease;
  bool reset_pointer;  // rotation 0 before a spin
  bool cells;          // award cells and the running highlight
  const EventId<>* records_event;
  const EventId<>* place_event;
  // The framework's events above; the state below (nothing without the model).
  std::optional<ScoreWheelShown> (*read)();
  std::string_view layout, pointer, start_btn, charge_btn, help_btn;
  std::string_view cancel_area, cancel_tick, ten_area, ten_tick;
  std::string_view cost, score_text, time_text, reset_tip, desc;
  std::string_view record_ph, record_row_ph;
  std::string_view position_prefix;  // images (wheel) or placeholders (cells), + 1..positions
  std::string_view cell_ph, cell_parent;
  ActFramework framework = ActFramework::BackStage;
};

// One wheel page for both frameworks: `Cell` is the framework's award cell and `Record` the
// win line its record rows show.
template <class Cell, class Record>
class ScoreWheelPage : public ActivityPage {
 public:
  static constexpr double kQuickMove = 0.15;
  static constexpr double kQuickPause = 0.2;
  static constexpr double kHighlightStep = 0.03;
  ~ScoreWheelPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // Seconds left until the next local midnight of t: 1 .. 86400.
  static int ResetTipSeconds(std::int64_t t);
  // The cell the highlight shows for a pointer rotation (0: none).
  static int HighlightCell(double rotation);

  void OnStartTurnClick();
  void OnCancelAnimateClick();
  void OnTenTurnClick();
  void OnClickChongzhiHandler();
  void RotateToTargetPos(int place);

  const BsScoreWheelTraits& Traits() const { return traits_; }
  bool is_cancel_animate = false;
  bool is_ten_turn = false;
  double fix_now_time = 0;
  engine::Node* GetPointer() const;
  engine::Node* GetPulse() const { return pulse_.get(); }
  ListView* GetRecordList() const { return record_list_.get(); }
  const std::vector<engine::RefPtr<Cell>>& GetCells() const { return cells_; }
  bool IsTimerRunning() const { return timer_.Active(); }
  bool IsHighlightRunning() const { return highlight_.Active(); }

 protected:
  explicit ScoreWheelPage(const BsScoreWheelTraits& traits) : traits_(traits), src_{traits.framework, traits.act_id} {}

 private:
  void InitEvent();
  void RemoveEvent();
  void SetStaticInfo();
  void CreateRecordList();
  void CreateShowAwarPoolList();
  void FlushInfo();
  void OnRecordDataChange();
  void OnTurnDataChange();
  void FlushRemainTime();
  void PlayRemindTurnEffect();
  void StopRemindTurnEffect();
  void ShowAwarSelecStamp(int index);
  void ChangeAwarMark();
  void EndSpin(int place);
  void ShowTicks();
  void SendOper(int oper_type);

  std::string WheelText(int n) const;
  std::optional<ScoreWheelShown> Read() const;

  const BsScoreWheelTraits& traits_;
  ActivitySource src_;
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> record_list_;
  std::vector<engine::RefPtr<Cell>> cells_;
  engine::RefPtr<engine::Node> pulse_;
  ScopedBinding records_binding_;
  ScopedBinding place_binding_;
  TimerHandle timer_;
  TimerHandle highlight_;
  TimerHandle quick_end_;
};

using BsScoreWheelPage = ScoreWheelPage<BackStageActLuckTurnAwarRender, BsWinRecord>;

class BackStageActYBWheelPage : public BsScoreWheelPage {
 public:
  static const BsScoreWheelTraits kTraits;
  BackStageActYBWheelPage() : BsScoreWheelPage(kTraits) {}
};

class BackStageActLuckTurnPage : public BsScoreWheelPage {
 public:
  static const BsScoreWheelTraits kTraits;
  BackStageActLuckTurnPage() : BsScoreWheelPage(kTraits) {}
};
