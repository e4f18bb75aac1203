/*
 * Checks the static Platform calls against the scene, sheets and nodes of the EngineTest fixture.
 * Each test changes engine state, makes the call and looks at the outcome through a count, the
 * sheet cache or captured log text. The quit hook outlives a single call, so its test also removes
 * it.
 */
#include "engine/platform/platform.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "engine/node.h"
#include "engine_fixture.h"

using namespace engine;

namespace {
constexpr const char* kHero = "sheets/hero.png";    // has animations
constexpr const char* kPlain = "sheets/plain.png";  // no description
}  // namespace

class PlatformTest : public EngineTest {};

TEST_F(PlatformTest, LiveCountFollowsEveryEngineObjectWhateverHoldsIt) {
  // The engine may already hold objects, so the test compares with this starting count instead of
  // zero.
  const long before = Platform::getRefCount();
  {
    RefPtr<Node> a = Node::Create();
    a->AddChild(Node::Create());
    EXPECT_EQ(Ref::LiveCount(), before + 2);
  }
  EXPECT_EQ(Platform::getRefCount(), before);
}

TEST_F(PlatformTest, ClearingUnusedAnimationsKeepsPlainSheetsAndSheetsInUse) {
  ASSERT_TRUE(sheets_.LoadSync(kHero));
  ASSERT_TRUE(sheets_.LoadSync(kPlain));
  // Releasing takes the use count to zero but leaves the sheet cached, which is what gives the
  // clearing call something to decide about.
  sheets_.Release(kPlain);
  Platform::clearUnusedAnimate(false);
  EXPECT_TRUE(sheets_.IsCached(kHero));  // still used
  sheets_.Release(kHero);
  Platform::clearUnusedAnimate(true);
  EXPECT_FALSE(sheets_.IsCached(kHero));
  EXPECT_TRUE(sheets_.IsCached(kPlain));
  // The sheet's frames go with it, so a lookup by frame name finds nothing either.
  EXPECT_EQ(sheets_.FindFrame("hero_2"), nullptr);
}

TEST_F(PlatformTest, TheSheetListAndTheDumpNameWhatIsCached) {
  ASSERT_TRUE(sheets_.LoadSync(kHero));
  ASSERT_TRUE(sheets_.LoadSync(kPlain));
  sheets_.Release(kPlain);
  const auto list = sheets_.List();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].path, kHero);
  EXPECT_EQ(list[0].refs, 1);
  // 64 × 32 pixels at four bytes each make 8192 bytes.
  EXPECT_EQ(list[0].bytes, 64u * 32u * 4u);
  EXPECT_EQ(list[1].refs, 0);

  RefPtr<Node> n = Node::Create();
  n->SetName("dumped_node");
  scene_.GetGroup(30)->AddChild(n);
  logging::Capture log;
  Platform::testDump();
  EXPECT_TRUE(log.Contains("\"dumped_node\""));
  EXPECT_TRUE(log.Contains(kPlain));
}

TEST_F(PlatformTest, SceneNodesCountTheSceneAndEveryNodeUnderIt) {
  GameScene scene;
  // An empty scene counts as 1. The group root appears with the first GetGroup(30) below and adds
  // one more.
  EXPECT_EQ(Platform::CountSceneNodes(scene), 1);
  RefPtr<Node> n = Node::Create();
  n->AddChild(Node::Create());
  n->AddChild(Node::Create());
  scene.GetGroup(30)->AddChild(n);
  EXPECT_EQ(Platform::CountSceneNodes(scene), 5);  // scene, group root, node, two children
}

TEST_F(PlatformTest, EndGameRunsTheInstalledQuitAndIsSafeWithoutOne) {
  int quits = 0;
  Platform::SetEndGame([&] { ++quits; });
  Platform::endGame();
  EXPECT_EQ(quits, 1);
  // The installed lambda refers to the local counter, so it has to be gone before the test ends.
  Platform::SetEndGame(nullptr);
  logging::Capture log;
  Platform::endGame();
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(log.Contains("endGame"));
}
