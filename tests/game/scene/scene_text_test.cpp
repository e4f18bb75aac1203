/*
 * Checks the floating texts for a changed capability value: each call is compared with a stored
 * baseline, shows the difference if there is one, and becomes the next baseline. A negative
 * baseline stands for none.
 */
#include <gtest/gtest.h>

#include "game/scene/scene_text.h"
#include "../common/ui_fixture.h"

class SceneTextTest : public UiTest {};

TEST_F(SceneTextTest, ShowsTheChangeAgainstTheBaselineWhichFollows) {
  EXPECT_LT(SceneText::GetCapabilityEffect().old_role_capability, 0);
  SceneText::PlayCapabilityChangeEffect(1000);  // no baseline yet: it only sets one
  EXPECT_TRUE(SceneText::GetShownTexts().empty());
  EXPECT_EQ(SceneText::GetCapabilityEffect().old_role_capability, 1000);

  SceneText::PlayCapabilityChangeEffect(1000);  // no change
  EXPECT_TRUE(SceneText::GetShownTexts().empty());
  SceneText::PlayCapabilityChangeEffect(1250);
  // Measured against 1250, the value just shown, and not the first 1000: 1200 - 1250 = -50.
  SceneText::PlayCapabilityChangeEffect(1200);
  auto shown = SceneText::GetShownTexts();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->GetString(), "战力 +250");
  EXPECT_EQ(shown[1]->GetString(), "战力 -50");

  // Each floats away and is gone after its time.
  for (int i = 0; i < 80; ++i) EndFrame();
  EXPECT_TRUE(SceneText::GetShownTexts().empty());
}

TEST_F(SceneTextTest, ClearNumRemovesTheNumbersAndForgetsTheBaseline) {
  // The 10 only sets the baseline; the 20 shows a text, which leaves exactly one to clear.
  SceneText::PlayCapabilityChangeEffect(10);
  SceneText::PlayCapabilityChangeEffect(20);
  ASSERT_EQ(SceneText::GetShownTexts().size(), 1u);
  SceneText::ClearNum();
  EndFrame();
  EXPECT_TRUE(SceneText::GetShownTexts().empty());
  EXPECT_LT(SceneText::GetCapabilityEffect().old_role_capability, 0);
}
