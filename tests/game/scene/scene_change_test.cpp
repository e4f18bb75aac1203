// Entering scenes: the first under the login's loading screen, later ones without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "core/game_map_helper.h"
#include "core/login_event_type.h"
#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "core/stage_consts.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/events/object_event_type.h"
#include "game/login/login_view.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/scene/scene.h"
#include "game/scene/scene_logic.h"
#include "scene.pb.h"
#include "support/in_game_test.h"

namespace {

class AutoCloseView : public XuiBaseView {
 protected:
  void OpenCallBack() override { AddMoveAutoClose(); }
};

// The scene's entry events in order; `login_open` tells whether the login window was open.
class EntryLog {
 public:
  EntryLog() {
    b_.emplace_back(GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { Add("info"); }));
    b_.emplace_back(GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_ENTER,
                                            [this](int id) { Add("enter " + std::to_string(id)); }));
    b_.emplace_back(GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] { Add("quit"); }));
    b_.emplace_back(GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int id, int type) {
      Add("complete " + std::to_string(id) + " " + std::to_string(type));
    }));
    b_.emplace_back(GlobalEventSystem::Bind(ObjectEventType::OBJ_DELETE,
                                            [this](std::int64_t id) { Add("delete " + std::to_string(id)); }));
  }
  std::vector<std::string> lines;

 private:
  void Add(std::string line) {
    LoginController* login = LoginController::Instance;
    const bool open = login && login->GetLoginView() && login->GetLoginView()->IsOpen();
    lines.push_back(std::move(line) + (open ? " (login open)" : ""));
  }
  std::vector<ScopedBinding> b_;
};

engine::Vec2 Centre(int x, int y) {
  return HandleRenderUnit::Instance->LogicToWorldXY(x, y) + engine::Vec2{0, COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y};
}

using test_support::EnterOf;

}  // namespace

// Logged in, before the role enters: the test walks the entry itself.
class FirstEntryTest : public InGameTest {
 protected:
  void SetUp() override { LoginRoadTest::SetUp(); }
};

TEST_F(FirstEntryTest, RoleInfoEntersLoadsTheMapAndCompletesOnceTheLoadingScreenCloses) {
  EntryLog log;
  EnterScene(RoadRole());
  ASSERT_FALSE(HasFatalFailure());
  // The loading screen shows while the scene loads and its bar tweens to the end; the change
  // completes after it quits, with the login window gone.
  ASSERT_EQ(log.lines.size(), 4u);
  EXPECT_EQ(log.lines[0], "info (login open)");
  EXPECT_EQ(log.lines[1], "enter 1 (login open)");
  EXPECT_EQ(log.lines[2], "quit");
  EXPECT_EQ(log.lines[3], "complete 1 0");
  HandleGameMapHandler& map = *HandleGameMapHandler::Instance;
  ASSERT_NE(map.GetGameMap(), nullptr);
  EXPECT_EQ(map.GetGameMap()->GetPath(), "config/map/1.xml");
  EXPECT_EQ(map.GetGameMap()->GetWidth(), 100);
  EXPECT_FALSE(map.IsMapLoading());
  EXPECT_EQ(map.GetViewCenterPoint(), Centre(60, 40));
  EXPECT_EQ(h.app().Scene().GetCameraPosition(), map.GetGameMap()->CameraFor(Centre(60, 40)));
  EXPECT_EQ(AudioManager::Instance->GetBgMusicPath(), "res/audio/background/1014.mp3");
  EXPECT_EQ(Scene::Instance->GetSceneName(), "新手村");
}

class SceneChangeTest : public InGameTest {};

// A later change: every object goes, the loading states pass without a loading screen, windows
// that close on a scene change close, and the camera follows the role in the new scene.
TEST_F(SceneChangeTest, EnterSceneChangesWithoutALoadingScreen) {
  SCObjEnter role;
  role.mutable_role()->set_obj_id(30001), role.mutable_role()->set_pos_x(62), role.mutable_role()->set_pos_y(40);
  SCObjEnter monster;
  monster.mutable_monster()->set_obj_id(40001), monster.mutable_monster()->set_pos_x(58),
      monster.mutable_monster()->set_pos_y(44);
  h.Push(role);
  h.Push(monster);
  h.Step();
  ASSERT_EQ(Scene::Instance->GetObjCount(), 3u);
  ViewPtr<AutoCloseView> window = MakeView<AutoCloseView>();
  window->Open();
  h.Audio().ClearCalls();

  EntryLog log;
  h.Push(EnterOf(8, 20, 12));
  h.Step(2);
  std::sort(log.lines.begin(), log.lines.begin() + 2);  // the objects go in no set order
  EXPECT_EQ(log.lines, (std::vector<std::string>{"delete 30001", "delete 40001", "enter 8", "quit", "complete 8 0"}));
  EXPECT_FALSE(window->IsOpen());
  Scene& scene = *Scene::Instance;
  EXPECT_EQ(scene.GetSceneId(), 8);
  EXPECT_EQ(scene.GetPrevSceneId(), 1);
  EXPECT_EQ(scene.GetObjCount(), 1u);
  EXPECT_EQ(scene.GetMainRole()->GetLogicPos(), (TilePoint{20, 12}));
  HandleGameMapHandler& map = *HandleGameMapHandler::Instance;
  EXPECT_EQ(map.GetGameMap()->GetPath(), "config/map/8.xml");
  EXPECT_FALSE(map.GetRolePosRef(HandleRenderUnit::MakePosHandle(62, 40)).has_value());
  EXPECT_EQ(map.GetMainRolePosRef(HandleRenderUnit::MakePosHandle(20, 12)), 1);
  EXPECT_EQ(scene.GetGround()->GetMap(), map.GetGameMap());
  EXPECT_EQ(scene.GetGround()->GetWalkPicture(), "res/scene/8/ground_walk.png");
  // Scene 8 plays its own music from the sound table, once.
  EXPECT_EQ(h.Audio().Count(engine::HeadlessAudio::Op::PlayMusic), 1u);
  EXPECT_EQ(h.Audio().MusicPath(), "res/audio/background/1013.mp3");
  EXPECT_EQ(Scene::SceneMusicId(131), std::nullopt);  // a scene without a row keeps the music playing

  // The view is not held back after the change.
  EXPECT_FALSE(map.IsMapLoading());
  ASSERT_TRUE(scene.GetMainRole()->LeaveFor(8, 24, 12));
  h.Advance(1);
  EXPECT_EQ(scene.GetMainRole()->GetLogicPos(), (TilePoint{24, 12}));
  EXPECT_EQ(h.app().Scene().GetCameraPosition(), map.GetGameMap()->CameraFor(Centre(24, 12)));
  // The closed cell of map 8 is not walked to.
  EXPECT_FALSE(scene.GetMainRole()->LeaveFor(8, 32, 20));
  EXPECT_FALSE(scene.GetMainRole()->LeaveFor(1, 24, 13));
}

// A scene without a scene-list row or map file (278, past the game's scenes) is entered without a
// map, logged once.
TEST_F(SceneChangeTest, SceneWithoutRowOrMapIsEnteredWithoutAMap) {
  EntryLog log;
  engine::logging::Capture lines;
  h.Push(EnterOf(278, 5, 5));
  h.Step(2);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"enter 278", "quit", "complete 278 0"}));
  EXPECT_EQ(HandleGameMapHandler::Instance->GetGameMap()->GetWidth(), 0);
  EXPECT_EQ(Scene::Instance->GetSceneName(), "");
  EXPECT_EQ(lines.Count("scene 278 has no scene-list row"), 1u);
  h.Push(EnterOf(1, 60, 40));
  h.Push(EnterOf(278, 5, 5));
  h.Step();
  EXPECT_EQ(lines.Count("scene 278 has no scene-list row"), 1u);
  EXPECT_EQ(Scene::Instance->GetMainRole()->GetLogicPos(), (TilePoint{5, 5}));
}

// The dungeon kind comes with each scene change and is read by the time it completes; a change
// without one (or with a negative one) leaves the dungeon.
TEST_F(SceneChangeTest, EachChangeCarriesItsDungeonKind) {
  std::vector<int> seen;
  ScopedBinding b(GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE,
                                          [&](int, int) { seen.push_back(SceneLogic::GetFubenType()); }));
  SCEnterScene trial = EnterOf(8, 20, 12);
  trial.set_fuben_type(FubenType::GradeTest);
  h.Push(trial);
  h.Step(2);
  SCEnterScene odd = EnterOf(8, 20, 12);
  odd.set_fuben_type(-3);
  h.Push(odd);
  h.Step(2);
  h.Push(trial);
  h.Step(2);
  h.Push(EnterOf(1, 60, 40));
  h.Step(2);
  EXPECT_EQ(seen, (std::vector<int>{FubenType::GradeTest, 0, FubenType::GradeTest, 0}));
}
