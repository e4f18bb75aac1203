/*
 * Exercises HandleRenderUnit, the main stage, on top of the scene, fake input backend and clock
 * that the StageTest fixture supplies. MakeStage gives a stage that can already convert between
 * world and tile coordinates, but input events, the UI root and the view size start with
 * InitEvent, so several tests probe both sides of that call. Input goes in through backend_ or the
 * scene's input object and comes out as event names in events_. The effect factories are static
 * and need no stage reference; their sprites advance when Frame or actions_.Step moves time on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/render_group.h"
#include "core/stage_consts.h"
#include "core/stage_paths.h"
#include "engine/platform/res_manager.h"
#include "engine/services.h"
#include "runtime/script_globals.h"
#include "runtime/time_util.h"
#include "stage_fixture.h"

using engine::Vec2;

TEST_F(StageTest, MainStageCreatesTheGroupsOnceAndFlagsTheWorldOnes) {
  engine::logging::Capture cap;
  HandleRenderUnit& stage = MakeStage();
  EXPECT_EQ(stage.GetCoreScene(), &scene_);
  for (int g : {GRQ_GROUND, GRQ_SHADOW, GRQ_SCENE_OBJ, GRQ_SCENE_OBJ + 1, GRQ_SCENE_OBJ + 3, GRQ_BLOCK}) {
    ASSERT_NE(scene_.FindGroup(g), nullptr) << g;
    EXPECT_TRUE(scene_.IsWorldGroup(g)) << g;
  }
  for (int g : {GRQ_UI, GRQ_UI_UP}) {
    ASSERT_NE(scene_.FindGroup(g), nullptr) << g;
    EXPECT_FALSE(scene_.IsWorldGroup(g)) << g;
  }
  EXPECT_LT(GRQ_UI, GRQ_UI_UP);
  EXPECT_LT(GRQ_GROUND, GRQ_SHADOW);  // the ground under everything of the world

  // A second InitAsMainStage with another scene current must keep the first scene. The log count
  // of one covers both calls, since the capture starts before MakeStage.
  engine::GameScene other;
  engine::GameScene::SetCurrent(&other);
  stage.InitAsMainStage();
  // The current scene goes back to the fixture's before the local one is destroyed, or the current
  // pointer would dangle.
  engine::GameScene::SetCurrent(&scene_);
  EXPECT_EQ(stage.GetCoreScene(), &scene_);
  EXPECT_EQ(cap.Count("RenderUnit:InitAsMainStage"), 1u);
}

struct WorldToTileCase {
  double tile_w, tile_h;
  Vec2 world;
  TilePoint tile;
};

// Tile borders belong to the tile that starts there. 49 and 98 are sizes whose reciprocal
// multiplied back gives just under 1, so a border would fall into the tile before it.
TEST_F(StageTest, WorldToTileFloorsAndKeepsBordersInTheirTile) {
  // The negative rows tell flooring from truncation: -33 / 32 is about -1.03, which floors to -2
  // but truncates to -1. The rows one unit below a border check that the border handling does not
  // push points into the next tile.
  const WorldToTileCase cases[] = {
      {64, 32, {0, 0}, {0, 0}},
      {64, 32, {63.999, 31.999}, {0, 0}},
      {64, 32, {64, 32}, {1, 1}},
      {64, 32, {3 * 64, 2 * 32}, {3, 2}},
      {64, 32, {3 * 64 - 1, 2 * 32 - 1}, {2, 1}},
      {64, 32, {-0.5, -32}, {-1, -1}},
      {64, 32, {-32.5, -33}, {-1, -2}},
      {49, 98, {49, 98}, {1, 1}},
      {49, 98, {48, 97}, {0, 0}},
      {49, 98, {6 * 49, 3 * 98}, {6, 3}},
      {49, 98, {6 * 49 - 1, 3 * 98 - 1}, {5, 2}},
  };
  for (const auto& c : cases) {
    // Both sizes are in place before MakeStage, so this row's stage is set up with them.
    NamedTables::Set("Config.SCENE_TILE_WIDTH", std::make_shared<const nlohmann::json>(c.tile_w));
    NamedTables::Set("Config.SCENE_TILE_HEIGHT", std::make_shared<const nlohmann::json>(c.tile_h));
    HandleRenderUnit& stage = MakeStage();
    EXPECT_EQ(stage.WorldToLogicXY(c.world.x, c.world.y), c.tile)
        << c.tile_w << "x" << c.tile_h << " at " << c.world.x << "," << c.world.y;
    EXPECT_EQ(stage.WorldToLogic(c.world), c.tile);
  }
}

TEST_F(StageTest, TileToWorldGivesTheCentreOfTheTileHoldingThePoint) {
  HandleRenderUnit& stage = MakeStage();
  const double tw = kDefaultTileWidth, th = kDefaultTileHeight;
  // The input is floored to a tile before the half tile is added: (3.7, 2.2) becomes tile (3, 2).
  // Likewise x = -0.5 belongs to tile -1, whose centre is -tw + tw / 2 = -tw / 2.
  EXPECT_EQ(stage.LogicToWorldXY(3.7, 2.2), Vec2(3 * tw + tw / 2, 2 * th + th / 2));
  EXPECT_EQ(stage.LogicToWorld({3, 2}), stage.LogicToWorldXY(3.7, 2.2));
  EXPECT_EQ(stage.LogicToWorldXY(-0.5, 0), Vec2(-tw / 2, th / 2));
  // Every tile's centre converts back to that tile.
  for (int x : {-3, 0, 1, 77})
    for (int y : {-1, 0, 5, 999}) {
      Vec2 w = stage.LogicToWorldXY(x, y);
      EXPECT_EQ(stage.WorldToLogic(w), (TilePoint{x, y}));
    }
  // The Ex pair keeps fractions and adds no half tile, so 2.5 tiles are exactly 2.5 widths, and
  // back.
  EXPECT_EQ(stage.LogicToWorldEx(2.5, 1), Vec2(2.5 * tw, th));
  EXPECT_EQ(stage.WorldToLogicEx(tw * 2.5, th * 0.25), Vec2(2.5, 0.25));
  // Far-off or broken points saturate instead of overflowing.
  EXPECT_EQ(stage.WorldToLogicXY(1e300, -1e300).x, std::numeric_limits<int>::max());
  // NaN has no nearest integer and converting it to int is undefined behaviour, so it is expected
  // to land on 0.
  EXPECT_EQ(stage.WorldToLogicXY(std::nan(""), 0).x, 0);
}

TEST_F(StageTest, BadTileSizesFallBackToTheDefaults) {
  // A zero width would divide by zero in the world-to-tile conversion, and a string is no number
  // at all; both must be replaced by usable sizes.
  NamedTables::Set("Config.SCENE_TILE_WIDTH", std::make_shared<const nlohmann::json>(0));
  NamedTables::Set("Config.SCENE_TILE_HEIGHT", std::make_shared<const nlohmann::json>("big"));
  HandleRenderUnit& stage = MakeStage();
  EXPECT_EQ(stage.GetTileWidth(), kDefaultTileWidth);
  EXPECT_EQ(stage.GetTileHeight(), kDefaultTileHeight);
}

TEST(PosHandle, IsRowTimesOneHundredThousandPlusColumn) {
  static_assert(HandleRenderUnit::MakePosHandle(12, 34) == 34 * 100000 + 12);
  // The handle depends on argument order. It is unique only while columns stay within 0 to 99999:
  // column 100000 of row 0 would equal column 0 of row 1.
  EXPECT_NE(HandleRenderUnit::MakePosHandle(12, 34), HandleRenderUnit::MakePosHandle(34, 12));
  EXPECT_EQ(HandleRenderUnit::MakePosHandle(7, 2), 200007);
  // Rows past what an int holds do not wrap.
  EXPECT_EQ(HandleRenderUnit::MakePosHandle(1, 30000), 3000000001LL);
}

// A touch and a key before input starts reach nothing; afterwards a touch on empty world is a
// screen click first and then a world touch with its later phases, keys give press and release.
TEST_F(StageTest, InputBecomesEventsOnlyAfterInitEvent) {
  HandleRenderUnit& stage = MakeStage();
  // Recording starts before InitEvent, so an empty list means that nothing was sent, not that
  // nobody was listening.
  RecordInputEvents();
  backend_.Tap({300, 300});
  backend_.Key(engine::KeyCode::F1);
  // The sensor is switched on at the scene's input directly, so its silence comes from the stage
  // not being wired up yet.
  scene_.Input().SetAccelerometerEnabled(true);
  scene_.Input().Acceleration(1, 2, 3);
  EXPECT_TRUE(events_.empty());

  stage.InitEvent();
  backend_.TouchBegan({300, 300});
  backend_.TouchMoved({310, 300});
  backend_.TouchEnded({310, 300});
  // A second touch with id 1 takes the other way out: it ends as cancelled, without a TOUCH_ENDED.
  backend_.TouchBegan({10, 10}, 1);
  backend_.TouchCancelled(1);
  EXPECT_EQ(events_, (std::vector<std::string>{"SCREEN_CLICK", "TOUCH_BEGAN", "TOUCH_MOVED", "TOUCH_ENDED",
                                               "SCREEN_CLICK", "TOUCH_BEGAN", "TOUCH_CANCELLED"}));

  events_.clear();
  std::vector<engine::KeyCode> keys;
  // The recorded list holds names only, so a separate binding checks that the key code travels
  // with the event.
  GlobalEventSystem::Bind(LayerEventType::KEYBOARD_RELEASED, [&](engine::KeyCode k) { keys.push_back(k); });
  backend_.Key(engine::KeyCode::F2);
  EXPECT_EQ(events_, (std::vector<std::string>{"KEYBOARD_PRESS", "KEYBOARD_RELEASED"}));
  EXPECT_EQ(keys, std::vector<engine::KeyCode>{engine::KeyCode::F2});
}

TEST_F(StageTest, TouchOnAButtonIsAScreenClickButNoWorldTouch) {
  HandleRenderUnit& stage = MakeStage();
  stage.InitEvent();
  RecordInputEvents();
  auto button = engine::Button::Create();
  button->SetContentSize({100, 50});
  button->SetPosition(100, 100);
  button->SetTouchEnabled(true);
  int clicks = 0;
  button->AddClickEventListener([&](engine::Node*) { ++clicks; });
  // The button has to be added after InitEvent; before it, AddUi leaves a node without a parent.
  stage.AddUi(button, 5, 5);

  // (120, 120) is inside the 100 by 50 button whether (100, 100) is its centre or its lower-left
  // corner. The click listener runs, and the world phases of the touch are held back.
  backend_.Tap({120, 120});
  EXPECT_EQ(events_, std::vector<std::string>{"SCREEN_CLICK"});
  EXPECT_EQ(clicks, 1);
  events_.clear();
  backend_.Tap({500, 500});
  EXPECT_EQ(events_, (std::vector<std::string>{"SCREEN_CLICK", "TOUCH_BEGAN", "TOUCH_ENDED"}));
}

TEST_F(StageTest, AccelerometerStaysOffUntilSwitchedOnAfterInitEvent) {
  HandleRenderUnit& stage = MakeStage();
  RecordInputEvents();
  stage.SetAccelerometerEnabled(false);  // before input starts: not even the flag changes
  EXPECT_TRUE(stage.IsAccelerometerEnabled());

  stage.InitEvent();
  // The earlier call was ignored, so it is InitEvent that turns the sensor off. A sample sent now
  // must produce no event.
  EXPECT_FALSE(stage.IsAccelerometerEnabled());
  EXPECT_DOUBLE_EQ(scene_.Input().GetAccelerometerInterval(), 0.1);
  scene_.Input().Acceleration(0.1, 0.2, 0.3);
  EXPECT_TRUE(events_.empty());

  stage.SetAccelerometerEnabled(true);
  double seen_z = 0;
  GlobalEventSystem::Bind(LayerEventType::ACCELEROMETER, [&](double, double, double z) { seen_z = z; });
  scene_.Input().Acceleration(0.1, 0.2, 0.3);
  EXPECT_EQ(events_, std::vector<std::string>{"ACCELEROMETER"});
  EXPECT_DOUBLE_EQ(seen_z, 0.3);
}

TEST_F(StageTest, UiRootAndViewSizeExistFromInitEvent) {
  engine::logging::Capture cap;
  HandleRenderUnit& stage = MakeStage();
  // This child must be gone after InitEvent, which is why the group is later expected to hold one
  // child, the event panel.
  scene_.GetGroup(GRQ_UI_UP)->AddChild(engine::Node::Create());  // left over from before input starts
  auto early = engine::Node::Create();
  stage.AddUi(early, 3, 3);
  // A call that comes too early is reported as an error and drops the request; the node is not
  // queued for later.
  EXPECT_EQ(early->GetParent(), nullptr);
  EXPECT_EQ(cap.ErrorsContaining("AddUi before InitEvent"), 1u);
  EXPECT_EQ(stage.GetWidth(), 0);

  // The screen size is set before InitEvent because the stage takes its size there: the width is 0
  // before and 1280 after. The same numbers must reach GlobalData and the event panel.
  scene_.SetScreenSize({1280, 720});
  stage.InitEvent();
  EXPECT_EQ(stage.GetSize(), engine::Size(1280, 720));
  EXPECT_EQ(Globals().Slot<GlobalData>().screen_w, 1280);
  EXPECT_EQ(Globals().Slot<GlobalData>().screen_h, 720);
  EXPECT_EQ(stage.GetUiUpEventPanel()->GetContentSize(), engine::Size(1280, 720));
  ASSERT_EQ(scene_.FindGroup(GRQ_UI_UP)->GetChildrenCount(), 1u);
  EXPECT_EQ(scene_.FindGroup(GRQ_UI_UP)->GetChildren()[0].get(), stage.GetUiUpEventPanel());
  EXPECT_EQ(stage.GetUiRoot()->GetParent(), scene_.FindGroup(GRQ_UI));

  auto window = engine::Node::Create();
  stage.AddUi(window, 7, 7);
  EXPECT_EQ(window->GetParent(), stage.GetUiRoot());
  EXPECT_EQ(window->GetLocalZOrder(), 7);
  EXPECT_EQ(window->GetTag(), 7);
}

TEST_F(StageTest, EffectLoopsAbsentOrTenAndAbovePlayWithoutEnd) {
  // The threshold sits between 9 and 10: nine loops play nine times, ten already count as endless.
  // Both factories must apply the same rule.
  const std::pair<std::optional<int>, int> cases[] = {{std::nullopt, COMMON_CONSTS::MAX_LOOPS},
                                                      {1, 1},
                                                      {9, 9},
                                                      {10, COMMON_CONSTS::MAX_LOOPS},
                                                      {99, COMMON_CONSTS::MAX_LOOPS}};
  for (const auto& [loops, want] : cases) {
    // The empty braces leave z-order and seconds per frame at their defaults. The optional
    // arguments run z-order, seconds per frame, loops, x, y, stop callback.
    auto fx = HandleRenderUnit::CreateEffect("7", nullptr, {}, {}, loops);
    EXPECT_EQ(fx->GetLoops(), want);
    auto anim = HandleRenderUnit::CreateAnimSprite("res/effect_ui/7.png", "effect_ui_7", {}, loops);
    EXPECT_EQ(anim->GetLoops(), want);
  }
}

TEST_F(StageTest, EffectOnAParentIsCentredAtZOrderHundred) {
  auto parent = engine::Node::Create();
  parent->SetContentSize({200, 80});
  auto fx = HandleRenderUnit::CreateEffect("7", parent.get());
  EXPECT_EQ(fx->GetParent(), parent.get());
  EXPECT_EQ(fx->GetLocalZOrder(), 100);
  EXPECT_EQ(fx->GetTag(), 100);
  // Half the parent's 200 by 80 content size is (100, 40).
  EXPECT_EQ(fx->GetPosition(), Vec2(100, 40));
  EXPECT_EQ(fx->GetSheetPath(), "res/effect_ui/7.png");
  EXPECT_EQ(fx->GetAnimationName(), "effect_ui_7");
  EXPECT_DOUBLE_EQ(fx->GetSecondsPerFrame(), FrameTime::Effect);

  // One coordinate alone still centres; both place it; no parent and no place leaves it alone.
  auto half = HandleRenderUnit::CreateEffect("7", parent.get(), 3, 0.05, 1, 10.0);
  EXPECT_EQ(half->GetPosition(), Vec2(100, 40));
  EXPECT_EQ(half->GetLocalZOrder(), 3);
  EXPECT_DOUBLE_EQ(half->GetSecondsPerFrame(), 0.05);
  auto placed = HandleRenderUnit::CreateEffect("7", parent.get(), {}, {}, {}, 10.0, 20.0);
  EXPECT_EQ(placed->GetPosition(), Vec2(10, 20));
  auto loose = HandleRenderUnit::CreateEffect("7", nullptr, {}, {}, {}, 10.0);
  EXPECT_EQ(loose->GetParent(), nullptr);
  EXPECT_EQ(loose->GetPosition(), Vec2(0, 0));

  // Without an effect id the factory still returns a sprite, so callers get no null; it has no
  // sheet and starts no load.
  auto empty = HandleRenderUnit::CreateEffect();
  EXPECT_TRUE(empty->GetSheetPath().empty());
  EXPECT_FALSE(empty->IsLoading());
}

TEST_F(StageTest, EffectPlayedOnceCallsItsStopCallbackOnce) {
  int stops = 0;
  auto fx = HandleRenderUnit::CreateEffect("7", nullptr, {}, 0.1, 1, {}, {}, [&] { ++stops; });
  // Ten ticks run well past the end of the animation, so a callback fired again on a later tick
  // would show in the count.
  for (int i = 0; i < 10; ++i) Frame(0.1);  // load, two frames, stop
  EXPECT_FALSE(fx->IsPlaying());
  EXPECT_EQ(stops, 1);
}

TEST_F(StageTest, AnimateCallbackRunsOnTheTickAfterTheStop) {
  auto fx = HandleRenderUnit::CreateAnimSprite("res/effect_ui/7.png", "effect_ui_7", 0.1, 1);
  int calls = 0;
  HandleRenderUnit::SetAnimateCallback(fx.get(), [&] { ++calls; });
  Frame(0.1);  // sheet arrives
  EXPECT_TRUE(fx->IsPlaying());
  // Stepping the actions alone moves the animation but not the timers. Two frames of 0.1 s end at
  // 0.2 s, so 0.25 s is enough to stop it while the callback is still pending.
  actions_.Step(0.25);  // plays out: the callback waits for the timers
  EXPECT_FALSE(fx->IsPlaying());
  EXPECT_EQ(calls, 0);
  Frame(0.01);
  EXPECT_EQ(calls, 1);
}

TEST_F(StageTest, EffectMissingFromThePackageIsEmptyOutsideDebugBuilds) {
  engine::ResManager res(fs_);
  // With a resource manager installed and debug off, an id missing from the package gives an empty
  // path and name. In debug mode the path is built from the id even when the file is absent.
  engine::Services::Get().res = &res;
  Globals().IS_DEBUG = false;
  EXPECT_EQ(HandleRenderUnit::EffectUiAnimPath("99").path, "");
  EXPECT_EQ(HandleRenderUnit::EffectUiAnimPath("99").name, "");
  EXPECT_EQ(HandleRenderUnit::EffectUiAnimPath("7").name, "effect_ui_7");
  Globals().IS_DEBUG = true;
  EXPECT_EQ(HandleRenderUnit::EffectUiAnimPath("99").path, "res/effect_ui/99.png");
  EXPECT_EQ(HandleRenderUnit::EffectUiAnimPath("qipao_3").name, "effect_ui_qipao_3");
  // The manager is a local of this test, so the global pointer must be cleared before it is
  // destroyed.
  engine::Services::Get().res = nullptr;
}

// The paintings come through the path rules the game lends the stage.
TEST_F(StageTest, PowerSavingPaintingsFollowTheLentPathRules) {
  HandleRenderUnit& stage = MakeStage();
  stage.InitEvent();
  // The rules must be lent before the screen is opened, since opening it creates the paintings
  // with their paths.
  StagePaths::Lend({[](std::string_view name) { return "lent/" + std::string(name) + ".png"; }, {}});
  stage.OpenShengdian();
  const auto& shown = stage.GetUiUpEventPanel()->GetChildren();
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(static_cast<engine::ImageView*>(shown[0].get())->GetPath(), "lent/guaji_1.png");
  EXPECT_EQ(static_cast<engine::ImageView*>(shown[1].get())->GetPath(), "lent/guaji_2.png");
  // The lent rules outlive the stage. Left in place, they would change the default painting paths
  // that the next test expects.
  StagePaths::Lend({});
}

TEST_F(StageTest, PowerSavingScreenKeepsItsStartTimeAndBlocksTouchesBelow) {
  HandleRenderUnit& stage = MakeStage();
  stage.InitEvent();
  RecordInputEvents();
  // Opening takes its start time from this clock, so it is set first.
  Status::NowTime = 50;
  stage.OpenShengdian();
  ASSERT_TRUE(stage.IsShengdianBuilt());
  EXPECT_EQ(stage.GetShengdianStartTime(), 50);
  EXPECT_EQ(stage.GetUiUpEventPanel()->GetBackGroundColorOpacity(), 200);
  EXPECT_EQ(stage.GetShengdianText()->GetString(), TimeUtil::FormatSecond(0, 3));

  Frame(1);
  Frame(1);
  // Opening again while open must not restart the count: after two ticks of 1 s the text shows 2
  // seconds, still measured from 50.
  stage.OpenShengdian();
  EXPECT_EQ(stage.GetShengdianStartTime(), 50);
  EXPECT_EQ(stage.GetShengdianText()->GetString(), TimeUtil::FormatSecond(2, 3));
  const auto& shown = stage.GetUiUpEventPanel()->GetChildren();
  // Still three children after the second opening, so the content was not built twice.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(static_cast<engine::ImageView*>(shown[0].get())->GetPath(), "res/xui/painting/guaji_1.png");
  EXPECT_EQ(static_cast<engine::ImageView*>(shown[1].get())->GetPath(), "res/xui/painting/guaji_2.png");

  // The panel takes this touch, so only the screen click is reported. After closing, the same tap
  // reaches the world again.
  backend_.Tap({500, 300});
  EXPECT_EQ(events_, std::vector<std::string>{"SCREEN_CLICK"});

  // Closing empties the panel and clears the start time but keeps the panel itself, transparent,
  // for the next opening.
  stage.CloseShengdian();
  EXPECT_FALSE(stage.IsShengdianBuilt());
  EXPECT_FALSE(stage.GetShengdianStartTime());
  EXPECT_EQ(stage.GetUiUpEventPanel()->GetChildrenCount(), 0u);
  EXPECT_EQ(stage.GetUiUpEventPanel()->GetBackGroundColorOpacity(), 0);
  events_.clear();
  backend_.Tap({500, 300});
  EXPECT_EQ(events_, (std::vector<std::string>{"SCREEN_CLICK", "TOUCH_BEGAN", "TOUCH_ENDED"}));
}
