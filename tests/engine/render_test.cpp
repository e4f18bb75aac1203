/*
 * Draws small scenes through the fixture's backend and compares the records of the last frame with
 * the expected order, bounds and widget state. A test names its nodes, hangs them under numbered
 * scene groups, calls RenderFrame and looks the records up by name. A change to a node reaches the
 * records with the next RenderFrame, so the tests draw again after each one. The transform test
 * also works out every position afresh from the ancestors, as a second opinion on what is drawn
 * and converted. The slider test feeds touches straight to the widget and draws nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "engine_fixture.h"

using namespace engine;

class RenderTest : public EngineTest {
 protected:
  // Gives the first record with that name, or null if nothing of that name was drawn. The pointer
  // leads into the last frame's records, so look it up again after every RenderFrame. For a node
  // that leaves several records, count them in LastFrame instead.
  const DrawRecord* Find(const std::string& name) {
    for (const auto& r : backend_.LastFrame())
      if (r.name == name) return &r;
    return nullptr;
  }
};

TEST_F(RenderTest, GroupsDrawAscendingAndTheCameraMovesWorldGroupsOnly) {
  auto fill = [](const char* name, Rect r) {
    auto l = Layout::Create();
    l->SetName(name);
    l->SetPosition(r.origin);
    l->SetContentSize(r.size);
    l->SetBackGroundColor({10, 20, 30});
    return l;
  };
  scene_.SetWorldGroup(-5, true);
  scene_.GetGroup(10)->AddChild(fill("ui", {0, 0, 10, 10}));
  scene_.GetGroup(-5)->AddChild(fill("map", {100, 100, 10, 10}));
  auto panel = fill("panel", {0, 0, 50, 50});
  panel->AddChild(fill("above", {0, 0, 5, 5}), 1);
  panel->AddChild(fill("below", {0, 0, 5, 5}), -1);
  scene_.GetGroup(0)->AddChild(panel);
  scene_.SetCameraPosition({668, 420});  // world 100 to the right and up of the screen centre
  backend_.RenderFrame();
  // Groups go by number, -5 then 0 then 10, although "ui" was added first. Inside group 0 the
  // child with z -1 comes before its parent and the one with z 1 after it.
  EXPECT_EQ(backend_.DrawnNames(), (std::vector<std::string>{"map", "below", "panel", "above", "ui"}));
  // The camera stands 100 right of and 100 above its resting place (568, 320), so the map at (100,
  // 100) is drawn at (0, 0). The "ui" layout was at (0, 0) to begin with and stays there.
  EXPECT_EQ(Find("map")->bounds, Rect(0, 0, 10, 10));
  EXPECT_EQ(Find("ui")->bounds, Rect(0, 0, 10, 10));

  // A restart empties the world groups and resets the camera; the UI stays.
  scene_.ClearWorldGroups();
  backend_.RenderFrame();
  EXPECT_EQ(Find("map"), nullptr);
  EXPECT_NE(Find("ui"), nullptr);
  EXPECT_EQ(scene_.GetCameraPosition(), Vec2(568, 320));
}

TEST_F(RenderTest, RecordsCarryCascadedOpacityClipsAndWidgetState) {
  Node* g = scene_.GetGroup(0);
  auto root = Layout::Create();
  root->SetName("root");
  root->SetContentSize({100, 100});
  root->SetOpacity(128);
  root->SetClippingEnabled(true);
  g->AddChild(root);

  auto img = ImageView::Create("sheets/icon.png");
  img->SetName("img");
  img->SetGrey(true);
  img->SetFlippedX(true);
  root->AddChild(img);
  auto missing = ImageView::Create("sheets/none.png");
  missing->SetName("missing");
  // The size is set by hand, as there is no picture to take one from.
  missing->SetContentSize({8, 8});
  root->AddChild(missing);
  auto bar = LoadingBar::Create("sheets/icon.png", 25);
  bar->SetName("bar");
  bar->SetDirection(LoadingBar::Direction::Right);
  root->AddChild(bar);
  auto cd = ProgressTimer::Create("sheets/icon.png");
  cd->SetName("cd");
  cd->SetReverseDirection(true);
  cd->SetPercent(40);
  root->AddChild(cd);
  auto draw = DrawNode::Create();
  draw->SetName("draw");
  draw->DrawSegment({0, 0}, {10, 0}, 1, {});
  draw->DrawPolygon({{0, 0}, {5, 5}, {10, 0}}, {}, 1, {});
  draw->DrawSolidRect({0, 0}, {4, 4}, {});
  root->AddChild(draw);
  auto hidden = Text::Create("hidden", 10);
  hidden->SetName("hidden");
  hidden->SetVisible(false);
  root->AddChild(hidden);

  backend_.RenderFrame();
  const DrawRecord* r = Find("img");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->kind, DrawKind::Image);
  // The picture's own opacity was not touched; 128 comes down from root, and so does the clip
  // rectangle.
  EXPECT_EQ(r->opacity, 128);
  EXPECT_TRUE(r->clipped);
  EXPECT_EQ(r->clip, Rect(0, 0, 100, 100));
  EXPECT_TRUE(r->grey);
  EXPECT_TRUE(r->flip_x);
  // A picture that cannot be found still leaves a record, with a kind of its own, so the gap shows
  // on the screen.
  EXPECT_EQ(Find("missing")->kind, DrawKind::Placeholder);
  // The icon is 20 wide, so 25 percent is 5. Filling from the right puts those 5 at x = 15 to 20.
  EXPECT_EQ(Find("bar")->bounds, Rect(15, 0, 5, 10));  // a quarter, filled from the right
  EXPECT_EQ(Find("cd")->kind, DrawKind::RadialSweep);
  EXPECT_TRUE(Find("cd")->reverse);
  EXPECT_DOUBLE_EQ(Find("cd")->percent, 40);
  EXPECT_EQ(draw->GetPrimitives().size(), 3u);
  // The segment, the polygon and the rectangle each leave a record under the node's one name, so
  // Find alone would not show that all three were drawn.
  std::size_t prims = 0;
  for (const auto& rec : backend_.LastFrame())
    if (rec.name == "draw") ++prims;
  EXPECT_EQ(prims, 3u);
  EXPECT_EQ(Find("hidden"), nullptr);
}

namespace {

// The transform from a node's space to the screen, worked out afresh from every ancestor's
// position, anchor, size, scale and rotation (what drawing computed before anything was kept).
Transform FromScratch(const Node& n) {
  Transform t;
  for (const Node* p = &n; p; p = p->GetParent()) {
    const double rad = p->GetRotation() * std::numbers::pi / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    const double ax = p->GetAnchorPoint().x * p->GetContentSize().width;
    const double ay = p->GetAnchorPoint().y * p->GetContentSize().height;
    const Transform local = Transform::Translate(p->GetPosition().x, p->GetPosition().y) *
                            Transform{c, -s, s, c, 0, 0} * Transform::Scale(p->GetScaleX(), p->GetScaleY()) *
                            Transform::Translate(-ax, -ay);
    t = local * t;
  }
  return t;
}

// The two ways of working multiply in different orders and may round differently, hence the small
// tolerance. The text names the step and node that failed.
void ExpectNear(const Rect& got, const Rect& want, const std::string& what) {
  EXPECT_NEAR(got.origin.x, want.origin.x, 1e-9) << what;
  EXPECT_NEAR(got.origin.y, want.origin.y, 1e-9) << what;
  EXPECT_NEAR(got.size.width, want.size.width, 1e-9) << what;
  EXPECT_NEAR(got.size.height, want.size.height, 1e-9) << what;
}

}  // namespace

// Each change to a node or an ancestor, made after the kept transforms were last used, moves
// what is drawn and what world conversions answer exactly as working it out afresh would.
TEST_F(RenderTest, KeptTransformsFollowEveryChangeOfTheNodeAndItsAncestors) {
  auto fill = [](const char* name, Size size) {
    auto l = Layout::Create();
    l->SetName(name);
    l->SetContentSize(size);
    l->SetBackGroundColor({10, 20, 30});
    return l;
  };
  auto outer = fill("outer", {200, 100});
  auto inner = fill("inner", {80, 40});
  auto leaf = fill("leaf", {10, 6});
  auto other = fill("other", {30, 30});
  outer->SetPosition(100, 50);
  inner->SetPosition(20, 10);
  leaf->SetPosition(5, 5);
  other->SetPosition(400, 300);
  inner->AddChild(leaf);
  outer->AddChild(inner);
  scene_.GetGroup(100)->AddChild(outer);
  scene_.GetGroup(100)->AddChild(other);
  // Its world box is read while it has no parent yet.
  auto late = fill("late", {4, 4});
  late->SetPosition(1, 2);
  EXPECT_EQ(late->GetBoundingBoxInWorld(), Rect(1, 2, 4, 4));
  std::vector<const Node*> checked{outer.get(), inner.get(), leaf.get(), other.get()};

  // The steps build on each other: the scale of 1.5 given to outer, for one, stays in force for
  // all later steps. Moving or dropping a step changes what the following ones test.
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"as built", [] {}},
      {"outer moved", [&] { outer->SetPosition(140, 70); }},
      {"inner turned 30 degrees", [&] { inner->SetRotation(30); }},
      {"inner turned back to 0", [&] { inner->SetRotation(0); }},
      {"inner turned 30 and outer scaled",
       [&] {
         inner->SetRotation(30);
         outer->SetScale(1.5);
       }},
      {"leaf scaled on x only", [&] { leaf->SetScaleX(3); }},
      {"inner anchored at its centre",
       [&] {
         inner->SetAnchorPoint({0.5, 0.5});
       }},
      {"inner resized around that anchor",
       [&] {
         inner->SetContentSize({120, 60});
       }},
      {"leaf moved by x and y apart",
       [&] {
         leaf->SetPositionX(-4);
         leaf->SetPositionY(9);
       }},
      {"leaf re-parented under outer",
       [&] {
         RefPtr<Node> keep(leaf.get());
         // The node has to leave its old parent first, since AddChild does not take a node that
         // still has one. Passing false leaves out the cleanup.
         leaf->RemoveFromParent(false);
         outer->AddChild(keep);
       }},
      {"outer re-parented under other",
       [&] {
         RefPtr<Node> keep(outer.get());
         outer->RemoveFromParent(false);
         other->AddChild(keep);
       }},
      {"other moved, so everything under it", [&] { other->SetPosition(10, 10); }},
      {"a node read without a parent added under inner",
       [&] {
         // The node has already answered with a world box worked out without any parent, and that
         // answer must not survive the move under inner. It joins the checked list only now,
         // because before this step it is not drawn and Find would return null.
         inner->AddChild(late);
         checked.push_back(late.get());
       }},
  };
  for (const Step& step : steps) {
    step.change();
    backend_.RenderFrame();
    // Every listed node is checked after every step, not just the one that changed, so a change
    // that fails to reach a descendant shows up, and so does one that disturbs an unrelated node.
    for (const Node* n : checked) {
      const std::string what = std::string(step.what) + ": " + n->GetName();
      const Rect local(0, 0, n->GetContentSize().width, n->GetContentSize().height);
      const Rect want = FromScratch(*n).ApplyRect(local);
      const DrawRecord* drawn = Find(n->GetName());
      ASSERT_NE(drawn, nullptr) << what;
      ExpectNear(drawn->bounds, want, what + " drawn");
      // Asked after the change, so a kept world transform from the last step would show.
      ExpectNear(n->GetBoundingBoxInWorld(), want, what + " world box");
      // A corner away from the local origin, so that a wrong turn or scale shows as well as a
      // wrong position.
      const Vec2 corner = n->ConvertToWorldSpace({local.size.width, 0});
      const Vec2 want_corner = FromScratch(*n).Apply({local.size.width, 0});
      EXPECT_NEAR(corner.x, want_corner.x, 1e-9) << what;
      EXPECT_NEAR(corner.y, want_corner.y, 1e-9) << what;
    }
  }
}

TEST_F(RenderTest, ABarKeepsTheAskedPercentButDrawsWithinEmptyAndFull) {
  auto bar = LoadingBar::Create("sheets/icon.png", 130);
  bar->SetName("over");
  scene_.GetGroup(0)->AddChild(bar);
  struct Case {
    double asked;
    double drawn_width;
  };
  // The picture is 20 wide: 130 percent draws the full 20, -20 draws 0 and 50 draws 10. GetPercent
  // still returns the number asked for, so only the drawing is limited.
  for (const Case& c : {Case{130, 20}, Case{-20, 0}, Case{50, 10}}) {
    bar->SetPercent(c.asked);
    EXPECT_DOUBLE_EQ(bar->GetPercent(), c.asked);
    backend_.RenderFrame();
    // At zero width this bar still leaves a record, unlike the nine-sliced bar in the next test.
    ASSERT_NE(Find("over"), nullptr);
    EXPECT_DOUBLE_EQ(Find("over")->bounds.size.width, c.drawn_width) << c.asked;
    EXPECT_LE(Find("over")->percent, 100) << c.asked;
  }
}

TEST_F(RenderTest, ANineSlicedBarSlicesTheWholePictureToTheFilledWidth) {
  auto bar = LoadingBar::Create();
  bar->SetScale9Enabled(true);
  // Nine-slicing is on and the size set before the picture is loaded; the load must then leave 270
  // × 18 alone and not take over the icon's 20 × 10.
  bar->SetContentSize({270, 18});
  // A picture of another size keeps the set size.
  bar->LoadTexture("sheets/icon.png");
  EXPECT_EQ(bar->GetContentSize(), (Size{270, 18}));
  bar->SetName("sliced");
  scene_.GetGroup(0)->AddChild(bar);
  for (double percent : {100.0, 40.0, 150.0}) {
    bar->SetPercent(percent);
    backend_.RenderFrame();
    const DrawRecord* r = Find("sliced");
    ASSERT_NE(r, nullptr) << percent;
    EXPECT_EQ(r->kind, DrawKind::Image) << percent;
    EXPECT_TRUE(r->nine_slice) << percent;
    // 40 percent gives 108, while 150 is held at the full 270. Only the width follows the percent.
    EXPECT_DOUBLE_EQ(r->bounds.size.width, 270 * std::min(percent, 100.0) / 100) << percent;
    EXPECT_DOUBLE_EQ(r->bounds.size.height, 18) << percent;
  }
  bar->SetPercent(0);
  backend_.RenderFrame();
  // An empty nine-sliced bar leaves no record at all.
  EXPECT_EQ(Find("sliced"), nullptr);
}

TEST_F(RenderTest, ASliderHoldsAndReportsWholePercents) {
  auto slider = Slider::Create();
  slider->SetContentSize({190, 20});
  scene_.GetGroup(0)->AddChild(slider);
  std::vector<double> reported;
  slider->SetPercentListener([&](Slider*, double p) { reported.push_back(p); });
  Touch t;
  t.location = {33.3, 10};  // 17.53 percent of the width
  ASSERT_TRUE(slider->OnTouchBegan(t));
  // Far beyond the right end of the 190 wide slider, so the value stops at 100.
  t.location = {500, 10};
  slider->OnTouchMoved(t);
  // The listener gets the rounded numbers, 18 for 17.53, and not the raw share of the width.
  EXPECT_EQ(reported, (std::vector<double>{18, 100}));
  // Setting a value from code rounds in the same way, not only dragging.
  slider->SetPercent(5.263);
  EXPECT_DOUBLE_EQ(slider->GetPercent(), 5);
}
