#pragma once
// One finger followed over a group of HUD buttons: the first press is taken and other fingers
// are refused until it lets go. During an input limit (a cut-scene) new presses are refused, but
// the followed finger's end or cancel still passes: a finger resting on a button as the limit
// starts would otherwise hold the whole group dead.
#include "engine/node.h"

class HudPress {
 public:
  // Began: true when the press is taken. Any other phase: true for the followed finger.
  bool Take(engine::TouchPhase phase, const engine::Touch& touch, bool input_limited) {
    const bool follows = held_ && id_ == touch.id;
    const bool ends = phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled;
    if (input_limited && !(follows && ends)) return false;
    if (phase != engine::TouchPhase::Began) return follows;
    if (held_) return false;
    id_ = touch.id;
    held_ = true;
    return true;
  }
  void Release() { held_ = false; }
  bool IsHeld() const { return held_; }

 private:
  bool held_ = false;
  int id_ = 0;  // the followed finger while held_
};
