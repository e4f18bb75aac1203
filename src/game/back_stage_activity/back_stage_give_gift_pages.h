#pragma once
// The give-gift pages: one gift a day for reaching a recharge (or spend) sum that day, a strip of
// day boxes to preview each day's gift, and one fetch for today's. The charge and consume pages,
// and their festival copies, are one page with the names of its kind.
#include <memory>
#include <string_view>

#include "game/common/activity_set_window.h"
#include "game/back_stage_activity/activity_source.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

#include "game/back_stage_activity/back_stage_activity_data.h"

struct BsGiveGiftTraits {
  int act_id = 0;
  bool charge = true;  // the charge kind's model and day boxes, else the consume kind's
  const EventId<>* event = nullptr;
  std::string_view root, money_key, money_node, btn_charge, btn_fetch, btn_tip, tip_node, time_node;
  std::string_view ph_normal_list, ph_normal_item, ph_days, ph_day_item, ph_special, ph_bar, ph_bar_2;
  // The operated kind: its model's state, day boxes and award cells.
  ActFramework framework = ActFramework::BackStage;
};

class BsGiveGiftPage : public ActivityPage {
 public:
  static constexpr int kZ = 99;
  static constexpr int kBarZ = 300;
  explicit BsGiveGiftPage(const BsGiveGiftTraits& traits) : traits_(traits) {}
  ~BsGiveGiftPage() override;
  // The back-stage kinds' traits with their widgets under `root`.
  static BsGiveGiftTraits ChargeTraits(std::string_view root);
  static BsGiveGiftTraits ConsumeTraits(std::string_view root);
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnGiveGiftEvent();
  void FlushShowAwards(int day);
  void FlushTime();
  void OnClickFetchAwardHandler();
  void OnClickChongzhiHandler();
  // The seconds left of the first day (to midnight); nothing on a later day.
  std::optional<int> FirstDayLeft() const;

  ListView* GetDayList() const { return days_.get(); }
  ListView* GetNormalList() const { return normal_.get(); }
  BaseCell* GetSpecialCell() const { return special_.get(); }
  NumberBar* GetGoldBar() const { return bar_.get(); }
  NumberBar* GetDayBar() const { return bar_2_.get(); }
  bool TimerRunning() const { return timer_.Active(); }

 private:
  // The kind's state read from the framework's model (the operated one converted).
  std::optional<BsGiveGiftProgress> Progress() const;
  std::optional<std::vector<BsFetchState>> States() const;
  std::optional<BsGiveGiftDay> DayAwards(int day) const;
  void SetDays(const std::vector<BsFetchState>& states);
  ActivitySource Source() const { return {traits_.framework, traits_.act_id}; }
  bool Operated() const { return traits_.framework == ActFramework::Operated; }
  const BsGiveGiftTraits& traits_;
  XuiBaseView* view_ = nullptr;
  int selected_ = 1;
  double day_w_ = 0, day_gap_ = 0;
  std::unique_ptr<ListView> normal_;
  std::unique_ptr<ListView> days_;
  engine::RefPtr<BaseCell> special_;
  engine::RefPtr<NumberBar> bar_, bar_2_;
  ScopedBinding binding_;
  TimerHandle timer_;
};

class BackStageChargeGiveGiftPage : public BsGiveGiftPage {
 public:
  static const BsGiveGiftTraits kTraits;
  BackStageChargeGiveGiftPage() : BsGiveGiftPage(kTraits) {}
};
class BackStageConsumeGiveGiftPage : public BsGiveGiftPage {
 public:
  static const BsGiveGiftTraits kTraits;
  BackStageConsumeGiveGiftPage() : BsGiveGiftPage(kTraits) {}
};
// The festival copies: the same pages with their widgets in the festival layouts' parents.
class SpringBackStageChargeGiveGiftPage : public BsGiveGiftPage {
 public:
  static const BsGiveGiftTraits kTraits;
  SpringBackStageChargeGiveGiftPage() : BsGiveGiftPage(kTraits) {}
};
class SpringBackStageConsumeGiveGiftPage : public BsGiveGiftPage {
 public:
  static const BsGiveGiftTraits kTraits;
  SpringBackStageConsumeGiveGiftPage() : BsGiveGiftPage(kTraits) {}
};
