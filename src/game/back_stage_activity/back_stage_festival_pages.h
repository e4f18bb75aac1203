#pragma once
// The festival pages the labour-day window hosts: the add-up login tiers with the day counter,
// and the special bounty's boss with its awards and the countdown to its next spawn.
#include <memory>

#include "engine/node.h"
#include "game/common/activity_set_window.h"
#include "game/common/list_view.h"
#include "game/common/model_animate.h"
#include "game/common/number_bar.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BackStageFestivalAddupLoginPage : public ActivityPage {
 public:
  ~BackStageFestivalAddupLoginPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& /*param_t*/) override {}
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }
  NumberBar* GetNumberBar() const { return numbar_.get(); }
  bool TimerRunning() const { return timer_.Active(); }

 private:
  void OnAddupLoginEvent();
  void FlushTime();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  engine::RefPtr<NumberBar> numbar_;
  ScopedBinding binding_;
  TimerHandle timer_;
};

class BackStageActFestivalBountyBossPage : public ActivityPage {
 public:
  ~BackStageActFestivalBountyBossPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& /*param_t*/) override {}
  void DeleteMe() override;
  void OnClickGoSpendHandler();
  ListView* GetAwardList() const { return awards_.get(); }
  ModelAnimate* GetModel() const { return model_.get(); }

 private:
  void SetStaticInfo();
  void FlushRemainTime();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> awards_;
  std::unique_ptr<ModelAnimate> model_;
  ScopedBinding binding_;
  TimerHandle timer_;
};
