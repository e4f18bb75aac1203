// The low-frame-rate hint follows the frame rate on the real clock, averaged over a few seconds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/clock.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"
#include "support/in_game_test.h"

namespace {

// The real clock of the run; it moves only when a test moves it.
engine::ManualClock* g_clock = nullptr;

AppOptions WithManualClock() {
  AppOptions o;
  o.make_clock = [] {
    auto clock = std::make_unique<engine::ManualClock>();
    g_clock = clock.get();
    return clock;
  };
  return o;
}

class LowFpsWatchTest : public InGameTest {
 protected:
  LowFpsWatchTest() : InGameTest(WithManualClock()) {}
  ~LowFpsWatchTest() override { g_clock = nullptr; }

  // Frames at that rate for that many real seconds.
  void Run(double fps, double seconds) {
    const int frames = static_cast<int>(std::lround(fps * seconds));
    for (int i = 0; i < frames; ++i) {
      g_clock->Advance(1.0 / fps);
      h.Step();
    }
  }
  bool HintShown() {
    MainuiMultiLayout* tip = MainuiCtrl::Instance->GetView()->GetSmallparts()->GetLowFpsLayout();
    return tip && tip->isVisible();
  }
};

TEST_F(LowFpsWatchTest, ALowAverageRaisesTheHintAndRecoveryClearsIt) {
  ASSERT_TRUE(g_clock);
  Scene::Instance->is_pingbi_other_role = false;
  Run(60, 6);
  EXPECT_FALSE(HintShown());
  // A one-second stall inside a smooth window is no low average.
  Run(5, 1);
  Run(60, 2);
  EXPECT_FALSE(HintShown());

  Run(10, 3);
  EXPECT_FALSE(HintShown());  // the window still holds the smooth frames
  Run(10, 3);
  EXPECT_TRUE(HintShown());
  // Between the two limits the hint stays up.
  Run(20, 6);
  EXPECT_TRUE(HintShown());
  Run(60, 6);
  EXPECT_FALSE(HintShown());
}

}  // namespace
