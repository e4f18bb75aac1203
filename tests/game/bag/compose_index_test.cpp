// The compose index over the shipped recipe table: which list is in force, the lookups by
// input and job, the affordability table and the three tabs' red dots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/bag/compose/compose_item_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/events/other_event_type.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "item.pb.h"
#include "support/in_game_test.h"

namespace {

// Each test changes role attributes, server counters or the bag, then reads the result back
// through the compose controller. Level and prestige changes act at once, a new world level is
// picked up by a day event, and coin changes wait for a full re-test. The dots are published only
// when the game steps. The fixture starts with no money and an empty bag, so a recipe becomes
// affordable through what the test itself hands out.
ItemDataWrapper Bag(int id, std::uint32_t code, int num) {
  ItemRecord r;
  r.mutable_series()->set_date(11);
  r.mutable_series()->set_code(code);
  r.set_item_id(id);
  r.set_num(num);
  return ItemData::FromRecord(r);
}

// The kind's tip icon on the HUD while it shows, else null.
MainUiIcon* ShownTip(int kind) {
  MainUiIcon* icon = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetTipIcon(kind) : nullptr;
  return icon && icon->IsVisible() ? icon : nullptr;
}

// A null list gives an empty vector, so a lookup without a match reads the same as one with no
// recipes.
std::vector<int> Awards(const std::vector<ComposeRecipePtr>* list) {
  std::vector<int> out;
  if (list)
    for (const ComposeRecipePtr& r : *list) out.push_back(r->award_id);
  return out;
}

class ComposeIndexTest : public InGameTest {
 protected:
  // A null controller fails the ASSERT, and gtest then skips the test body, so the tests can use
  // ctrl without checking it. Level 40 and circle 0 keep out recipes such as 1041, which needs
  // level 80 and circle 2.
  void SetUp() override {
    InGameTest::SetUp();
    ctrl = ComposeItemCtrl::Instance;
    ASSERT_TRUE(ctrl);
    RoleData& role = *RoleData::Instance;
    role.SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 0);
    role.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 40);
    role.SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 0);
    role.SetAttr(OBJ_ATTR::ACTOR_COIN, 0);
    role.SetAttr(OBJ_ATTR::PROP_ACTOR_PRESTIGE, 0);
    OtherData::Instance->open_server_day = 10;
    ItemData::Instance->SetDataList({});
  }
  // Looks up type, then index, then key, where the key ends in the award id, as in "2_1041". It
  // uses find rather than operator[], so asking about a missing group adds no empty entry to the
  // controller's table.
  bool Affordable(int type, int index, const std::string& key) const {
    auto t = ctrl->compose_tip_list.find(type);
    if (t == ctrl->compose_tip_list.end()) return false;
    auto i = t->second.find(index);
    return i != t->second.end() && i->second.contains(key);
  }

  ComposeItemCtrl* ctrl = nullptr;
};

TEST_F(ComposeIndexTest, TheWorldLevelListTakesOverWhenTheRoleQualifiesAndFollowsTheNextLevelChange) {
  OtherData::Instance->world_level = 70;
  // The lead is already 70 - 49 = 21, well over 10, so only the role's own level holds the
  // world-level list back. The world level is set first because the level change is what makes the
  // index choose again.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 49);  // a - 1
  std::vector<int> by_ore = Awards(ctrl->GetConfigByNeedId(1501));
  EXPECT_NE(std::find(by_ore.begin(), by_ore.end(), 1042), by_ore.end());
  EXPECT_EQ(std::find(by_ore.begin(), by_ore.end(), 1043), by_ore.end());

  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 50);  // lead 20 >= 10
  by_ore = Awards(ctrl->GetConfigByNeedId(1501));
  EXPECT_EQ(std::find(by_ore.begin(), by_ore.end(), 1042), by_ore.end());
  EXPECT_NE(std::find(by_ore.begin(), by_ore.end(), 1043), by_ore.end());
  // The page's list and the show data agree with the index.
  ComposeGroupPtr group = ctrl->GetGroup(1, 2);
  ASSERT_TRUE(group);
  // InForceNow is static and chooses from the group it is given, so this checks the choice apart
  // from the index that ctrl keeps.
  EXPECT_EQ(ComposeItemCtrl::InForceNow(*group).front()->award_id, 1043);
  EXPECT_EQ(ctrl->GetOneTypeShowData(1, 2).front()->award_id, 1042);  // always synthesis[1]

  OtherData::Instance->world_level = 55;  // lead 5: back to the normal list at the next day event
  // The role stays at level 50, so no attribute change can refresh the index here; the day event
  // has to do it.
  GlobalEventSystem::Fire(OtherEventType::TIME_DAY);
  by_ore = Awards(ctrl->GetConfigByNeedId(1501));
  EXPECT_NE(std::find(by_ore.begin(), by_ore.end(), 1042), by_ore.end());
}

TEST_F(ComposeIndexTest, DerivedRecordsCarryTheirAddressAndCombinedInputs) {
  ComposeGroupPtr gold = ctrl->GetGroup(2, 1);
  ASSERT_TRUE(gold && !gold->normal.empty());
  const ComposeRecipe& r = *gold->normal.front();
  // The first two numbers repeat the GetGroup(2, 1) address. The first recipe has item_index 1, so
  // positions count from 1, unlike the vector's own indexes.
  EXPECT_EQ(std::vector<int>({r.compose_type, r.compose_index, r.item_index, r.page}), (std::vector<int>{2, 1, 1, 2}));
  // The vectors compare in order, so swapping the two inputs would fail. In each triple the last
  // number is the amount: one of item 1501 and 10 of kind 50, which carries no item id.
  EXPECT_EQ(r.all_consume, (std::vector<ComposeInput>{{0, 1501, 1}, {50, 0, 10}}));  // consume, then main
  ComposeGroupPtr gear = ctrl->GetGroup(1, 1);
  ASSERT_TRUE(gear && gear->normal.size() == 2);
  EXPECT_EQ(gear->normal[1]->all_consume, (std::vector<ComposeInput>{{3, 0, 100}, {0, 1501, 2}}));  // reversed

  // The exchange type keeps its own list, without combined inputs; the job types answer by input.
  const auto exchange = ctrl->GetOneTypeShowData(5, 1);
  ASSERT_EQ(exchange.size(), 1u);
  EXPECT_EQ(exchange[0]->compose_type, 5);
  EXPECT_TRUE(exchange[0]->all_consume.empty());
  ASSERT_TRUE(ctrl->GetJobEqpComposeCfgByJobAndNeedId(2, 1001));
  EXPECT_EQ(ctrl->GetJobEqpComposeCfgByJobAndNeedId(2, 1001)->award_id, 1004);
  // Job and input must both match. Input 1001 exists for job 2 but not for job 4, and 1501, which
  // the general lookup by input does find, gives nothing for job 1.
  EXPECT_FALSE(ctrl->GetJobEqpComposeCfgByJobAndNeedId(4, 1001));
  EXPECT_FALSE(ctrl->GetJobEqpComposeCfgByJobAndNeedId(1, 1501));
  // An unknown type and index give an empty list rather than an error.
  EXPECT_TRUE(ctrl->GetOneTypeShowData(9, 9).empty());
}

TEST_F(ComposeIndexTest, AGroupStartingWith2002IgnoresItsLevelRange) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 50);  // group 3's range is 1-10
  const auto menu = ctrl->GetConfig(1);
  ASSERT_FALSE(menu.empty());
  std::vector<int> indexes;
  for (const ComposeGroupPtr& g : menu[0]) indexes.push_back(g->cond.compose_index);
  // Group 3 is listed although level 50 lies far outside 1-10.
  EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3}));
  // Tabs only list their own groups.
  ASSERT_GE(ctrl->GetConfig(2).size(), 13u);
  // A tab's list keeps its empty positions, so a group's place does not shift when earlier ones
  // have nothing to show: here 0 is empty while 1 and 12 hold one group each. The size check above
  // keeps index 12 in bounds.
  EXPECT_TRUE(ctrl->GetConfig(2)[0].empty());
  EXPECT_EQ(ctrl->GetConfig(2)[1].size(), 1u);
  EXPECT_EQ(ctrl->GetConfig(2)[12].size(), 1u);
  OtherData::Instance->open_server_day = 0;  // its day condition still counts
  EXPECT_TRUE(ctrl->GetConfig(1)[0].empty());
}

TEST_F(ComposeIndexTest, PrestigeReTestsItsRecipesWhileCoinsAloneDoNot) {
  RoleData& role = *RoleData::Instance;
  // No step or explicit re-test follows, so setting prestige must update the table by itself. The
  // limit is inclusive: 100 adds the recipe and 99 takes it out again.
  role.SetAttr(OBJ_ATTR::PROP_ACTOR_PRESTIGE, 100);
  EXPECT_TRUE(Affordable(1, 3, "1_2301"));
  role.SetAttr(OBJ_ATTR::PROP_ACTOR_PRESTIGE, 99);
  EXPECT_FALSE(Affordable(1, 3, "1_2301"));

  // Circle and level are met before the ore arrives, which leaves the bound coins as the only
  // thing missing for 1041.
  role.SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 2);  // 1041 needs level 80, circle 2
  role.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 90);
  ItemData::Instance->SetDataList({Bag(1501, 1, 2)});
  EXPECT_FALSE(Affordable(1, 1, "2_1041"));  // bound coins missing
  role.SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 100);
  // The role now has everything, but the table still holds the answer from before the coins came.
  // CheackAllTips below brings it up to date.
  EXPECT_FALSE(Affordable(1, 1, "2_1041"));
  ctrl->CheackAllTips();
  EXPECT_TRUE(Affordable(1, 1, "2_1041"));
  EXPECT_FALSE(Affordable(1, 2, "1_1042"));  // needs five
}

TEST_F(ComposeIndexTest, OnlyTheComposeTabAffordableLightsOneDotAndKeepsTheJumpIndexes) {
  ItemData::Instance->SetDataList({Bag(1501, 1, 5)});  // 1042 takes five
  h.Step();
  // Both indexes are set before the sign checks and read after them, so a GetRemindSign that moved
  // them would be caught.
  ctrl->SetPage1Index(3);
  ctrl->SetPage2Index(2);
  EXPECT_EQ(ctrl->GetRemindSign(RemindName::EquipCompose), 1);
  EXPECT_EQ(ctrl->GetRemindSign(RemindName::GoldEquipCompose), 0);  // 2201 needs prestige too
  EXPECT_EQ(ctrl->GetRemindSign(RemindName::GuardCompose), 0);
  EXPECT_EQ(ctrl->GetRemindSign("Other"), 0);
  EXPECT_EQ(ctrl->GetPage1Index(), 3);
  EXPECT_EQ(ctrl->GetPage2Index(), 2);
  // The last three numbers match the place of 1042: type 1, index 2, item 1. A type with nothing
  // affordable returns a default TypeTip, as the next line shows.
  EXPECT_EQ(ctrl->GetComposeItemTypeTips1(1), (ComposeItemCtrl::TypeTip{1, 1, 2, 1}));
  EXPECT_EQ(ctrl->GetComposeItemTypeTips1(2), (ComposeItemCtrl::TypeTip{}));
  EXPECT_EQ(ctrl->GetComposeItemTypeTips2(1, 2), 1);
  EXPECT_EQ(ctrl->GetComposeItemTypeTips2(1, 1), 0);
  // The published dots follow the table on the next tick.
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::EquipCompose), 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GoldEquipCompose), 0);
}

TEST_F(ComposeIndexTest, ATabWithNothingAffordableTakesItsHudTipAway) {
  ItemData::Instance->SetDataList({Bag(1501, 1, 5)});  // only tab 1 has an affordable recipe
  // Stepping first lets the pending dot checks run before the tips are put up by hand. Run later,
  // they could take the tips down before the loop below tests them.
  h.Step();
  const int kinds[] = {MAINUI_TIP_TYPE::COMPOSE, MAINUI_TIP_TYPE::COMPOSE_GoLdEq, MAINUI_TIP_TYPE::COMPOSE_ShouHuEq};
  for (int kind : kinds) MainuiCtrl::Instance->InvateTip(kind, 1);
  // Without this, a tip that never appeared would pass below as one taken away.
  for (int kind : kinds) ASSERT_TRUE(ShownTip(kind)) << kind;
  struct Case {
    std::string_view dot;
    int kind;
    bool kept;
  };
  for (const Case& c : {Case{RemindName::EquipCompose, MAINUI_TIP_TYPE::COMPOSE, true},
                        Case{RemindName::GoldEquipCompose, MAINUI_TIP_TYPE::COMPOSE_GoLdEq, false},
                        Case{RemindName::GuardCompose, MAINUI_TIP_TYPE::COMPOSE_ShouHuEq, false}}) {
    SCOPED_TRACE(std::string(c.dot));
    // GetRemindSign does more than answer: when its tab has nothing affordable it also removes
    // that tab's HUD tip, so it must run before the tip is looked at.
    EXPECT_EQ(ctrl->GetRemindSign(c.dot), c.kept ? 1 : 0);
    EXPECT_EQ(ShownTip(c.kind) != nullptr, c.kept);
  }
  EXPECT_TRUE(ShownTip(MAINUI_TIP_TYPE::COMPOSE)) << "a tab's check touches only its own tip";
}

TEST_F(ComposeIndexTest, ManyReTestsInOneFrameRunEachDotOnce) {
  std::map<std::string, int> runs;
  // The counting callback still returns the real sign, so the published values checked below stay
  // meaningful.
  for (std::string_view name : {RemindName::EquipCompose, RemindName::GoldEquipCompose, RemindName::GuardCompose})
    RemindManager::Instance->RegisterCheckRemind(
        [this, &runs](std::string_view n) {
          ++runs[std::string(n)];
          return ctrl->GetRemindSign(n);
        },
        name);
  ItemData::Instance->SetDataList({Bag(1501, 1, 5)});
  // Neither the bag change nor these five calls run a check at once; they leave it to the next
  // step, where all requests for a dot collapse into one run.
  for (int i = 0; i < 5; ++i) ctrl->CheackTips(1501, true);
  EXPECT_TRUE(runs.empty());
  h.Step();
  EXPECT_EQ(runs, (std::map<std::string, int>{{"EquipCompose", 1}, {"GoldEquipCompose", 1}, {"GuardCompose", 1}}));
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::EquipCompose), 1);
  ItemData::Instance->SetDataList({});
  // Emptying the bag asks for the re-test without any CheackTips call, and adds exactly one run.
  h.Step();
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::EquipCompose), 0);
  EXPECT_EQ(runs["EquipCompose"], 2);
}

TEST_F(ComposeIndexTest, TheDoNotRemindBoxLastsForTheController) {
  EXPECT_TRUE(ctrl->GetShowComposeAlert());
  // The setter takes the state of the box and the getter says whether to show the alert, so the
  // two are opposites.
  ctrl->SetShowComposeAlert(true);
  EXPECT_FALSE(ctrl->GetShowComposeAlert());
  ctrl->SetShowComposeAlert(false);
  EXPECT_TRUE(ctrl->GetShowComposeAlert());
}

}  // namespace
