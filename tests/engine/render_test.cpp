#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "engine_fixture.h"

using namespace engine;

class RenderTest : public EngineTest {
 protected:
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
  EXPECT_EQ(backend_.DrawnNames(), (std::vector<std::string>{"map", "below", "panel", "above", "ui"}));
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
  EXPECT_EQ(r->opacity, 128);
  EXPECT_TRUE(r->clipped);
  EXPECT_EQ(r->clip, Rect(0, 0, 100, 100));
  EXPECT_TRUE(r->grey);
  EXPECT_TRUE(r->flip_x);
  EXPECT_EQ(Find("missing")->kind, DrawKind::Placeholder);
  EXPECT_EQ(Find("bar")->bounds, Rect(15, 0, 5, 10));  // a quarter, filled from the right
  EXPECT_EQ(Find("cd")->kind, DrawKind::RadialSweep);
  EXPECT_TRUE(Find("cd")->reverse);
  EXPECT_DOUBLE_EQ(Find("cd")->percent, 40);
  EXPECT_EQ(draw->GetPrimitives().size(), 3u);
  std::size_t prims = 0;
  for (const auto& rec : backend_.LastFrame())
    if (rec.name == "draw") ++prims;
  EXPECT_EQ(prims, 3u);
  EXPECT_EQ(Find("hidden"), nullptr);
}
