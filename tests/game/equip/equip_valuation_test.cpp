// Packed attribute lines, skill bonuses, scores against what is worn and the slot-table
// queries. The role is of profession 1; the shipped valuation weighs attribute type 2 by 1 for
// it, so a ring (1007, static lines worth 75) with a type-2 line of raw r scores 75 + r.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/named_tables.h"
#include "engine/log.h"
#include "equip.pb.h"
#include "game/equip/equip_messages.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/equip/equip_data.h"
#include "game/other/other_data.h"
#include "game/role/game_attribute_type.h"
#include "game/role/role_data.h"
#include "support/in_game_test.h"

namespace {

// The type fills bits 0 to 7, the sign byte bits 8 to 15 and the magnitude the upper half: Word(9,
// 1, 40) is 0x00280109. Nothing is masked, so type and sign must stay within 0 to 255 and raw
// within 0 to 65535, or one field runs into the next.
constexpr std::uint32_t Word(int type, int sign, int raw) {
  return static_cast<std::uint32_t>(type) | (static_cast<std::uint32_t>(sign) << 8) |
         (static_cast<std::uint32_t>(raw) << 16);
}

ItemRecord Worn(int slot, int id, std::uint32_t code, std::uint32_t jipin1 = 0) {
  ItemRecord r;
  r.mutable_series()->set_date(3);
  r.mutable_series()->set_code(code);
  r.set_item_id(id);
  r.set_num(1);
  r.set_deport_id(slot);
  r.set_jipin_attribute1(jipin1);
  return r;
}

// A ring scoring 75 + extra for profession 1.
ItemDataWrapper Ring(int extra, std::uint32_t code = 99) {
  // An extra of 0 writes a zero word instead of a type-2 line worth nothing. Code 99 keeps the
  // candidate apart from the worn rings, which use 1 and 2.
  ItemDataWrapper w = ItemData::FromRecord(Worn(0, 1007, code, extra ? Word(2, 0, extra) : 0));
  return w;
}

}  // namespace

class EquipValuationTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // Scores and the bag search depend on the profession: attribute weights are looked up by it,
    // and item 1041 is passed over because of it.
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 10);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  }
  EquipData& data() { return *EquipData::Instance; }
  void PushList(const std::vector<ItemRecord>& items) {
    h.Push(EquipList(items));
    h.Step();
  }
};

TEST(PackedAttributes, WordsDecodeWithTheirSignByteAndFullMagnitude) {
  const struct {
    std::uint32_t word;
    int type;
    double value;
  } cases[] = {
      {Word(9, 1, 40), 9, -40}, {Word(9, 2, 40), 9, 40},   {Word(9, 255, 40), 9, 40}, {0xffff0003u, 3, 65535},
      {Word(0, 1, 7), 0, -7},   {0xffffffffu, 255, 65535}, {Word(2, 0, 0), 2, 0},
  };
  for (const auto& c : cases) {
    // Among the sign bytes tried, 1 makes the value negative while 0, 2 and 255 leave it positive.
    // The magnitude is unsigned, so 0xffffffff reads as type 255 with 65535 and not as -1.
    XilianProp p = EquipData::GetXilianPropData(c.word, 4);
    EXPECT_EQ(p.index, 4) << std::hex << c.word;
    EXPECT_EQ(p.type, c.type) << std::hex << c.word;
    EXPECT_EQ(p.value, c.value) << std::hex << c.word;
  }
  ItemDataWrapper item;
  item.element_attribute2 = Word(5, 0, 10);
  item.element_attribute4 = Word(6, 1, 20);
  item.element_attribute5 = Word(0, 0, 99);  // no type: an empty line
  // The index is the number of the field a line came from, so with fields 1 and 3 unset the result
  // holds 2 and 4. Type 0 is dropped here and not in the decoder, which read Word(0, 1, 7) above
  // as type 0 and -7.
  std::vector<XilianProp> lines = EquipData::GetAllElementAtt(item);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].index, 2);
  EXPECT_EQ(lines[1].index, 4);
  EXPECT_EQ(lines[1].value, -20);
  EXPECT_TRUE(EquipData::GetAllJiPingAtt(item).empty());
}

TEST_F(EquipValuationTest, SkillBonusesFollowTheWornItems) {
  using namespace GAME_ATTRIBUTE_TYPE;
  // For these types the magnitude half names the skill and the type gives the bonus: 1 + 1 + 3
  // makes 5 for skill 101. The last line names skill 0 and adds nothing to that sum.
  PushList({Worn(0, 1001, 1, Word(aSkillLevelAddOne, 0, 101)), Worn(6, 1007, 2, Word(aSkillLevelAddOne, 0, 101)),
            Worn(7, 1007, 3, Word(aSkillLevelAddThree, 0, 101)), Worn(8, 1001, 4, Word(aSkillLevelAddTwo, 0, 0))});
  EXPECT_EQ(data().GetXilianSkillLevelBySkillID(101), 5);
  SCTakeOffOneEquip off;
  // The date must repeat the 3 that Worn writes, since a serial is date and code together. Code 2
  // is the ring in slot 6, whose bonus of 1 takes the sum from 5 to 4.
  off.mutable_series()->set_date(3);
  off.mutable_series()->set_code(2);
  h.Push(off);
  h.Step();
  EXPECT_EQ(data().GetXilianSkillLevelBySkillID(101), 4);
  PushList({});
  EXPECT_EQ(data().GetXilianSkillLevelBySkillID(101), 0);
}

TEST_F(EquipValuationTest, FightingPowerWeighsAttributesByTheJobsValuation) {
  EXPECT_EQ(data().GetValuationByJobAndType(1, 3), 12);
  EXPECT_EQ(data().GetValuationByJobAndType(2, 3), 1);
  EXPECT_EQ(data().GetValuationByJobAndType(9, 3), 0);
  // 1.5 x 1 for type 2 plus 1 x 12 for type 3 is 13.5; type 99 carries no weight, so its 100 adds
  // nothing.
  EXPECT_EQ(data().GetFightNumByAttrs(1, {{2, 1.5}, {3, 1}, {99, 100}}), 13.5);
  EXPECT_EQ(data().GetFightNumByEqArr(1, {std::make_shared<const ItemDataWrapper>(Ring(0)), nullptr}), 75);
  EXPECT_EQ(ItemData::Instance->GetItemScore(Ring(0)), 75);
  EXPECT_EQ(ItemData::Instance->GetItemScore(Ring(325)), 400);
}

TEST_F(EquipValuationTest, ARingBeatsTheWeakerWornRing) {
  // The candidate scores 400; hand 0 is slot 6 and hand 1 slot 7. In the third row both worn rings
  // score 500, so there is no offer. In the last, slot 6 scores 175, yet the empty slot 7 is
  // chosen with a worn score of 0.
  const struct {
    int slot6, slot7;  // extra score of the worn rings; -1 leaves the slot empty
    bool better;
    int hand;
    std::int64_t worn;
  } cases[] = {
      {425, 225, true, 1, 300},  // 500 and 300
      {225, 225, true, 0, 300},  // equal: the first slot
      {425, 425, false, 0, 0},
      {100, -1, true, 1, 0},
  };
  for (const auto& c : cases) {
    std::vector<ItemRecord> worn = {Worn(6, 1007, 1, Word(2, 0, c.slot6))};
    if (c.slot7 >= 0) worn.push_back(Worn(7, 1007, 2, Word(2, 0, c.slot7)));
    PushList(worn);
    std::optional<BetterEquip> v = data().GetIsBetterEquip(Ring(325));
    ASSERT_EQ(v.has_value(), c.better) << c.slot6 << "/" << c.slot7;
    if (!v) continue;
    EXPECT_EQ(v->hand_pos, c.hand) << c.slot6 << "/" << c.slot7;
    EXPECT_EQ(v->worn_score, c.worn) << c.slot6 << "/" << c.slot7;
    EXPECT_EQ(v->new_score, 400);
  }
  PushList({Worn(6, 1007, 1, Word(2, 0, 425)), Worn(7, 1007, 2, Word(2, 0, 225))});
  EXPECT_EQ(data().GetEquipHandPos(ItemType::itRing), 1);
  EXPECT_EQ(data().GetEquipHandPos(ItemType::itWeapon), 0);
  // A single slot scoring the same is no improvement.
  PushList({Worn(0, 1001, 1)});
  EXPECT_FALSE(data().GetIsBetterEquip(ItemData::FromRecord(Worn(0, 1001, 7))));
  EXPECT_FALSE(data().GetIsBetterEquip(ItemData::FromRecord(Worn(0, 3, 8))));  // no config
}

TEST_F(EquipValuationTest, TheBestBagItemForASlotTakesTheLargerIdOnEqualScores) {
  // 1001 and 1301 are both tier-1 weapons with the same lines; 1041 needs profession 3.
  ItemData::Instance->SetDataList({ItemData::FromRecord(Worn(0, 1001, 1)), ItemData::FromRecord(Worn(0, 1301, 2)),
                                   ItemData::FromRecord(Worn(0, 1041, 3)), ItemData::FromRecord(Worn(0, 1007, 4))});
  // Item 1041 falls out by its profession and ring 1007 by its slot, which leaves two weapons of
  // equal score for the id to decide.
  std::optional<BagBestEquip> best = data().GetBagBestEquipByType(0);
  ASSERT_TRUE(best);
  EXPECT_EQ(best->item->item_id, 1301);
  EXPECT_FALSE(data().GetBagBestEquipByType(2));  // no helmet
}

TEST_F(EquipValuationTest, SlotTableQueries) {
  // The answers for "none" differ: position 12, which the slot table lacks, gives item type -1 but
  // equip type 0.
  EXPECT_EQ(EquipData::GetItemTypeByPos(12), -1);
  EXPECT_EQ(EquipData::GetEquipTypeByIndex(12), 0);
  EXPECT_EQ(EquipData::GetEquipTypeByIndex(99), 96);
  EXPECT_EQ(EquipData::GetHandPosByIndex(81), 1);
  EXPECT_TRUE(EquipData::IsHandPosDiffEquip(7));
  EXPECT_FALSE(EquipData::IsHandPosDiffEquip(44));
  EXPECT_EQ(EquipData::GetTaoZhuanTypeByItemType(79), 10);
  EXPECT_FALSE(EquipData::GetTaoZhuanTypeByItemType(43));
  EXPECT_TRUE(EquipData::IsGodEqpByItemType(39));
  EXPECT_FALSE(EquipData::IsGodEqpByItemType(43));

  PushList({Worn(94, 1092, 1), Worn(103, 1092, 2), Worn(100, 1092, 3), Worn(50, 1092, 4), Worn(41, 1601, 5)});
  // Arguments 0 and 9 are answered by slots 94 and 103, so small numbers count from 94, while 100
  // matches the slot itself. By the same count 1 is slot 95, which is empty.
  EXPECT_TRUE(data().IsHunJiEqp(0));
  EXPECT_TRUE(data().IsHunJiEqp(9));
  EXPECT_TRUE(data().IsHunJiEqp(100));
  EXPECT_FALSE(data().IsHunJiEqp(50));  // not a super-soul slot
  EXPECT_FALSE(data().IsHunJiEqp(1));
  EXPECT_FALSE(data().IsHunJiEqp(-1));
  EXPECT_TRUE(data().IsWearGodEqp(3));  // god slot 41
  EXPECT_FALSE(data().IsWearGodEqp(2));
  EXPECT_FALSE(data().IsWearGodEqp(20));
  EXPECT_EQ(EquipData::GetEquipPartNameByType(7), "戒指");
  EXPECT_EQ((*EquipData::GetCommonEquipUpgradeCfg(1601))["newEquipId"], 1602);
  EXPECT_FALSE(EquipData::GetCommonEquipUpgradeCfg(1001));

  data().GetEquipSlot(0)->SetForgeData(2, {0, 1, 4, std::nullopt});
  data().GetEquipSlot(6)->SetForgeData(2, {6, 1, 3, std::nullopt});
  data().GetEquipSlot(6)->SetForgeData(1, {6, 1, 9, std::nullopt});
  // The total adds the levels of forge type 2: 4 + 3 = 7. The level 9 stored under type 1 is left
  // out.
  EXPECT_EQ(data().GetAllStrengthenLv(), 7);
}

TEST_F(EquipValuationTest, RuinAndFantasyTiersAreCountedOverTheBasicSlots) {
  // The config is copied before its tier and flag change, so other items of id 1001 keep the
  // shipped values.
  auto ruin = std::make_shared<ItemConfig>(*ItemData::Config(1001));
  ruin->tier = 6;
  ruin->flags["ruinEquip"] = true;
  auto worn = [&](int count) {
    std::vector<ItemDataWrapper> list;
    for (int slot = 0; slot < count; ++slot) {
      ItemDataWrapper w = ItemData::FromRecord(Worn(slot, 1001, static_cast<std::uint32_t>(slot + 1)));
      // A record holds an item id and no config, so the changed config is put on the wrapper and
      // the list goes straight to SetDataList instead of through a server message.
      w.stdItem = ruin;
      list.push_back(w);
    }
    data().SetDataList(list);
  };
  worn(9);
  // Nine pieces of tier 6 satisfy 8 of tier 5 or better, and the count comes back as 8, not 9.
  // Asking for tier 7 finds none, and five pieces report 5.
  EXPECT_EQ(data().CheckIsFitHuanMieTier(5, 8), std::make_pair(true, 8));
  EXPECT_EQ(data().CheckIsFitHuanMieTier(7, 8), std::make_pair(false, 0));
  worn(5);
  EXPECT_EQ(data().CheckIsFitHuanMieTier(5, 8), std::make_pair(false, 5));
}

// The shipped GlobalConfig opens the saint cell on day 8; a copy without the day shows the fallback.
TEST_F(EquipValuationTest, TheSaintCellShowsAfterAMergeOrFromItsOpenDay) {
  OtherData& other = *OtherData::Instance;
  TablePtr shipped = NamedTables::Get("GlobalConfig");
  ASSERT_NE(shipped, nullptr);
  ASSERT_EQ(shipped->value("saintEquipValidDay", 0), 8);
  nlohmann::json without_day = *shipped;
  without_day.erase("saintEquipValidDay");
  struct Case {
    bool valid_day_set;
    int merge_day;
    int open_day;
    bool shown;
  } cases[] = {
      {true, 0, 7, false}, {true, 0, 8, true},    {true, 0, 30, true},
      {true, 2, 1, true},  {false, 0, 30, false}, {false, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.valid_day_set << " " << c.merge_day << " " << c.open_day);
    NamedTables::Set("GlobalConfig", c.valid_day_set ? shipped : std::make_shared<const nlohmann::json>(without_day));
    // In the rows a merge day above 0 shows the cell whatever the open day. With no merge and no
    // configured day, even open day 30 is not enough.
    other.combined_server_day = c.merge_day;
    other.open_server_day = c.open_day;
    EXPECT_EQ(data().GetBoolShowEquipCell(), c.shown);
  }
  // The table was set through a static call, outside the fixture, so it is put back for whatever
  // reads it next.
  NamedTables::Set("GlobalConfig", shipped);
}

TEST_F(EquipValuationTest, AMissingSaintDayIsLoggedOnce) {
  TablePtr shipped = NamedTables::Get("GlobalConfig");
  ASSERT_NE(shipped, nullptr);
  nlohmann::json without_day = *shipped;
  without_day.erase("saintEquipValidDay");
  NamedTables::Set("GlobalConfig", std::make_shared<const nlohmann::json>(without_day));
  // A merge would show the cell by itself; 0 makes the answer depend on the missing day.
  OtherData::Instance->combined_server_day = 0;
  // The capture has to start before the first query, which is the one that logs.
  engine::logging::Capture cap;
  EXPECT_FALSE(data().GetBoolShowEquipCell());
  EXPECT_FALSE(data().GetBoolShowEquipCell());
  EXPECT_EQ(cap.Count("saintEquipValidDay"), 1u);
  NamedTables::Set("GlobalConfig", shipped);
}
