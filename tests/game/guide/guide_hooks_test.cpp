#include "game/guide/guide_hooks.h"

#include <gtest/gtest.h>

#include "runtime/script_globals.h"

namespace {

class GuideHooksTest : public ::testing::Test {
 protected:
  // Each test starts from a fresh run of the game layer's globals.
  void SetUp() override { SetCurrentGlobals(&globals); }
  void TearDown() override { SetCurrentGlobals(nullptr); }
  ScriptGlobals globals;
};

TEST_F(GuideHooksTest, AnActionIsFoundByItsGuideAndReplacedOrRemovedThroughRegister) {
  int a = 0, b = 0;
  GuideHooks::Register(32, [&] { ++a; });
  GuideHooks::Register(33, [&] { ++b; });
  ASSERT_TRUE(GuideHooks::Lookup(32));
  GuideHooks::Lookup(32)();
  GuideHooks::Lookup(33)();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);

  GuideHooks::Register(32, [&] { a += 10; });
  GuideHooks::Lookup(32)();
  EXPECT_EQ(a, 11);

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
  SetCurrentGlobals(&globals);
  EXPECT_TRUE(GuideHooks::Has(26));
}

}  // namespace
