// The main role's walks, on the road's role in scene 1 at (60, 40), the middle of the town.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_map_helper.h"
#include "core/map_zone_type.h"
#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "core/stage_consts.h"
#include "engine/game_scene.h"
#include "game/common/game_vo_manager.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/events/object_event_type.h"
#include "game/scene/scene.h"
#include "scene.pb.h"
#include "support/in_game_test.h"

namespace {

// A window that closes itself when the role walks away.
class AutoCloseView : public XuiBaseView {
 protected:
  // The closing rule is added on opening, so a test must open the window before the walk starts.
  void OpenCallBack() override { AddMoveAutoClose(); }
};

// The main role's walk events, as text in order.
class WalkLog {
 public:
  // The handlers capture this, so a log must stay where it was built for as long as its bindings
  // live.
  WalkLog() {
    using namespace ObjectEventType;
    b_.emplace_back(GlobalEventSystem::Bind(MAIN_ROLE_PATH, [this] { lines.push_back("path"); }));
    b_.emplace_back(GlobalEventSystem::Bind(MAIN_ROLE_POS_CHANGE, [this](int x, int y) {
      lines.push_back("pos " + std::to_string(x) + "," + std::to_string(y));
    }));
    b_.emplace_back(GlobalEventSystem::Bind(MAIN_ROLE_MOVE_END, [this] { lines.push_back("end"); }));
    // This event comes with the frames of a walk rather than with its tiles, so it is counted
    // apart and does not swamp the ordered lines.
    b_.emplace_back(GlobalEventSystem::Bind(MAIN_ROLE_REAL_POS_CHANGE, [this](double, double) { ++real_moves; }));
  }
  std::vector<std::string> lines;
  int real_moves = 0;

 private:
  // Declared last and so destroyed first: the bindings go while the members their handlers write
  // to still exist.
  std::vector<ScopedBinding> b_;
};

}  // namespace

class MainRoleWalkTest : public InGameTest {
 protected:
  MainRole& me() { return *Scene::Instance->GetMainRole(); }
  // The view does not centre on the tile itself but on its world point shifted vertically by the
  // camera offset.
  engine::Vec2 Centre(int x, int y) {
    return HandleRenderUnit::Instance->LogicToWorldXY(x, y) + engine::Vec2{0, COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y};
  }
  // Covers the move requests sent since the test began. Tile and direction share one string, so a
  // single comparison checks both, along with their order.
  std::vector<std::string> SentTiles() {
    std::vector<std::string> out;
    for (const CSMoveReq& m : h.Sent<CSMoveReq>())
      out.push_back(std::to_string(m.pos_x()) + "," + std::to_string(m.pos_y()) + " dir " + std::to_string(m.dir()));
    return out;
  }
};

TEST_F(MainRoleWalkTest, NoWalkToAnotherSceneOutsideTheMapOrOntoABlockedTile) {
  // Checks the map first: if this tile were open, the last case below would not test blocking.
  ASSERT_TRUE(HandleGameMapHandler::IsBlock(56, 44));
  struct Case {
    const char* what;
    int scene, x, y;
  };
  // The first case uses a tile that is open in scene 1, so the scene id alone must refuse it.
  // Column 100 is the first one past a map 100 tiles wide.
  const Case cases[] = {
      {"another scene", 8, 61, 40},
      {"past the right edge", 1, 100, 40},
      {"below the map", 1, 60, -1},
      {"a blocked tile", 1, 56, 44},
  };
  WalkLog log;
  for (const Case& c : cases) EXPECT_FALSE(me().LeaveFor(c.scene, c.x, c.y)) << c.what;
  // One frame is stepped so that a walk begun in spite of the refusal would show up as a request
  // or an event.
  h.Step();
  EXPECT_FALSE(me().GetIsPathing());
  EXPECT_TRUE(h.Sent<CSMoveReq>().empty());
  EXPECT_TRUE(log.lines.empty());
}

// Five tiles at five tiles a second: one request and one tile change per tile, one end; the
// camera follows, the counts follow, and a window that closes on walking away closes at the fifth.
TEST_F(MainRoleWalkTest, WalkSendsEachTileAndTheCameraFollows) {
  ViewPtr<AutoCloseView> window = MakeView<AutoCloseView>();
  window->Open();
  ASSERT_TRUE(window->IsMoveAutoClose());
  WalkLog log;
  ASSERT_TRUE(me().LeaveFor(1, 65, 40));
  EXPECT_TRUE(me().GetIsPathing());
  // The path leaves out the tile the role stands on: from 60 to 65 it holds five points, in world
  // coordinates, and ends at the target.
  ASSERT_EQ(me().GetPathPosList().size(), 5u);
  EXPECT_EQ(me().GetPathPosList().back(), HandleRenderUnit::Instance->LogicToWorldXY(65, 40));
  // At five tiles a second, 0.7 seconds cover 3.5 tiles, which is short of the fifth; the next 0.3
  // seconds complete the walk.
  h.Advance(0.7);
  EXPECT_TRUE(window->IsOpen());  // four tiles away
  h.Advance(0.3);
  EXPECT_FALSE(me().GetIsPathing());
  EXPECT_FALSE(window->IsOpen());
  EXPECT_EQ(SentTiles(),
            (std::vector<std::string>{"61,40 dir 2", "62,40 dir 2", "63,40 dir 2", "64,40 dir 2", "65,40 dir 2"}));
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"path", "pos 61,40", "pos 62,40", "pos 63,40", "pos 64,40", "pos 65,40", "end"}));
  // The walk lasts about a second, so a count above 30 can only come from frames, as there are
  // just five tile changes.
  EXPECT_GT(log.real_moves, 30);  // every frame of the walk
  const MainRoleVo& vo = GameVoManager::Instance->GetMainRoleVo();
  EXPECT_EQ(vo.pos_x, 65);
  EXPECT_EQ(vo.pos_y, 40);
  EXPECT_EQ(me().GetRealPos(), HandleRenderUnit::Instance->LogicToWorldXY(65, 40));
  HandleGameMapHandler& map = *HandleGameMapHandler::Instance;
  // The count moves along with the role: the new tile holds 1, and the starting tile has no entry
  // left rather than a zero.
  EXPECT_EQ(map.GetMainRolePosRef(HandleRenderUnit::MakePosHandle(65, 40)), 1);
  EXPECT_FALSE(map.GetMainRolePosRef(HandleRenderUnit::MakePosHandle(60, 40)).has_value());
  EXPECT_EQ(map.GetViewCenterPoint(), Centre(65, 40));
  EXPECT_EQ(h.app().Scene().GetCameraPosition(), map.GetGameMap()->CameraFor(Centre(65, 40)));
}

// A walk ends within its range of the target; a walk to where the role stands ends at once.
TEST_F(MainRoleWalkTest, RangeShortensTheWalkAndTheOwnTileArrivesAtOnce) {
  WalkLog log;
  ASSERT_TRUE(me().LeaveFor(1, 66, 40, MoveEndType::NpcTask, 50001, 2));
  EXPECT_EQ(me().GetMoveEndType(), MoveEndType::NpcTask);
  EXPECT_EQ(me().GetMoveEndTarget(), 50001);
  // The target is six tiles off and the range is 2, so the walk stops at 64 after four tiles. That
  // takes 0.8 seconds; the longer wait shows that it goes no further.
  h.Advance(2);
  EXPECT_EQ(me().GetLogicPos(), (TilePoint{64, 40}));
  EXPECT_EQ(h.Sent<CSMoveReq>().size(), 4u);
  log.lines.clear();
  // Walking to the own tile succeeds and fires the end event inside the call, without a frame in
  // between and without a path event.
  ASSERT_TRUE(me().LeaveFor(1, 64, 40));
  EXPECT_EQ(log.lines, std::vector<std::string>{"end"});
  EXPECT_FALSE(me().GetIsPathing());
}

// The server's correction puts the role on its tile and ends the walk there.
TEST_F(MainRoleWalkTest, PositionResetCorrectsAWalk) {
  ASSERT_TRUE(me().LeaveFor(1, 66, 40));
  h.Advance(0.3);
  // The log is bound after the walk began, so it holds just what the correction causes: one tile
  // change and no end event.
  WalkLog log;
  SCMainRolePosReset reset;
  reset.set_pos_x(61);
  reset.set_pos_y(42);
  h.Push(reset);
  h.Step();
  EXPECT_FALSE(me().GetIsPathing());
  EXPECT_TRUE(me().GetPathPosList().empty());
  EXPECT_EQ(me().GetLogicPos(), (TilePoint{61, 42}));
  EXPECT_EQ(me().GetRealPos(), HandleRenderUnit::Instance->LogicToWorldXY(61, 42));
  EXPECT_EQ(log.lines, std::vector<std::string>{"pos 61,42"});
  EXPECT_EQ(HandleGameMapHandler::Instance->GetViewCenterPoint(), Centre(61, 42));
  // The count is taken after the correction. A full second without new requests shows that the
  // rest of the old path was dropped and does not resume.
  const std::size_t sent = h.Sent<CSMoveReq>().size();
  h.Advance(1);
  EXPECT_EQ(h.Sent<CSMoveReq>().size(), sent);
  EXPECT_EQ(me().GetLogicPos(), (TilePoint{61, 42}));
}

// Leaving the town through its south gate leaves its area, and with it the safe ground.
TEST_F(MainRoleWalkTest, AreaChangesAsTheRoleLeavesTheTown) {
  EXPECT_EQ(Scene::Instance->GetCurAreaInfo().name, "主城");
  EXPECT_EQ(Scene::Instance->GetCurAreaInfo().attr_t,
            (std::set<int>{MapAreaAttribute::aaCrossMonster, MapAreaAttribute::aaCrossMan}));
  // IsPkArea is true inside the town, where the area has these two attributes, and false once the
  // role is out.
  EXPECT_TRUE(Scene::Instance->IsPkArea());
  int changes = 0;
  // The counter is captured by reference and declared before the binding, so it outlives the
  // handler.
  ScopedBinding b(GlobalEventSystem::Bind(SceneEventType::SCENE_AREA_ATTR_CHANGE, [&changes] { ++changes; }));
  ASSERT_TRUE(me().LeaveFor(1, 60, 50));
  // Ten tiles need two seconds, which leaves one to spare. Of the ten tile changes, one crosses
  // the border, hence the single event.
  h.Advance(3);
  ASSERT_EQ(me().GetLogicPos(), (TilePoint{60, 50}));
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(Scene::Instance->GetCurAreaInfo().name.empty());
  EXPECT_FALSE(Scene::Instance->IsPkArea());
  EXPECT_FALSE(HandleGameMapHandler::IsDynamicNotMoveCoord(60, 50));
}

TEST_F(MainRoleWalkTest, SwitchesAnnounceOnlyChanges) {
  std::vector<std::string> fired;
  ScopedBinding b1(GlobalEventSystem::Bind(ObjectEventType::GUAJI_TYPE_CHANGE,
                                           [&fired](bool on) { fired.push_back(on ? "fight on" : "fight off"); }));
  ScopedBinding b2(GlobalEventSystem::Bind(ObjectEventType::AUTO_ESCOET_CHANGE,
                                           [&fired](bool on) { fired.push_back(on ? "escort on" : "escort off"); }));
  // Six calls give four events: setting a switch to the value it already has is silent. The two
  // switches are independent, as escort stays on while fight goes off.
  me().SetIsAutoFight(true);
  me().SetIsAutoFight(true);
  me().SetIsAutoEscort(true);
  me().SetIsAutoFight(false);
  me().SetIsAutoEscort(false);
  me().SetIsAutoEscort(false);
  EXPECT_EQ(fired, (std::vector<std::string>{"fight on", "escort on", "fight off", "escort off"}));
  EXPECT_FALSE(me().GetIsAutoFight());
  EXPECT_FALSE(me().GetMiningState());
}

// The camera's scale moves over the given time; a shake moves the view and puts it back.
TEST_F(MainRoleWalkTest, CameraScalesOverTimeAndShakesBack) {
  HandleGameMapHandler& map = *HandleGameMapHandler::Instance;
  Scene::Instance->SetSceneCameraScaleTo(2, 1);
  // Halfway from 1 to 2 the scale is 1.5, with a tolerance for where the frames fall. After 1.1
  // seconds it must equal 2 exactly, so the last step may not overshoot.
  h.Advance(0.5);
  EXPECT_NEAR(map.GetCameraScale(), 1.5, 0.05);
  h.Advance(0.6);
  EXPECT_EQ(map.GetCameraScale(), 2);
  // A time of 0 sets the scale within the call; no frame is stepped before the check.
  Scene::Instance->SetSceneCameraScaleTo(1, 0);
  EXPECT_EQ(map.GetCameraScale(), 1);

  const engine::Vec2 rest = map.GetViewCenterPoint();
  Scene::Instance->DoShake(0.5, 12);
  double furthest = 0;
  // Samples the sideways offset frame by frame. It may not exceed the strength of 12 at any
  // sample, and has to pass 6 at least once, so a shake that hardly moves the view fails as well.
  for (int i = 0; i < 20; ++i) {
    h.Step();
    const engine::Vec2 at = map.GetViewCenterPoint();
    furthest = std::max(furthest, std::abs(at.x - rest.x));
    EXPECT_LE(std::abs(at.x - rest.x), 12 + 1e-9);
  }
  EXPECT_GT(furthest, 6);
  // By now the half second of the shake is over. The exact comparison with the resting point means
  // that no offset may be left behind.
  h.Advance(0.5);
  EXPECT_FALSE(Scene::Instance->IsShaking());
  EXPECT_EQ(map.GetViewCenterPoint(), rest);
}
