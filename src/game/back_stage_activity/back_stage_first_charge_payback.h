#pragma once
// The first-charge payback: the percentage paid back on the first recharge, its time left and
// the server's payback state, as a hub page and as a pop-up. Neither sends an operation: both
// lead to the recharge window.
#include <string>

#include "game/common/activity_set_window.h"
#include "game/common/number_bar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BackStageFirstChargePaybackPage : public ActivityPage {
 public:
  ~BackStageFirstChargePaybackPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& /*param_t*/) override {}
  void DeleteMe() override;
  NumberBar* GetPercentBar() const { return bar_.get(); }
  // The button's image for a payback state: the stamp once paid back.
  static std::string StateImage(int fetch_state);

 private:
  void RefreshState();
  void ShowTime();
  XuiBaseView* view_ = nullptr;
  engine::RefPtr<NumberBar> bar_;
  ScopedBinding binding_;
  TimerHandle timer_;
};

class BackStageFirstChargePaybackView : public XuiBaseView {
 public:
  static constexpr int kEntry = 1;
  BackStageFirstChargePaybackView();
  ~BackStageFirstChargePaybackView() override;
  NumberBar* GetPercentBar() const { return bar_.get(); }
  // Closes the window once the payback is no longer to be shown.
  void CheckOpen();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void ReleaseCallBack() override;

 private:
  void ShowTime();
  engine::RefPtr<NumberBar> bar_;
  ScopedBinding close_binding_;
  TimerHandle timer_;
};
