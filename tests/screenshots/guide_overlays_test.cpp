// The pet-birth overlay and the special-ring offer, drawn alone.
#include <gtest/gtest.h>

#include "game/guide/guide_ctrl.h"
#include "game/guide/pet_birth_view.h"
#include "game/guide/special_ring_view.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Shoots two guide overlays: the pet-birth view is built on the stack, opened and shot through its
// root node, while the special-ring view belongs to GuideCtrl and goes through the window helper.
TEST_F(WindowScreenshotTest, PetBirth) {
  PetBirthView pet;
  pet.Open();
  ASSERT_NE(pet.GetRoot(), nullptr);
  ExpectNodeScreenshot(*pet.GetRoot(), "pet_birth");
}

TEST_F(WindowScreenshotTest, SpecialRing) {
  ASSERT_NE(GuideCtrl::Instance, nullptr);
  SpecialRingView* ring = GuideCtrl::Instance->GetSpecialRingView();
  ASSERT_NE(ring, nullptr);
  ExpectWindowScreenshot(*ring, std::nullopt, "special_ring");
}

}  // namespace
