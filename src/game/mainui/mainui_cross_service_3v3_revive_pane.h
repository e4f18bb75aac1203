#pragma once
// HUD part: the 3v3 arena's lower pane. Its revive part counts the revive wait down with two
// bars filling outwards from the skull; its call-monster button shows while the main role stands
// within reach of the arena's call monster and walks there to fight it.
#include <memory>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/mainui/mainui_part.h"
#include "game/mainui/timed_fill.h"

class MainuiCrossService3v3RevivePane : public MainuiPart {
 public:
  static constexpr int kCallReach = 8;  // tiles, the larger of the x and y distances
  explicit MainuiCrossService3v3RevivePane(MainuiView* view) : MainuiPart(view) {}
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  void SetShowRevivePane(double seconds);
  // The arena pane set: hiding ends a running wait.
  void SetShow(bool show);
  // The revive part.
  bool IsShown() const { return pane_ && pane_->IsVisible(); }
  bool IsCallMonsterShown() const { return monster_pane_ && monster_pane_->IsVisible(); }
  engine::Layout* GetContainer() const { return container_.get(); }
  // 0 .. 100, both bars alike.
  double GetPercent() const { return bars_[0] ? bars_[0]->GetPercent() : 0; }
  void OnMainRolePosChange();
  void OnCallMonster();

 private:
  engine::RefPtr<engine::Layout> container_;
  engine::RefPtr<engine::Layout> pane_;
  engine::RefPtr<engine::Layout> monster_pane_;
  engine::RefPtr<engine::LoadingBar> bars_[2];
  TimedFill fill_;
};
