#pragma once
// A check box built in code: the common picture "check_bg", 76 x 76, with the "check_box" tick
// over it while ticked. Each touch flips the tick and tells the owner the new state.
#include <functional>
#include <string>

#include "engine/widgets.h"

class CheckToggle : public engine::Button {
 public:
  static constexpr double kSide = 76;
  // Centred on its position; `on_flip` hears the state each touch leaves.
  static engine::RefPtr<CheckToggle> Create(const std::string& name, std::function<void(bool ticked)> on_flip);
  CheckToggle();
  bool IsTicked() const { return ticked_; }
  // From code: draws the tick, tells nobody.
  void SetTicked(bool on);
  engine::ImageView* GetTick() const { return tick_.get(); }
  const char* Kind() const override { return "CheckToggle"; }

 private:
  engine::RefPtr<engine::ImageView> tick_;
  std::function<void(bool)> on_flip_;
  bool ticked_ = false;
};
