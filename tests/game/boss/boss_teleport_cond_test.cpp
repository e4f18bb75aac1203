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
#include "game/equip/equip_data.h"
#include "game/guild/guild_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/super_member/super_member_data.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"
#include "game/wing/wing_ctrl.h"
#include "runtime/script_globals.h"
#include "equip.pb.h"
#include "game/equip_forge/gem_messages.h"
#include "support/bag_item_msg.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"
#include "support/worn_equipment.h"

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

// The suit, gem and fantasy clauses read the pieces worn in their family's slots; the either-or
// recharge clauses take the other half alone.
TEST_F(BossTeleportCondTest, WornPiecesGemsAndEitherOrRechargesDecideTheirClauses) {
  struct Piece {
    int family, suit_level, tier, suit_type;
  };
  // Every slot of each listed family worn (but `skip`, the family's first slot when set).
  auto wear = [this](std::vector<Piece> pieces, int skip_family = 0) {
    SCEquipList msg;
    std::uint32_t code = 100;
    int id = 9300;
    for (const Piece& p : pieces) {
      const std::vector<int>* slots = EquipData::GetTaoZhuanPosByType(p.family);
      ASSERT_TRUE(slots && !slots->empty()) << p.family;
      for (int slot : *slots) {
        if (p.family == skip_family && slot == slots->front()) continue;
        test_support::AddWornCopy(msg, ++id, slot, ++code, [&](ItemConfig& cfg) {
          // The last slot carries the family's lowest level.
          cfg.suitLevel = slot == slots->back() ? p.suit_level : 4;
          cfg.tier = p.tier;
          cfg.equipsuitType = p.suit_type;
        });
      }
    }
    h.Push(msg);
    h.Step();
  };
  auto clauses = [this](const char* cond) {
    const std::optional<TeleportCheck> r = Check(cond);
    return r ? r->clauses : std::vector<std::string>{"<no set>"};
  };
  using Lines = std::vector<std::string>;

  // Eight-diagram (family 3) and anima (family 2) suits: every slot, then the lowest level.
  wear({{3, 2, 0, 0}, {2, 3, 0, 0}}, 3);
  EXPECT_EQ(clauses(R"({"eightDiagramSuitLevel": 1})"), (Lines{Red("八卦套装一重")})) << "a slot empty";
  EXPECT_EQ(clauses(R"({"animaSuitLevel": 3})"), (Lines{Green("灵器套装高阶")}));
  wear({{3, 2, 0, 0}});
  EXPECT_EQ(clauses(R"({"eightDiagramSuitLevel": 2})"), (Lines{Green("八卦套装二重")}));
  EXPECT_EQ(clauses(R"({"eightDiagramSuitLevel": 3})"), (Lines{Red("八卦套装三重")})) << "the lowest piece is 2";
  EXPECT_EQ(clauses(R"({"animaSuitLevel": 1})"), (Lines{Red("灵器套装初阶")})) << "no anima piece worn";

  // Fantasy pieces (family 1): type 0 counts for neither, 1 for the fantasy clauses, 2 for all.
  const std::vector<int>* fantasy = EquipData::GetTaoZhuanPosByType(1);
  ASSERT_TRUE(fantasy && fantasy->size() >= 2u);
  const int slots = static_cast<int>(fantasy->size());
  const std::string all = std::to_string(slots);
  struct Case {
    int tier, suit_type;
    bool full_tier_3, count_tier_3, ruin_tier_3;
  };
  for (const Case& c : {Case{3, 0, false, false, false}, Case{3, 1, true, true, false}, Case{3, 2, true, true, true},
                        Case{2, 2, false, false, false}}) {
    SCOPED_TRACE(testing::Message() << "tier " << c.tier << " type " << c.suit_type);
    wear({{1, 1, c.tier, c.suit_type}});
    auto colour = [](bool met, const std::string& t) { return met ? Green(t) : Red(t); };
    EXPECT_EQ(clauses(R"({"fantasyEquipTier": 3})"), (Lines{colour(c.full_tier_3, "全身幻灭装备3阶")}));
    EXPECT_EQ(clauses((R"({"fantasyEquipTierCount": [3, )" + all + "]}").c_str()),
              (Lines{colour(c.count_tier_3, "3阶幻灭装备" + all + "件")}));
    EXPECT_EQ(clauses((R"({"ruinEquipTierCount": [3, )" + all + "]}").c_str()),
              (Lines{colour(c.ruin_tier_3, "3阶灭世装备" + all + "件")}));
  }
  wear({{1, 1, 3, 2}}, 1);
  EXPECT_EQ(clauses(R"({"fantasyEquipTier": 3})"), (Lines{Red("全身幻灭装备3阶")})) << "a slot empty";
  EXPECT_EQ(clauses((R"({"ruinEquipTierCount": [3, )" + std::to_string(slots - 1) + "]}").c_str()),
            (Lines{Green("3阶灭世装备" + std::to_string(slots - 1) + "件")}));

  // Gems in the sockets of the first fantasy slot: a level 1 and a level 3.
  SCRoleDiamondData gems;
  *gems.add_slot_data() = Sockets(fantasy->front(), {2401, 2403});
  h.Push(gems);
  h.Step(2);
  EXPECT_EQ(clauses(R"({"diamondLevelCount": [2, 1]})"), (Lines{Green("2级宝石1颗")}));
  EXPECT_EQ(clauses(R"({"diamondLevelCount": [2, 2]})"), (Lines{Red("2级宝石2颗")}));
  EXPECT_EQ(clauses(R"({"diamondLevelCount": [1, 2]})"), (Lines{Green("1级宝石2颗")}));

  // Either today's recharge or the other half.
  ASSERT_TRUE(Scene::Instance && Scene::Instance->GetMainRole());
  MainRole& main = *Scene::Instance->GetMainRole();
  RoleData::Instance->real_charge_gold_today = 0;
  const char* buff = R"({"dailyRechargeOrBuffId": [100, 2101]})";
  const char* member = R"({"dailyRechargeOrMemberType": [100, 2]})";
  EXPECT_EQ(clauses(buff), (Lines{Red("今日充值100元或使用地图券")}));
  EXPECT_EQ(clauses(member), (Lines{Red("激活黄金会员或今日充值100元")}));
  main.AddBuff({main.GetObjId(), 2101, 1});
  SuperMemberData::Instance->SetSuperMemberActiveState(1, true);
  EXPECT_EQ(clauses(buff), (Lines{Green("今日充值100元或使用地图券")})) << "the buff alone";
  EXPECT_EQ(clauses(member), (Lines{Red("激活黄金会员或今日充值100元")})) << "another member kind";
  SuperMemberData::Instance->SetSuperMemberActiveState(2, true);
  EXPECT_EQ(clauses(member), (Lines{Green("激活黄金会员或今日充值100元")})) << "the member kind alone";
  main.DelBuffByType(2101);
  SuperMemberData::Instance->SetSuperMemberActiveState(1, false);
  SuperMemberData::Instance->SetSuperMemberActiveState(2, false);
  std::int64_t diamonds = 1;
  while (ItemData::DiamondToRmbYuan(diamonds) < 100) diamonds *= 10;
  RoleData::Instance->real_charge_gold_today = diamonds;
  EXPECT_EQ(clauses(buff), (Lines{Green("今日充值100元或使用地图券")})) << "the recharge alone";
  EXPECT_EQ(clauses(member), (Lines{Green("激活黄金会员或今日充值100元")})) << "the recharge alone";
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
