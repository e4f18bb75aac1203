// The bag model and the item configs, on the road's role in scene 1 with a 40-cell bag. Records
// are built as ItemRecord messages and converted as the bag handlers convert them; ids 3 and 5
// have no config, the shipped representative server items and the virtual items do.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "config/config_manager.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/equip_types.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "item.pb.h"
#include "runtime/runner.h"
#include "support/in_game_test.h"

namespace {

// The date is the 7 that S uses, so S(code) finds the item built here. The index is the position
// the server sends and not the cell, which the model gives out itself.
ItemRecord Rec(int id, int num, std::uint32_t code, int bind = 0, int type = 1, int index = 0) {
  ItemRecord r;
  r.mutable_series()->set_date(7);
  r.mutable_series()->set_code(code);
  r.set_item_id(id);
  r.set_num(num);
  r.set_is_bind(bind);
  r.set_type(type);
  r.set_index(index);
  return r;
}

ItemDataWrapper Item(int id, int num, std::uint32_t code, int bind = 0, int type = 1, int index = 0) {
  return ItemData::FromRecord(Rec(id, num, code, bind, type, index));
}

ItemSeries S(std::uint32_t code) { return ItemSeries(7, code); }

// Writes a notice as change type, item, cell, reason and serial, with a dash for an unset field,
// so unset and 0 stay apart. "3 3 0 - s1" is a change (3) of item 3 in cell 0, without a reason,
// for serial code 1. In the expected strings 1 is an addition, 2 a removal and 4 a whole list.
std::string Text(const BagItemChange& n) {
  std::string out = std::to_string(n.change_type);
  for (const std::optional<int>& v : {n.item_id, n.grid_index, n.reason}) out += " " + (v ? std::to_string(*v) : "-");
  out += n.series ? " s" + std::to_string(n.series->code()) : " -";
  return out;
}

}  // namespace

// Listens on both channels of the model: heard takes the direct callbacks and fired the global
// event, in the same text form so that the two can be compared.
class ItemDataTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
    // The fly icons stay queued: these tests look at what the model asks for, not the launch.
    Runner::RemoveRunObj(BagCtrl::Instance);
    // The subscription lasts as long as the returned token, so it is kept in a member; a token
    // dropped here would end it at once.
    token_ = data().NotifyDataChangeCallBack([this](const BagItemChange& n) { heard.push_back(Text(n)); });
    event_ = ScopedBinding(
        GlobalEventSystem::Bind(BagItemEventType::DATA_CHANGE, [this](BagItemChange n) { fired.push_back(Text(n)); }));
  }
  ItemData& data() { return *ItemData::Instance; }
  // The cells as "id(num)".
  std::vector<std::string> Cells() {
    // The cell number comes first: "0:3(1)" is one unit of item 3 in cell 0.
    std::vector<std::string> out;
    for (const auto& [cell, item] : data().GetBagItemDataList())
      out.push_back(std::to_string(cell) + ":" + std::to_string(item->item_id) + "(" + std::to_string(item->num) + ")");
    return out;
  }
  // Lets the notices of the preparation go out and then forgets them. Without the step a pending
  // notice would arrive later, among those the case itself raises.
  void Settle() {
    h.Step();
    heard.clear();
    fired.clear();
  }

  // Declared before the tokens on purpose of lifetime: members are destroyed in reverse order, so
  // the subscriptions end while the lists they write to still exist.
  std::vector<std::string> heard, fired;
  ScopedNotify token_;
  ScopedBinding event_;
};

TEST_F(ItemDataTest, AFullListSortsIntoCellsAndDeliversOneListNoticeOnTheNextTick) {
  data().SetDataList({Item(5, 1, 1), Item(3, 2, 2), Item(3, 1, 3)});
  // Given as 5, 3 and 3, the stacks come out by item id, and of the two stacks of item 3 the one
  // with 1 unit precedes the one with 2 although it came in later.
  EXPECT_EQ(Cells(), (std::vector<std::string>{"0:3(1)", "1:3(2)", "2:5(1)"}));
  EXPECT_TRUE(heard.empty());
  h.Step();
  // A list notice names no item, cell or serial, so a listener learns only that the list as a
  // whole changed.
  EXPECT_EQ(heard, (std::vector<std::string>{"4 - - - -"}));
  EXPECT_EQ(fired, heard);  // callbacks first, then the event, with the same values
  // The two threes count different things: item 3 has 2 + 1 units, while the total counts stacks,
  // as the bag holds 4 units in 3 stacks.
  EXPECT_EQ(data().GetItemNumInBagById(3), 3);
  EXPECT_EQ(data().GetItemTotalNum(), 3);
  EXPECT_EQ(data().GetItemInBagBySeries(S(2))->num, 2);
}

TEST_F(ItemDataTest, NoticesOfOneFrameCoalesceOnlyWhenIdentical) {
  data().SetDataList({Item(3, 3, 1), Item(5, 1, 2)});
  Settle();
  data().BagItemNumChange(S(1), 4);
  // A notice does not carry the count, so the changes to 4 and to 5 make identical notices and one
  // is delivered for both.
  data().BagItemNumChange(S(1), 5);
  EXPECT_TRUE(heard.empty());
  h.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"3 3 0 - s1"}));
  heard.clear();

  data().BagItemNumChange(S(2), 2);
  // The removal differs from the pending change of the same serial, so that change is sent within
  // this call and the removal waits for the tick. Listeners thus hear the two in the order they
  // happened.
  data().DeleteOneItem(S(2));
  EXPECT_EQ(heard, (std::vector<std::string>{"3 5 1 - s2"}));  // the change goes out at the removal
  h.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"3 5 1 - s2", "2 5 1 - s2"}));
  // One more tick shows that delivered notices leave the queue and are not repeated.
  h.Step();
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ItemDataTest, AnAdditionTakesTheLowestFreeCellAndAsksForItsFlyIcon) {
  data().SetDataList({Item(3, 1, 1), Item(4, 1, 2), Item(5, 1, 3)});
  // Leaves a hole at cell 1 between two used cells. An addition placed behind the last item would
  // land in cell 3 instead.
  data().DeleteOneItem(S(2));
  Settle();
  // The checks below are relative to this count, so icons already in the queue do not matter.
  const std::size_t icons = BagCtrl::Instance->GetFlyIcons().size();
  data().AddOneItem(Item(9, 2, 9), ItemGetType::AwardItem);
  h.Step();
  // The 7 is the reason and comes from the ItemGetType given with the addition. Changes, removals
  // and lists leave that field unset in these cases.
  EXPECT_EQ(heard, (std::vector<std::string>{"1 9 1 7 s9"}));
  EXPECT_EQ(data().GetGridData(1)->item_id, 9);
  ASSERT_EQ(BagCtrl::Instance->GetFlyIcons().size(), icons + 1);
  EXPECT_EQ(BagCtrl::Instance->GetFlyIcons().back(), 9);

  data().BagItemNumChange(S(9), 5);  // 2 -> 5: one icon
  data().BagItemNumChange(S(9), 1);  // lowered: none
  // One icon for the addition and one for the rise from 2 to 5: a rise asks for one icon, however
  // many units it brings.
  EXPECT_EQ(BagCtrl::Instance->GetFlyIcons().size(), icons + 2);
}

TEST_F(ItemDataTest, AFullBagKeepsAnAdditionOutOfTheGridAndTheCounts) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 2);
  data().SetDataList({Item(3, 1, 1), Item(4, 1, 2)});
  Settle();
  // Cells 0 and 1 are both taken, so there is no cell for item 9.
  data().AddOneItem(Item(9, 1, 9), ItemGetType::OtherGetItem);
  h.Step();
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(data().GetItemNumInBagById(9), 0);
  // The serial index takes the item all the same. Finding an item by its serial is therefore no
  // proof that it lies in a cell or is counted.
  EXPECT_NE(data().GetItemInBagBySeries(S(9)), nullptr);
  EXPECT_EQ(data().GetEmptyNum(), 0);
  // A capacity the server sends outside the int range counts as its nearest end.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, std::int64_t{1} << 40);
  // The capacity is limited before the two used cells are taken off. Cut down to 32 bits instead,
  // 2^40 would become 0 and the result -2.
  EXPECT_EQ(data().GetEmptyNum(), std::numeric_limits<int>::max() - 2);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, std::numeric_limits<std::int64_t>::min());
  // This is a capacity of 0 less the two used cells, so the free count can be negative and callers
  // have to allow for that.
  EXPECT_EQ(data().GetEmptyNum(), -2);
}

TEST_F(ItemDataTest, UnitCountsFollowBindStateAndDropTheEntryWithTheLastUnit) {
  // Item 3 has 2 unbound units (0) and 4 bound ones (1). With the bind argument left out both are
  // added, which gives 6.
  data().SetDataList({Item(3, 2, 1, 0), Item(3, 4, 2, 1)});
  EXPECT_EQ(data().GetItemNumInBagById(3, 0), 2);
  EXPECT_EQ(data().GetItemNumInBagById(3, 1), 4);
  EXPECT_EQ(data().GetItemNumInBagById(3), 6);
  data().DeleteOneItem(S(1));
  // The stack is lowered to 0 and deleted afterwards, so the delete has no units left to take off
  // and must not push the count below 0.
  data().BagItemNumChange(S(2), 0);
  data().DeleteOneItem(S(2));
  EXPECT_EQ(data().GetItemNumInBagById(3), 0);
  // Looks into the map itself, because GetItemNumInBagById answers 0 both for an absent entry and
  // for one that was left at 0.
  EXPECT_EQ(data().item_num_recorder_t.count(3), 0u);
}

TEST_F(ItemDataTest, CountsAtTheIntEndsAddAndDeleteWideAndNegativeCountsAreRefused) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  data().SetDataList({Item(3, kMax, 1), Item(3, kMax, 2), Item(3, kMax, 3, 1)});
  // The sum needs 64 bits: two stacks of 2147483647 make 4294967294, which an int cannot hold.
  EXPECT_EQ(data().GetItemNumInBagById(3, 0), std::int64_t{2} * kMax);
  EXPECT_EQ(data().GetItemNumInBagById(3), std::int64_t{3} * kMax);
  data().DeleteOneItem(S(1));
  data().DeleteOneItem(S(3));
  EXPECT_EQ(data().GetItemNumInBagById(3), kMax);
  data().BagItemNumChange(S(2), 0);
  EXPECT_EQ(data().GetItemNumInBagById(3), 0);

  // Below 0 from the server: not stored, one line each, the counts as they were.
  data().BagItemNumChange(S(2), kMax);
  // The five refusals counted from here are two additions, one count change, one record change and
  // one record of the full list.
  engine::logging::Capture log;
  data().AddOneItem(Item(3, kMin, 4), ItemGetType::OtherGetItem);
  data().AddOneItem(Item(3, -1, 5), ItemGetType::OtherGetItem);
  data().BagItemNumChange(S(2), kMin);
  data().BagItemInfoChange(Item(3, kMin, 2));
  // The list is judged record by record: the negative one is left out, the other comes in with its
  // 7 units, and the earlier bag is replaced.
  data().SetDataList({Item(3, kMin, 6), Item(3, 7, 7)});
  EXPECT_EQ(log.Count("refused"), 5u);
  EXPECT_EQ(data().GetItemInBagBySeries(S(4)), nullptr);
  EXPECT_EQ(data().GetItemInBagBySeries(S(6)), nullptr);
  EXPECT_EQ(Cells(), std::vector<std::string>{"0:3(7)"});
  EXPECT_EQ(data().GetItemNumInBagById(3), 7);
  // A delete of what was refused changes no count.
  data().DeleteOneItem(S(6));
  data().DeleteOneItem(S(4));
  EXPECT_EQ(data().GetItemNumInBagById(3), 7);
}

TEST_F(ItemDataTest, ASortKeepsTheCountsAndASecondFullListRebuildsThem) {
  data().SetDataList({Item(3, 2, 1), Item(5, 1, 2)});
  // Sorting gives out the cells anew but must not count the units again, or the 2 would become 4.
  data().SortBagList();
  EXPECT_EQ(data().GetItemNumInBagById(3), 2);
  // Added to the first list instead of replacing it, this one would give 9 units of item 3 and
  // leave 1 of item 5.
  data().SetDataList({Item(3, 7, 1)});  // a quick reconnect sends the bag again
  EXPECT_EQ(data().GetItemNumInBagById(3), 7);
  EXPECT_EQ(data().GetItemNumInBagById(5), 0);
}

TEST_F(ItemDataTest, StoragePositionsAreNoBagIndex) {
  // The last argument is the position sent by the server. 1004 belongs to the storage and shows up
  // there under key 4, while 12 is a bag position and stays as it is.
  data().SetDataList({Item(3, 1, 1, 0, 1, 1004), Item(5, 1, 2, 0, 1, 12)});
  // The -1 means that the item is not in the bag; 0 could not say so, as it is a possible index.
  EXPECT_EQ(data().GetItemIndex(3), -1);
  EXPECT_FALSE(data().GetHasItemInBag(3));
  EXPECT_EQ(data().GetItemIndex(5), 12);
  auto storage = data().GetStorgeItemDataList();
  ASSERT_EQ(storage.size(), 1u);
  EXPECT_EQ(storage.begin()->first, 4);
}

TEST_F(ItemDataTest, UnknownSerialsChangeNothingAndRaiseNoNotice) {
  data().SetDataList({Item(3, 1, 1)});
  Settle();
  // Serial 99 belongs to no item. The four calls try removal, count, record and progress in turn,
  // with the one stack of item 3 as the witness.
  data().DeleteOneItem(S(99));
  data().BagItemNumChange(S(99), 4);
  // The bag does hold item 3, but a record is matched by its serial and not by its item id;
  // otherwise the count would become 9.
  data().BagItemInfoChange(Item(3, 9, 99));
  data().SetProgData(S(99), 5, 5);
  h.Step();
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(Cells(), (std::vector<std::string>{"0:3(1)"}));
}

TEST_F(ItemDataTest, ARecordWithoutSerialEntersTheGridButNotTheSerialIndex) {
  ItemRecord r = Rec(3, 1, 1);
  // Takes the whole series field out of the message, so the case is about a missing serial and not
  // about one with a code of 0.
  r.clear_series();
  data().SetDataList({ItemData::FromRecord(r)});
  EXPECT_EQ(data().GetItemTotalNum(), 1);
  // Without a serial there is nothing to file the item under. Stored under the empty one, several
  // such items would share a single key.
  EXPECT_TRUE(data().grid_data_list_byseries.empty());
  EXPECT_EQ(data().GetItemInBagBySeries(ItemSeries::Empty()), nullptr);
}

// A re-rolled weapon (1001, basic equipment) replaces its record in the side lists as well.
TEST_F(ItemDataTest, ARecordChangeKeepsCellAndIndexAndReachesTheEquipmentList) {
  data().SetDataList({Item(3, 1, 1), Item(1001, 1, 2, 0, 1, 17)});
  ASSERT_NE(data().GetOneEquipDataBySeries(S(2)), nullptr);
  // The cell chosen by the sort is looked up and kept, so the case depends on the cell staying the
  // same and not on a certain number.
  int cell = -1;
  for (const auto& [at, item] : data().GetBagItemDataList())
    if (item->series == S(2)) cell = at;
  Settle();
  // The new record comes with index 0 while the stored item has 17. The 17 has to survive, so a
  // change takes over the values of the record but not its position.
  ItemRecord r = Rec(1001, 1, 2, 0, 1, 0);
  r.set_jipin_attribute1(0x00050109);
  r.set_strengthen_level(6);
  r.set_infuse_level(2);
  data().BagItemInfoChange(ItemData::FromRecord(r));
  h.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"3 1001 " + std::to_string(cell) + " - s2"}));
  EXPECT_EQ(data().GetGridData(cell)->index, 17);
  // Reads the same piece on four paths: the single lookup, the equipment list, the serial index
  // and the cell. Each has to show the new values, whether or not they share one object.
  for (ItemPtr item : {data().GetOneEquipDataBySeries(S(2)), data().GetEquipDataList().at(S(2)),
                       data().GetItemInBagBySeries(S(2)), data().GetGridData(cell)}) {
    EXPECT_EQ(item->jipin_attribute1, 0x00050109u);
    EXPECT_EQ(item->strengthen_level, 6);
    EXPECT_EQ(item->infuse_level, 2);
  }
}

TEST_F(ItemDataTest, SideListsFileEquipmentFourSymbolsAndGems) {
  // 1001 weapon, 701 a four-symbol piece, 901 a gem, 1501 a material.
  data().SetDataList({Item(1001, 1, 1), Item(701, 1, 2), Item(901, 3, 3), Item(1501, 9, 4)});
  // The four-symbol piece is not in this list but does count in GetBagEquipList below, so the two
  // lists differ: 1 against 2.
  EXPECT_EQ(data().GetEquipDataList().size(), 1u);
  EXPECT_EQ(data().GetSiXiangDataList().count(S(2)), 1u);
  EXPECT_EQ(data().GetGemstoneList().count(S(3)), 1u);
  // The gem list has to follow a change of the count as well, here from 3 to 5.
  data().BagItemNumChange(S(3), 5);
  EXPECT_EQ(data().GetGemstoneList().at(S(3))->num, 5);
  EXPECT_EQ(data().GetBagEquipList().size(), 2u);  // the weapon and the four-symbol piece
  // The size counts stacks and not the 9 units of 1501, and the gem is not filed as a material.
  EXPECT_EQ(data().GetBagMaterialList().size(), 1u);
  data().DeleteOneItem(S(3));
  EXPECT_TRUE(data().GetGemstoneList().empty());
}

TEST_F(ItemDataTest, ResourceCardsKeepTheirFullValueOnProgress) {
  data().SetDataList({Item(951, 1, 1), Item(2301, 1, 2)});
  // Both items get the same call. 951 takes the progress of 4 but not the maximum of 99, while
  // 2301 takes both.
  data().SetProgData(S(1), 4, 99);
  data().SetProgData(S(2), 4, 99);
  EXPECT_EQ(data().GetItemInBagBySeries(S(1))->durability, 4);
  EXPECT_EQ(data().GetItemInBagBySeries(S(1))->durability_max, 0);
  EXPECT_EQ(data().GetItemInBagBySeries(S(2))->durability_max, 99);
}

TEST_F(ItemDataTest, ADestroyedTokenHearsNothingMore) {
  data().SetDataList({Item(3, 1, 1)});
  // The list notice is already waiting when the token goes, so the release has to count at
  // delivery too. The event binding is separate and still fires once.
  token_.Reset();
  h.Step();
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(fired.size(), 1u);
}

class ItemConfigTest : public InGameTest {
 protected:
  ItemData& data() { return *ItemData::Instance; }
};

TEST_F(ItemConfigTest, VirtualItemsComeFromTheClientTablesAndMissesAreNotCached) {
  ItemConfigPtr diamond = data().GetItemConfig(10010);
  ASSERT_NE(diamond, nullptr);
  EXPECT_EQ(diamond->name, "钻石");
  EXPECT_EQ(diamond->iconeffect, 66);
  EXPECT_EQ(diamond->type, ItemType::itVirtualItem);
  EXPECT_EQ(diamond->color, 65280u);
  // The icon differs from the item id, so it has to be read from the table and cannot be derived
  // from the id.
  EXPECT_EQ(data().GetItemConfig(10002)->icon, 10016);
  EXPECT_EQ(data().GetItemConfig(10000), nullptr);
  EXPECT_EQ(data().GetItemConfig(0), nullptr);
  // A miss must leave no entry behind: a stored null would go on answering for the id even once a
  // config for it existed.
  EXPECT_EQ(data().item_config_list.count(10000), 0u);
  EXPECT_EQ(data().GetItemConfig(123456), nullptr);  // no virtual item of that id
}

TEST_F(ItemConfigTest, AServerItemStaysTheSameRecordAfterTheTableIsUnloaded) {
  ItemConfigPtr first = data().GetItemConfig(1001);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "木剑");
  ItemConfigPtr diamond = data().GetItemConfig(10010);  // a virtual item, from the client's table
  ASSERT_NE(diamond, nullptr);
  // Compares addresses, so a second request has to return the same record and not an equal copy.
  EXPECT_EQ(data().GetItemConfig(10010).get(), diamond.get());
  // Passes the idle limit, after which the manager has dropped the table of 1001. The item config
  // has to outlive it, as holders may still compare or use the earlier pointer.
  h.Advance(ConfigManager::kIdleSeconds + 3);
  EXPECT_EQ(ConfigManager::Instance->cfg_list.count("scripts/config/server/config/item/ItemClass/1001"), 0u);
  EXPECT_EQ(data().GetItemConfig(1001).get(), first.get());
  EXPECT_EQ(data().GetItemConfig(10010).get(), diamond.get());
}

TEST_F(ItemConfigTest, PredicatesAndNames) {
  EXPECT_TRUE(ItemData::GetIsCanRecycle(1091));   // type 91
  EXPECT_FALSE(ItemData::GetIsCanRecycle(1092));  // type 92
  EXPECT_FALSE(ItemData::GetIsCanRecycle(1601));  // godEquip
  EXPECT_FALSE(ItemData::GetIsCanRecycle(3));     // no config
  EXPECT_TRUE(ItemData::GetIsDrug(104));
  EXPECT_TRUE(ItemData::GetIsStuff(102));
  EXPECT_FALSE(ItemData::GetIsDrug(102));
  EXPECT_TRUE(ItemData::GetIsEquip(1007));
  EXPECT_TRUE(ItemData::GetIsEquip(601));  // the medal has its slot
  EXPECT_FALSE(ItemData::GetIsEquip(801));
  EXPECT_TRUE(ItemData::GetIsExpButtle(2305));
  EXPECT_TRUE(ItemData::IsKeyUseItem(2001));
  // These functions take a type code and not an item id. A type without a name gives an empty
  // string, as 50 does.
  EXPECT_EQ(ItemData::GetItemTypeName(150), "材料");
  EXPECT_EQ(ItemData::GetItemTypeName(50), "");
  EXPECT_EQ(ItemData::GetItemTypeName(7), "戒指");
  EXPECT_EQ(ItemData::GetConsignmentTypeName(5), "勋章");
  // Without a config each getter has its own fallback: the name "error", a price of 0 and the
  // colour white.
  EXPECT_EQ(data().GetItemName(3), "error");
  EXPECT_EQ(data().GetItemSellPrice(3), 0);
  EXPECT_EQ(data().GetItemColor(3), COLOR3B::WHITE);
  // With true the name is wrapped in colour markup. The colour 65280 is 00ff00 in hex, and the ff
  // in front of it is the alpha.
  EXPECT_EQ(data().GetItemName(10010, true), "{color;ff00ff00;钻石}");
  EXPECT_TRUE(data().GetBoolShowFlag(575));
  EXPECT_FALSE(data().GetBoolShowFlag(576));
  EXPECT_EQ(ItemData::ItemTypeNameOf(125), "itSwingEquip4");
}

TEST_F(ItemConfigTest, EachEquipmentSlotTypeNamesItsPieceAndOthersNameNothing) {
  // The last three rows are numbers that belong to no slot and have to give an empty string.
  const struct {
    int type;
    const char* name;
  } cases[] = {
      {GameEnum::EQUIP_TYPE_TOUKUI, "头盔"},
      {GameEnum::EQUIP_TYPE_YIFU, "衣服"},
      {GameEnum::EQUIP_TYPE_YAODAI, "腰带"},
      {GameEnum::EQUIP_TYPE_HUTUI, "护腿"},
      {GameEnum::EQUIP_TYPE_XIEZI, "鞋子"},
      {GameEnum::EQUIP_TYPE_HUSHOU, "护手"},
      {GameEnum::EQUIP_TYPE_XIANGLIAN, "项链"},
      {GameEnum::EQUIP_TYPE_WUQI, "武器"},
      {GameEnum::EQUIP_TYPE_JIEZHI, "戒指"},
      {0, ""},
      {10, ""},
      {-1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ItemData::GetEquipTypeName(c.type), c.name) << c.type;
}

TEST(ItemTypes, NamesAndCodes) {
  std::set<int> codes;
  // The set keeps a code once, so 131 names with 127 codes mean that four names repeat a code
  // already in the table.
  for (const ItemTypeName& t : kItemTypeNames) codes.insert(t.code);
  EXPECT_EQ(std::size(kItemTypeNames), 131u);
  EXPECT_EQ(codes.size(), 127u);
  // The codes have gaps, so a code cannot serve as a position in the table.
  EXPECT_EQ(codes.count(13) + codes.count(14), 0u);
  EXPECT_EQ(ItemType::itEquipMax, ItemType::itStoveBloodRune);
  // The position in this table is the flag number, so a name inserted further up would shift the
  // flags behind it.
  EXPECT_EQ(ITEM_FLAG[41], "godEquip");
}
