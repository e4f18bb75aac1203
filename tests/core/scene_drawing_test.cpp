#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "core/draw_obj.h"
#include "core/ground_layer.h"
#include "core/map_zone_type.h"
#include "core/render_group.h"
#include "engine/node_cleaner.h"
#include "engine/widgets.h"
#include "runtime/script_globals.h"
#include "stage_fixture.h"

using engine::Vec2;

namespace {

constexpr const char* kWalk = "res/test/ground_walk.png";
constexpr const char* kBlock = "res/test/ground_block.png";

}  // namespace

class GroundTest : public StageTest {
 protected:
  GroundTest() { MakeStage(); }

  engine::RefPtr<engine::TileMap> Map() { return engine::MakeRef<engine::TileMap>(&scene_, engine::Size{64, 32}); }

  void Show(engine::RefPtr<engine::TileMap> map) {
    if (ground_) ground_->RemoveFromParent();
    ground_ = GroundLayer::Create(std::move(map), {64, 32}, kWalk, kBlock);
    ground_->SetName("ground");
    scene_.GetGroup(GRQ_GROUND)->AddChild(ground_);
  }

  // The ground's pictures in one frame, as tile -> picture, read back from the screen rects.
  std::vector<std::pair<TilePoint, std::string>> DrawnTiles() {
    backend_.RenderFrame();
    std::vector<std::pair<TilePoint, std::string>> out;
    const engine::Transform to_world = scene_.WorldToScreenTransform().Inverse();
    for (const engine::DrawRecord& r : backend_.LastFrame()) {
      if (r.name != "ground") continue;
      EXPECT_EQ(r.bounds.size, engine::Size(64, 32));
      const Vec2 corner = to_world.Apply({r.bounds.MinX(), r.bounds.MinY()});
      out.push_back(
          {{static_cast<int>(std::lround(corner.x / 64)), static_cast<int>(std::lround(corner.y / 32))}, r.label});
    }
    return out;
  }

  engine::RefPtr<GroundLayer> ground_;
};

// Map 7 (8 x 4) lies inside the view: every tile is drawn once, blocked ones in the blocked shade.
TEST_F(GroundTest, SmallMapDrawsEveryTileInItsShade) {
  auto map = Map();
  ASSERT_TRUE(map->Load("config/map/7.xml"));
  Show(map);
  EXPECT_EQ(ground_->GetContentSize(), engine::Size(8 * 64, 4 * 32));
  std::set<std::pair<int, int>> seen;
  for (const auto& [tile, picture] : DrawnTiles()) {
    EXPECT_TRUE(seen.insert({tile.x, tile.y}).second) << tile.x << "," << tile.y << " twice";
    EXPECT_EQ(picture, map->GetZoneType(tile.x, tile.y) == ZONE_TYPE_BLOCK ? kBlock : kWalk) << tile.x << "," << tile.y;
  }
  EXPECT_EQ(seen.size(), 32u);
  EXPECT_TRUE(seen.count({2, 1}) && seen.count({7, 3}));
}

// Map 11 (60 x 40) is larger than the view: only the tiles that meet the screen are drawn, so
// the cost follows the view and not the map.
TEST_F(GroundTest, LargeMapDrawsOnlyTheTilesInView) {
  auto map = Map();
  ASSERT_TRUE(map->Load("config/map/11.xml"));
  Show(map);
  EXPECT_EQ(ground_->GetContentSize(), engine::Size(60 * 64, 40 * 32));
  struct Case {
    Vec2 camera;
    int x0, y0, x1, y1;  // tiles drawn, inclusive; x1 < x0 for none
  };
  const Case cases[] = {
      {{568 + 640, 320 + 160}, 10, 5, 27, 24},  // view on tile borders: 17.75 x 20 tiles
      {{568 + 672, 320 + 176}, 10, 5, 28, 25},  // half a tile further: one more column and row
      {{3840, 1280}, 51, 30, 59, 39},           // the map's far corner in the middle
      {{-2000, -2000}, 0, 0, -1, -1},           // nowhere near the map
  };
  for (const Case& c : cases) {
    scene_.SetCameraPosition(c.camera);
    std::vector<std::pair<TilePoint, std::string>> tiles = DrawnTiles();
    const std::size_t want = c.x1 < c.x0 ? 0 : static_cast<std::size_t>((c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1));
    EXPECT_EQ(tiles.size(), want) << c.camera.x << "," << c.camera.y;
    for (const auto& [tile, picture] : tiles) {
      EXPECT_TRUE(tile.x >= c.x0 && tile.x <= c.x1 && tile.y >= c.y0 && tile.y <= c.y1) << tile.x << "," << tile.y;
      EXPECT_EQ(picture, map->GetZoneType(tile.x, tile.y) == ZONE_TYPE_BLOCK ? kBlock : kWalk);
    }
  }
}

// The declared size is the map: short or missing rows are open ground, extra tiles are dropped,
// and each kind of mismatch is said once however often the file is read.
TEST_F(GroundTest, TilesThatDoNotMatchTheDeclaredSizeDrawAsDeclaredAndLogOnce) {
  struct Case {
    const char* xml;
    int width, height, blocked;
    const char* logged;
  };
  const Case cases[] = {
      {R"(<map width="4" height="3"><zones><row>#.</row><row>####</row><row>.</row></zones></map>)", 4, 3, 5,
       "shorter than the width"},
      {R"(<map width="3" height="3"><zones><row>###</row></zones></map>)", 3, 3, 3, "fewer rows"},
      {R"(<map width="3" height="1"><zones><row>#####</row></zones></map>)", 3, 1, 3, "longer than the width"},
      {R"(<map width="2" height="1"><zones><row>##</row><row>##</row></zones></map>)", 2, 1, 2, "more rows"},
  };
  int n = 0;
  for (const Case& c : cases) {
    engine::logging::Capture cap;
    const std::string origin = "mismatch" + std::to_string(++n);
    auto map = Map();
    ASSERT_TRUE(map->LoadFromText(c.xml, origin));
    ASSERT_TRUE(map->LoadFromText(c.xml, origin));
    EXPECT_EQ(cap.ErrorsContaining(c.logged), 1u) << c.xml;
    EXPECT_EQ(cap.Errors(), 1u) << c.xml;
    Show(map);
    std::vector<std::pair<TilePoint, std::string>> tiles = DrawnTiles();
    EXPECT_EQ(tiles.size(), static_cast<std::size_t>(c.width * c.height)) << c.xml;
    int blocked = 0;
    for (const auto& [tile, picture] : tiles) {
      EXPECT_TRUE(tile.x >= 0 && tile.x < c.width && tile.y >= 0 && tile.y < c.height) << c.xml;
      blocked += picture == kBlock;
    }
    EXPECT_EQ(blocked, c.blocked) << c.xml;
  }
}

namespace {

struct Owner : DrawObjOwner {
  void OnMainAnimateCallback(engine::AnimSprite* sprite, engine::AnimEvent event, int value) override {
    events.push_back({sprite, event});
    values.push_back(value);
  }
  std::vector<std::pair<engine::AnimSprite*, engine::AnimEvent>> events;
  std::vector<int> values;
};

constexpr const char* kBody = "res/test/body.png";  // "stand": four 16×32 frames
constexpr const char* kFx = "res/effect_ui/7.png";

}  // namespace

class DrawObjTest : public StageTest {
 protected:
  DrawObjTest() {
    MakeStage();
    engine::NodeCleaner::SetCurrent(&cleaner_);
  }
  ~DrawObjTest() override {
    Globals().Slot<DrawObjGlobals>().is_story_playing = nullptr;
    cleaner_.Flush();
    engine::NodeCleaner::SetCurrent(nullptr);
  }

  engine::NodeCleaner cleaner_;
  Owner owner_;
};

// Body, shadow and name of one object sit in their groups at its position; the body's sprite is
// made once and reports to the owner.
TEST_F(DrawObjTest, LayersSitInTheirGroupsAtTheObjectsPosition) {
  auto obj = std::make_unique<DrawObj>(&owner_);
  obj->SetName("hero");
  engine::AnimSprite* body =
      obj->ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, "res/effect_ui/7.png", "effect_ui_7");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body, obj->GetMainAnimate());
  EXPECT_TRUE(body->IsEndless());
  EXPECT_DOUBLE_EQ(body->GetSecondsPerFrame(), DrawObj::kDefaultSecondsPerFrame);
  EXPECT_EQ(body->GetLocalZOrder(), InnerLayerType::Main);
  engine::Node* core = obj->GetCoreNode(GRQ_SCENE_OBJ);
  EXPECT_EQ(body->GetParent(), core);
  EXPECT_EQ(core->GetParent(), scene_.FindGroup(GRQ_SCENE_OBJ));
  EXPECT_EQ(core->GetName(), "hero");

  auto shadow = engine::DrawNode::Create();
  shadow->DrawSolidRect({-10, -4}, {10, 4}, {0, 0, 0, 0.3f});
  shadow->SetName("shadow");
  obj->AttachNode(shadow, Vec2{0, 0}, GRQ_SHADOW, InnerLayerType::Shadow);
  EXPECT_EQ(obj->GetShadow(), shadow.get());
  EXPECT_EQ(shadow->GetParent()->GetParent(), scene_.FindGroup(GRQ_SHADOW));
  EXPECT_EQ(obj->GetLayerNode(GRQ_SHADOW, InnerLayerType::Shadow), nullptr);  // not kept

  auto label = engine::Text::Create("hero", 20);
  label->SetName("label");
  obj->AttachNode(label, Vec2{0, 100}, GRQ_SCENE_OBJ, InnerLayerType::Name, true);
  EXPECT_EQ(obj->GetLayerNode(GRQ_SCENE_OBJ, InnerLayerType::Name), label.get());
  EXPECT_EQ(label->GetParent(), core);

  obj->SetPos(300, 250);
  for (int g : {GRQ_SCENE_OBJ, GRQ_SHADOW}) EXPECT_EQ(obj->GetCoreNode(g)->GetPosition(), Vec2(300, 250)) << g;
  EXPECT_EQ(obj->GetLocalZOrder(), -250);
  EXPECT_EQ(label->GetBoundingBoxInWorld().MinY(), 350 - label->GetContentSize().height / 2);

  Frame(0.1);  // the sheet arrives
  ASSERT_FALSE(owner_.events.empty());
  EXPECT_EQ(owner_.events.front(), std::make_pair(body, engine::AnimEvent::Start));
  backend_.RenderFrame();
  // The shadow under the body, the name over it.
  EXPECT_EQ(backend_.DrawnNames(), (std::vector<std::string>{"shadow", "", "label"}));

  // A new request re-animates the same sprite; an empty one stops it where it is.
  EXPECT_EQ(obj->ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, "res/effect_ui/7.png", "other", true, 0.2,
                                         false, 1),
            body);
  EXPECT_EQ(body->GetAnimationName(), "other");
  EXPECT_EQ(body->GetLoops(), 1);
  EXPECT_EQ(obj->ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, "", ""), body);
  EXPECT_FALSE(body->IsPlaying());
  EXPECT_EQ(body->GetParent(), core);

  // Gone with the object, at once from the scene and for good at the end of the frame.
  obj.reset();
  EXPECT_EQ(scene_.FindGroup(GRQ_SCENE_OBJ)->GetChildrenCount(), 0u);
  EXPECT_EQ(scene_.FindGroup(GRQ_SHADOW)->GetChildrenCount(), 0u);
  EXPECT_EQ(cleaner_.PendingCount(), 2u);
}

// Objects lower on the screen (smaller world y) draw in front of those above them.
TEST_F(DrawObjTest, LowerObjectsDrawInFront) {
  DrawObj far(&owner_), near(&owner_);
  far.SetName("far");
  near.SetName("near");
  near.SetPos(0, 100);
  far.SetPos(0, 300);
  engine::Node* group = scene_.FindGroup(GRQ_SCENE_OBJ);
  near.GetCoreNode(GRQ_SCENE_OBJ);
  far.GetCoreNode(GRQ_SCENE_OBJ);
  ASSERT_EQ(group->GetChildrenCount(), 2u);
  EXPECT_EQ(group->GetChildren()[0]->GetName(), "far");
  EXPECT_EQ(group->GetChildren()[1]->GetName(), "near");
  far.SetPos(0, 50);
  EXPECT_EQ(group->GetChildren()[1]->GetName(), "far");
}

// Hiding an object hides its body and other layers, never its shadow, name, title or selection
// marker; layers made while hidden start hidden.
TEST_F(DrawObjTest, HidingKeepsTheShadowNameTitleAndSelection) {
  DrawObj obj(&owner_);
  engine::AnimSprite* body =
      obj.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, "res/effect_ui/7.png", "effect_ui_7");
  auto shadow = engine::DrawNode::Create();
  obj.AttachNode(shadow, Vec2{0, 0}, GRQ_SHADOW, InnerLayerType::Shadow, true);
  auto name = engine::Text::Create("hero", 20);
  obj.AttachNode(name, Vec2{0, 100}, GRQ_SCENE_OBJ, InnerLayerType::Name, true);
  obj.SetVisible(false);
  auto title = engine::Node::Create();
  obj.AttachNode(title, Vec2{0, 120}, GRQ_SCENE_OBJ, InnerLayerType::Title, true);
  auto select = engine::Node::Create();
  obj.AttachNode(select, Vec2{0, 0}, GRQ_SCENE_OBJ, InnerLayerType::Select, true);
  auto wing = engine::Node::Create();
  obj.AttachNode(wing, Vec2{0, 0}, GRQ_SCENE_OBJ, 40, true);
  auto aura = engine::Node::Create();
  obj.AttachNode(aura, Vec2{0, 0}, GRQ_BLOCK, 0, true);
  EXPECT_FALSE(obj.IsVisible());
  EXPECT_FALSE(body->IsVisible());
  EXPECT_FALSE(wing->IsVisible());
  EXPECT_FALSE(obj.GetCoreNode(GRQ_BLOCK)->IsVisible());
  for (engine::Node* kept :
       {static_cast<engine::Node*>(shadow.get()), static_cast<engine::Node*>(name.get()), title.get(), select.get()})
    EXPECT_TRUE(kept->IsVisible() && kept->GetParent()->IsVisible());
  obj.SetVisible(true);
  EXPECT_TRUE(body->IsVisible());
  EXPECT_TRUE(wing->IsVisible());
  EXPECT_TRUE(obj.GetCoreNode(GRQ_BLOCK)->IsVisible());
}

// An object removed while its body's sheet is still loading: the sheet arrives at the frame's end
// and reaches no owner.
TEST_F(DrawObjTest, BodyLoadedAfterTheObjectIsGoneReachesNoOwner) {
  auto obj = std::make_unique<DrawObj>(&owner_);
  obj->ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, "res/effect_ui/7.png", "effect_ui_7");
  obj.reset();
  sheets_.Update();
  cleaner_.Flush();
  EXPECT_TRUE(owner_.events.empty());
}

// The depth order is -y plus the offset, on the object's node among the others.
TEST_F(DrawObjTest, DepthIsMinusYPlusTheOffset) {
  DrawObj obj(&owner_);
  EXPECT_EQ(obj.GetLocalZOrder(), 0);
  obj.SetZorderOffest(5);
  obj.SetPos(100, 250);
  EXPECT_EQ(obj.GetLocalZOrder(), -245);
  EXPECT_EQ(obj.GetCoreNode(GRQ_SCENE_OBJ)->GetLocalZOrder(), -245);
  obj.SetZorderOffest(-5);
  EXPECT_EQ(obj.GetCoreNode(GRQ_SCENE_OBJ)->GetLocalZOrder(), -255);
  obj.SetPos(100, 1e300);  // far off: saturates
  EXPECT_EQ(obj.GetLocalZOrder(), std::numeric_limits<int>::min());
}

// During a story the name, title and selection hide with the body; the shadow hides only with
// everything.
TEST_F(DrawObjTest, StoryHidesTheNamesAndOnlyHidingAllHidesTheShadow) {
  DrawObj obj(&owner_);
  auto shadow = engine::DrawNode::Create();
  obj.AttachNode(shadow, Vec2{0, 0}, GRQ_SHADOW, InnerLayerType::Shadow);
  std::vector<engine::RefPtr<engine::Node>> heads;
  for (int layer : {InnerLayerType::Select, InnerLayerType::Name, InnerLayerType::Title}) {
    heads.push_back(engine::Node::Create());
    obj.AttachNode(heads.back(), Vec2{0, 0}, GRQ_SCENE_OBJ, layer, true);
  }
  auto aura = engine::Node::Create();
  obj.AttachNode(aura, Vec2{0, 0}, GRQ_SCENE_OBJ + 1, InnerLayerType::AutoEffect, true);
  bool story = true;
  Globals().Slot<DrawObjGlobals>().is_story_playing = [&story] { return story; };
  obj.SetVisible(false);
  for (const auto& n : heads) EXPECT_FALSE(n->IsVisible()) << n->GetTag();
  EXPECT_TRUE(shadow->IsVisibleInTree());
  EXPECT_TRUE(aura->IsVisibleInTree());
  obj.SetVisible(true);
  story = false;
  obj.SetVisible(false);
  for (const auto& n : heads) EXPECT_TRUE(n->IsVisible()) << n->GetTag();

  obj.SetAllVisible(false);
  EXPECT_FALSE(shadow->IsVisibleInTree());
  EXPECT_FALSE(aura->IsVisibleInTree());
  for (const auto& n : heads) EXPECT_FALSE(n->IsVisible()) << n->GetTag();
  obj.SetAllVisible(true);
  EXPECT_TRUE(shadow->IsVisibleInTree());
  for (const auto& n : heads) EXPECT_TRUE(n->IsVisible()) << n->GetTag();
}

// A finite body animation asked of a hidden object makes no sprite; its owner hears one Stop
// half a second later, unless another request with a picture comes first — and only a request
// that qualifies itself schedules a report of its own.
TEST_F(DrawObjTest, HiddenObjectReportsOneStopForAFiniteRequest) {
  struct Case {
    const char* what;
    int second_layer;  // 0: no second request
    std::optional<int> second_loops;
    bool second_wants_events;
    std::size_t reports;
  };
  const Case cases[] = {
      {"alone", 0, {}, false, 1},
      {"then an endless body", InnerLayerType::Main, {}, false, 0},
      {"then another attack", InnerLayerType::Main, 1, false, 1},
      {"then a layer wanting events", InnerLayerType::BodyEffect, 1, true, 1},
      {"then a silent layer", InnerLayerType::BodyEffect, 1, false, 0},
      {"then an empty request", -1, {}, false, 1},
  };
  for (const Case& c : cases) {
    Owner owner;
    DrawObj obj(&owner);
    obj.SetVisible(false);
    EXPECT_EQ(obj.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, kBody, "attack", false, 0.1, false, 1),
              nullptr)
        << c.what;
    EXPECT_EQ(obj.GetMainAnimate(), nullptr) << c.what;
    Frame(0.3);
    if (c.second_layer > 0)
      obj.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, c.second_layer, kBody, "stand", false, 0.1, c.second_wants_events,
                                  c.second_loops);
    else if (c.second_layer < 0) obj.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, "", "");
    Frame(0.25);
    const bool first_cancelled = c.second_layer > 0;
    EXPECT_EQ(owner.events.size(), first_cancelled ? 0u : 1u) << c.what;
    Frame(0.3);
    Frame(1);
    ASSERT_EQ(owner.events.size(), c.reports) << c.what;
    for (std::size_t i = 0; i < c.reports; ++i) {
      EXPECT_EQ(owner.events[i], std::make_pair(static_cast<engine::AnimSprite*>(nullptr), engine::AnimEvent::Stop))
          << c.what;
      EXPECT_EQ(owner.values[i], 0) << c.what;
    }
    EXPECT_EQ(obj.GetCoreNode(GRQ_SCENE_OBJ)->GetChildrenCount(), 0u) << c.what;
  }

  // Gone before the report is due: nothing reaches the owner.
  auto obj = std::make_unique<DrawObj>(&owner_);
  obj->SetVisible(false);
  obj->ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, kBody, "attack", false, 0.1, false, 1);
  obj.reset();
  Frame(1);
  EXPECT_TRUE(owner_.events.empty());
}

// Showing replays the remembered requests: a looping body asked with a start time goes on at the
// frame it would have reached, and a request made while hidden is drawn.
TEST_F(DrawObjTest, ShowingReplaysTheRequestsInStepWithTheirStart) {
  Status::NowTime = 100;
  DrawObj obj(&owner_);
  engine::AnimSprite* body = obj.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, kBody, "stand", false,
                                                         0.1, false, {}, {}, {}, {}, {}, {}, 100.0);
  ASSERT_NE(body, nullptr);
  Frame(0.05);
  obj.SetVisible(false);
  EXPECT_FALSE(body->IsPlaying());  // hiding stops the body
  EXPECT_EQ(obj.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Weapon, kFx, "effect_ui_7"), nullptr);
  Frame(0.6);  // 100.65 s: six frames and a half in, frame 2 of the second loop
  obj.SetVisible(true);
  EXPECT_EQ(obj.GetMainAnimate(), body);
  Frame(0);
  EXPECT_TRUE(body->IsPlaying());
  EXPECT_EQ(body->GetFrameIndex(), 2);
  EXPECT_EQ(body->GetLoopsDone(), 1);
  engine::Node* weapon = obj.GetLayerNode(GRQ_SCENE_OBJ, InnerLayerType::Weapon);
  ASSERT_NE(weapon, nullptr);
  EXPECT_TRUE(weapon->IsVisible());

  // Without a start time the replay starts from the first frame.
  obj.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, kBody, "stand", false, 0.1);
  obj.SetVisible(false);
  Frame(0.25);
  obj.SetVisible(true);
  Frame(0);
  EXPECT_EQ(body->GetFrameIndex(), 0);
}

// A weapon passed behind or in front of the body is one sprite whose z-order follows the
// request; other layers report to the owner only when their request asks.
TEST_F(DrawObjTest, ActionLayersShareTheirInnerLayersSprite) {
  DrawObj obj(&owner_);
  engine::AnimSprite* front = obj.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Weapon, kFx, "effect_ui_7");
  engine::AnimSprite* back =
      obj.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerActionLayerIDMap::WeaponBack, kFx, "effect_ui_7");
  EXPECT_EQ(front, back);
  EXPECT_EQ(back->GetLocalZOrder(), InnerActionLayerIDMap::WeaponBack);
  ASSERT_NE(obj.GetAnimRequest(GRQ_SCENE_OBJ, InnerLayerType::Weapon), nullptr);
  EXPECT_EQ(obj.GetAnimRequest(GRQ_SCENE_OBJ, InnerLayerType::Weapon)->layer, InnerActionLayerIDMap::WeaponBack);
  engine::AnimSprite* loud = obj.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ + 1, InnerLayerType::AutoEffect, kFx,
                                                         "effect_ui_7", false, 0.1, true, 1);
  Frame(0);
  EXPECT_EQ(owner_.events,
            (std::vector<std::pair<engine::AnimSprite*, engine::AnimEvent>>{{loud, engine::AnimEvent::Start}}));
  obj.AttachNode(nullptr, Vec2{0, 0}, GRQ_SCENE_OBJ, 40, true);
  EXPECT_EQ(obj.GetLayerNode(GRQ_SCENE_OBJ, 40), nullptr);
}

// Tint, opacity and scale reach the layers their rules name: a green tint layers 40 to 60 of the
// scene-object group only, once; opacity all but the automatic effect; scale all but the texts
// over the head unless forced.
TEST_F(DrawObjTest, TintOpacityAndScaleFollowTheLayerRules) {
  DrawObj obj(&owner_);
  std::map<std::pair<int, int>, engine::RefPtr<engine::Node>> nodes;
  const std::pair<int, int> places[] = {
      {GRQ_SCENE_OBJ, 39},
      {GRQ_SCENE_OBJ, 40},
      {GRQ_SCENE_OBJ, 60},
      {GRQ_SCENE_OBJ, 61},
      {GRQ_SCENE_OBJ, InnerLayerType::Name},
      {GRQ_SCENE_OBJ, InnerLayerType::Title},
      {GRQ_SCENE_OBJ + 1, 50},
      {GRQ_SCENE_OBJ + 1, InnerLayerType::AutoEffect},
  };
  for (auto [group, layer] : places) {
    nodes[{group, layer}] = engine::Node::Create();
    obj.AttachNode(nodes[{group, layer}], Vec2{0, 0}, group, layer, true);
  }
  auto node_at = [&nodes](int group, int layer) { return nodes[{group, layer}].get(); };
  engine::AnimSprite* body = obj.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, kBody, "stand");
  // The palette's white is no tint: on a fresh object it changes nothing.
  obj.SetColor(DrawObj::kNoTint);
  for (auto& [place, node] : nodes)
    EXPECT_EQ(node->GetColor(), engine::Color3B{}) << place.first << "/" << place.second;
  const engine::Color3B green{0, 255, 0};
  obj.SetColor(green);
  EXPECT_EQ(body->GetColor(), green);
  for (auto& [place, node] : nodes) {
    const bool tinted = place.first == GRQ_SCENE_OBJ && place.second >= 40 && place.second <= 60;
    EXPECT_EQ(node->GetColor() == green, tinted) << place.first << "/" << place.second;
  }
  node_at(GRQ_SCENE_OBJ, 40)->SetColor({});
  obj.SetColor(green);  // unchanged: nothing is applied again
  EXPECT_EQ(node_at(GRQ_SCENE_OBJ, 40)->GetColor(), engine::Color3B{});

  obj.SetOpacity(100);
  for (auto& [place, node] : nodes)
    EXPECT_EQ(node->GetOpacity(), place == std::make_pair(GRQ_SCENE_OBJ + 1, InnerLayerType::AutoEffect) ? 255 : 100)
        << place.first << "/" << place.second;
  EXPECT_EQ(body->GetOpacity(), 100);

  obj.SetScale(2);
  for (auto& [place, node] : nodes) {
    if (place.first != GRQ_SCENE_OBJ) continue;
    EXPECT_DOUBLE_EQ(node->GetScaleX(), NotScaleLayer::Has(place.second) ? 1 : 2) << place.second;
  }
  EXPECT_DOUBLE_EQ(body->GetScaleX(), 2);
  EXPECT_DOUBLE_EQ(obj.GetCoreNode(GRQ_SCENE_OBJ + 1)->GetScaleX(), 2);  // other groups as a whole
  EXPECT_DOUBLE_EQ(obj.GetCoreNode(GRQ_SCENE_OBJ)->GetScaleX(), 1);
  obj.SetScale(2, true);
  EXPECT_DOUBLE_EQ(node_at(GRQ_SCENE_OBJ, InnerLayerType::Name)->GetScaleX(), 2);

  // New layers take what the object has; a body scale replays each layer with its own factor.
  engine::AnimSprite* wing = obj.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Wing, kFx, "effect_ui_7", false,
                                                         {}, false, {}, {}, {}, {}, 1.5);
  EXPECT_EQ(wing->GetColor(), green);
  EXPECT_EQ(wing->GetOpacity(), 100);
  EXPECT_DOUBLE_EQ(wing->GetScaleX(), 3);
  obj.SetBodyScale(1);
  EXPECT_DOUBLE_EQ(wing->GetScaleX(), 1.5);
  EXPECT_DOUBLE_EQ(body->GetScaleX(), 1);
}

// The height offset lifts every layer but the shadow's; height, click, grey and frame interval go
// through the layers and the body's current frame.
TEST_F(DrawObjTest, HeightOffsetClickGreyAndFrameInterval) {
  DrawObj obj(&owner_);
  EXPECT_FALSE(obj.IsClick(0, 0));
  EXPECT_EQ(obj.GetHeight(), 0);
  auto shadow = engine::ImageView::Create();
  obj.AttachNode(shadow, Vec2{0, 0}, GRQ_SHADOW, InnerLayerType::Shadow, true);
  auto name = engine::ImageView::Create();
  obj.AttachNode(name, Vec2{0, 90}, GRQ_SCENE_OBJ, InnerLayerType::Name, true);
  engine::AnimSprite* body = obj.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, kBody, "stand", false,
                                                         0.1, false, {}, {}, 0.0, 0.0);
  obj.SetPos(300, 200);
  Frame(0);
  obj.SetHeightOffset(20);
  EXPECT_EQ(name->GetPosition(), Vec2(0, 110));
  EXPECT_EQ(body->GetPosition(), Vec2(0, 20));
  EXPECT_EQ(shadow->GetPosition(), Vec2(0, 0));
  EXPECT_EQ(obj.GetHeight(), 52);
  engine::AnimSprite* fx = obj.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::BodyEffect, kFx, "effect_ui_7",
                                                       false, {}, false, {}, {}, 5.0, 5.0);
  EXPECT_EQ(fx->GetPosition(), Vec2(5, 25));

  // The body's 16×32 frame is centred on (300, 220).
  EXPECT_TRUE(obj.IsClick(300, 220));
  EXPECT_TRUE(obj.IsClick(307, 235));
  EXPECT_FALSE(obj.IsClick(310, 220));
  EXPECT_FALSE(obj.IsClick(300, 200 - 1));

  obj.MakeGray(true);
  EXPECT_TRUE(body->IsGray());
  EXPECT_TRUE(fx->IsGray());
  EXPECT_TRUE(name->IsGrey());
  EXPECT_TRUE(shadow->IsGrey());
  obj.MakeGray(false);
  EXPECT_FALSE(body->IsGray());
  EXPECT_FALSE(name->IsGrey());

  obj.SetAllFrameInterval(0.4);
  EXPECT_DOUBLE_EQ(body->GetSecondsPerFrame(), 0.4);
  EXPECT_DOUBLE_EQ(fx->GetSecondsPerFrame(), 0.4);
}

// Inside a window the core nodes go into the container at their group's order, whatever the
// depth; a rotation turns the scene-object node and every core node made after it.
TEST_F(DrawObjTest, ContainerHoldsTheCoreNodesAndLaterOnesTakeTheRotation) {
  auto container = engine::Node::Create();
  DrawObj obj(&owner_, container.get());
  obj.SetPos(10, 20);
  engine::Node* shadow_core = obj.GetCoreNode(GRQ_SHADOW);
  engine::Node* body_core = obj.GetCoreNode(GRQ_SCENE_OBJ);
  EXPECT_EQ(body_core->GetParent(), container.get());
  EXPECT_EQ(body_core->GetLocalZOrder(), GRQ_SCENE_OBJ);
  EXPECT_EQ(shadow_core->GetLocalZOrder(), GRQ_SHADOW);
  EXPECT_EQ(scene_.FindGroup(GRQ_SCENE_OBJ)->GetChildrenCount(), 0u);
  obj.SetPos(10, 5);  // the depth stays the object's own: the shadow keeps under the body
  EXPECT_EQ(obj.GetLocalZOrder(), -5);
  EXPECT_EQ(body_core->GetLocalZOrder(), GRQ_SCENE_OBJ);
  obj.SetRotation(30);
  EXPECT_EQ(body_core->GetRotation(), 30);
  EXPECT_EQ(shadow_core->GetRotation(), 0);
  engine::Node* later = obj.GetCoreNode(GRQ_BLOCK);
  EXPECT_EQ(later->GetRotation(), 30);
  EXPECT_EQ(later->GetPosition(), Vec2(10, 5));
}
