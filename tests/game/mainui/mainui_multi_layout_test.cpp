// The HUD's four-layer node: where its layers sit, how opacity and visibility combine, how a
// press scales it, and that a move stops a running fade.
#include <gtest/gtest.h>

#include <memory>

#include "engine/action.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "game/mainui/mainui_multi_layout.h"

namespace {

using Layer = MainuiMultiLayout::Layer;
// Listed from bottom to top. The stacking test relies on this order, because the index gives the
// expected z.
constexpr Layer kLayers[] = {MainuiMultiLayout::kBgEffect, MainuiMultiLayout::kTexture, MainuiMultiLayout::kText,
                             MainuiMultiLayout::kEffect};

TEST(MultiLayoutTest, LayersStackAboveTheirZAndChildrenSitInTheParentsLayerOfTheirKind) {
  // The second base shows that the layers are offset from the given z: with 10 they sit at 11, 12,
  // 13 and 14.
  for (int z : {0, 10}) {
    auto parent = engine::Layout::Create();
    MainuiMultiLayout root;
    root.CreateByParent(parent.get(), z);
    for (int i = 0; i < 4; ++i) {
      ASSERT_NE(root.GetLayer(kLayers[i]), nullptr);
      EXPECT_EQ(root.GetLayer(kLayers[i])->GetParent(), parent.get()) << z;
      EXPECT_EQ(root.GetLayer(kLayers[i])->GetLocalZOrder(), z + i + 1) << z;
    }

    // The child's four layers share the plain z of 5 without an offset. They have different
    // parents, so they do not compete, and the root's layers already keep a child's text above its
    // texture.
    auto child = MainuiMultiLayout::CreateMultiLayout(3, 4, {0, 0}, {10, 10}, &root, 5);
    for (Layer l : kLayers) {
      EXPECT_EQ(child->GetLayer(l)->GetParent(), root.GetLayer(l)) << z;
      EXPECT_EQ(child->GetLayer(l)->GetLocalZOrder(), 5) << z;
      EXPECT_EQ(child->GetLayer(l)->GetPosition().x, 3);
    }
  }
}

TEST(MultiLayoutTest, OpacityZeroHidesTheLayersWithoutTheLogicalFlagAndNeverShowsAHiddenOne) {
  auto parent = engine::Layout::Create();
  MainuiMultiLayout ml;
  ml.CreateByParent(parent.get());

  // is_visible is the node's own flag, while isVisible reports what a layer shows. Zero opacity
  // changes the second and leaves the first alone, which is how a later opacity knows it may show
  // the layers again.
  ml.setOpacity(0);
  EXPECT_TRUE(ml.is_visible());
  EXPECT_FALSE(ml.isVisible());  // answered by a layer
  for (Layer l : kLayers) EXPECT_FALSE(ml.GetLayer(l)->IsVisible());

  ml.setOpacity(255);
  EXPECT_TRUE(ml.isVisible());
  for (Layer l : kLayers) EXPECT_TRUE(ml.GetLayer(l)->IsVisible());

  ml.setVisible(false);
  // Full opacity must not bring back a node that was hidden on purpose.
  ml.setOpacity(255);
  EXPECT_FALSE(ml.is_visible());
  for (Layer l : kLayers) EXPECT_FALSE(ml.GetLayer(l)->IsVisible());
}

// A pressable node at scale 0.8 that counts its clicks.
class MultiLayoutPressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ml.CreateByParent(parent.get());
    ml.setContentSize({100, 100});
    ml.setPosition(50, 50);
    // At 0.8 adding a tenth gives 0.9, whereas multiplying by 1.1 would give 0.88, so the checks
    // can tell the two apart.
    ml.setScale(0.8);
    ml.AddClickEventListener([this](MainuiMultiLayout*) { ++clicks; });
    face = ml.TextureLayout();
  }
  // Declared before ml, so it is created first and destroyed last.
  engine::RefPtr<engine::Layout> parent = engine::Layout::Create();
  MainuiMultiLayout ml;
  int clicks = 0;
  // The texture layer, to which the tests hand their touches directly.
  engine::Node* face = nullptr;
};

TEST_F(MultiLayoutPressTest, APressGrowsByATenthAndASecondFingerKeepsTheFirstBase) {
  engine::Touch first{1, {50, 50}, {50, 50}, {50, 50}};
  engine::Touch second{2, {60, 60}, {60, 60}, {60, 60}};
  face->OnTouchBegan(first);
  EXPECT_DOUBLE_EQ(*ml.getScale(), 0.9);
  face->OnTouchBegan(second);  // the grown scale is not taken as the new base
  EXPECT_DOUBLE_EQ(*ml.getScale(), 0.9);
  for (Layer l : kLayers) EXPECT_DOUBLE_EQ(ml.GetLayer(l)->GetScaleX(), 0.9);
  // The first finger to lift restores 0.8 although the other is still down. Both lifts count as
  // clicks.
  face->OnTouchEnded(second);
  EXPECT_DOUBLE_EQ(*ml.getScale(), 0.8);
  face->OnTouchEnded(first);
  EXPECT_DOUBLE_EQ(*ml.getScale(), 0.8);
  EXPECT_EQ(clicks, 2);
}

TEST_F(MultiLayoutPressTest, ACancelledPressRunsNothingAndGivesBackTheScaleAndTheCount) {
  engine::Touch finger{1, {50, 50}, {50, 50}, {50, 50}};
  face->OnTouchBegan(finger);
  EXPECT_DOUBLE_EQ(*ml.getScale(), 0.9);
  face->OnTouchCancelled(finger);
  EXPECT_EQ(clicks, 0);
  for (Layer l : kLayers) EXPECT_DOUBLE_EQ(ml.GetLayer(l)->GetScaleX(), 0.8);

  // A stray second cancel must not leave the count below zero: the next press still reads its base.
  face->OnTouchCancelled(finger);
  // A new base makes the count visible. If the press did not read it again, the scale would grow
  // from the old 0.8 to 0.9 instead of from 0.5 to 0.6.
  ml.setScale(0.5);
  face->OnTouchBegan(finger);
  EXPECT_DOUBLE_EQ(*ml.getScale(), 0.6);
  face->OnTouchEnded(finger);
  EXPECT_DOUBLE_EQ(*ml.getScale(), 0.5);
  EXPECT_EQ(clicks, 1);
}

TEST(MultiLayoutTest, AMoveStartedDuringAFadeStopsTheFadeOnEveryLayer) {
  // Makes its own action manager the current one and clears that pointer when the test ends, so it
  // does not outlive the manager on the stack.
  struct Stepper {
    engine::ActionManager manager;
    Stepper() { engine::ActionManager::SetCurrent(&manager); }
    ~Stepper() { engine::ActionManager::SetCurrent(nullptr); }
  } stepper;
  engine::ActionManager& actions = stepper.manager;
  {
    // The nodes live in an inner block and are gone before the manager that runs their actions.
    auto parent = engine::Layout::Create();
    MainuiMultiLayout ml;
    ml.CreateByParent(parent.get());
    ml.setPosition(0, 0);
    ml.FadeOut(1);
    actions.Step(0.2);
    // One layer's opacity serves as the measure for the four, so they must also have faded in
    // step.
    const int faded = ml.GetLayer(MainuiMultiLayout::kTexture)->GetOpacity();
    ASSERT_LT(faded, 255) << "the fade has begun";
    ASSERT_GT(faded, 0);

    ml.MoveTo(1, 40, 20);
    actions.Step(0.5);
    // The two steps add up to 1.1 seconds, past the one-second move. A fade still running would
    // have reached zero by now.
    actions.Step(0.6);
    for (Layer l : kLayers) {
      EXPECT_EQ(ml.GetLayer(l)->GetOpacity(), faded) << l;
      EXPECT_DOUBLE_EQ(ml.GetLayer(l)->GetPosition().x, 40) << l;
      EXPECT_DOUBLE_EQ(ml.GetLayer(l)->GetPosition().y, 20) << l;
    }
  }
}

}  // namespace
