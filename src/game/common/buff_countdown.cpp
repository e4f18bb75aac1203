/*
 * Draws the count at once, then repeats the same Tick on a one-second timer until a tick finds
 * nothing left.
 */
#include "game/common/buff_countdown.h"

#include "game/common/language.h"
#include "runtime/time_util.h"

void BuffCountdown::Run() {
  tick_.Cancel();
  // Read before Tick lowers left_: from 1 the timer must still start, so that a second later the
  // text is blanked.
  const bool running = left_ > 0;
  Tick();
  if (running) tick_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1));
}

void BuffCountdown::Tick() {
  engine::Text* text = text_ ? text_() : nullptr;
  if (left_ <= 0) {
    if (text) text->SetString("");
    tick_.Cancel();
    if (at_zero_) at_zero_();
    return;
  }
  if (text) text->SetString(Language::Text("Tumota", "BuffLeft") + TimeUtil::FormatSecond(left_));
  --left_;
}
