#pragma once
// A buff's seconds left, drawn into a text once a second as the inspire overlays show it
// ("buff left" and the time), blank from 0. The data sets the seconds; the count runs on them.
#include <functional>
#include <utility>

#include "engine/text.h"
#include "runtime/timer_quest.h"

class BuffCountdown {
 public:
  // `text` finds the text to draw in (null draws nothing); `at_zero` runs each time a tick finds
  // nothing left.
  explicit BuffCountdown(std::function<engine::Text*()> text, std::function<void()> at_zero = {})
      : text_(std::move(text)), at_zero_(std::move(at_zero)) {}

  // A running count goes on from the new seconds.
  void SetLeft(int seconds) { left_ = seconds; }
  int Left() const { return left_; }
  // Draws now and, while time is left, once a second after.
  void Run();
  void Cancel() { tick_.Cancel(); }
  bool IsTicking() const { return tick_.Active(); }

 private:
  void Tick();

  std::function<engine::Text*()> text_;
  std::function<void()> at_zero_;
  int left_ = 0;
  TimerHandle tick_;
};
