/*
 * Checks the node tree: reference counts, the order of children, lookups, opacity, coordinates,
 * and what removal does to a node and its actions. Nodes are held by RefPtr and a parent holds its
 * children, so the end of a scope or a removal decides when one dies. The plain tests build loose
 * nodes and need no running engine. The last two use the EngineTest fixture, because actions move
 * only as frames pass and clicks come through its backend.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/node.h"
#include "engine/node_cleaner.h"
#include "engine/ref.h"
#include "engine_fixture.h"

using namespace engine;

namespace {
// Lists the children in the order the node keeps them, which is the order under test, without
// sorting anything itself.
std::vector<std::string> ChildNames(const Node& n) {
  std::vector<std::string> out;
  for (const auto& c : n.GetChildren()) out.push_back(c->GetName());
  return out;
}
void ExpectNear(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-9);
  EXPECT_NEAR(got.y, want.y, 1e-9);
}
}  // namespace

TEST(Ref, WeakRefClearsWhenTheObjectDies) {
  // Declared outside the block, so it is still there to be asked after the only strong reference
  // has gone.
  WeakRef<Node> weak;
  {
    RefPtr<Node> n = Node::Create();
    weak = WeakRef<Node>(n);
    WeakRef<Node> copy = weak;
    EXPECT_EQ(copy.Get(), n.get());
    EXPECT_EQ(n->RefCount(), 1);  // weak refs do not hold
  }
  EXPECT_TRUE(weak.Expired());
  EXPECT_EQ(weak.Lock(), nullptr);
}

TEST(Node, ChildrenSortByZThenArrivalAndSettingZRenewsArrival) {
  auto root = Node::Create();
  root->AddChild(Node::Create(), 1, std::string("a"));
  root->AddChild(Node::Create(), 0, std::string("b"));
  root->AddChild(Node::Create(), 1, std::string("c"));
  root->AddChild(Node::Create(), -1, std::string("d"));
  EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{"d", "b", "a", "c"}));
  // Same z again: "a" comes last among the equals (a re-opened window comes to the top).
  root->GetChildByName("a")->SetLocalZOrder(1);
  EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{"d", "b", "c", "a"}));
  // A higher z moves a child towards the end, here from the first place to the last.
  root->GetChildByName("d")->SetLocalZOrder(5);
  EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{"b", "c", "a", "d"}));

  // Lower z moves a child earlier, before the siblings above it.
  root->GetChildByName("c")->SetLocalZOrder(-3);
  EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{"c", "b", "a", "d"}));

  // Many re-sorts keep the order of (z, latest arrival), as a fresh sort would give.
  {
    auto many = Node::Create();
    std::vector<std::pair<int, int>> model;  // (z, arrival) per child index
    for (int i = 0; i < 40; ++i) {
      many->AddChild(Node::Create(), i % 5, std::to_string(i));
      model.emplace_back(i % 5, i);
    }
    // The first 40 arrival numbers went to the children as they were added.
    int arrival = 40;
    std::uint32_t seed = 7;
    for (int step = 0; step < 500; ++step) {
      // Unsigned arithmetic wraps around by definition, so the fixed seed gives the same 500 steps
      // on every platform.
      seed = seed * 1103515245u + 12345u;
      // The low bits of such a generator repeat after few steps, so both numbers come from higher
      // bits. The index falls in 0 to 39 and z in -4 to 4.
      const int i = static_cast<int>(seed >> 8) % 40;
      const int z = static_cast<int>(seed >> 20) % 9 - 4;
      many->GetChildByName(std::to_string(i))->SetLocalZOrder(z);
      model[i] = {z, arrival++};
    }
    std::vector<int> want(40);
    for (int i = 0; i < 40; ++i) want[i] = i;
    // Pairs compare by z first and by arrival second, which is the rule the node must follow. No
    // two arrival numbers are equal, so there are no ties for the sort to settle in its own way.
    std::sort(want.begin(), want.end(), [&](int a, int b) { return model[a] < model[b]; });
    std::vector<std::string> names;
    for (int i : want) names.push_back(std::to_string(i));
    EXPECT_EQ(ChildNames(*many), names);
  }

  // Draw order: negative children below the parent.
  auto p = Node::Create();
  p->SetName("p");
  p->AddChild(Node::Create(), -2, std::string("under"));
  p->AddChild(Node::Create(), 0, std::string("over"));
  std::vector<std::string> order;
  VisitInDrawOrder(p.get(), [&](Node* n) { order.push_back(n->GetName()); });
  EXPECT_EQ(order, (std::vector<std::string>{"under", "p", "over"}));
}

TEST(Node, LookupsAndRemoval) {
  auto root = Node::Create();
  auto child = Node::Create();
  // The third argument is a tag when it is an int and a name when it is a string.
  root->AddChild(child, 0, 42);
  child->AddChild(Node::Create(), 0, std::string("deep"));
  EXPECT_EQ(root->GetChildByTag(42), child.get());
  EXPECT_EQ(root->GetChildByTag(7), nullptr);
  // GetChildByName looks at direct children only; the search through deeper levels is
  // FindDescendantByName.
  EXPECT_EQ(root->GetChildByName("deep"), nullptr);
  ASSERT_NE(root->FindDescendantByName("deep"), nullptr);
  // The local variable still holds the child, so it outlives its removal and can be added
  // elsewhere below.
  child->RemoveFromParent();
  EXPECT_EQ(child->GetParent(), nullptr);
  EXPECT_EQ(root->GetChildrenCount(), 0u);
  // A node with a parent is not added twice.
  auto other = Node::Create();
  other->AddChild(child);
  root->AddChild(child);
  EXPECT_EQ(child->GetParent(), other.get());
}

TEST(Node, DrawnOpacityIsTheProductAlongTheAncestors) {
  auto a = Node::Create();
  auto b = Node::Create();
  auto c = Node::Create();
  a->AddChild(b);
  b->AddChild(c);
  a->SetOpacity(128);
  EXPECT_EQ(c->GetDisplayedOpacity(), 128);
  b->SetOpacity(128);
  EXPECT_EQ(c->GetDisplayedOpacity(), 64);  // 255 × 128/255 × 128/255 = 64.25
  EXPECT_EQ(c->GetOpacity(), 255);
  a->SetOpacity(0);
  EXPECT_EQ(c->GetDisplayedOpacity(), 0);
  // Values above 255 are held at 255; keeping just the low byte would give 144.
  a->SetOpacity(400);
  EXPECT_EQ(a->GetOpacity(), 255);
}

TEST(Node, CoordinateConversionsWithAnchorScaleAndRotation) {
  // The position says where the anchor point lands, and the anchor is a fraction of the size that
  // may lie outside 0 to 1. For "scale", local (10, 10) is (5, 5) from the anchor, becomes (10,
  // 15) when scaled, and ends at (110, 115).
  struct Case {
    const char* what;
    Vec2 pos, anchor;
    Size size;
    double sx, sy, rot;
    Vec2 local, world;
  };
  const Case cases[] = {
      {"plain", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, {5, 5}, {15, 25}},
      {"centre anchor", {10, 20}, {0.5, 0.5}, {100, 50}, 1, 1, 0, {50, 25}, {10, 20}},
      {"anchor outside", {0, 0}, {2, -1}, {10, 10}, 1, 1, 0, {0, 0}, {-20, 10}},
      {"scale", {100, 100}, {0.5, 0.5}, {10, 10}, 2, 3, 0, {10, 10}, {110, 115}},
      {"rotation clockwise", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, {1, 0}, {0, -1}},
      {"rotation about anchor", {50, 50}, {0.5, 0.5}, {20, 20}, 1, 1, 180, {20, 20}, {40, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto n = Node::Create();
    n->SetPosition(c.pos);
    n->SetAnchorPoint(c.anchor);
    n->SetContentSize(c.size);
    n->SetScaleX(c.sx);
    n->SetScaleY(c.sy);
    n->SetRotation(c.rot);
    ExpectNear(n->ConvertToWorldSpace(c.local), c.world);
    // The same row read backwards, so the inverse transform is checked with the same numbers.
    ExpectNear(n->ConvertToNodeSpace(c.world), c.local);
  }

  // Nested: the parent's transform applies too; the bounding box is in world space.
  auto parent = Node::Create();
  parent->SetPosition(100, 0);
  parent->SetScale(2);
  auto child = Node::Create();
  child->SetPosition(10, 10);
  child->SetContentSize({5, 5});
  parent->AddChild(child);
  // The parent's scale also applies to the child's position: 10 × 2 + 100 = 120 across and 10 × 2
  // = 20 up.
  ExpectNear(child->ConvertToWorldSpace({0, 0}), {120, 20});
  Rect box = child->GetBoundingBoxInWorld();
  EXPECT_DOUBLE_EQ(box.MinX(), 120);
  // The width of 5 doubles to 10, so the box runs from 120 to 130 and a touch at 131 misses.
  EXPECT_DOUBLE_EQ(box.size.width, 10);
  EXPECT_TRUE(child->HitTest({125, 25}));
  EXPECT_FALSE(child->HitTest({131, 25}));
}

TEST_F(EngineTest, RemoveWithoutCleanupKeepsActionsCleanupStopsThem) {
  auto root = Node::Create();
  auto kept = Node::Create();
  auto cleaned = Node::Create();
  root->AddChild(kept);
  root->AddChild(cleaned);
  kept->RunAction(MoveBy::Create(1, {10, 0}));
  cleaned->RunAction(MoveBy::Create(1, {10, 0}));
  kept->RemoveFromParent(false);
  cleaned->RemoveFromParent(true);
  EXPECT_EQ(kept->GetNumberOfRunningActions(), 1u);
  EXPECT_EQ(cleaned->GetNumberOfRunningActions(), 0u);
  // Half of a one-second move by 10 gives 5. The kept node goes on moving although it has no
  // parent any more.
  Frame(0.5);
  EXPECT_DOUBLE_EQ(kept->GetPosition().x, 5);
  EXPECT_DOUBLE_EQ(cleaned->GetPosition().x, 0);
}

TEST_F(EngineTest, NodeCleanerRemovesAtOnceAndDestroysAtFlush) {
  NodeCleaner cleaner;
  auto root = scene_.GetGroup(1);
  WeakRef<Node> weak;
  {
    auto n = Node::Create();
    weak = WeakRef<Node>(n);
    // This action never ends by itself, so the node can only die at the end if the action has let
    // go of it too.
    n->RunAction(RepeatForever::Create(RotateBy::Create(1, 90)));
    // The node's own callback hands it over.
    n->AddClickEventListener([&cleaner](Node* self) { cleaner.Add(RefPtr<Node>(self)); });
    n->SetContentSize({10, 10});
    n->SetTouchEnabled(true);
    root->AddChild(n);
  }
  backend_.Tap({5, 5});
  EXPECT_EQ(root->GetChildrenCount(), 0u);
  ASSERT_FALSE(weak.Expired());
  Frame(0.1);
  cleaner.Flush();
  EXPECT_TRUE(weak.Expired());
}
