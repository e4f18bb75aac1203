#include <gtest/gtest.h>

#include <string>

#include "core/login_event_type.h"
#include "core/render_group.h"
#include "core/render_unit.h"
#include "engine/backend/headless/headless_backend.h"
#include "game/common/game_vo_manager.h"
#include "game/login/combine_select_role_view.h"
#include "game/login/login_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/common/obj_attr.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "login.pb.h"
#include "scene.pb.h"
#include "support/in_game_test.h"

// Logged in and connected, with one role on the account, up to the role selection.
class SceneEntryTest : public LoginRoadTest {
 protected:
  void SetUp() override {
    LoginRoadTest::SetUp();
    if (HasFatalFailure()) return;
    LogIn();
    if (HasFatalFailure()) return;
    PushRoles({{11, "s12.one"}});
  }
};

TEST_F(SceneEntryTest, MainRoleInfoEntersTheFirstScene) {
  ctrl().GetSelectRoleView()->ClickEnter();
  int received = 0, delayed = 0, completed = 0;
  ScopedBinding b1(GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [&received] { ++received; }));
  ScopedBinding b2(GlobalEventSystem::Bind(LoginEventType::LOADING_COMPLETED, [&completed] { ++completed; }));
  GlobalEventSystem::RegisterDelayProtocReq([&delayed, &received] { delayed += received; });
  SCMainRoleInfo info;
  info.set_role_id(11);
  info.set_name(std::string("one\xfe"));
  info.set_scene_id(3);
  info.set_pos_x(10);
  info.set_pos_y(20);
  auto* attr = info.add_attrs();
  attr->set_key(5);
  attr->set_value(99);
  h.Push(info);
  h.Step(2);
  // The loading bar tweens to its end in a second.
  h.Advance(1.1);
  EXPECT_EQ(received, 1);
  EXPECT_EQ(delayed, 1);  // ran after the main role arrived
  const MainRoleVo& role = GameVoManager::Instance->GetMainRoleVo();
  EXPECT_EQ(role.name, "one\xEF\xBF\xBD");
  EXPECT_EQ(role.scene_id, 3);
  EXPECT_EQ(role.attrs.at(5), 99);
  EXPECT_EQ(User().scene_id, 3);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(ctrl().GetSelectRoleView()->IsOpen());
  EXPECT_FALSE(ctrl().GetLoginView()->IsOpen());
  EXPECT_TRUE(MainuiCtrl::Instance->GetView()->GetRealRootNode()->IsVisible());
  EXPECT_TRUE(ctrl().is_init_main_role);
}

TEST_F(SceneEntryTest, ServerTimeFromConfigurationThenServer) {
  auto [start, synced] = TimeCtrl::Instance->GetServerTime();
  EXPECT_FALSE(synced);
  EXPECT_NEAR(start, 1700000000, 60);
  SCServerTime t;
  t.set_server_time(1800000000);
  h.Push(t);
  h.Step(1);
  h.Advance(2);
  auto [now, synced_now] = TimeCtrl::Instance->GetServerTime();
  EXPECT_TRUE(synced_now);
  EXPECT_NEAR(now, 1800000002, 0.1);
}

// Before the game server's time the clock follows the start-up configuration (a new one moves
// it); after it, only the server's, and a server time of zero changes nothing.
TEST_F(SceneEntryTest, ServerNowFollowsTheConfigurationUntilTheServerSendsItsTime) {
  const double loaded_at = Status::NowTime;
  UseConfig(R"({"server_info": {"server_time": 1600000000, "server_list": []}})");
  h.Advance(1);
  EXPECT_NEAR(TimeCtrl::ServerNow(), 1600000000 + (Status::NowTime - loaded_at), 1e-6);
  SCServerTime t;
  t.set_server_time(1800000000);
  h.Push(t);
  h.Step(1);
  const double synced_at = Status::NowTime;
  EXPECT_NEAR(TimeCtrl::ServerNow(), 1800000000, 1e-6);
  UseConfig(kLoginConfig);
  SCServerTime zero;
  h.Push(zero);
  h.Advance(2);
  EXPECT_NEAR(TimeCtrl::ServerNow(), 1800000000 + (Status::NowTime - synced_at), 1e-6);
  EXPECT_GE(Status::NowTime - synced_at, 2 - 1e-9);
}

// The first scene as the dev server's roles enter it: map 1 (100 x 64 tiles), the role on a
// tile, drawn headless. The camera centres on the role (plus the camera's y offset), kept on the
// map where the role stands near its edge.
struct FirstSceneCase {
  int x, y;
  engine::Vec2 camera;
};

class FirstSceneTest : public SceneEntryTest, public ::testing::WithParamInterface<FirstSceneCase> {
 protected:
  void Enter(int x, int y) {
    ctrl().GetSelectRoleView()->ClickEnter();
    SCMainRoleInfo info;
    info.set_role_id(11);
    info.set_name("s1.测试者");
    info.set_scene_id(1);
    info.set_pos_x(x);
    info.set_pos_y(y);
    for (auto [key, value] : {std::pair{OBJ_ATTR::ACTOR_PROF, 2}, std::pair{OBJ_ATTR::ACTOR_SEX, 1}}) {
      auto* a = info.add_attrs();
      a->set_key(key);
      a->set_value(value);
    }
    h.Push(info);
    h.Step(3);
    // The loading bar tweens to its end in a second.
    h.Advance(1.1);
  }
};

TEST_P(FirstSceneTest, MapGroundRoleAndNameAreDrawnWithTheCameraOnTheRole) {
  const FirstSceneCase c = GetParam();
  Enter(c.x, c.y);
  ASSERT_FALSE(ctrl().GetLoginView()->IsOpen());
  engine::GameScene& scene = h.app().Scene();
  ASSERT_NE(Scene::Instance, nullptr);
  const HandleRenderUnit& stage = *HandleRenderUnit::Instance;

  // The ground has the map's size from its file.
  GroundLayer* ground = Scene::Instance->GetGround();
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->GetParent(), scene.FindGroup(GRQ_GROUND));
  EXPECT_EQ(ground->GetContentSize(), engine::Size(100 * 64, 64 * 32));
  EXPECT_EQ(stage.GetLogicWidth(), 100);

  // The role: its body model (profession 2, sex 1), at its tile, the camera on it.
  MainRole* role = Scene::Instance->GetMainRole();
  ASSERT_NE(role, nullptr);
  engine::Node* core = role->GetDrawObj().GetCoreNode(GRQ_SCENE_OBJ);
  EXPECT_EQ(core->GetName(), "scene_main_role");
  EXPECT_EQ(core->GetParent(), scene.FindGroup(GRQ_SCENE_OBJ));
  const engine::Vec2 at = stage.LogicToWorldXY(c.x, c.y);
  EXPECT_EQ(core->GetPosition(), at);
  ASSERT_NE(role->GetDrawObj().GetMainAnimate(), nullptr);
  EXPECT_EQ(role->GetDrawObj().GetMainAnimate()->GetSheetPath(), "res/role/21/stand_4.png");
  EXPECT_EQ(role->GetDrawObj().GetMainAnimate()->GetAnimationName(), "role_21_stand_4");
  EXPECT_NE(role->GetDrawObj().GetShadow(), nullptr);
  EXPECT_EQ(scene.GetCameraPosition(), c.camera);

  // One frame: the ground's tiles in their two shades cover the screen, the figure stands at
  // the role's point, the name is on screen over it.
  h.Advance(0.5);
  engine::HeadlessRenderer frame;
  scene.Render(frame);
  const engine::Size screen = scene.GetScreenSize();
  const engine::Vec2 feet = scene.WorldToScreen(at);
  const engine::Rect view(0, 0, screen.width, screen.height);
  int walk = 0, block = 0;
  bool figure = false, name = false;
  for (const engine::DrawRecord& r : frame.Records()) {
    if (r.name == Scene::kGroundNodeName) {
      EXPECT_EQ(r.kind, engine::DrawKind::Image) << r.label;
      walk += r.label == "res/scene/1/ground_walk.png";
      block += r.label == "res/scene/1/ground_block.png";
      EXPECT_GT(r.bounds.Intersect(view).size.width * r.bounds.Intersect(view).size.height, 0)
          << r.bounds.MinX() << "," << r.bounds.MinY();
    } else if (r.node == role->GetDrawObj().GetMainAnimate()) {
      figure = r.kind == engine::DrawKind::Image && r.bounds.Contains(feet);
    } else if (r.kind == engine::DrawKind::Text && r.label == "s1.测试者") {
      name = r.name == MainRole::kNameLabelName && view.Contains(r.bounds.origin) &&
             view.Contains({r.bounds.MaxX(), r.bounds.MaxY()}) && r.bounds.MinY() > feet.y;
    }
  }
  // 1136 x 640 pixels are 17.75 x 20 tiles: 18 to 19 columns and 20 to 21 rows meet the screen.
  EXPECT_GE(walk + block, 18 * 20);
  EXPECT_LE(walk + block, 19 * 21);
  EXPECT_GT(walk, 0);
  EXPECT_GT(block, 0);  // the town's wall, or the map's border
  EXPECT_TRUE(figure);
  EXPECT_TRUE(name);
}

INSTANTIATE_TEST_SUITE_P(RoleTiles, FirstSceneTest,
                         ::testing::Values(FirstSceneCase{60, 40, {60 * 64 + 32, 40 * 32 + 16 + 40}},  // the town
                                           FirstSceneCase{2, 2, {568, 320}},  // the map's corner
                                           FirstSceneCase{97, 55, {100 * 64 - 568, 64 * 32 - 320}}),
                         [](const ::testing::TestParamInfo<FirstSceneCase>& tile) {
                           return "Tile" + std::to_string(tile.param.x) + "_" + std::to_string(tile.param.y);
                         });
