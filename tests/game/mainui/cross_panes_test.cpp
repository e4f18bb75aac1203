// The HUD's cross panes: the router that shows them in their scenes, the battle royale's skill
// pane and state line, and the secret land's floor pane.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "bag.pb.h"
#include "config/named_tables.h"
#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "core/stage_consts.h"
#include "cross_boss_mijing.pb.h"
#include "cross_chiji.pb.h"
#include "engine/game_scene.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/attack_mode.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_boss_mijing/cross_boss_mijing_ctrl.h"
#include "game/cross_service_activity/cross_boss_mijing/cross_boss_mijing_view.h"
#include "game/cross_service_activity/cross_chiji/chi_ji_cfg.h"
#include "game/cross_service_activity/cross_chiji/chi_ji_ctrl.h"
#include "game/events/main_ui_event_type.h"
#include "game/mainui/componment/cross_pane_router.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_cross_boss_mijing_pane.h"
#include "game/mainui/mainui_cross_chi_ji_skill_view.h"
#include "game/events/object_event_type.h"
#include "game/mainui/mainui_cross_chi_ji_state_view.h"
#include "game/mainui/mainui_cross_service_3v3_left_pane.h"
#include "game/mainui/mainui_cross_service_3v3_map.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_skill_item.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/skill/skill_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "item.pb.h"
#include "runtime/event_system.h"
#include "runtime/status.h"
#include "scene.pb.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"
#include "support/scene_obj_msgs.h"

namespace {

using test_support::RoleAt;

// The tests drive the live HUD from outside: a helper pushes a server message or a test fires an
// event, the harness steps frames, and the test then reads widgets, role state and the messages
// sent back. The accessors look the panes up through the singletons on each call and dereference
// without a null check, so the main view must already exist. Message counts add up over a whole
// test, which is why several checks compare against an earlier count.
class CrossPanesTest : public InGameTest {
 protected:
  MainuiView& view() { return *MainuiCtrl::Instance->GetView(); }
  MainuiCrossChiJiSkillView& skill() { return *std::get<0>(view().GetChiJiViews()); }
  MainuiCrossChiJiStateView& state() { return *std::get<1>(view().GetChiJiViews()); }
  MainuiCrossBossMijingPane& mijing() { return *view().GetCrossBossMiJingView(); }
  MainRole& role() { return *Scene::Instance->GetMainRole(); }
  // Arrives at tile (20, 15) in whatever scene is asked for. Later tests rely on that tile: it
  // lies in range 5 of the royale's map, and the distances of pushed roles, pets and drops are
  // counted from it.
  void Enter(int scene_id) {
    SCEnterScene enter;
    enter.set_scene_id(scene_id);
    enter.set_pos_x(20);
    enter.set_pos_y(15);
    h.Push(enter);
    h.Step(3);
  }
  // Sends a whole bag list, so an empty vector reports a bag with nothing in it. The grid count
  // goes first to give the bag its 60 cells, and the codes count up from 1 so that no two records
  // in one list share a series.
  void Bag(const std::vector<std::pair<int, int>>& items) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    SCRoleBagItemList msg;
    std::uint32_t code = 1;
    for (auto [id, num] : items) {
      ItemRecord* r = msg.add_item_list();
      r->mutable_series()->set_date(5);
      r->mutable_series()->set_code(code++);
      r->set_item_id(id);
      r->set_num(num);
    }
    h.Push(msg);
    h.Step(2);
  }
  // Reports a single added item instead of a whole list, which is the kind of change that turns a
  // grey skill on. Date 6 keeps its series apart from the ones Bag makes with date 5, whatever
  // code is passed.
  void BagAdd(int id, std::uint32_t code) {
    SCAddOneItemToBag add;
    add.mutable_equip()->mutable_series()->set_date(6);
    add.mutable_equip()->mutable_series()->set_code(code);
    add.mutable_equip()->set_item_id(id);
    add.mutable_equip()->set_num(1);
    add.set_reason(ItemGetType::ScenePickup);
    h.Push(add);
    h.Step(2);
  }
  // Takes the world bounding box because touches are fed to the scene's input in world
  // coordinates, not in those of the node's parent.
  engine::Vec2 Centre(engine::Node* n) {
    const engine::Rect r = n->GetBoundingBoxInWorld();
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
  }
  engine::GameScene& scene() { return *engine::GameScene::Current(); }
};

// ---- the router ----

TEST_F(CrossPanesTest, ARowRunsOnlyWhenItsSceneTestChangesItsAnswer) {
  std::vector<std::string> calls;
  CrossPaneRouter router(&view(),
                         {{"odd", [](int s) { return s % 2 == 1; }, [&](MainuiView&) { calls.push_back("enter odd"); },
                           [&](MainuiView&) { calls.push_back("leave odd"); }},
                          {"big", [](int s) { return s > 100; }, [&](MainuiView&) { calls.push_back("enter big"); },
                           [&](MainuiView&) { calls.push_back("leave big"); }}});
  // 3 enters odd, and the second 3 and 5 keep that answer. 277 is odd as well as big, so only big
  // enters. 8 is neither, so both rows leave in table order. 200 enters big alone, its repeat is
  // silent, and 4 leaves it.
  for (int s : {3, 3, 5, 277, 277, 8, 200, 200, 4}) router.OnScene(s);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"enter odd", "enter big", "leave odd", "leave big", "enter big", "leave big"}));
}

TEST_F(CrossPanesTest, TheMatchTurnsOnBothPanesAndTheEquipmentOnceAndLeavingUndoesIt) {
  EXPECT_FALSE(IsChiJiScene(255)) << "the cross tower's first floor";
  EXPECT_TRUE(IsChiJiScene(277));
  // The event is fired by hand with a scene id outside the match, so the router gets its notice
  // without a real scene change. The pane must stay hidden and must not start listening either.
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 255, 0);
  EXPECT_FALSE(skill().IsVisible());
  EXPECT_FALSE(skill().IsEventOn());

  Enter(277);
  ASSERT_EQ(Scene::Instance->GetSceneId(), 277);
  // This container is kept and read again after the match, so the check on leaving is made on the
  // very object that was hidden here.
  MainuiMultiLayout* bar = view().GetSkillbar()->getLayoutContainer();
  EXPECT_FALSE(bar->isVisible()) << "the ordinary skill bar gives way to the royale's pane";
  EXPECT_TRUE(skill().IsVisible());
  EXPECT_TRUE(skill().IsEventOn());
  EXPECT_TRUE(state().IsVisible());
  EXPECT_TRUE(state().IsEventOn());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::CrossChiJiEquipView));
  // A repeated notice for the same scene calls nothing: the window the player closed stays closed.
  ViewManager::Instance->Close(ViewName::CrossChiJiEquipView);
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 277, 0);
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_SIMPLE_CHANGE);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::CrossChiJiEquipView));
  // Opened again so that the last check means something: with the window still closed from above,
  // leaving the scene could not be shown to close it.
  ViewManager::Instance->Open(ViewName::CrossChiJiEquipView);

  Enter(8);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_FALSE(skill().IsVisible());
  EXPECT_FALSE(skill().IsEventOn());
  EXPECT_FALSE(state().IsVisible());
  EXPECT_FALSE(state().IsEventOn());
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::CrossChiJiEquipView));
}

TEST_F(CrossPanesTest, TheFloorAndArenaRowsShowTheirPanesAndHideThemOnLeaving) {
  Enter(154);
  EXPECT_TRUE(mijing().IsShown());
  // The count covers the whole test: showing the pane asks once, and hiding it on the way to 282
  // makes it two. Going from 282 to 8 changes nothing for the floor row, so the count stays at two
  // to the end.
  EXPECT_EQ(h.Sent<CSCrossBossMiJing_getPanelInfo>().size(), 1u);
  Enter(282);
  EXPECT_FALSE(mijing().IsShown());
  EXPECT_EQ(h.Sent<CSCrossBossMiJing_getPanelInfo>().size(), 2u) << "hiding asks too";
  auto [map, left, revive] = view().Get3v3View();
  EXPECT_TRUE(map->IsShown());
  EXPECT_TRUE(left->IsShown());
  Enter(8);
  EXPECT_FALSE(map->IsShown());
  EXPECT_FALSE(left->IsShown());
  EXPECT_EQ(h.Sent<CSCrossBossMiJing_getPanelInfo>().size(), 2u);
}

// ---- the skill pane ----

TEST(ChiJiSelectCycle, PicksNearestFirstByIdOnTiesAndStartsAgainOnceAllWerePicked) {
  struct Obj {
    std::int64_t id;
    int distance;
  };
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // Extreme ids too: any id the scene holds is a candidate.
  const std::vector<Obj> objs = {{5, 3}, {kMax, 1}, {kMin, 3}, {0, 2}, {-7, 2}, {9, 9}};
  // Nearest first, then the lower id: kMax at distance 1, then -7 before 0 at distance 2, kMin
  // before 5 at distance 3, and 9 last at distance 9.
  const std::vector<std::int64_t> round = {kMax, -7, 0, kMin, 5, 9};
  // A single cycle serves the whole test, because what was already picked in each group is
  // remembered inside it between picks.
  ChiJiSelectCycle cycle;
  // A pick is one Begin, an Offer for each candidate and one Finish, in that order. The candidates
  // are offered afresh on each pick, so objects may come, go or move between two picks of the same
  // round.
  auto pick = [&](int group, const std::vector<Obj>& offered) {
    cycle.Begin(group);
    for (const Obj& o : offered) cycle.Offer(o.id, o.distance);
    return cycle.Finish();
  };
  std::vector<std::int64_t> picked;
  // Twelve picks over six objects make two full rounds. No object has id -1, so a pick that
  // wrongly finds nothing shows up as a mismatch in the list.
  for (std::size_t i = 0; i < round.size() * 2; ++i) picked.push_back(pick(1, objs).value_or(-1));
  std::vector<std::int64_t> twice = round;
  twice.insert(twice.end(), round.begin(), round.end());
  EXPECT_EQ(picked, twice);
  // Groups keep their own rounds; no candidate picks nothing and leaves the round alone.
  EXPECT_EQ(pick(2, objs), kMax);
  EXPECT_EQ(pick(2, {}), std::nullopt);
  // The group had picked kMax before the empty offer. Getting -7 here, and not kMax again, shows
  // that the empty pick did not restart the round.
  EXPECT_EQ(pick(2, objs), -7);
  // Group 1 finished two whole rounds earlier, so this pick opens its third one, untouched by what
  // group 2 did in between.
  EXPECT_EQ(pick(1, objs), kMax);
  // An object that left no longer counts; one that came nearer is picked next.
  EXPECT_EQ(pick(1, {{5, 3}, {-7, 2}, {0, 2}, {9, 0}}), 9);
  // This round has already picked kMax and 9, and neither is offered now. Of the rest, -7 and 0
  // tie at distance 2 ahead of 5 at distance 3, and the lower id wins.
  EXPECT_EQ(pick(1, {{5, 3}, {-7, 2}, {0, 2}}), -7);

  // A round of many: each once, nearest first, then the nearest again.
  std::vector<Obj> many;
  // 7919 shares no factor with 500, so the ids are 500 distinct values from 1000 to 1499 in
  // scrambled order. 37 shares none with 50, so each distance from 0 to 49 occurs ten times and
  // the tie rule is exercised throughout. For example, i = 1 gives id 1419 at distance 37.
  for (int i = 0; i < 500; ++i) many.push_back({1000 + (i * 7919) % 500, (i * 37) % 50});
  std::vector<Obj> order = many;
  // The ids are distinct, so distance and then id leaves no equal pairs. The expected order is
  // therefore unique even though std::sort is not stable.
  std::sort(order.begin(), order.end(), [](const Obj& a, const Obj& b) {
    return a.distance < b.distance || (a.distance == b.distance && a.id < b.id);
  });
  // The assertion ends the test at the first wrong pick, since one misplaced pick would shift the
  // others after it.
  for (std::size_t i = 0; i < order.size(); ++i) ASSERT_EQ(pick(3, many), order[i].id) << i;
  EXPECT_EQ(pick(3, many), order.front().id);
}

// Starts each test inside the match with an empty bag, so a test that needs a skill or potion
// first has to hand out its item. The touch helpers act on the common button, while the skills are
// pressed through their own nodes.
class ChiJiSkillPaneTest : public CrossPanesTest {
 protected:
  // The bag is emptied before the scene is entered, so the pane first turns on over a known bag. A
  // failed assertion here keeps the test body from running, which protects the lookups of skill 1.
  void SetUp() override {
    CrossPanesTest::SetUp();
    Bag({});
    Enter(277);
    ASSERT_GE(skill().GetSkillCount(), 1);
  }
  // Skills count from 1 while the config's items count from 0, so node 1 belongs to skillItems[0].
  engine::Node* SkillNode(int i) { return skill().GetSkill(i)->GetMtView().TextureLayout(); }
  // Sends a whole vertical drag within one call, with no frame between its parts. A positive dy is
  // the swipe up and a negative one the swipe down. The tests show 30 as too short to count and 60
  // as enough. The id moves on after each drag so that the next one is a new touch.
  void Swipe(double dy) {
    const engine::Vec2 at = Centre(skill().GetCommon()->GetMtView().TextureLayout());
    scene().Input().TouchBegan(touch_, at);
    scene().Input().TouchMoved(touch_, {at.x, at.y + dy});
    scene().Input().TouchEnded(touch_, {at.x, at.y + dy});
    ++touch_;
  }
  // A tap is a drag of length zero, so it still sends a move event, at the same point.
  void Tap() { Swipe(0); }
  // Starts well away from the id 1 that the input limit test uses for its own touch.
  int touch_ = 300;
};

TEST_F(ChiJiSkillPaneTest, SkillsStartGreyAndTurnOnWhenTheBagReportsTheirItem) {
  const ChiJiCfg cfg = ChiJiCfg::Read();
  ASSERT_EQ(skill().GetSkillCount(), 5);
  EXPECT_EQ(skill().GetSkill(1)->GetData()->id, cfg.skillItems[0].id);
  // The key carries the skill's number, so the buttons' countdowns do not replace one another.
  EXPECT_EQ(skill().GetSkill(3)->GetCountDownKey(), "mainui_chiji_skill_3");
  EXPECT_NE(skill().GetCommon()->GetCountDownKey(), std::string(MainuiSkillCommonItem::kCountDownKey))
      << "its own sweep beside the skill bar's";
  // Pressing a skill whose item is missing floats the item's name and prepares nothing.
  ASSERT_TRUE(h.Click(SkillNode(1)));
  const auto floated = test_support::FloatedErrorTexts();
  ASSERT_FALSE(floated.empty());
  EXPECT_EQ(floated.back(), "背包未拥有：" + ItemData::Config(cfg.skillItems[0].id)->name);
  EXPECT_EQ(role().GetPrepareSkill(), 0);
  // Grey after InitEvent even when held, until the bag changes that item.
  Bag({{cfg.skillItems[1].id, 1}});
  // Turning the events off and on again makes InitEvent run with the item of skill 2 already in
  // the bag.
  skill().RemoveEvent();
  skill().InitEvent();
  EXPECT_TRUE(skill().GetSkill(2)->IsGrey());
  // The grey look and the ability to use are separate: skill 2 is held, so it can be used although
  // it is still drawn grey.
  EXPECT_TRUE(skill().GetSkill(2)->GetCanUse());
  // This reports the item of skill 1 alone, so skill 1 takes its colour while skill 2 keeps the
  // look it got from InitEvent.
  BagAdd(cfg.skillItems[0].id, 40);
  EXPECT_FALSE(skill().GetSkill(1)->IsGrey());
  EXPECT_TRUE(skill().GetSkill(2)->IsGrey()) << "another item's change leaves it";
  ASSERT_TRUE(h.Click(SkillNode(1)));
  EXPECT_EQ(role().GetPrepareSkill(), cfg.skillItems[0].skill_id);
}

TEST_F(ChiJiSkillPaneTest, PotionsCountTheBagAndAFullRoleUsesNone) {
  MainUiIcon* small = skill().GetPotion(MainuiCrossChiJiSkillView::kPotion1);
  MainUiIcon* big = skill().GetPotion(MainuiCrossChiJiSkillView::kPotion2);
  ASSERT_TRUE(small && big);
  // 150 of one potion and none of the other cover the badge's upper limit and its empty case in a
  // single bag.
  Bag({{MainuiCrossChiJiSkillView::kPotion2, 150}});
  skill().FlushPotions();
  // Either form of absence passes here: a badge that was never made or one that is hidden.
  EXPECT_FALSE(small->GetRemindTxt() && small->GetRemindTxt()->IsVisible()) << "0: no badge";
  EXPECT_TRUE(small->GetIconImg()->IsGrey()) << "0: grey";
  EXPECT_FALSE(big->GetIconImg()->IsGrey());
  ASSERT_NE(big->GetRemindTxt(), nullptr);
  EXPECT_TRUE(big->GetRemindTxt()->IsVisible());
  // The badge stops at 99, so a count of 150 still reads "99".
  EXPECT_EQ(big->GetRemindTxt()->GetString(), "99");
  // No potion: nothing at all; full HP: the tip and nothing used.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_MAX_HP, 500);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_HP, 500);
  // Tips pile up in one list, so the checks compare its length before and after each press. The
  // missing potion must add no tip and the refused one exactly one.
  const std::size_t tips = SysMsgCtrl::Instance->GetTopRightTexts().size();
  ASSERT_TRUE(h.Click(small->GetView()->TextureLayout()));
  EXPECT_EQ(SysMsgCtrl::Instance->GetTopRightTexts().size(), tips);
  ASSERT_TRUE(h.Click(big->GetView()->TextureLayout()));
  EXPECT_EQ(SysMsgCtrl::Instance->GetTopRightTexts().size(), tips + 1);
  // The messages are counted only from here on, after the refused press, so the growth checked
  // below comes from the press at 200 of 500 HP.
  const std::vector<int> sent_before = h.SentIds();
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_HP, 200);
  ASSERT_TRUE(h.Click(big->GetView()->TextureLayout()));
  EXPECT_GT(h.SentIds().size(), sent_before.size()) << "used below full HP";
}

TEST_F(ChiJiSkillPaneTest, ShortDragsDoNothingAndSwipesCycleNearFarNear) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PK_MODE, 4);
  // From the role's tile (20, 15), 61 is two tiles away and 62 is six, which fixes the order
  // expected below.
  h.Push(RoleAt(61, 22, 15));
  h.Push(RoleAt(62, 26, 15));
  h.Step();
  // Clears the selection so that whatever is read afterwards was chosen by a swipe.
  role().DoSelectSceneObj(0);
  Swipe(30);
  EXPECT_EQ(role().CurrentSelectObj, 0);
  EXPECT_EQ(role().GetPrepareSkill(), 0) << "neither a tap";
  std::vector<std::int64_t> picked;
  // There are two candidates and three swipes, so the third must start a new round at the nearest.
  for (int i = 0; i < 3; ++i) {
    Swipe(60);
    picked.push_back(role().CurrentSelectObj);
    // A swipe only selects. The tap on the same button is what marks its target for attack.
    EXPECT_FALSE(role().select_for_attack);
  }
  EXPECT_EQ(picked, (std::vector<std::int64_t>{61, 62, 61}));
}

TEST_F(ChiJiSkillPaneTest, ASwipeDownCyclesGathersAndThePetsOfTheOtherSide) {
  // Queues one object on the role's row, y = 15, without stepping. The caller queues the rest and
  // then steps once, so all of them are there before the first swipe.
  const auto enter = [&](std::int64_t id, int x, bool pet) {
    SCObjEnter msg;
    if (pet) {
      ObjSpriteRecord* r = msg.mutable_sprite();
      r->set_obj_id(id);
      r->set_sprite_id(1);
      r->set_pos_x(x);
      r->set_pos_y(15);
    } else {
      ObjGatherRecord* r = msg.mutable_gather();
      r->set_obj_id(id);
      r->set_gather_id(1);
      r->set_pos_x(x);
      r->set_pos_y(15);
    }
    h.Push(msg);
  };
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PK_MODE, AttackMode::TEAM);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_TEAM_ID, 9);
  // The team id is set on the scene object as well as in the role data, so that both agree on
  // whose side the role is.
  role().SetAttr(OBJ_ATTR::ACTOR_TEAM_ID, 9);
  enter(71, 21, true);   // the team's own pet, nearest
  enter(72, 22, false);  // a gather
  enter(73, 25, true);   // another team's pet
  // The pet enters without a team, so this change gives it the role's team 9. It has to follow the
  // pet's enter message, because it refers to the object by id.
  SCObjAttrChange team;
  team.set_obj_id(71);
  ObjAttr* a = team.add_attrs();
  a->set_key(OBJ_ATTR::ACTOR_TEAM_ID);
  a->set_value(9);
  h.Push(team);
  h.Push(RoleAt(61, 20, 16));  // a player: only the swipe up picks players
  h.Step();
  role().DoSelectSceneObj(0);
  std::vector<std::int64_t> picked;
  // Pet 71 is one tile away but belongs to the role's team, so it is passed over. Gather 72 at two
  // tiles comes first, pet 73 at five tiles second, and the third swipe begins a new round at 72.
  for (int i = 0; i < 3; ++i) {
    Swipe(-60);
    picked.push_back(role().CurrentSelectObj);
  }
  EXPECT_EQ(picked, (std::vector<std::int64_t>{72, 73, 72})) << "the gather, the other side's pet, the gather";
  EXPECT_NE(role().GetSlectAreaEffect(), ResPath::GetBigPainting("select_area_red"));

  // In peace no pet is an enemy, a gather still is; with neither left the red area shows.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PK_MODE, AttackMode::PEACE);
  // As with the team id, the mode is set on both the role data and the scene object.
  role().SetAttr(OBJ_ATTR::ACTOR_PK_MODE, AttackMode::PEACE);
  // The gather is now the only candidate, so a round holds one pick and each swipe lands on 72.
  // Two swipes rule out that pet 73 takes a turn in between.
  Swipe(-60);
  Swipe(-60);
  EXPECT_EQ(role().CurrentSelectObj, 72);
  // Takes away the last candidate, so the next swipe has nothing to pick.
  SCObjLeave leave;
  leave.set_obj_id(72);
  h.Push(leave);
  h.Step();
  Swipe(-60);
  EXPECT_EQ(role().GetSlectAreaEffect(), ResPath::GetBigPainting("select_area_red"));
}

TEST_F(ChiJiSkillPaneTest, ATapOnTheCommonButtonAttacksTheTargetOrPreparesTheDefaultSkill) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PK_MODE, 4);
  h.Push(RoleAt(61, 22, 15));
  h.Step();
  role().DoSelectSceneObj(0);
  // The prepared skill is cleared and auto fight is switched on beforehand, so that the checks
  // after the tap show what the tap itself did to them.
  role().SetPrepareSkill(0);
  role().SetIsAutoFight(true);
  Tap();
  EXPECT_EQ(role().CurrentSelectObj, 61) << "the enemy beside the role";
  EXPECT_TRUE(role().select_for_attack);
  EXPECT_FALSE(role().GetIsAutoFight());
  // With a target at hand the tap attacks directly and leaves no skill waiting. The default skill
  // is prepared only in the case below, where there is no target.
  EXPECT_EQ(role().GetPrepareSkill(), 0);

  SCObjLeave leave;
  leave.set_obj_id(61);
  h.Push(leave);
  h.Step();
  Tap();
  EXPECT_EQ(role().GetPrepareSkill(), role().GetDefaultSkill()) << "no target: the default skill waits for one";
}

// The shipped skills: the first aims at a target, the second at a place around the role.
TEST_F(ChiJiSkillPaneTest, ATargetedSkillSelectsTheEnemyToAttackAndAnAreaSkillSelectsNone) {
  const ChiJiCfg cfg = ChiJiCfg::Read();
  // The rest depends on these two spell types in the shipped config. If the config changes, the
  // test ends here and not at a puzzling selection further down.
  ASSERT_EQ(SkillData::GetSkillCfg(cfg.skillItems[0].skill_id)->skillSpellType, 1);
  ASSERT_EQ(SkillData::GetSkillCfg(cfg.skillItems[1].skill_id)->skillSpellType, SKILL_SPELL_TYPE::AREA);
  // Both items must be held, since a press on a skill without its item is refused before any
  // target is looked for.
  Bag({{cfg.skillItems[0].id, 1}, {cfg.skillItems[1].id, 1}});
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PK_MODE, 4);
  h.Push(RoleAt(61, 22, 15));
  h.Step();
  role().DoSelectSceneObj(0);
  // The area skill is pressed first, while nothing is selected. In the other order 61 would
  // already be selected, and a target of 0 could no longer be expected.
  ASSERT_TRUE(h.Click(SkillNode(2)));
  EXPECT_EQ(role().GetPrepareSkill(), cfg.skillItems[1].skill_id);
  EXPECT_EQ(role().CurrentSelectObj, 0) << "an area skill takes no target";
  ASSERT_TRUE(h.Click(SkillNode(1)));
  EXPECT_EQ(role().GetPrepareSkill(), cfg.skillItems[0].skill_id);
  EXPECT_EQ(role().CurrentSelectObj, 61) << "the enemy beside the role";
  EXPECT_TRUE(role().select_for_attack);
}

TEST_F(ChiJiSkillPaneTest, CooldownsSweepTheButtonsAndATapWaitsOutTheCommonOne) {
  const ChiJiCfg cfg = ChiJiCfg::Read();
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PK_MODE, 4);
  h.Push(RoleAt(61, 22, 15));
  h.Step();
  role().DoSelectSceneObj(0);
  // The first skill used: 10 s for it, the common cooldown for the attack button.
  const double used_at = Status::NowTime;
  SkillData::Instance->OnUseSkill(cfg.skillItems[0].skill_id);
  // The value is the time at which the cooldown ends, not its length, so it is compared with the
  // clock and with used_at.
  const double skill_end = SkillData::Instance->GetSkillCD(cfg.skillItems[0].skill_id);
  // The cooldown has to last beyond 5 s, so that its halfway point still lies ahead after the
  // shorter common cooldown has been waited out.
  ASSERT_GT(skill_end, used_at + 5);
  ASSERT_GT(SkillData::Instance->GetGlobalCD(), Status::NowTime);
  EXPECT_TRUE(skill().GetCommon()->IsInCD());
  EXPECT_TRUE(skill().GetSkill(1)->IsInCD());
  EXPECT_FALSE(skill().GetSkill(2)->IsInCD()) << "its skill never ran";
  Tap();
  EXPECT_EQ(role().CurrentSelectObj, 0) << "nothing during the common cooldown";
  // Advances by what is left of the common cooldown, plus a tenth of a second to be clearly past
  // its end.
  h.Advance(SkillData::Instance->GetGlobalCD() - Status::NowTime + 0.1);
  EXPECT_FALSE(skill().GetCommon()->IsInCD());
  Tap();
  EXPECT_EQ(role().CurrentSelectObj, 61) << "the tap attacks once the common cooldown is over";
  // Halfway through the skill's cooldown about half the sweep is left; at its end it is gone.
  h.Advance(used_at + (skill_end - used_at) / 2 - Status::NowTime);
  ASSERT_TRUE(skill().GetSkill(1)->IsInCD());
  // The tolerance of 3 percent leaves room for time moving in whole frames.
  EXPECT_NEAR(skill().GetSkill(1)->GetCdBar()->GetPercent(), 50, 3);
  h.Advance(skill_end - Status::NowTime + 0.1);
  EXPECT_FALSE(skill().GetSkill(1)->IsInCD());

  // A potion used: its cooldown group's end time sweeps its button only.
  auto potion = std::make_shared<ItemConfig>(*ItemData::Config(MainuiCrossChiJiSkillView::kPotion2));
  potion->colGroup = 41;
  // The time is in milliseconds: 3000 is three seconds, which the advance of 3.5 s below outlasts.
  potion->cdTime = 3000;
  ItemData::Instance->item_config_list[MainuiCrossChiJiSkillView::kPotion2] = potion;
  SCUseItemResult used;
  used.set_result(1);
  used.set_item_id(MainuiCrossChiJiSkillView::kPotion2);
  h.Push(used);
  h.Step();
  EXPECT_TRUE(skill().GetPotion(MainuiCrossChiJiSkillView::kPotion2)->IsInCD());
  EXPECT_FALSE(skill().GetPotion(MainuiCrossChiJiSkillView::kPotion1)->IsInCD());
  h.Advance(3.5);
  EXPECT_FALSE(skill().GetPotion(MainuiCrossChiJiSkillView::kPotion2)->IsInCD());
}

TEST_F(ChiJiSkillPaneTest, PickUpWalksToTheNearestDropOrFightsOnWithAFullBag) {
  MainUiIcon* pick = skill().GetPickUp();
  ASSERT_TRUE(pick);
  // The farther drop is listed first and has the lower id: 501 is six tiles from the role and 502
  // is two. Picking the first entry would therefore fail.
  Scene::Instance->fall_item_list = {{501, {26, 15}}, {502, {22, 15}}};
  // Switched off so that the last check can show the full bag case switching it on.
  role().SetIsAutoFight(false);
  ASSERT_TRUE(h.Click(pick->GetView()->TextureLayout()));
  EXPECT_TRUE(role().GetIsPathing());
  EXPECT_EQ(role().GetMoveEndType(), MoveEndType::PickItemAutoFight);
  EXPECT_EQ(role().GetMoveEndTarget(), 502) << "the nearer drop";

  // Drops the walk from the first press. Otherwise the pathing flag would still be set and would
  // say nothing about the second press.
  role().ClearPathInfo();
  // A bag of zero cells has no free one, whatever it holds.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 0);
  ASSERT_TRUE(h.Click(pick->GetView()->TextureLayout()));
  EXPECT_FALSE(role().GetIsPathing()) << "no free cell: no walk";
  EXPECT_TRUE(role().GetIsAutoFight());
}

TEST_F(ChiJiSkillPaneTest, TheTrackedTouchStillEndsDuringAnInputLimit) {
  const ChiJiCfg cfg = ChiJiCfg::Read();
  Bag({{cfg.skillItems[0].id, 1}});
  // Measured before the press, because a pressed skill is drawn larger.
  const engine::Vec2 at = Centre(SkillNode(1));
  // Began and ended are sent apart so that the input limit can start while the finger is down.
  // Both carry id 1, which ties the end to this press.
  scene().Input().TouchBegan(1, at);
  EXPECT_DOUBLE_EQ(skill().GetSkill(1)->GetMtView().getScale().value_or(0), 1.1);
  Scene::Instance->SetIsLimitUserInput(true);
  scene().Input().TouchEnded(1, at);
  EXPECT_DOUBLE_EQ(skill().GetSkill(1)->GetMtView().getScale().value_or(0), 1.0) << "released";
  // Cleared because the release above may have prepared the skill, which this test leaves open.
  // The check below is then about the new press alone.
  role().SetPrepareSkill(0);
  h.TapAt(at);
  EXPECT_EQ(role().GetPrepareSkill(), 0) << "a new press during the limit is ignored";
  Scene::Instance->SetIsLimitUserInput(false);
  // The skill answers a fresh press once the limit is lifted, so the earlier touch was let go and
  // does not block later ones.
  ASSERT_TRUE(h.Click(SkillNode(1)));
  EXPECT_EQ(role().GetPrepareSkill(), cfg.skillItems[0].skill_id) << "not held dead";
}

// ---- the state line ----

class ChiJiStateLineTest : public CrossPanesTest {
 protected:
  void SetUp() override {
    CrossPanesTest::SetUp();
    Enter(277);
  }
  // Sends the match's progress as one message. The arguments are kills, players alive, range id
  // and remaining seconds. A range of 0 means that only the counts are updated.
  void Progress(int kills, int alive, int range, int rest) {
    SCEatChickenProgressIss p;
    p.set_kill_cnt(kills);
    p.set_alive_cnt(alive);
    p.set_range_id(range);
    p.set_rest_time(rest);
    h.Push(p);
    h.Step();
  }
  std::string Line(const char* name) {
    auto* t = dynamic_cast<engine::Text*>(state().GetContainer()->GetChildByName(name));
    return t ? t->GetString() : "<none>";
  }
};

TEST_F(ChiJiStateLineTest, ARangeAnnouncesItsNameAndOneCountdown) {
  Progress(1, 40, 4, 60);
  const std::string name = ChiJiCfg::Read().RangeName(4).value_or("?");
  EXPECT_EQ(Line("killNum"), "1");
  EXPECT_EQ(Line("leftNum"), "40");
  // rfind from position 0 checks the start of the string only, so the words after the range's name
  // are left open.
  EXPECT_EQ(Line("pos").rfind(name, 0), 0u) << Line("pos");
  EXPECT_EQ(Line("curArea"), "当前所在区域：" + ChiJiCfg::Read().RangeName(5).value_or("?"))
      << "the role's own area, the centre, not the announced one";
  h.Advance(1);
  // Arrives while the countdown from 60 is still running, so the old timer has to be replaced and
  // not joined by a second one.
  Progress(2, 39, 4, 59);
  // One timer from 59 (59 at once, then 58, 57, 56): two would drop two a second.
  h.Advance(3.05);
  EXPECT_NE(Line("djs").find("56"), std::string::npos) << Line("djs");
  // Range 0 changes only the counts.
  const std::string pos = Line("pos"), djs = Line("djs");
  Progress(5, 37, 0, 0);
  EXPECT_EQ(Line("leftNum"), "37");
  EXPECT_EQ(Line("killNum"), "5");
  EXPECT_EQ(Line("pos"), pos);
  EXPECT_EQ(Line("djs"), djs);
}

TEST_F(ChiJiStateLineTest, TheAreaLineFollowsTheRolesTileOverTheNineRanges) {
  // A 40 x 30 map: ranges 1 to 3 the left column from the top, 7 to 9 the right one.
  const struct {
    // Tile y grows upwards: (0, 29) is the top left in range 1 and (0, 0) the bottom left in range
    // 3. Numbers run down a column before moving right, so the middle column and row, both 1
    // counted from 0, give 1 * 3 + 1 + 1 = 5. x = 40 is one past the last column and x = -1 one
    // before the first, so neither has a range.
    int x, y;
    std::optional<int> area;
  } cases[] = {{0, 29, 1},           {0, 0, 3}, {20, 15, 5}, {39, 29, 7}, {39, 0, 9}, {40, 0, std::nullopt},
               {-1, 5, std::nullopt}};
  for (const auto& c : cases)
    EXPECT_EQ(MainuiCrossChiJiStateView::AreaOfTile(c.x, c.y, 40, 30), c.area) << c.x << "," << c.y;
  const auto name = [](int r) { return "当前所在区域：" + ChiJiCfg::Read().RangeName(r).value_or("?"); };
  EXPECT_EQ(Line("curArea"), name(5)) << "the arrival tile (20, 15)";
  // The role does not move here. The line follows the tile carried by the event, and (2, 27) lies
  // in the top left range.
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_POS_CHANGE, 2, 27);
  EXPECT_EQ(Line("curArea"), name(1));
  Enter(8);
  // On the match's map (38, 1) would be range 9, so an unchanged line shows that the pane no
  // longer listens.
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_POS_CHANGE, 38, 1);
  EXPECT_EQ(Line("curArea"), name(1)) << "off the map the line keeps what it shows";
}

TEST_F(ChiJiStateLineTest, AZeroRestLeavesTheLineEmptyAndLeavingStopsTheCount) {
  Progress(0, 50, 2, 0);
  EXPECT_EQ(Line("djs"), "");
  EXPECT_FALSE(state().CountdownRunning());
  // The same range with a rest above zero starts the timer that a rest of 0 did not.
  Progress(0, 50, 2, 30);
  EXPECT_TRUE(state().CountdownRunning());
  h.Advance(2.05);
  // Read before leaving, to compare after three more seconds in which a running timer would have
  // changed it.
  const std::string shown = Line("djs");
  Enter(8);
  EXPECT_FALSE(state().CountdownRunning());
  h.Advance(3);
  EXPECT_EQ(Line("djs"), shown) << "stopped at the value shown";
  Progress(9, 9, 9, 9);
  EXPECT_EQ(Line("leftNum"), "50") << "off the map nothing redraws";
}

// ---- the secret land ----

class MiJingPaneTest : public CrossPanesTest {
 protected:
  // The tests use boss state 1 for alive and 2 for killed, and an npc state of 1 for a way to the
  // next floor. The boss always stands at tile (26, 18) here and the npc at (30, 20), and the walk
  // to the boss is later checked against the first.
  void Panel(int boss, int npc, int bought, int left) {
    SCCrossBossMiJingPanelInfo msg;
    msg.mutable_info()->set_bossstate(boss);
    msg.mutable_info()->set_npcstate(npc);
    msg.mutable_info()->set_hasbuy(bought);
    msg.mutable_info()->set_lefttime(left);
    msg.mutable_info()->set_bossx(26);
    msg.mutable_info()->set_bossy(18);
    msg.mutable_info()->set_npcx(30);
    msg.mutable_info()->set_npcy(20);
    h.Push(msg);
    h.Step();
  }
};

TEST_F(MiJingPaneTest, FloorsAreLookedUpByScene) {
  EXPECT_EQ(CrossBossMijingCtrl::GetFloorBySceneId(154), 1);
  EXPECT_EQ(CrossBossMijingCtrl::GetFloorBySceneId(164), 4);
  // A scene that is no floor gives -1, which keeps it apart from the floor numbers, which start at
  // 1 in these tables.
  EXPECT_EQ(CrossBossMijingCtrl::GetFloorBySceneId(8), -1);
  ScopedNamedTable floors(CrossBossMijingCtrl::kTable);
  // The lookup reads the replaced table at once. Scene 290 appears twice, with floor 3 before
  // floor 1, to settle which entry counts.
  floors.Set(std::make_shared<const nlohmann::json>(
      nlohmann::json::parse(R"({"floors": [{"sceneId": 290, "floorIdx": 3}, {"sceneId": 290, "floorIdx": 1}]})")));
  EXPECT_EQ(CrossBossMijingCtrl::GetFloorBySceneId(290), 3) << "the earlier entry wins";
}

TEST_F(MiJingPaneTest, SimpleModeKeepsThePaneHiddenAndAsksNothing) {
  Enter(154);
  // The number sent so far is the base for both later checks. Hiding through simple mode and the
  // refused show add nothing to it.
  const std::size_t asked = h.Sent<CSCrossBossMiJing_getPanelInfo>().size();
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Step();
  EXPECT_FALSE(mijing().IsShown());
  // An explicit request to show must be turned down as well while simple mode is on.
  mijing().SetShow(true);
  EXPECT_FALSE(mijing().IsShown());
  EXPECT_EQ(h.Sent<CSCrossBossMiJing_getPanelInfo>().size(), asked + 0);
  MainuiCtrl::Instance->SetSimpleModel(false);
  h.Step();
  EXPECT_TRUE(mijing().IsShown()) << "back by itself on a floor";
  mijing().SetShow(false);
  EXPECT_FALSE(mijing().IsShown());
  // Two more than before: one for the pane coming back and one for the explicit hide.
  EXPECT_EQ(h.Sent<CSCrossBossMiJing_getPanelInfo>().size(), asked + 2);

  // A floor on a land-war scene that keeps the land-war pane does not bring it back.
  ScopedNamedTable floors(CrossBossMijingCtrl::kTable);
  floors.Set(std::make_shared<const nlohmann::json>(
      nlohmann::json::parse(R"({"floors": [{"sceneId": 213, "floorIdx": 1}]})")));
  Enter(213);
  // Hidden by hand first, so that a pane shown at the end could only have come from leaving simple
  // mode.
  mijing().SetShow(false);
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Step();
  MainuiCtrl::Instance->SetSimpleModel(false);
  h.Step();
  EXPECT_FALSE(mijing().IsShown()) << "213 is no scene of the hidden-pane set";
}

TEST_F(MiJingPaneTest, TheButtonsFollowTheBossAndTheNextFloor) {
  Enter(154);
  Panel(1, 1, 0, 90);
  EXPECT_TRUE(mijing().GetNextBtn()->IsVisible());
  EXPECT_FALSE(mijing().GetNextBtn()->IsEnabled()) << "the boss still lives";
  EXPECT_FALSE(mijing().GetNextEffect()->IsVisible());
  EXPECT_TRUE(mijing().GetBossLink()->IsVisible());
  // The leave button stands at x = 80 when the next button is visible beside it and at 153 when it
  // is alone. The panels below go from one layout to the other and back, so the position must be
  // set in both cases.
  EXPECT_DOUBLE_EQ(mijing().GetLeaveBtn()->GetPosition().x, 80);
  Panel(2, 0, 0, 90);
  EXPECT_FALSE(mijing().GetNextBtn()->IsVisible());
  EXPECT_DOUBLE_EQ(mijing().GetLeaveBtn()->GetPosition().x, 153) << "alone at the centre";
  EXPECT_EQ(mijing().GetBossState()->GetString(), "已击杀");
  // Both conditions now hold, boss killed and npc present, and only then is the button enabled
  // with its effect shown.
  Panel(2, 1, 0, 90);
  EXPECT_TRUE(mijing().GetNextBtn()->IsEnabled());
  EXPECT_TRUE(mijing().GetNextEffect()->IsVisible());
  EXPECT_DOUBLE_EQ(mijing().GetLeaveBtn()->GetPosition().x, 80) << "back beside next";
  ASSERT_TRUE(h.Click(mijing().GetNextBtn()));
  EXPECT_TRUE(role().GetIsPathing());
  EXPECT_EQ(role().GetMoveEndType(), MoveEndType::NpcTask);

  // "前  往" walks to the boss the panel names and fights the floor's monster there.
  Panel(1, 0, 0, 90);
  // Forgets the walk to the npc, so that the end type, target and path read below belong to the
  // press on the boss link.
  role().ClearPathInfo();
  role().SetIsAutoFight(true);
  ASSERT_TRUE(h.Click(mijing().GetBossLink()));
  EXPECT_FALSE(role().GetIsAutoFight());
  EXPECT_EQ(role().GetMoveEndType(), MoveEndType::FightByMonsterIdAutoFight);
  EXPECT_EQ(role().GetMoveEndTarget(), 50002) << "floor 1's monster";
  ASSERT_FALSE(role().GetPathPosList().empty());
  // The path is kept in world coordinates, so the panel's boss tile (26, 18) is converted before
  // comparing. The check above ensures there is a last point to read.
  EXPECT_EQ(role().GetPathPosList().back(), HandleRenderUnit::Instance->LogicToWorldXY(26, 18));

  // Leaving asks first, then leaves the activity with kind 2.
  ASSERT_TRUE(h.Click(mijing().GetLeaveBtn()));
  // The alert is looked up after a step, once the press has had a frame to take effect.
  h.Step();
  Alert* alert = mijing().GetLeaveAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  EXPECT_EQ(alert->GetLableString(), Language::Text("CrossActivity", "ExitActivity"));
  EXPECT_TRUE(h.Sent<CSQuitActiveFuben>().empty()) << "nothing leaves before the answer";
  ASSERT_TRUE(h.Click(alert->GetNode("btn_alert_ok")));
  h.Step();
  const auto quits = h.Sent<CSQuitActiveFuben>();
  ASSERT_EQ(quits.size(), 1u);
  EXPECT_EQ(quits[0].kind(), 2);
}

TEST_F(MiJingPaneTest, ABoughtBuffShowsTheFirstTwelveBytesOfItsNameAndTakesNoTap) {
  using P = MainuiCrossBossMijingPane;
  // The limit counts UTF-8 bytes but never splits a character. The two leading characters take 3
  // bytes each and Buff takes 4, which makes 10. The next character would end at 13, so the cut
  // falls at 10. In the case below, four characters of 3 bytes fill the 12 exactly.
  EXPECT_EQ(P::FirstBytes("火焰Buff之力", P::kBoughtNameBytes), "火焰Buff") << "之 would cross byte 12";
  EXPECT_EQ(P::FirstBytes("寒冰之力量", P::kBoughtNameBytes), "寒冰之力");
  EXPECT_EQ(P::FirstBytes("abcdefghijklmn", P::kBoughtNameBytes), "abcdefghijkl");
  // The first byte announces a character of three bytes, but only two are there. The text comes
  // back as it is, without reading past its end.
  EXPECT_EQ(P::FirstBytes(std::string("\xe7\x81", 2), P::kBoughtNameBytes), std::string("\xe7\x81", 2))
      << "a cut name stays within its bytes";
  Enter(154);
  Panel(1, 0, 0, 0);
  EXPECT_EQ(mijing().GetCountdown()->GetString(), "") << "leftTime 0: empty at once";
  // Before the purchase the link shows the full name. The cut to twelve bytes applies to the
  // bought text alone.
  EXPECT_EQ(mijing().GetBuyLink()->GetString(), "购买火焰Buff之力");
  ASSERT_TRUE(h.Click(mijing().GetBuyLink()));
  h.Step();
  Alert* alert = mijing().GetBuyAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  EXPECT_EQ(alert->GetLableString(), "是否花费50钻石购买火焰Buff之力？") << "floor 1's purchase notice";
  EXPECT_TRUE(h.Sent<CSCrossBossMiJing_BuyBuff>().empty()) << "nothing is bought before the answer";
  ASSERT_TRUE(h.Click(alert->GetNode("btn_alert_ok")));
  h.Step();
  const auto buys = h.Sent<CSCrossBossMiJing_BuyBuff>();
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].floor(), 1);
  alert->Close();
  // The same link now has to change its text and stop taking touches, and a rest of 30 fills the
  // countdown that was empty before.
  Panel(1, 0, 1, 30);
  EXPECT_EQ(mijing().GetBuyLink()->GetString(), "已购买火焰Buff");
  EXPECT_FALSE(mijing().GetBuyLink()->IsTouchEnabled());
  EXPECT_NE(mijing().GetCountdown()->GetString(), "");
}

TEST_F(MiJingPaneTest, TheTitleNamesTheFloorAndTheArrowSlidesBothContainers) {
  Enter(154);
  Panel(1, 0, 0, 90);
  auto* title = dynamic_cast<engine::Text*>(mijing().GetContainer()->TextLayout()->FindDescendantByName("title"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetString(), "神秘之境一层");
  EXPECT_EQ(title->GetString(), Scene::Instance->GetSceneName());
  const double l = VIEW_BORDER_RECT.l;
  // Taken before the slide, because the arrow may move the containers sideways only.
  const double y = mijing().GetContainer()->getPositionY().value_or(0);
  // Out by the pane's width, then back; both containers move together.
  for (double x : {l - 303, l}) {
    // The arrow is reached through the button container, which slides too, so the second press has
    // to find it at its new place. Each press toggles the pane, which is why the outward position
    // comes first in the list.
    ASSERT_TRUE(h.Click("MainuiCrossBossMijingPane_btns/mijing_arrow")) << x;
    // The slide must have ended by now, since the positions below are compared exactly.
    h.Advance(0.3);
    for (MainuiMultiLayout* c : {mijing().GetContainer(), mijing().GetBtnContainer()}) {
      EXPECT_DOUBLE_EQ(c->getPositionX().value_or(-1), x) << (c == mijing().GetContainer() ? "pane" : "buttons");
      EXPECT_DOUBLE_EQ(c->getPositionY().value_or(-1), y);
    }
  }
}

TEST_F(MiJingPaneTest, TheWindowListsTheFloorsAndEntersOnce) {
  test_support::OpenEveryWindow();
  ScopedNamedTable floors(CrossBossMijingCtrl::kTable);
  // Floor 1 lists seven awards, more than the six cells read below. Floor 2 lists one and has no
  // cond entry. The window thus meets a list longer than those cells, a nearly empty one and an
  // absent key.
  floors.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"floors": [
      {"sceneId": 154, "floorIdx": 1, "cond": [{"tier": 3}], "showAwards": [
        {"type": 0, "id": 2075, "count": 1}, {"type": 0, "id": 2075, "count": 2}, {"type": 0, "id": 2075, "count": 3},
        {"type": 0, "id": 2075, "count": 4}, {"type": 0, "id": 2075, "count": 5}, {"type": 0, "id": 2075, "count": 6},
        {"type": 0, "id": 2075, "count": 7}]},
      {"sceneId": 155, "floorIdx": 2, "showAwards": [{"type": 0, "id": 2073, "count": 1}]}]})")));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CrossBossMiJingView));
  h.Step(2);
  auto* v = h.Window<CrossBossMiJingView>(ViewName::CrossBossMiJingView);
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->GetList()->GetCount(), 2);
  // The list counts its items from 1, so item 1 is floor 1. The casts give null if a cell is of
  // another type.
  auto* first = dynamic_cast<BossMiJingCell*>(v->GetList()->GetItemAt(1));
  auto* second = dynamic_cast<BossMiJingCell*>(v->GetList()->GetItemAt(2));
  ASSERT_TRUE(first && second);
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(first->GetAwardCell(k)->IsVisible()) << k;
  EXPECT_TRUE(second->GetAwardCell(1)->IsVisible());
  // Cells beyond the floor's own awards are hidden, not left showing as empty frames.
  EXPECT_FALSE(second->GetAwardCell(2)->IsVisible());
  EXPECT_EQ(BossMiJingCell::FloorName(2), "神秘之境二层");
  // One press must send a single enter request and also close the window.
  ASSERT_TRUE(h.Click(v->GetNode("btn_go")));
  h.Step();
  EXPECT_EQ(h.Sent<CSCrossBossMiJing_Enter>().size(), 1u);
  EXPECT_FALSE(v->IsOpen());
}

}  // namespace
