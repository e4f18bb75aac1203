#pragma once
// The recharge and spend tier pages of the hub: one page over a kind's ladder (its tiers in
// configuration order, a claimable tier scrolled to the top 0.2 s after a refresh), with a row of
// traits per kind.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/kinds/ladder_kind.h"
#include "game/common/activity_set_window.h"
#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/common/xui.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

struct BsLadderPageTraits {
  int act_id;
  const EventId<>* event;
  const std::optional<std::vector<BsLadderTier>>& (BsLadderKind::*ladder)() const;
  RenderFactory (*cell)(const std::optional<XuiPlaceholder>& size);  // rows sized by cell_ph
  std::string_view list_ph;
  std::string_view cell_ph;
  std::string_view layout;
  double spacing;
  bool jump_top;               // every fill jumps the list to its top; else the list's default
  std::string_view sum_label;  // empty: no sum shown
  std::int64_t (BsLadderKind::*sum)() const;
  std::string_view button;  // empty: no button
  std::string_view target_view;
  std::string_view time_label;
};

class BsLadderPage : public ActivityPage {
 public:
  static constexpr double kScrollDelay = 0.2;
  ~BsLadderPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& /*param_t*/) override {}
  void DeleteMe() override;

  const BsLadderPageTraits& Traits() const { return traits_; }
  ListView* GetList() const { return list_.get(); }
  bool IsTimerRunning() const { return time_.Running(); }
  bool IsScrollPending() const { return scroll_.Active(); }
  // The tier the last finished scroll put at the top (nothing before one).
  std::optional<int> LastScrollTarget() const { return last_scroll_; }
  // The first claimable tier, 1 when none is (or the ladder is empty).
  static int TargetPosition(const std::vector<BsLadderTier>* ladder);
  void OnGoClick();

 protected:
  explicit BsLadderPage(const BsLadderPageTraits& traits) : traits_(traits) {}

 private:
  void Refresh();

  const BsLadderPageTraits& traits_;
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  RemainTimeTimer time_;
  TimerHandle scroll_;
  std::optional<int> last_scroll_;
};

class BackStageActAccumuChargePage : public BsLadderPage {
 public:
  static const BsLadderPageTraits kTraits;
  BackStageActAccumuChargePage() : BsLadderPage(kTraits) {}
};
class BackStageActAccumuSpendPage : public BsLadderPage {
 public:
  static const BsLadderPageTraits kTraits;
  BackStageActAccumuSpendPage() : BsLadderPage(kTraits) {}
};
class BackStageActDailyAccChargePage : public BsLadderPage {
 public:
  static const BsLadderPageTraits kTraits;
  BackStageActDailyAccChargePage() : BsLadderPage(kTraits) {}
};
class BackStageActDailyAccConsumePage : public BsLadderPage {
 public:
  static const BsLadderPageTraits kTraits;
  BackStageActDailyAccConsumePage() : BsLadderPage(kTraits) {}
};
