#pragma once
// The rising-cost wheels: eight awards around an arrow, each won once, a turn costing more for
// every award won. The hub's wheel counts what the player recharges and spends; the labour-day
// window's festival wheel counts spending alone and sends the player to the shop. One page with a
// row of traits each; the server draws the award, the page spins to it and reports the stop.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/kinds/rising_wheel_kind.h"
#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "game/common/number_bar.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// An award of the hub wheel; its stamp follows the state of its wheel position (its index).
class BackStageActNewLuckTurnAwarRender : public BaseCell {
 public:
  const char* Kind() const override { return "BackStageActNewLuckTurnAwarRender"; }
  void SetAward(const BsNewLuckTurnAward& award);
  void SetFetchedStampVis(bool visible);
  bool IsFetchedStampVisible() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  // The state the stamp shows: by position here, by the award's idx on the festival wheel.
  virtual int StampState() const;
  int arr_idx_ = 0;
};

class BackStageActFestivalNewLuckTurnAwarRender : public BackStageActNewLuckTurnAwarRender {
 public:
  const char* Kind() const override { return "BackStageActFestivalNewLuckTurnAwarRender"; }

 protected:
  int StampState() const override;
};

struct BsRisingWheelTraits {
  int act_id;
  bool festival;
  const EventId<int, int>* data_event;
  const EventId<>* place_event;
  const std::optional<BsNewLuckTurnCfg>& (BsRisingWheelKind::*cfg)() const;
  const std::optional<BsNewLuckTurnRec>& (BsRisingWheelKind::*info)() const;
  std::int64_t (BsRisingWheelKind::*points)() const;
  std::int64_t (BsRisingWheelKind::*cost)() const;
  int (BsRisingWheelKind::*rest)() const;
  int (BsRisingWheelKind::*place)() const;
  std::string_view layout, arrow, start_btn, cancel_area;
  std::string_view cell_prefix;             // + position 1..8
  std::string_view bar_prefix, bar_suffix;  // + bar 1..bars + suffix
  int bars;
  std::string_view effect_ph;
  std::string_view charge_text, spend_text, cost_text, points_text, rest_text, time_text;
  std::string_view go_spend_btn;
};

class BsRisingWheelPage : public ActivityPage {
 public:
  static constexpr double kSpinSeconds = 3;
  static constexpr int kEffect = 105;
  ~BsRisingWheelPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void OnStartTurnClick();
  void OnClickGoSpendHandler();
  void RotateToTargetPos(int place);

  const BsRisingWheelTraits& Traits() const { return traits_; }
  const std::vector<engine::RefPtr<BackStageActNewLuckTurnAwarRender>>& GetCells() const { return cells_; }
  const std::vector<engine::RefPtr<NumberBar>>& GetBars() const { return bars_; }
  engine::AnimSprite* GetEffect() const { return effect_.get(); }
  bool IsTimerRunning() const { return remain_.Running(); }

 protected:
  explicit BsRisingWheelPage(const BsRisingWheelTraits& traits) : traits_(traits) {}

 private:
  void InitEvent();
  void RemoveEvent();
  void CreateShowAwarPoolList();
  void FlushInfo();
  void OnDataChange(int position, int state);
  void OnTurnDataChange();
  void SendOper(int oper_type);

  const BsRisingWheelTraits& traits_;
  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<BackStageActNewLuckTurnAwarRender>> cells_;
  std::vector<engine::RefPtr<NumberBar>> bars_;
  engine::RefPtr<engine::AnimSprite> effect_;
  ScopedBinding data_binding_;
  ScopedBinding place_binding_;
  RemainTimeTimer remain_;
};

class BackStageActNewLuckTurnPage : public BsRisingWheelPage {
 public:
  static const BsRisingWheelTraits kTraits;
  BackStageActNewLuckTurnPage() : BsRisingWheelPage(kTraits) {}
};

class BackStageActFestivalNewLuckTurnPage : public BsRisingWheelPage {
 public:
  static const BsRisingWheelTraits kTraits;
  BackStageActFestivalNewLuckTurnPage() : BsRisingWheelPage(kTraits) {}
};
