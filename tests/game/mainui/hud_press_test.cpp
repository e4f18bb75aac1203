// The one followed finger of a HUD button group, and the input limit that refuses new presses
// but never the followed finger's end.
#include "game/mainui/hud_press.h"

#include <gtest/gtest.h>

namespace {

using engine::TouchPhase;

// Only the id is set, since the steps tell fingers apart by nothing else.
engine::Touch Finger(int id) {
  engine::Touch t;
  t.id = id;
  return t;
}

// The rows share one HudPress, so their order matters: each answer depends on the finger left held
// by the rows before it. Finger 1 is held from the first row to its Ended, finger 4 from its
// second Began to its Cancelled.
TEST(HudPressTest, FollowsTheFirstFingerAndLetsTheLimitRefuseOnlyNewPresses) {
  const struct Step {
    TouchPhase phase;
    int finger;
    bool limited;
    bool taken;
    bool release_after;
    const char* what;
  } steps[] = {
      {TouchPhase::Began, 1, false, true, false, "a free group takes the press"},
      {TouchPhase::Began, 2, false, false, false, "a second finger is refused"},
      {TouchPhase::Moved, 2, false, false, false, "the other finger's moves are not ours"},
      {TouchPhase::Moved, 1, false, true, false, "the followed finger moves"},
      {TouchPhase::Moved, 1, true, false, false, "a limit holds back its moves"},
      {TouchPhase::Began, 3, true, false, false, "a limit refuses a new press"},
      {TouchPhase::Ended, 3, true, false, false, "and the end of a finger not followed"},
      {TouchPhase::Ended, 1, true, true, true, "the followed finger still lets go in a limit"},
      {TouchPhase::Began, 4, true, false, false, "the limit goes on refusing new presses"},
      {TouchPhase::Began, 4, false, true, false, "after the limit a press is taken again"},
      {TouchPhase::Cancelled, 4, true, true, true, "a cancel lets go in a limit too"},
      {TouchPhase::Ended, 4, false, false, false, "a released finger is not followed"},
  };
  HudPress press;
  for (const Step& s : steps) {
    EXPECT_EQ(press.Take(s.phase, Finger(s.finger), s.limited), s.taken) << s.what;
    // The group is let go here after a taken Ended or Cancelled. Without that, finger 4's press
    // after the limit would meet a group still held by finger 1.
    if (s.release_after) press.Release();
  }
  // The last row's Ended was refused, so it is the release after the cancel that leaves the group
  // free.
  EXPECT_FALSE(press.IsHeld());
}

}  // namespace
