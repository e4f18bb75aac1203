#pragma once
// The lucky buy of the hub: today's price, special award and award pool, the entries bought by
// the server and the player, and buying until the day's award time.
#include <memory>

#include "engine/text.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BackStageLuckyBuyPage : public ActivityPage {
 public:
  static constexpr int kPoolEffect = 920;
  static constexpr int kSpecialEffect = 7;
  static constexpr double kRuleWidth = 374;
  ~BackStageLuckyBuyPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void FlushTime();
  void FlushInfo();
  void OnLuckyBuyClick();
  // "##" in a rule text stands for a line break.
  static std::string RuleText(std::string desc);
  // Buying closes at the award time of day; without a configuration it stays closed.
  static bool CanBuy(int now_short_time, int award_time) { return now_short_time < award_time; }

  const AwardRow& GetPool() const { return pool_; }
  BaseCell* GetSpecialCell() const { return special_.get(); }
  engine::RichText* GetRule() const { return rule_.get(); }
  bool TimerRunning() const { return timer_.Active(); }

 private:
  XuiBaseView* view_ = nullptr;
  AwardRow pool_;
  engine::RefPtr<BaseCell> special_;
  engine::RefPtr<engine::RichText> rule_;
  ScopedBinding binding_;
  TimerHandle timer_;
  bool timer_done_ = false;
};
