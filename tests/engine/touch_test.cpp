/*
 * Sends touches, keys and acceleration through the test backend and checks which listeners hear
 * them. The boxes write what they hear into a shared log, so one comparison covers the receivers,
 * the phases and their order. A touch walks the nodes from the topmost down, each claim either
 * swallows it or lets the walk go on, and fixed-priority listeners come after the nodes. Whoever
 * claimed the began phase hears the rest of that touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets.h"
#include "engine_fixture.h"

using namespace engine;

namespace {
// A touch-enabled box that logs every phase it hears as "<name>:<phase>".
RefPtr<Layout> Box(std::vector<std::string>& log, const std::string& name, Rect r, bool swallow = true) {
  auto b = Layout::Create();
  b->SetName(name);
  b->SetPosition(r.origin);
  b->SetContentSize(r.size);
  b->SetTouchEnabled(true);
  b->SetSwallowTouches(swallow);
  b->AddTouchEventListener([&log, name](Node*, TouchPhase p, const Touch&) {
    // Indexed by the numeric value of TouchPhase, so the names must keep the order of the enum.
    static const char* kNames[] = {"began", "moved", "ended", "cancelled"};
    log.push_back(name + ":" + kNames[static_cast<int>(p)]);
  });
  b->AddClickEventListener([&log, name](Node*) { log.push_back(name + ":click"); });
  return b;
}
using Log = std::vector<std::string>;
}  // namespace

class TouchTest : public EngineTest {
 protected:
  Log log_;
};

TEST_F(TouchTest, TopmostFirstAcrossGroupsAndSiblingsAndSwallowEndsTheWalk) {
  Node* low = scene_.GetGroup(1);
  Node* high = scene_.GetGroup(5);
  low->AddChild(Box(log_, "low", {0, 0, 100, 100}));
  // Non-swallowing, like "over" below, so the walk can get past both of them to the lower group.
  high->AddChild(Box(log_, "under", {0, 0, 100, 100}, false), 0);
  high->AddChild(Box(log_, "over", {0, 0, 100, 100}, false), 0);  // same z, later arrival
  int fixed_calls = 0;
  InputDispatcher::TouchListener fixed;
  fixed.began = [&](const Touch&) {
    ++fixed_calls;
    return true;
  };
  scene_.Input().AddFixedPriorityListener(127, fixed);
  backend_.Tap({50, 50});
  // Non-swallowing claims let the walk go on; "low" swallows, so the fixed listener never hears it.
  EXPECT_EQ(log_, (Log{"over:began", "under:began", "low:began", "over:ended", "over:click", "under:ended",
                       "under:click", "low:ended", "low:click"}));
  EXPECT_EQ(fixed_calls, 0);

  // Outside every node: fixed-priority listeners, lowest number first.
  std::vector<int> order;
  InputDispatcher::TouchListener first;
  // If this listener swallowed, the one at 127 would not hear the tap and fixed_calls would stay
  // at 0.
  first.swallow = false;
  first.began = [&](const Touch&) {
    order.push_back(10);
    return true;
  };
  scene_.Input().AddFixedPriorityListener(10, first);
  backend_.Tap({500, 500});
  EXPECT_EQ(order, (std::vector<int>{10}));
  EXPECT_EQ(fixed_calls, 1);
}

TEST_F(TouchTest, HiddenAncestorsAndClippingHideTargets) {
  Node* g = scene_.GetGroup(0);
  auto hidden_parent = Node::Create();
  hidden_parent->SetVisible(false);
  hidden_parent->AddChild(Box(log_, "hidden", {0, 0, 100, 100}));
  // On top by z order, so it would claim both taps if its parent's hidden state did not count.
  g->AddChild(hidden_parent, 1);
  auto clip = Layout::Create();
  clip->SetContentSize({50, 50});
  clip->SetClippingEnabled(true);
  clip->AddChild(Box(log_, "clipped", {0, 0, 100, 100}));
  g->AddChild(clip, 0);
  g->AddChild(Box(log_, "back", {0, 0, 200, 200}), -1);

  backend_.Tap({75, 75});  // inside the clipped child's rect but outside its clip
  EXPECT_EQ(log_, (Log{"back:began", "back:ended", "back:click"}));
  log_.clear();
  // Inside the 50 × 50 clip. The child claims and swallows the tap, so "back" stays silent.
  backend_.Tap({25, 25});
  EXPECT_EQ(log_, (Log{"clipped:began", "clipped:ended", "clipped:click"}));
}

TEST_F(TouchTest, ABegunTouchAlwaysEnds) {
  Node* g = scene_.GetGroup(0);
  auto a = Box(log_, "a", {0, 0, 100, 100});
  g->AddChild(a);

  // Hidden meanwhile: cancelled, no click.
  backend_.TouchBegan({10, 10});
  a->SetVisible(false);
  // The node is hidden by now, so the release reaches it as a cancel.
  backend_.TouchEnded({10, 10});
  EXPECT_EQ(log_, (Log{"a:began", "a:cancelled"}));
  a->SetVisible(true);
  log_.clear();

  // Removed meanwhile (and released by everyone else): still hears its cancel.
  WeakRef<Node> weak(a);
  backend_.TouchBegan({10, 10});
  a->RemoveFromParent();
  a.reset();
  // The touch in progress holds the node after both the parent and the test have let go. Without
  // that, the next event would go to a destroyed node.
  ASSERT_FALSE(weak.Expired());
  backend_.TouchMoved({12, 12});
  EXPECT_EQ(log_, (Log{"a:began", "a:cancelled"}));
  backend_.TouchEnded({12, 12});
  // The cancel was already delivered on the move, so the end adds nothing. With the touch over,
  // the last hold on the node is gone too.
  EXPECT_EQ(log_.size(), 2u);
  EXPECT_TRUE(weak.Expired());
  log_.clear();

  // Moved out and released: ended without a click; system cancel reaches every claimant.
  auto b = Box(log_, "b", {0, 0, 100, 100}, false);
  g->AddChild(b);
  backend_.TouchBegan({10, 10});
  // The claim stays with the box although the finger has left it, so it still hears the move. The
  // release outside is then an end without a click.
  backend_.TouchMoved({300, 300});
  backend_.TouchEnded({300, 300});
  EXPECT_EQ(log_, (Log{"b:began", "b:moved", "b:ended"}));
  log_.clear();
  backend_.TouchBegan({10, 10});
  backend_.TouchCancelled();
  EXPECT_EQ(log_, (Log{"b:began", "b:cancelled"}));
  // No claim may be left over, or a later touch could be sent to an old receiver.
  EXPECT_EQ(scene_.Input().ActiveTouchCount(), 0u);
}

TEST_F(TouchTest, ButtonsSwallowUnlessToldAndDisabledOnesClaimNothing) {
  Node* g = scene_.GetGroup(0);
  g->AddChild(Box(log_, "panel", {0, 0, 200, 200}));
  auto button = Button::Create();
  button->SetContentSize({40, 40});
  button->SetPosition(50, 50);  // centre anchor: covers 30..70
  int clicks = 0;
  button->AddClickEventListener([&](Node*) { ++clicks; });
  g->AddChild(button, 1);

  backend_.TouchBegan({50, 50});
  EXPECT_TRUE(button->IsPressed());
  backend_.TouchEnded({50, 50});
  EXPECT_EQ(clicks, 1);
  // The panel lies under the button and would have logged the touch if it had got through.
  EXPECT_TRUE(log_.empty());

  button->SetSwallowTouches(false);
  backend_.Tap({50, 50});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(log_, (Log{"panel:began", "panel:ended", "panel:click"}));
  log_.clear();

  button->SetSwallowTouches(true);
  // Swallowing is switched back on first, to show that a disabled button does not block the touch
  // either: the panel hears all three of its entries.
  button->SetEnabled(false);
  backend_.Tap({50, 50});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(log_.size(), 3u);
}

TEST_F(TouchTest, WorldGroupsHitTestThroughTheCamera) {
  scene_.SetWorldGroup(2, true);
  auto obj = Box(log_, "obj", {1000, 1000, 10, 10});
  scene_.GetGroup(2)->AddChild(obj);
  scene_.SetCameraPosition({1005, 1005});
  scene_.SetCameraScale(2);
  // The camera's position lands on (568, 320) on screen. At scale 2, ten screen units are five in
  // the world, so (578, 330) maps back to (1010, 1010).
  Vec2 s = scene_.WorldToScreen({1005, 1005});
  EXPECT_EQ(s, Vec2(568, 320));
  EXPECT_EQ(scene_.ScreenToWorld({578, 330}), Vec2(1010, 1010));
  backend_.Tap(s);
  EXPECT_EQ(log_, (Log{"obj:began", "obj:ended", "obj:click"}));

  // Empties the group and drops the camera's mapping, so screen and world coordinates are the same
  // again.
  scene_.ClearWorldGroups();
  EXPECT_EQ(scene_.GetGroup(2)->GetChildrenCount(), 0u);
  EXPECT_EQ(scene_.ScreenToWorld({10, 20}), Vec2(10, 20));
}

TEST_F(TouchTest, KeysAndAccelerometer) {
  EXPECT_EQ(static_cast<int>(KeyCode::Back), 6);
  std::vector<std::pair<KeyCode, bool>> keys;
  auto id = scene_.Input().AddKeyListener([&](KeyCode k, bool down) { keys.emplace_back(k, down); });
  // One call gives a press and a release. The key sent after the removal must add nothing to the
  // two entries.
  backend_.Key(KeyCode::F1);
  scene_.Input().RemoveKeyListener(id);
  backend_.Key(KeyCode::Digit1);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0], std::make_pair(KeyCode::F1, true));
  EXPECT_EQ(keys[1], std::make_pair(KeyCode::F1, false));

  int accel = 0;
  scene_.Input().AddAccelerationListener([&](double, double, double) { ++accel; });
  // Sent while the accelerometer is off, so it is dropped. Of the two readings, the second is the
  // one counted.
  scene_.Input().Acceleration(0, 0, 1);
  scene_.Input().SetAccelerometerEnabled(true);
  scene_.Input().Acceleration(0, 0, 1);
  EXPECT_EQ(accel, 1);
}
