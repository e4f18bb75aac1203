/*
 * Checks the table of actions keyed by guide id, first alone and then as the game fills it.
 * Register stores, replaces or removes an action, and Lookup hands it back for the caller to run.
 * The table belongs to the current ScriptGlobals, so the first fixture installs a bare one for
 * each test. The second fixture runs on the in-game setup, where the actions are already
 * registered, and judges each by the request it sends.
 */
#include "game/guide/guide_hooks.h"

#include <gtest/gtest.h>

#include <vector>

#include "compose.pb.h"
#include "pet.pb.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"

namespace {

class GuideHooksTest : public ::testing::Test {
 protected:
  // Each test starts from a fresh run of the game layer's globals.
  void SetUp() override { SetCurrentGlobals(&globals); }
  // Unset before the member is destroyed, so the current pointer never outlives it.
  void TearDown() override { SetCurrentGlobals(nullptr); }
  ScriptGlobals globals;
};

TEST_F(GuideHooksTest, AnActionIsFoundByItsGuideAndReplacedOrRemovedThroughRegister) {
  int a = 0, b = 0;
  GuideHooks::Register(32, [&] { ++a; });
  GuideHooks::Register(33, [&] { ++b; });
  // An assert, because the next line calls the result.
  ASSERT_TRUE(GuideHooks::Lookup(32));
  GuideHooks::Lookup(32)();
  GuideHooks::Lookup(33)();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);

  GuideHooks::Register(32, [&] { a += 10; });
  GuideHooks::Lookup(32)();
  // 1 + 10: the new action ran alone. Had the old one stayed beside it, this would be 12.
  EXPECT_EQ(a, 11);

  // An empty action erases the entry, so Has turns false as well, and guide 33 is untouched.
  GuideHooks::Register(32, {});
  EXPECT_FALSE(GuideHooks::Has(32));
  EXPECT_FALSE(GuideHooks::Lookup(32));
  EXPECT_FALSE(GuideHooks::Lookup(99));
  EXPECT_TRUE(GuideHooks::Has(33));
}

TEST_F(GuideHooksTest, ANewRunOfTheGameLayerStartsWithoutActions) {
  GuideHooks::Register(26, [] {});
  ScriptGlobals next;
  SetCurrentGlobals(&next);
  EXPECT_FALSE(GuideHooks::Has(26));
  // Switching back finds the action again, so it was kept with its globals and not cleared. It
  // also has to happen before next goes out of scope.
  SetCurrentGlobals(&globals);
  EXPECT_TRUE(GuideHooks::Has(26));
}

}  // namespace

namespace {

class GuideHookOwnersTest : public InGameTest {};

// The compose and pet controllers attach their requests to the guides that end by themselves.
TEST_F(GuideHookOwnersTest, ComposeAndPetGuidesRaiseTheirTrackOrThePet) {
  const struct {
    int guide;
    int compose_track;  // 0: the pet's level-up
  } cases[] = {{32, 5}, {37, 5}, {33, 1}, {26, 0}, {27, 0}, {28, 0}, {34, 0}};
  for (const auto& c : cases) {
    // Sent requests pile up across the loop, so each case compares with the counts taken just
    // before its action.
    const std::size_t compose_before = h.Sent<CSComposeUpReq>().size();
    const std::size_t pet_before = h.Sent<CSUpGradePetReq>().size();
    GuideHooks::Func action = GuideHooks::Lookup(c.guide);
    ASSERT_TRUE(action) << c.guide;
    action();
    const std::vector<CSComposeUpReq> compose = h.Sent<CSComposeUpReq>();
    if (c.compose_track) {
      ASSERT_EQ(compose.size(), compose_before + 1) << c.guide;
      EXPECT_EQ(compose.back().type(), c.compose_track) << c.guide;
      EXPECT_EQ(compose.back().onekey(), 0);
      EXPECT_EQ(compose.back().is_use_diamond(), 0);
      // The other kind of request must not grow: each action sends exactly one request, of one
      // kind.
      EXPECT_EQ(h.Sent<CSUpGradePetReq>().size(), pet_before) << c.guide;
    } else {
      EXPECT_EQ(compose.size(), compose_before) << c.guide;
      EXPECT_EQ(h.Sent<CSUpGradePetReq>().size(), pet_before + 1) << c.guide;
    }
  }
  // The dungeon's guide 31 is not theirs, and a guide without an automatic end gets nothing.
  EXPECT_FALSE(GuideHooks::Has(1));
}

}  // namespace
