// Award records as items, use conditions, experience balls and conversions, on the road's role
// with the shipped representative tables (AllTaskExp library 1 gives 5000 at level 100; 100
// diamonds a yuan; 1040 needs level 80 and circle 2, 1041 profession 3).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/named_tables.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "item.pb.h"
#include "support/in_game_test.h"

namespace {

// One unit each, with the code as the only part of the serial that differs, so the codes within
// one list have to be distinct. Equal durability and maximum make a full experience ball: 50 of 50
// is full, 5 of 10 is not.
ItemDataWrapper Item(int id, std::uint32_t code, int durability = 0, int durability_max = 0) {
  ItemRecord r;
  r.mutable_series()->set_code(code);
  r.set_item_id(id);
  r.set_num(1);
  r.set_durability(durability);
  r.set_durability_max(durability_max);
  return ItemData::FromRecord(r);
}

// An id or count that is not given stays unset, which is not the same as 0: AwardToItem then
// chooses the item or the count of 1 itself.
AwardRecord Award(int type, std::optional<int> id = {}, std::optional<int> count = {}) {
  AwardRecord a;
  a.type = type;
  a.id = id;
  a.count = count;
  return a;
}

// Type 0 keeps the id it is given, so the ids that come out show which awards passed.
AwardRecord ForWhom(int id, std::optional<int> job, std::optional<int> sex) {
  AwardRecord a = Award(0, id);
  a.job = job;
  a.sex = sex;
  return a;
}

}  // namespace

class ItemScoreTest : public InGameTest {
 protected:
  RoleData& role() { return *RoleData::Instance; }
};

TEST_F(ItemScoreTest, AwardsBecomeItemRecords) {
  AwardRecord ring = Award(0, 410, 3);
  ItemDataWrapper item = ItemData::AwardToItem(ring);
  EXPECT_EQ(item.item_id, 410);
  EXPECT_EQ(item.num, 3);
  // An award that says nothing about binding gives a bound item; only the explicit 0 below makes
  // it unbound.
  EXPECT_EQ(item.is_bind, 1);
  ASSERT_NE(item.stdItem, nullptr);
  EXPECT_EQ(item.stdItem->name, "金戒指");
  ring.bind = 0;
  EXPECT_EQ(ItemData::AwardToItem(ring).is_bind, 0);

  ItemDataWrapper bare = ItemData::AwardToItem(AwardRecord{});
  EXPECT_EQ(bare.item_id, 10001);
  EXPECT_EQ(bare.num, 1);
  EXPECT_EQ(ItemData::AwardToItem(Award(tagAwardType::qatYuanbao, {}, 50)).item_id, 10010);
  // For these two types the given id is not taken as the item: 1 and 1001 both end up as 10001.
  EXPECT_EQ(ItemData::AwardToItem(Award(tagAwardType::qatAddExp, 1)).item_id, 10001);
  EXPECT_EQ(ItemData::AwardToItem(Award(tagAwardType::qatEquipment, 1001)).item_id, 10001);
}

TEST_F(ItemScoreTest, AwardsForAnotherProfessionOrSexAreLeftOut) {
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  role().SetAttr(OBJ_ATTR::ACTOR_SEX, 1);
  // A profession of 0 and an unset one both let the role through. A sex of -1 is no such wildcard:
  // 1003 fails on it alone.
  const std::vector<AwardRecord> list = {
      ForWhom(1001, 3, -1),   // another profession
      ForWhom(1002, 0, 1),    // any profession, this sex
      ForWhom(1003, {}, -1),  // only a sex, and not this one
      ForWhom(1006, {}, {}),  // for everyone
      ForWhom(1007, 2, {}),
  };
  std::vector<int> ids;
  for (const ItemDataWrapper& item : ItemData::AwardsToItems(list)) ids.push_back(item.item_id);
  EXPECT_EQ(ids, (std::vector<int>{1002, 1006, 1007}));
  EXPECT_TRUE(ItemData::AwardsToItems({}).empty());
}

TEST_F(ItemScoreTest, ExperienceFromALibrary) {
  // The third argument counts in ten-thousandths: 5000 * 20000 / 10000 = 10000. The missing row
  // below uses the same sum with base 1 and gives 2.
  EXPECT_EQ(ItemData::GetExpInExpLib(100, 1, 20000, 0), 10000);
  EXPECT_EQ(ItemData::GetExpInExpLib(100, 1, 20000, 1), 20000);
  EXPECT_EQ(ItemData::GetExpInExpLib(100, 9, 20000, 0), 2);  // no row: base 1
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 100);
  // The level comes from the role here, and a count of 10000 is a factor of one, which leaves the
  // plain 5000.
  EXPECT_EQ(ItemData::CalcuSpecialExpVal(Award(tagAwardType::qatAddExp, {}, 10000)), 5000);
  EXPECT_FALSE(ItemData::CalcuSpecialExpVal(Award(tagAwardType::qatExp, {}, 10000)));
}

TEST_F(ItemScoreTest, UseConditions) {
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 90);
  role().SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1);
  // Level 90 already meets the required 80, so circle 1 is what blocks the item, and raising the
  // circle to 2 is enough to free it.
  EXPECT_EQ(ItemData::CannotUseByItem(Item(1040, 1)), true);
  role().SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 2);
  EXPECT_EQ(ItemData::CannotUseByItem(Item(1040, 1)), false);
  EXPECT_EQ(ItemData::CannotUseByItem(Item(1041, 2)), true);  // profession 3 only
  // Without a config the answer is neither yes nor no, so callers have to tell three results
  // apart.
  EXPECT_EQ(ItemData::CannotUseByItem(Item(3, 3)), std::nullopt);
  // The pair is level first, then circle. An item without a config gives zeros, the same as one
  // that requires nothing.
  EXPECT_EQ(ItemData::GetItemLevel(1040), std::make_pair(80, 2));
  EXPECT_EQ(ItemData::GetItemLevel(3), std::make_pair(0, 0));
}

// 9001 is 1001 (a weapon for level 1) opened from server day 5; 9002 a non-equipment copy.
TEST_F(ItemScoreTest, TheOpenDayConditionFollowsTheServerAge) {
  ItemData& data = *ItemData::Instance;
  for (int id : {9001, 9002}) {
    // Works on a copy, because the record of 1001 is shared and a change in place would show
    // wherever that item is used.
    auto cfg = std::make_shared<ItemConfig>(*ItemData::Config(1001));
    cfg->id = id;
    // Replaces the whole list of conditions, so day 5 is the only one left to decide the result.
    cfg->conds = {UseCondRecord{UseCondition::ucOpenDay, 5}};
    // The type is what sets the two items apart, so the same days are checked once for equipment
    // and once for another kind.
    if (id == 9002) cfg->type = ItemType::itHpPot;
    // Goes straight into the list of known configs, where the lookup by id finds it, so no table
    // needs rows for 9001 and 9002.
    data.item_config_list[id] = cfg;
  }
  // Days 4 and 5 are the border: the item is blocked below day 5 and usable from day 5 itself.
  struct Case {
    int open_day;
    bool cannot_use;
  } cases[] = {{0, true}, {4, true}, {5, false}, {30, false}};
  for (const Case& c : cases) {
    OtherData::Instance->open_server_day = c.open_day;
    for (int id : {9001, 9002}) {
      SCOPED_TRACE(testing::Message() << "day " << c.open_day << " item " << id);
      EXPECT_EQ(ItemData::CannotUseByItem(Item(id, 7)), c.cannot_use);
    }
  }
}

TEST_F(ItemScoreTest, DiamondsToYuanNeedAnExchangeRate) {
  // At 100 diamonds a yuan, 990 make 9.9, which is cut to 9 and not rounded up.
  EXPECT_EQ(ItemData::DiamondToRmbYuan(990), 9);
  // Kept so that the shared table can be put back at the end; the rate of 0 would otherwise stay
  // in place.
  TablePtr rate = NamedTables::Get("GameMoneyExchangeRate");
  NamedTables::Set("GameMoneyExchangeRate", std::make_shared<const nlohmann::json>(0));
  // A rate of 0 cannot be divided by, so the result is 0.
  EXPECT_EQ(ItemData::DiamondToRmbYuan(990), 0);
  NamedTables::Set("GameMoneyExchangeRate", rate);
}

TEST_F(ItemScoreTest, TheLastConditionNamesTheTextAndAnyHeldConditionOpens) {
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 55);
  role().charge_gold_today = 0;
  // nlohmann::json sorts the keys of an object, so the order in which the two conditions are
  // written here has no effect.
  const nlohmann::json conditions = {{"levelRange", {50, 60}}, {"dailyRecharge", 100}};
  OpenConfigResult r = ItemData::GetOpenConfig(&conditions);
  EXPECT_EQ(r.text, "今日充值100钻石开启");
  EXPECT_EQ(r.colour, "ff0000");
  // Level 55 lies within 50 to 60 and is met, while a recharge of 0 out of 100 is not. The text
  // and the red colour come from the recharge and met from the level, so an open result can carry
  // the colour of an unmet condition.
  EXPECT_TRUE(r.met);
  // A null pointer is accepted and gives an empty text and a result that is not met.
  OpenConfigResult none = ItemData::GetOpenConfig(nullptr);
  EXPECT_EQ(none.text, "");
  EXPECT_FALSE(none.met);
}

TEST_F(ItemScoreTest, RechargeOrBuffOpensWithEitherTodaysRechargeOrTheBuff) {
  ASSERT_TRUE(Scene::Instance && Scene::Instance->GetMainRole());
  MainRole& main = *Scene::Instance->GetMainRole();
  // The first number is the recharge needed and the second the buff type; either one is enough.
  const nlohmann::json conditions = {{"dailyRechargeOrBuffId", {100, 2101}}};
  struct Case {
    std::int64_t recharged;
    std::vector<int> buffs;
    bool met;
  } cases[] = {
      {0, {}, false},          // neither half
      {99, {2100, 7}, false},  // not enough, and only other buffs
      {100, {}, true},         // today's recharge reaches the gold
      {0, {2101}, true},       // the buff alone
      {0, {55, 2101}, true},   // the buff in a group behind another
      {500, {2101}, true},     // both
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "recharged " << c.recharged << ", buffs " << c.buffs.size());
    role().charge_gold_today = c.recharged;
    // Removes the buffs of the case before, or an earlier 2101 would open a later case. The loop
    // runs over a copy, since the removals change the list it would otherwise walk through.
    for (const BuffRecord& b : std::vector<BuffRecord>(main.GetBuffList())) main.DelBuffByType(b.buff_type);
    for (int type : c.buffs) main.AddBuff({main.GetObjId(), type, type % 10});
    OpenConfigResult r = ItemData::GetOpenConfig(&conditions);
    EXPECT_EQ(r.met, c.met);
    // With a single condition the colour follows met, and the text is the same either way.
    EXPECT_EQ(r.colour, c.met ? "00ff00" : "ff0000");
    EXPECT_EQ(r.text, "今日充值100钻石或拥有特权开启");
  }
}

TEST_F(ItemScoreTest, TheNextFullExperienceBallIsTheHighestId) {
  role().SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 10);
  ItemData& data = *ItemData::Instance;
  // 2305 at 50 of 50 and the first 2301 at 10 of 10 are full, the second 2301 at 5 of 10 is not.
  // That makes two full balls, with 2305 as the higher id.
  data.SetDataList({Item(2305, 1, 50, 50), Item(2301, 2, 10, 10), Item(2301, 3, 5, 10)});
  ASSERT_NE(data.GetNextFullExpBall(), nullptr);
  EXPECT_EQ(data.GetNextFullExpBall()->item_id, 2305);
  EXPECT_EQ(data.GetFullExpBallNum(), 2);
}

// ItemUseCountCfg puts 2001 and 2002 in group 1, 2301 and 2305 in group 2.
TEST_F(ItemScoreTest, UseLimitGroupsFollowTheUseCountMessages) {
  ItemData& data = *ItemData::Instance;
  EXPECT_EQ(ItemData::GetGroupNum(), 2);
  EXPECT_FALSE(data.GetLimitItemTick(2001));  // before the first message
  data.SetLimitItemTick({{1, {5, 30}}, {2, {10, 60}}});
  // The lookup turns the stored pair round: {5, 30} comes back as (30, 5). 2002 gets these numbers
  // because it shares group 1 with 2001.
  EXPECT_EQ(data.GetLimitItemTick(2002), std::make_pair(30, 5));
  data.SetLimitItemTick({{2, {10, 0}}});  // no day passed: the list is replaced whole
  EXPECT_FALSE(data.GetLimitItemTick(2001));
  // A 0 in the pair is a real answer and differs from the empty result of an item without an
  // entry.
  EXPECT_EQ(data.GetLimitItemTick(2305), std::make_pair(0, 10));
  EXPECT_FALSE(data.GetLimitItemTick(1001));  // no group
  EXPECT_EQ(ItemData::GetUseTimeItemGroupById(2301), 2);
}

TEST_F(ItemScoreTest, IndexesOfTheServerItemTables) {
  ItemData& data = *ItemData::Instance;  // indexed when the main role arrived
  ASSERT_NE(data.GetGiftOpenConfig(1502), nullptr);
  EXPECT_EQ(data.GetGiftOpenConfig(1001), nullptr);
  ASSERT_NE(data.GetEquipSuitConfig(1003), nullptr);
  EXPECT_EQ((*data.GetEquipSuitConfig(1003))["suitId"], 1);
  ASSERT_NE(data.GetExpItemConfig(2305), nullptr);
  EXPECT_EQ(ItemData::GetExpConfig(2301), 100000);
  // 1001 is no experience item, so it has no amount at all.
  EXPECT_FALSE(ItemData::GetExpConfig(1001));
  EXPECT_TRUE(ItemData::GetItemToItemConfig(1502));
  EXPECT_EQ((*ItemData::GetBossTokenByItemId(951))["bossId"], 1);
  // itemMap is added to the indexed copy. Its keys are item ids written as strings, since keys of
  // a JSON object have to be strings.
  EXPECT_EQ(data.GetEquipUniteSuitConfig()[0]["items"][0]["itemMap"]["1007"], 2);
  // The table itself keeps its rows as shipped.
  EXPECT_FALSE(NamedTables::Get("EquipUniteSuitConfig")->at(0)["items"][0].contains("itemMap"));
}

TEST_F(ItemScoreTest, KeyUseItemsAreTheUsableAutoUseOnes) {
  role().SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 10);
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 10);
  ItemData& data = *ItemData::Instance;
  data.SetDataList({Item(2001, 1), Item(801, 2), Item(1001, 3)});
  std::vector<int> ids;
  for (const ItemPtr& item : data.GetBagKeyUseItemList()) ids.push_back(item->item_id);
  // One of the three stacks comes back, so lying in the bag is not enough. The quick-use check
  // below has to agree with this list.
  EXPECT_EQ(ids, (std::vector<int>{2001}));
  EXPECT_TRUE(data.GetIsHasQuickUseItem());
}
