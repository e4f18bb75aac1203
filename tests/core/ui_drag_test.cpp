/*
 * Plays whole drag gestures through the scene's touch input and checks where the node ends up and
 * what the callbacks are told. A UiDrag registers with the UiDragMgr that is current when it is
 * constructed, so the fixture makes the stage, then the manager, then the drags. Touch-down lifts
 * the node into the GRQ_UI_UP group, release looks for a target, and a miss may fly back over
 * several frames before completion is reported. Completions collect in completions_, in firing
 * order.
 */
#include "core/ui_drag.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_math.h"
#include "core/render_group.h"
#include "stage_fixture.h"

using engine::Vec2;

namespace {

// The arguments of one drag-complete call. The target and area describe the drag that was hit; on
// a miss target is null, source is empty and area is "".
struct Completion {
  UiDrag* target;
  std::any source;
  std::string area;
  bool weak;
};

// What a hit target is told: the node, source and area of the dragged side, with the drop point in
// the coordinates of the target's parent.
struct HitReport {
  engine::Node* dragged;
  std::any source;
  std::string area;
  Vec2 point;
};

}  // namespace

// A panel at (100, 50) in the UI group holds the draggable boxes, so a box's position in its
// parent is its screen point less (100, 50).
class UiDragTest : public StageTest {
 protected:
  UiDragTest() {
    MakeStage();
    mgr_ = std::make_unique<UiDragMgr>(stage_.get());
    panel_ = engine::Node::Create();
    panel_->SetPosition(100, 50);
    scene_.GetGroup(GRQ_UI)->AddChild(panel_);
  }
  ~UiDragTest() override {
    // Drags go before their manager, and both go before the base destructor releases the stage the
    // manager was given.
    drags_.clear();
    mgr_.reset();
  }

  // A 40 x 40 box centred at the local point.
  engine::RefPtr<engine::Node> Box(Vec2 local, engine::Node* parent = nullptr) {
    auto node = engine::Node::Create();
    node->SetContentSize({40, 40});
    node->SetAnchorPoint({0.5, 0.5});
    node->SetPosition(local);
    (parent ? parent : panel_.get())->AddChild(node);
    return node;
  }
  UiDrag& Drag(engine::RefPtr<engine::Node> node, std::any source, std::string area) {
    // Each drag has its own heap allocation, so the returned reference stays valid when drags_
    // grows.
    drags_.push_back(std::make_unique<UiDrag>());
    UiDrag& d = *drags_.back();
    d.SetUi(std::move(node), std::move(source), std::move(area));
    d.BindDragComplete([this](UiDrag* target, std::any src, const std::string& a, bool weak) {
      completions_.push_back({target, std::move(src), a, weak});
    });
    return d;
  }
  // Down, Move and Up share touch id 1, which makes them one gesture.
  void Down(Vec2 p) { scene_.Input().TouchBegan(1, p); }
  void Move(Vec2 p) { scene_.Input().TouchMoved(1, p); }
  void Up(Vec2 p) { scene_.Input().TouchEnded(1, p); }
  void Swipe(Vec2 from, Vec2 to) {
    Down(from);
    Move(to);
    Up(to);
  }
  void Seconds(double s) {
    // The small margin stops rounding in the running sum from adding a frame: 0.1 s is six frames
    // of 1/60.
    for (double t = 0; t < s - 1e-9; t += 1.0 / 60) Frame(1.0 / 60);
  }
  engine::Node* UiUp() { return scene_.GetGroup(GRQ_UI_UP); }

  std::unique_ptr<UiDragMgr> mgr_;
  engine::RefPtr<engine::Node> panel_;
  std::vector<std::unique_ptr<UiDrag>> drags_;
  std::vector<Completion> completions_;
};

TEST_F(UiDragTest, ADropOnNothingFliesBackToTheOldParentThenReportsNone) {
  auto box = Box({50, 50});
  UiDrag& drag = Drag(box, 7, "bag");
  Down({150, 100});
  // The lifted node keeps its place on screen: (50, 50) in the panel becomes (150, 100).
  EXPECT_EQ(box->GetParent(), UiUp());
  EXPECT_EQ(box->GetPosition(), Vec2(150, 100));
  Move({250, 300});
  EXPECT_EQ(box->GetPosition(), Vec2(250, 300));
  Up({250, 300});
  EXPECT_TRUE(drag.IsFlyBackIng());
  // From release at x 250 to touch-down at x 150, the midpoint is 200, so the flight takes about
  // 0.2 s. The 0.15 s that follows runs past its end.
  Seconds(0.1);
  EXPECT_TRUE(completions_.empty());
  EXPECT_EQ(box->GetParent(), UiUp());
  EXPECT_NEAR(box->GetPosition().x, 200, 10);  // halfway back to the touch-down point
  Seconds(0.15);
  EXPECT_EQ(box->GetParent(), panel_.get());
  EXPECT_EQ(box->GetPosition(), Vec2(50, 50));
  EXPECT_FALSE(drag.IsFlyBackIng());
  ASSERT_EQ(completions_.size(), 1u);
  EXPECT_EQ(completions_[0].target, nullptr);
  EXPECT_FALSE(completions_[0].source.has_value());
  EXPECT_EQ(completions_[0].area, "");
  EXPECT_FALSE(completions_[0].weak);
}

TEST_F(UiDragTest, WithoutFlyBackADropOnNothingReturnsAtOnce) {
  struct Case {
    bool need_call_back, fly_back;
  };
  // Either flag being false is enough to skip the flight. No frame runs after the swipe, yet
  // completion is already reported.
  for (Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(testing::Message() << c.need_call_back << c.fly_back);
    completions_.clear();
    auto box = Box({50, 50});
    UiDrag& drag = Drag(box, 1, "bag");
    drag.SetUi(box, 1, "bag", c.need_call_back);
    drag.SetIsFlybackOnHitNothing(c.fly_back);
    Swipe({150, 100}, {400, 400});
    EXPECT_FALSE(drag.IsFlyBackIng());
    EXPECT_EQ(box->GetParent(), panel_.get());
    EXPECT_EQ(box->GetPosition(), Vec2(50, 50));
    EXPECT_EQ(completions_.size(), 1u);
  }
}

TEST_F(UiDragTest, TheWeakFlagFollowsEachDropsOwnTouchDown) {
  EXPECT_DOUBLE_EQ(GameMath::GetDistance({0, 0}, {3, 4}, true), 5);
  auto box = Box({50, 50});
  Drag(box, 1, "bag");
  // The third drop measures 39.9 px from its own touch-down. Measured from the second drop's (140,
  // 90) it would be about 51 px and not weak.
  const struct {
    Vec2 down, up;
    bool weak;
  } drops[] = {
      {{150, 100}, {170, 130}, true},    // 36 px
      {{140, 90}, {180, 90}, false},     // 40 px is not below 40
      {{150, 100}, {150, 139.9}, true},  // from this drop's own touch-down, not the first one's
  };
  for (const auto& d : drops) {
    Swipe(d.down, d.up);
    // Lets the fly back end, so that the next touch-down finds the box at home.
    Seconds(0.3);
  }
  ASSERT_EQ(completions_.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(completions_[i].weak, drops[i].weak) << i;
}

TEST_F(UiDragTest, ADropOnOverlappingTargetsHitsTheFirstRegisteredWithCopiesOfTheSources) {
  auto box = Box({50, 50});
  UiDrag& dragged = Drag(box, std::string("sword"), "bag");
  // In the panel the two targets span x 280..320 and 290..330, so a drop at x 305 lies in both and
  // registration order decides.
  UiDrag& first = Drag(Box({300, 200}), std::string("slot1"), "equip");
  UiDrag& second = Drag(Box({310, 200}), std::string("slot2"), "equip2");
  std::vector<HitReport> hits_first, hits_second;
  first.BindOnHit([&](engine::Node* n, std::any src, const std::string& a, Vec2 p) {
    // Writes to the received value; the checks on GetSource below prove that the drag's stored
    // source is untouched.
    std::any_cast<std::string&>(src) = "changed";
    hits_first.push_back({n, src, a, p});
  });
  second.BindOnHit([&](engine::Node* n, std::any src, const std::string& a, Vec2 p) {
    hits_second.push_back({n, std::move(src), a, p});
  });
  // Takes the place of the callback bound in Drag, so one drop still gives one completion.
  dragged.BindDragComplete([this](UiDrag* target, std::any src, const std::string& a, bool weak) {
    std::any_cast<std::string&>(src) = "changed";
    completions_.push_back({target, std::move(src), a, weak});
  });

  Swipe({150, 100}, {405, 250});  // inside both: (305, 200) in the panel
  // A hit finishes at once: the node is home again.
  EXPECT_EQ(box->GetParent(), panel_.get());
  EXPECT_EQ(box->GetPosition(), Vec2(50, 50));
  ASSERT_EQ(completions_.size(), 1u);
  EXPECT_EQ(completions_[0].target, &first);
  EXPECT_EQ(completions_[0].area, "equip");
  EXPECT_FALSE(completions_[0].weak);
  ASSERT_EQ(hits_first.size(), 1u);
  EXPECT_EQ(hits_first[0].dragged, box.get());
  EXPECT_EQ(hits_first[0].area, "bag");
  EXPECT_EQ(hits_first[0].point, Vec2(305, 200));
  EXPECT_TRUE(hits_second.empty());
  EXPECT_EQ(std::any_cast<std::string>(first.GetSource()), "slot1");
  EXPECT_EQ(std::any_cast<std::string>(dragged.GetSource()), "sword");
}

TEST_F(UiDragTest, ALockedDragNeitherStartsNorIsHitAndADragNeverHitsItsOwnNode) {
  auto locked_box = Box({50, 50});
  UiDrag& locked = Drag(locked_box, 1, "bag");
  locked.SetIsLock(true);
  Down({150, 100});
  EXPECT_EQ(locked_box->GetParent(), panel_.get());
  EXPECT_FALSE(locked.IsDraging());
  Up({150, 100});

  // The screen centre is (250, 200), clear of the locked box around (150, 100).
  auto box = Box({150, 150});
  Drag(box, 2, "bag");
  Swipe({250, 200}, {150, 100});  // onto the locked box
  Seconds(0.3);
  // The release is inside the box's own area, yet no target is reported. At about 7 px from
  // touch-down it also counts as weak.
  Swipe({250, 200}, {255, 205});  // onto its own place
  Seconds(0.3);
  ASSERT_EQ(completions_.size(), 2u);
  EXPECT_EQ(completions_[0].target, nullptr);
  EXPECT_EQ(completions_[1].target, nullptr);
  EXPECT_TRUE(completions_[1].weak);
}

// Centre-anchored, 40 x 20 at scale 2, at (200, 200) in the panel: the area is the scaled box
// around the node, x 160..240 and y 180..220, open at the edges.
TEST_F(UiDragTest, TheHitAreaOfAScaledNodeLiesOnTheNode) {
  auto node = Box({200, 200});
  node->SetContentSize({40, 20});
  node->SetScale(2);
  UiDrag& target = Drag(node, 1, "slot");
  UiDrag& dragged = Drag(Box({0, 0}), 2, "bag");
  // The points tell a centred box from a shifted one. An area offset by the unscaled half size, x
  // 180..260 and y 190..230, would take (245, 225) and miss (170, 185).
  const struct {
    Vec2 local;
    bool hit;
  } points[] = {
      {{162, 182}, true},  {{238, 218}, true},  {{200, 200}, true},  {{170, 185}, true},
      {{245, 225}, false}, {{160, 200}, false}, {{200, 220}, false}, {{159, 200}, false},
  };
  for (const auto& p : points) {
    // The query takes a screen point, hence the added panel offset, and hands the point back in
    // panel coordinates. The dragged box sits at (0, 0), away from the points tried.
    std::optional<UiDragMgr::Hit> hit = mgr_->GetHitUiDrag(&dragged, p.local + Vec2(100, 50));
    EXPECT_EQ(hit.has_value(), p.hit) << p.local.x << "," << p.local.y;
    if (hit) {
      EXPECT_EQ(hit->drag, &target);
      EXPECT_EQ(hit->point, p.local);
    }
  }
}

TEST_F(UiDragTest, ADragDeletedMidFlyBackPutsItsNodeHomeAndReportsNothing) {
  auto box = Box({50, 50});
  Drag(box, 1, "bag");
  Swipe({150, 100}, {400, 400});
  // About half of the flight, so the drag is deleted while its action is still running.
  Seconds(0.1);
  drags_.clear();
  EXPECT_EQ(box->GetParent(), panel_.get());
  EXPECT_EQ(box->GetPosition(), Vec2(50, 50));
  // No action may remain, or it would go on moving a node that is already home.
  EXPECT_EQ(box->GetNumberOfRunningActions(), 0u);
  // Runs past the moment the flight would have ended, to show that no late completion arrives.
  Seconds(0.3);
  EXPECT_TRUE(completions_.empty());
  EXPECT_TRUE(mgr_->GetUiDragList().empty());
  Down({150, 100});  // the node's listener is gone with the drag
  Up({150, 100});
}

TEST_F(UiDragTest, ADragWhoseParentOrProxyDiesEndsWithoutThem) {
  // The window holding the node closes mid-drag: at the finish the node leaves the drag layer.
  auto window = engine::Node::Create();
  panel_->AddChild(window);
  auto box = Box({50, 50}, window.get());
  Drag(box, 1, "bag");
  Down({150, 100});
  window->RemoveFromParent();
  // Drops the last reference to the window, so the drag has no parent to return the box to. The
  // box itself lives on through the test's own reference.
  window.reset();
  Up({300, 300});
  Seconds(0.3);
  EXPECT_EQ(box->GetParent(), nullptr);
  ASSERT_EQ(completions_.size(), 1u);

  // The owner's proxy dies mid-drag: the drop finishes at once, the node never moved.
  auto other = Box({200, 50});
  UiDrag& drag = Drag(other, 2, "bag");
  // Weak on purpose: an owning reference here would keep the proxy alive after it leaves its
  // parent.
  engine::WeakRef<engine::Node> proxy;
  // The node returned by this callback is dragged in place of the drag's own node, which stays in
  // the panel.
  drag.BindTouchBegan([&proxy] {
    auto p = engine::Node::Create();
    proxy.Reset(p.get());
    return p;
  });
  Down({300, 100});
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy.Get()->GetParent(), UiUp());
  EXPECT_EQ(other->GetParent(), panel_.get());
  proxy.Get()->RemoveFromParent();
  // Leaving its parent destroyed the proxy, so the drag does not own it either.
  EXPECT_FALSE(proxy);
  Move({350, 150});
  Up({350, 150});
  // One completion comes from each half of the test. No frame ran after this release, so nothing
  // waited for a flight.
  EXPECT_EQ(completions_.size(), 2u);
  EXPECT_FALSE(drag.IsFlyBackIng());
  EXPECT_EQ(other->GetParent(), panel_.get());
}

TEST_F(UiDragTest, ASecondManagerReplacesTheFirstAndATeardownOnlyDetaches) {
  // Must exist before the second manager is constructed, since the message is logged there.
  engine::logging::Capture cap;
  auto second = std::make_unique<UiDragMgr>(stage_.get());
  EXPECT_EQ(cap.Count("[UiDragMgr] Attemp to create a singleton twice !"), 1u);
  EXPECT_EQ(UiDragMgr::Instance, second.get());
  // Registers with the current Instance alone, so the older manager, though still alive, does not
  // know it.
  auto drag = std::make_unique<UiDrag>();
  EXPECT_TRUE(second->HasUiDrag(drag.get()));
  EXPECT_FALSE(mgr_->HasUiDrag(drag.get()));
  second.reset();
  // Instance becomes null and does not fall back to the first manager.
  EXPECT_EQ(UiDragMgr::Instance, nullptr);
  // A drag that has outlived its manager can still be given a node.
  drag->SetUi(Box({50, 50}), 1, "bag");
  drag.reset();  // after its manager: nothing to unregister from
}
