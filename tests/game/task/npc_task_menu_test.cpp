// The NPC task menu: a walk that ends at an NPC offers the shipped rows of that NPC in the
// current scene, and a row opens its window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game_map_helper.h"
#include "core/render_unit.h"
#include "engine/widgets.h"
#include "fumo_task.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/ui_instance_mgr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/task/npc_task_menu.h"
#include "game/task/task_data.h"
#include "scene.pb.h"
#include "support/first_charge_advert.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {

// The bounty quest's NPC and the first row of the shipped menu.
constexpr int kFumoNpc = 103;
constexpr int kCityScene = 4;

std::vector<std::string> Titles(const std::vector<ClientTaskMenuRow>& rows) {
  std::vector<std::string> out;
  for (const ClientTaskMenuRow& r : rows) out.push_back(r.title);
  return out;
}

class NpcTaskMenuTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 160);
    h.Step(2);
    // The rise pops the first-charge advert over the HUD; the player closes it.
    test_support::CloseFirstChargeAdvert(h);
  }
  // The package has no map of the city; scene 1's map stands in for its tiles.
  void EnterCity(int x, int y) {
    SCEnterScene enter;
    enter.set_scene_id(kCityScene);
    enter.set_pos_x(x);
    enter.set_pos_y(y);
    h.Push(enter);
    h.Step(2);
    ASSERT_EQ(Scene::Instance->GetSceneId(), kCityScene);
    HandleGameMapHandler::Instance->ChangeScene(1);
    HandleRenderUnit::Instance->UpdateWorldSize();
  }
  void NpcEnters(std::int64_t obj_id, int npc_id, int x, int y) {
    SCObjEnter msg;
    ObjNpcRecord* n = msg.mutable_npc();
    n->set_obj_id(obj_id);
    n->set_npc_id(npc_id);
    n->set_name("NPC");
    n->set_pos_x(x);
    n->set_pos_y(y);
    h.Push(msg);
    h.Advance(0.5);  // the name board's delayed check
  }
  // The tap on the NPC's name bubble, the HUD's way to talk to it.
  bool TapNpcName(std::int64_t obj_id) { return h.Click("npc_label_" + std::to_string(obj_id)); }
  static engine::Node* Menu() { return UiInstanceMgr::Instance->GetCustomMenu(); }
  static engine::Button* Row(int index) {
    return dynamic_cast<engine::Button*>(UiInstanceMgr::Instance->GetCustomMenuButton(NpcTaskMenu::kMenuBase + index));
  }
};

TEST_F(NpcTaskMenuTest, TalkingToTheBountyNpcOffersItsRowWhichOpensTheBountyWindow) {
  // The role holds a bounty turn: the window closes itself when there is none to show.
  SCFumoInfoBack info;
  info.set_task_id(6001);
  info.set_finish_max_count(10);
  h.Push(info);
  h.Step(2);
  TaskData::Instance->SetTaskList({TaskData::MakeRecord(6001, TaskState::Accept, {})});
  EnterCity(46, 39);
  NpcEnters(60103, kFumoNpc, 47, 39);
  ASSERT_TRUE(TapNpcName(60103));
  h.Step(2);
  ASSERT_NE(Menu(), nullptr) << "arriving at the NPC offered no menu";
  ASSERT_NE(Row(0), nullptr);
  EXPECT_EQ(Row(0)->GetTitleText(), "除魔任务");
  for (int other = 1; other < 12; ++other) EXPECT_EQ(Row(other), nullptr) << other;

  ASSERT_TRUE(h.Click(Row(0)));
  h.Step(2);
  EXPECT_EQ(Menu(), nullptr);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::FumoTask));
}

TEST_F(NpcTaskMenuTest, OnlyAWalkToANpcWithRowsInThisSceneOffersAMenu) {
  // The same NPC in another scene has no rows.
  NpcEnters(60103, kFumoNpc, 61, 40);
  ASSERT_TRUE(TapNpcName(60103));
  h.Step(2);
  EXPECT_EQ(Menu(), nullptr);

  // In the city, a walk to a tile (not to talk) offers nothing, nor a talk to an NPC far off.
  EnterCity(46, 39);
  NpcEnters(60104, kFumoNpc, 52, 39);
  MainRole* me = Scene::Instance->GetMainRole();
  ASSERT_TRUE(me->LeaveFor(kCityScene, 47, 39));
  h.Advance(1);
  EXPECT_EQ(Menu(), nullptr);
  ASSERT_TRUE(me->LeaveFor(kCityScene, 48, 39, MoveEndType::NpcTask, kFumoNpc));
  h.Advance(1);
  EXPECT_EQ(Menu(), nullptr);
  ASSERT_TRUE(me->LeaveFor(kCityScene, 52, 39, MoveEndType::NpcTask, kFumoNpc, 1));
  h.Advance(3);
  EXPECT_NE(Menu(), nullptr);
}

TEST_F(NpcTaskMenuTest, TheFeatureNpcsOpenTheirWindowsWhenTalkedTo) {
  // The shipped camp NPCs: the endless-train NPCs 311-318, the nation-war NPCs 331-338 and the
  // melee NPCs 341-348 stand in scene 198, the ore hand-in NPCs 171-178 in scene 213; camp n's is
  // the n-th.
  const struct {
    int scene, camp, npc;
    std::string_view opens;  // empty: nothing
  } cases[] = {
      {198, 3, 333, ViewName::FengShanWarfareView},
      {198, 0, 331, ViewName::FengShanWarfareView},  // camp 0 counts as camp 1
      {198, 3, 334, ""},                             // another camp's
      {198, 5, 315, ViewName::CrossServerEndlessTrainView},
      {198, 6, 346, ViewName::ManyPeoplePkView},
      {198, 6, 345, ""},
      {213, 3, 173, ViewName::ZhongHengDaLuNpcUploadView},
      {213, 8, 178, ViewName::ZhongHengDaLuNpcUploadView},
      {213, 3, 171, ""},
      {198, 3, 173, ""},  // the hand-in NPC's id in another scene
      // The hall's battle-royale NPC, for any camp; not its id elsewhere nor its neighbour.
      {198, 3, 147, ViewName::ChiJiView},
      {198, 6, 147, ViewName::ChiJiView},
      {213, 3, 147, ""},
      {198, 3, 146, ""},
  };
  const std::string_view kWindows[] = {ViewName::FengShanWarfareView, ViewName::CrossServerEndlessTrainView,
                                       ViewName::ManyPeoplePkView, ViewName::ZhongHengDaLuNpcUploadView,
                                       ViewName::ChiJiView};
  std::int64_t obj = 61000;
  for (const auto& c : cases) {
    for (std::string_view w : kWindows) ViewManager::Instance->Close(w);
    h.Step(2);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CAMP, c.camp);
    SCEnterScene enter;
    enter.set_scene_id(c.scene);
    enter.set_pos_x(46);
    enter.set_pos_y(39);
    h.Push(enter);
    h.Step(2);
    ASSERT_EQ(Scene::Instance->GetSceneId(), c.scene);
    HandleGameMapHandler::Instance->ChangeScene(1);
    HandleRenderUnit::Instance->UpdateWorldSize();
    NpcEnters(++obj, c.npc, 47, 39);
    ASSERT_TRUE(TapNpcName(obj)) << c.npc;
    h.Step(3);
    EXPECT_EQ(Menu(), nullptr) << c.npc << ": no menu rows";
    for (std::string_view w : kWindows)
      EXPECT_EQ(ViewManager::Instance->IsOpen(w), w == c.opens) << "NPC " << c.npc << " camp " << c.camp << ": " << w;
  }
}

TEST_F(NpcTaskMenuTest, RowsComeInTableOrderAndTheirTypesFromTheTypeTable) {
  EXPECT_EQ(Titles(NpcTaskMenu::RowsOf(1, 123)),
            (std::vector<std::string>{"激战BOSS", "首次充值", "寻宝", "特惠礼包"}));
  const std::vector<ClientTaskMenuRow> fumo = NpcTaskMenu::RowsOf(kCityScene, kFumoNpc);
  ASSERT_EQ(fumo.size(), 1u);
  EXPECT_EQ(fumo[0].kind, ClientTaskMenuRow::Kind::OpenView);
  EXPECT_EQ(fumo[0].view_name, ViewName::FumoTask);
  EXPECT_FALSE(fumo[0].view_index.has_value());
  const std::vector<ClientTaskMenuRow> abyss = NpcTaskMenu::RowsOf(kCityScene, 107);
  ASSERT_EQ(abyss.size(), 1u);
  EXPECT_EQ(abyss[0].view_index, 2);
  const std::vector<ClientTaskMenuRow> temple = NpcTaskMenu::RowsOf(kCityScene, 132);
  ASSERT_EQ(temple.size(), 1u);
  EXPECT_EQ(temple[0].kind, ClientTaskMenuRow::Kind::MoveNpc);

  // A row of a type the type table does not name, or without a title, is left out.
  ScopedNamedTable menu("ClientTaskMenuCfg");
  menu.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"([
    {"type": 3, "title": "x", "npc_id": 5, "scene_id": 1, "x": 1, "y": 1, "view_name": "FumoTask", "view_index": ""},
    {"type": 2, "title": "", "npc_id": 5, "scene_id": 1, "x": 1, "y": 1, "view_name": "FumoTask", "view_index": ""},
    {"type": 2, "title": "y", "npc_id": 5, "scene_id": 1, "x": 1, "y": 1, "view_name": "", "view_index": ""},
    {"type": 1, "title": "z", "npc_id": 5, "scene_id": 1, "x": 1, "y": 1, "view_name": "", "view_index": ""}
  ])")));
  EXPECT_EQ(Titles(NpcTaskMenu::RowsOf(1, 5)), (std::vector<std::string>{"z"}));
}

}  // namespace
