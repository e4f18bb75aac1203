#pragma once
// HUD part: 3v3 revive pane, two bars that fill over the revive wait.
#include <memory>

#include "engine/widgets.h"
#include "game/mainui/mainui_part.h"
#include "game/mainui/timed_fill.h"

class MainuiCrossService3v3RevivePane : public MainuiPart {
 public:
  explicit MainuiCrossService3v3RevivePane(MainuiView* view) : MainuiPart(view) {}
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  void SetShowRevivePane(double seconds);
  // The arena pane set: hiding ends a running wait.
  void SetShow(bool show);
  bool IsShown() const { return pane_ && pane_->IsVisible(); }
  // 0 .. 100, both bars alike.
  double GetPercent() const { return bars_[0] ? bars_[0]->GetPercent() : 0; }

 private:
  engine::RefPtr<engine::Layout> pane_;
  engine::RefPtr<engine::LoadingBar> bars_[2];
  TimedFill fill_;
};
