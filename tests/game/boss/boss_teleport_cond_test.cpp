// The teleport condition set: which clauses show, how they are met, and the joined text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/achieve/achieve_data.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/common/obj_attr.h"
#include "game/compose/compose_data.h"
#include "game/guild/guild_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"
#include "game/wing/wing_ctrl.h"
#include "runtime/script_globals.h"
#include "support/bag_item_msg.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"

namespace {

std::string Green(const std::string& t) { return "{wordcolor;00ff00;" + t + "}"; }
std::string Red(const std::string& t) { return "{wordcolor;ff0000;" + t + "}"; }

class BossTeleportCondTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    RoleData& role = *RoleData::Instance;
    role.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 50);
    role.SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 0);
    role.SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 1);
    role.SetAttr(OBJ_ATTR::PROP_ACTOR_NSERVER_OPENDAY, 9);
    OtherData::Instance->open_server_day = 3;
    OtherData::Instance->combined_server_day = 0;
  }
  // One teleport entry 1 with the given condition set.
  std::optional<TeleportCheck> Check(const std::string& cond, std::string_view sep = "\n",
                                     std::string_view prefix = {}) {
    table_.Set(std::make_shared<const nlohmann::json>(
        nlohmann::json::parse(R"([{"id": 1, "sceneId": 30, "teleCond": )" + cond + "}]")));
    return BossData::Instance->CheckWorldBossCanGo(1, sep, prefix);
  }
  ScopedNamedTable table_{"CommonTeleportCfg"};
};

TEST_F(BossTeleportCondTest, ClausesAreCheckedAndShownInTableOrder) {
  struct Case {
    const char* cond;
    bool all_met;
    std::vector<std::string> clauses;
  };
  const Case cases[] = {
      // A level range hides the circle clause.
      {R"({"circleLevel": [1, 0], "levelRange": [40, 60]})", true, {Green("40级-60级")}},
      {R"({"circleLevel": [0, 60]})", false, {Red("60级")}},
      {R"({"circleLevel": [1, 60]})", false, {Red("1转")}},
      {R"({"vip": 1, "levelOrVip": [80, 1]})", true, {Green("vip1"), Green("80级或VIP1")}},
      {R"({"dailyRecharge": 0})", true, {Green("今日充值0元")}},
      {R"({"secondWeaponStar": 25})", false, {Red("双刀3阶5星")}},
      {R"({"achieveId": 7, "name": {"achieveId": "屠龙者"}})", false, {Red("屠龙者")}},
      {R"({"achieveId": 7, "msg": {"achieveId": "屠龙"}})", false, {Red("屠龙")}},
      {R"({"swingSuitLevel": 1})", false, {Red("一阶羽装")}},
      {R"({"sbkGuildMember": true})", false, {Red("王城霸主行会成员")}},
      {R"({"openOrCombServerDay": [3, 1], "afterCombServerDay": 1})",
       false,
       {Red("合服第1天"), Green("开服第3天或合服第1天")}},
      // A clause of the wrong shape is not met.
      {R"({"vip": "high"})", false, {Red("vip")}},
      // Consumes: one of each listed item in the bag; the names run on with nothing between, and
      // an item without a config adds no name but still has to be held.
      {R"({"consumes": [{"type": 0, "id": 1001, "count": 3}]})", true, {Green("木剑*1")}},
      {R"({"consumes": [{"type": 0, "id": 1001, "count": 1}, {"type": 0, "id": 1002, "count": 1}]})",
       false,
       {Red("木剑*1布衣*1")}},
      {R"({"consumes": [{"type": 0, "id": 1001, "count": 1}, {"type": 0, "id": 999999, "count": 1}]})",
       false,
       {Red("木剑*1")}},
  };
  // One 1001 in the bag, no 1002.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  h.Push(test_support::OneItemToBag(1001, 1, 1));
  h.Step(2);
  ASSERT_EQ(ItemData::Instance->GetItemNumInBagById(1001), 1);
  // Track 12 at step 4 star 2; three wing pieces only.
  ComposeData::Instance->SetComposeData(12, {4, 2});
  WingCtrl::Instance->wing_equip_list = {{1, 5}, {2, 5}, {3, 5}};
  for (const Case& c : cases) {
    const std::optional<TeleportCheck> r = Check(c.cond);
    ASSERT_TRUE(r.has_value()) << c.cond;
    EXPECT_EQ(r->all_met, c.all_met) << c.cond;
    EXPECT_EQ(r->clauses, c.clauses) << c.cond;
  }
}

TEST_F(BossTeleportCondTest, TheJoinedTextEndsWithTheLastClause) {
  const std::optional<TeleportCheck> two = Check(R"({"levelRange": [1, 99], "vip": 5})", "\n", "· ");
  ASSERT_TRUE(two.has_value());
  EXPECT_EQ(two->joined, "· " + Green("1级-99级") + "\n· " + Red("vip5"));
  EXPECT_FALSE(two->all_met);
  EXPECT_EQ(two->last_colour, COLOR3B::RED);
  EXPECT_EQ(two->last_text, "vip5");

  const std::optional<TeleportCheck> one = Check(R"({"levelRange": [1, 99]})", "");
  EXPECT_EQ(one->joined, Green("1级-99级"));
  EXPECT_EQ(one->last_colour, COLOR3B::GREEN);

  // A set without clauses: nothing to cut, so the separator cannot eat into the text.
  for (const char* empty : {"{}", R"({"unknownClause": 3})"}) {
    const std::optional<TeleportCheck> none = Check(empty, "\n");
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->joined, "");
    EXPECT_EQ(none->last_text, "");
    EXPECT_EQ(none->last_colour, COLOR3B::RED);
    EXPECT_TRUE(none->all_met);
    EXPECT_TRUE(none->clauses.empty());
  }
  EXPECT_FALSE(BossData::Instance->CheckWorldBossCanGo(2, "\n").has_value()) << "unknown tele id";
}

TEST_F(BossTeleportCondTest, MainConditionsWinAndNeighboursDecideTheirClauses) {
  table_.Set(std::make_shared<const nlohmann::json>(
      nlohmann::json::parse(R"([{"id": 1, "mainCond": {"vip": 1}, "teleCond": {"vip": 9}}, {"id": 2}])")));
  EXPECT_EQ(BossData::Instance->CheckWorldBossCanGo(1, "")->clauses, (std::vector<std::string>{Green("vip1")}));
  EXPECT_TRUE(BossData::Instance->CheckWorldBossCanGo(2, "\n")->clauses.empty()) << "an entry without a set";

  // The siege clause needs the role's own guild to be the winner.
  WangChengZhengBaData::Instance->SetWinnerGuildName("");
  EXPECT_FALSE(Check(R"({"sbkGuildMember": true})")->all_met) << "no guild, no winner";
  GuildInfo guild;
  guild.guild_id = 5;
  guild.guild_name = "龙门";
  GuildData::Instance->SetGuildInfo(guild);
  WangChengZhengBaData::Instance->SetWinnerGuildName("龙门");
  EXPECT_TRUE(Check(R"({"sbkGuildMember": true})")->all_met);

  AchieveData::Instance->SetFinish(7);
  EXPECT_TRUE(Check(R"({"achieveId": 7})")->all_met);

  RoleData::Instance->SetTeQuan(1, true);
  EXPECT_EQ(Check(R"({"privType": 1})")->clauses, (std::vector<std::string>{Green("月卡特权")}));

  // On a cross server the open day is the home server's; the either-or clause keeps ours.
  Globals().IS_ON_CROSSSERVER = true;
  const std::optional<TeleportCheck> cross = Check(R"({"afterOpenServerDay": 8, "openOrCombServerDay": [4, 9]})");
  Globals().IS_ON_CROSSSERVER = false;
  EXPECT_EQ(cross->clauses, (std::vector<std::string>{Green("本服开服第8天"), Red("开服第4天或合服第9天")}));
  EXPECT_EQ(Check(R"({"afterOpenServerDay": 8})")->clauses, (std::vector<std::string>{Red("开服第8天")}));
}

// A hunt page checks the same set for every row on each rebuild: each check answers for the role
// and server as they are then, over the one table.
TEST_F(BossTeleportCondTest, RepeatedChecksOfOneSetFollowTheRoleAndTheServer) {
  table_.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(
      R"([{"id": 1, "teleCond": {"levelRange": [40, 60], "afterOpenServerDay": 5, "vip": 2}}])")));
  auto check = [] { return BossData::Instance->CheckWorldBossCanGo(1, "", "")->clauses; };
  const std::vector<std::string> first = check();
  EXPECT_EQ(first, (std::vector<std::string>{Green("40级-60级"), Red("vip2"), Red("开服第5天")}));
  EXPECT_EQ(check(), first);

  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 70);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 2);
  EXPECT_EQ(check(), (std::vector<std::string>{Red("40级-60级"), Green("vip2"), Red("开服第5天")}));

  Globals().IS_ON_CROSSSERVER = true;
  const std::vector<std::string> cross = check();
  Globals().IS_ON_CROSSSERVER = false;
  EXPECT_EQ(cross, (std::vector<std::string>{Red("40级-60级"), Green("vip2"), Green("本服开服第5天")}));
  EXPECT_EQ(check(), (std::vector<std::string>{Red("40级-60级"), Green("vip2"), Red("开服第5天")}));
}

}  // namespace
