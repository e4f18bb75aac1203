// The bag data model on the road's role: recycle classes and the automatic recycle, the cost of
// opening cells, the bag shop, the warehouse display order, smelt records, shortage ways and the
// client settings tables. Item configs of the cases go into the item model's cache; the recycle
// table's first group is the shipped one (1001 ... 1041, 701 ... 704).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bag.pb.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/obj_attr.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_ctrl.h"
#include "game/setting/setting_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"
#include "support/in_game_test.h"

namespace {

// Each record gets series date 8, so a case finds its item again with ItemSeries(8, code). The
// codes must differ within one case, or two items would share a serial.
ItemDataWrapper Item(int id, std::uint32_t code, int num = 1) {
  ItemRecord r;
  r.mutable_series()->set_date(8);
  r.mutable_series()->set_code(code);
  r.set_item_id(id);
  r.set_num(num);
  return ItemData::FromRecord(r);
}

ItemPtr Ptr(int id, std::uint32_t code = 1) { return std::make_shared<const ItemDataWrapper>(Item(id, code)); }

}  // namespace

// Starts each case from the same state: open day 3, a zeroed settings block and zero tier offsets
// for both recycle families. A case that needs another day or offset sets it itself.
class BagDataTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    OtherData::Instance->open_server_day = 3;
    SettingData::Instance->SetAllData({});  // the role's settings block, all zero
    SettingCtrl::Instance->SetEqRecycleClassNum({0, 0, 0});
    SettingCtrl::Instance->SetSiXiangRecycleClassNum({0, 0, 0, 0});
  }
  void TearDown() override {
    // The flag lives in the script globals, and one case turns it on, so it is put back here where
    // a failed assertion cannot skip it.
    Globals().IS_AUDIT_VERSION = false;
    InGameTest::TearDown();
  }
  // Writes a config straight into the item model's cache, replacing any entry under that id. Only
  // id, type and tier are filled; every other field keeps its default.
  static void Config(int id, int type, int tier) {
    auto cfg = std::make_shared<ItemConfig>();
    cfg->id = id;
    cfg->type = type;
    cfg->tier = tier;
    ItemData::Instance->item_config_list[id] = cfg;
  }
  BagData& data() { return *BagData::Instance; }
};

// The upper tier limit of a class moves with the player's offset. With offset 0 a weapon of tier
// 21 is still class 5 and tier 22 is class 0, meaning no recycling. With a third offset of 19 the
// limit becomes 21 + 19 = 40, so 40 passes and 41 does not. The first offset does the same for the
// helmet: 21 + 4 = 25.
TEST_F(BagDataTest, BasicEquipmentFallsIntoItsClassByTierTypeAndOffsets) {
  struct Case {
    int type, tier;
    std::array<int, 3> p;
    int cls;
  } cases[] = {
      {ItemType::itWeapon, 16, {0, 0, 0}, 5},  {ItemType::itDress, 16, {0, 0, 0}, 4},
      {ItemType::itHelmet, 16, {0, 0, 0}, 3},  {ItemType::itWeapon, 10, {0, 0, 0}, 1},
      {ItemType::itDress, 15, {0, 0, 0}, 2},   {ItemType::itWeapon, 40, {0, 0, 19}, 5},
      {ItemType::itWeapon, 41, {0, 0, 19}, 0}, {ItemType::itWeapon, 21, {0, 0, 0}, 5},
      {ItemType::itWeapon, 22, {0, 0, 0}, 0},  {ItemType::itHelmet, 25, {4, 0, 0}, 3},
      {ItemType::itHelmet, 26, {4, 0, 0}, 0},  {ItemType::itWeapon, 0, {0, 0, 0}, 1},  // no tier counts as 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " tier " + std::to_string(c.tier));
    SettingCtrl::Instance->SetEqRecycleClassNum(c.p);
    // The same id is configured anew on each pass, so a class depends only on this case's type,
    // tier and offsets.
    Config(90001, c.type, c.tier);
    // The false argument asks for the class alone, without filing the item in the recycle list.
    // The check after the loop relies on that.
    EXPECT_EQ(data().CheackRecycleItem(Ptr(90001), false), c.cls);
  }
  EXPECT_TRUE(data().GetRecycleBagList().empty());  // filing was off
}

// A class's limit is 1 plus its offset: offset 10 lets tier 11 through and stops 12. Class 2 is
// also capped by the day's band, so on day 8 an offset of 19 still ends at 11, while class 1 goes
// up to 1 + 19 = 20. On day 0 class 2 takes nothing, even at tier 1, but class 1 still reaches 1 +
// 5 = 6.
TEST_F(BagDataTest, FourSymbolClassesStopAtTodaysBandExceptClassOne) {
  struct Case {
    int day, type, tier;
    std::array<int, 4> m;
    int cls;
  } cases[] = {
      {8, ItemType::itHorcrux2, 11, {0, 10, 0, 0}, 2},  {8, ItemType::itHorcrux2, 12, {0, 10, 0, 0}, 0},
      {8, ItemType::itHorcrux1, 20, {19, 19, 0, 0}, 1}, {8, ItemType::itHorcrux1, 21, {19, 19, 0, 0}, 0},
      {8, ItemType::itHorcrux2, 11, {19, 19, 0, 0}, 2}, {8, ItemType::itHorcrux2, 12, {19, 19, 0, 0}, 0},
      {0, ItemType::itHorcrux2, 1, {5, 5, 0, 0}, 0},    {0, ItemType::itHorcrux1, 6, {5, 5, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.day) + " type " + std::to_string(c.type) + " tier " +
                 std::to_string(c.tier));
    OtherData::Instance->open_server_day = c.day;
    SettingCtrl::Instance->SetSiXiangRecycleClassNum(c.m);
    Config(90002, c.type, c.tier);
    EXPECT_EQ(data().CheackRecycleSiXiangItem(Ptr(90002), false), c.cls);
  }
  OtherData::Instance->open_server_day = 8;
  // The pair is the lowest and highest tier of the day's band; its 11 is the cap that the day 8
  // cases above run into.
  EXPECT_EQ(BagData::GetSiXiangRecycleClassNum(), (std::pair<int, int>{1, 11}));
  // 703's recycle entry opens on day 10.
  Config(703, ItemType::itHorcrux3, 1);
  OtherData::Instance->open_server_day = 9;
  EXPECT_EQ(data().CheackRecycleSiXiangItem(Ptr(703), false), 0);
  OtherData::Instance->open_server_day = 10;
  EXPECT_EQ(data().CheackRecycleSiXiangItem(Ptr(703), false), 3);
}

// Puts one item each of classes 1, 2 and 5 into the bag, under codes 1, 2 and 3, and turns on the
// switches for 1, 5 and 9. Class 2 stays off, so code 2 must be missing from each request.
class AutoRecycleTest : public BagDataTest {
 protected:
  void SetUp() override {
    BagDataTest::SetUp();
    Config(1001, ItemType::itWeapon, 1);   // class 1
    Config(1002, ItemType::itDress, 12);   // class 2
    Config(1010, ItemType::itWeapon, 18);  // class 5
    // Switches 1 and 5 select classes, while 9 turns the automatic recycle itself on.
    for (int i = 1; i <= 9; ++i) SettingCtrl::Instance->SetEqRecycle(i, i == 1 || i == 5 || i == 9);
    GoldCard(true);
    ItemData::Instance->SetDataList({Item(1001, 1), Item(1002, 2), Item(1010, 3)});
    // The recycle list is built from the bag's contents, so the items and their configs must be in
    // place before this call.
    data().InitRecycleBagList();
  }
  void GoldCard(bool active) {
    const std::int64_t now = static_cast<std::int64_t>(TimeCtrl::ServerNow());
    const std::int64_t expiry = active ? now + 3600 : now - 10;
    // The attribute holds a short time, counted from a base. Converting 0 yields that base, and
    // subtracting it turns the server time into the stored form.
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GOLD, expiry - CommonDataManager::changeShortTimeToLongTime(0));
  }
  // The serial codes of the last recycle request, or nothing when none was sent since `from`.
  std::optional<std::vector<std::uint32_t>> Sent(std::size_t from) {
    auto all = h.Sent<CSEquipRecycle>();
    if (all.size() <= from) return std::nullopt;
    std::vector<std::uint32_t> codes;
    for (const ItemSerial& s : all.back().equip_t()) codes.push_back(s.code());
    EXPECT_EQ(all.back().recycle_type(), 1);
    return codes;
  }
  // Adds a filler item under a new code and then reports it to the recycle model, which is the
  // step that may send a request. The grid count is set first because the free cells are worked
  // out from it.
  void Add(int grid_count, std::uint32_t code) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, grid_count);
    ItemData::Instance->AddOneItem(Item(3, code), 0);
    data().AddRecycleBagData(ItemData::Instance->GetItemInBagBySeries(ItemSeries(8, code)));
  }
};

TEST_F(AutoRecycleTest, FiveFreeCellsSendTheSwitchedClassesInOrderSixDoNot) {
  ASSERT_EQ(data().GetRecycleBagList().size(), 3u);
  const std::size_t before = h.Sent<CSEquipRecycle>().size();
  Add(10, 4);  // 4 items held, 10 cells: 6 free
  EXPECT_EQ(Sent(before), std::nullopt);
  Add(10, 5);  // 5 free
  // With 5 items in 10 cells, 5 are free and the request goes out. It carries code 1 (class 1) and
  // code 3 (class 5); the filler codes 4 and 5 are not part of it.
  EXPECT_EQ(Sent(before), (std::vector<std::uint32_t>{1, 3}));
}

TEST_F(AutoRecycleTest, WithoutTheGoldCardOrSwitchNineOnlyGmModeRecycles) {
  const std::size_t before = h.Sent<CSEquipRecycle>().size();
  GoldCard(false);
  // 8 cells with 4 items leave 4 free, already under the limit, so a missing request can only come
  // from the lapsed card. The later calls leave 3 and 2 free for the same reason.
  Add(8, 4);
  EXPECT_EQ(Sent(before), std::nullopt);
  GoldCard(true);
  SettingCtrl::Instance->SetEqRecycle(9, false);
  Add(8, 5);
  EXPECT_EQ(Sent(before), std::nullopt);
  GoldCard(false);
  // GM mode needs neither condition: the card has lapsed and switch 9 is still off here, yet the
  // request is sent.
  data().isGmAutoRecord = true;
  Add(8, 6);
  EXPECT_EQ(Sent(before), (std::vector<std::uint32_t>{1, 3}));
  data().DelRecycleBagData(ItemSeries(8, 1));
  // Once code 1 is off the recycle list, a direct check sends code 3 alone, so the request is
  // built from that list and not from the bag, which still holds the item.
  data().CheackAutoRecycle();
  EXPECT_EQ(Sent(before), (std::vector<std::uint32_t>{3}));
}

TEST_F(BagDataTest, OpeningCellsCostsTheListEntriesPastTheOpenOnes) {
  // The count of open cells sits in the bits above the low 16. The later value with 7 in the low
  // bits shows that these do not count.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_STALL_GRID_COUNT, std::int64_t(25) << 16);
  // Cells 26 to 32 are bought, 7 in all. The first five cost 100 each and the next two 150 each:
  // 500 + 300 = 800.
  EXPECT_EQ(data().GetOpenCellCost(1, 32), (std::pair<std::int64_t, int>{800, 7}));
  // From 25 to 400 there are 375 cells, or 75 groups of five whose price rises from 100 to 3800.
  // The sum of that series is 5 * 3900 * 75 / 2 = 731250.
  EXPECT_EQ(data().GetOpenCellCost(1, 400).first, 5 * (100 + 3800) * 75 / 2);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_STALL_GRID_COUNT, std::int64_t(30) << 16 | 7);
  EXPECT_EQ(data().GetOpenCellCost(1, 32), (std::pair<std::int64_t, int>{300, 2}));
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  // The bag's own count is a plain number with no shift, and its cells have their own prices: 41
  // to 45 cost 100 together.
  EXPECT_EQ(data().GetOpenCellCost(BagData::kOpenCellBag, 45), (std::pair<std::int64_t, int>{100, 5}));
}

// Each of the two shop lists changes between day 3 and day 4, and the limited list drops a row
// once its bought count reaches the row's limit.
TEST_F(BagDataTest, TheBagShopFollowsTheOpenDayAndPurchaseLimits) {
  auto ids = [](const std::vector<BagShopItem>& list) {
    std::vector<int> out;
    for (const BagShopItem& s : list) out.push_back(s.itemId);
    return out;
  };
  OtherData::Instance->open_server_day = 3;
  EXPECT_EQ(ids(BagData::GetBagShop2()), (std::vector<int>{2002, 2003, 2004}));
  EXPECT_EQ(ids(BagData::GetBagShop()), (std::vector<int>{2001, 2002, 2003}));
  OtherData::Instance->open_server_day = 4;
  EXPECT_EQ(ids(BagData::GetBagShop2()), (std::vector<int>{2001, 2002, 2003, 2004}));
  EXPECT_EQ(ids(BagData::GetBagShop()), (std::vector<int>{2001, 2002, 2004}));
  OtherData::Instance->open_server_day = 3;
  // 2001 has no limit; 2002 and 2003 have 2 and both reach it in one message.
  data().SetLimitTimeData({{2001, 99}, {2002, 2}, {2003, 5}});
  EXPECT_EQ(ids(data().GetBagNpcData()), std::vector<int>{2001});
  // A full message replaces all earlier counts: 2003 is missing from this one, so its old count of
  // 5 is gone and the item is on sale again.
  data().SetLimitTimeData({{2002, 1}});
  EXPECT_EQ(ids(data().GetBagNpcData()), (std::vector<int>{2001, 2002, 2003}));
  EXPECT_EQ(data().GetCanUseGoldBuyItem(), 2);
  data().SetSingleLimitTimeData(2002, 1);
  EXPECT_EQ(data().GetBagNpcData().size(), 3u);
  // A single update touches one item's count: 2002 reaches its limit of 2 and leaves, while 2003
  // stays.
  data().SetSingleLimitTimeData(2002, 2);
  EXPECT_EQ(ids(data().GetBagNpcData()), (std::vector<int>{2001, 2003}));
  EXPECT_EQ(data().GetNpcStoreBuyItemConfig().size(), 4u);
}

TEST_F(BagDataTest, TheWarehouseDisplaysByIdDescendingThenCountAndFillsGaps) {
  data().AddStorageList(0, {{Item(5, 1), 1, 0}, {Item(9, 2, 3), 1, 1}, {Item(9, 3, 1), 1, 2}});
  // Writes each display slot as index:id(count), so order, gaps and counts are compared in one go.
  auto shown = [this] {
    std::vector<std::string> out;
    for (const auto& [index, s] : data().GetStorageList())
      out.push_back(std::to_string(index) + ":" + std::to_string(s.item.item_id) + "(" + std::to_string(s.item.num) +
                    ")");
    return out;
  };
  // The display order is separate from the storage cells. Equal ids are sorted by rising count, so
  // 9(1) comes before 9(3).
  EXPECT_EQ(shown(), (std::vector<std::string>{"0:9(1)", "1:9(3)", "2:5(1)"}));
  // The serial is turned into a display index first. Removal leaves slot 0 empty and does not move
  // the others up.
  data().DelOneStorageItem(data().GetStorageItemIndexBySeries(ItemSeries(8, 3)));
  EXPECT_EQ(shown(), (std::vector<std::string>{"1:9(3)", "2:5(1)"}));
  const int cell = data().GetOneEmptyStorage(4);
  // This is a storage cell and not a display slot: serial 3 lay in cell 2, which its removal
  // freed, while display slot 2 still shows item 5.
  EXPECT_EQ(cell, 2);
  data().AddOneStorageItem(4, Item(7, 4, 2), cell);
  // The new item fills the display gap at slot 0 although 7 sorts below 9; the order is restored
  // only by the explicit sort at the end.
  EXPECT_EQ(shown(), (std::vector<std::string>{"0:7(2)", "1:9(3)", "2:5(1)"}));
  data().SetItemChange(ItemSeries(8, 4), 6);
  EXPECT_EQ(data().GetStorageItem(0)->item.num, 6);
  EXPECT_EQ(data().GetStoragePageCount(4), 1);
  data().SortStorageList();
  EXPECT_EQ(shown(), (std::vector<std::string>{"0:9(3)", "1:7(6)", "2:5(1)"}));
}

TEST_F(BagDataTest, PersonalSmeltRecordsKeepTheNewestFifty) {
  auto records = [](int n, int first_id) {
    std::vector<SmeltRecordEntry> out;
    for (int i = 0; i < n; ++i) out.push_back({"p", first_id + i, 1, 0, 0});
    return out;
  };
  // Of 80 records the first 50 are kept, so the list counts as newest first. A single record then
  // goes in at the front and pushes out the last one, id 50, leaving 49 at the back.
  data().SetMyRecordChange(Record_Sign::All, records(80, 1));
  ASSERT_EQ(data().GetMyRecordList().size(), 50u);
  EXPECT_EQ(data().GetMyRecordList().back().item_id, 50);
  data().SetMyRecordChange(Record_Sign::Single, records(1, 500));
  ASSERT_EQ(data().GetMyRecordList().size(), 50u);
  EXPECT_EQ(data().GetMyRecordList().front().item_id, 500);
  EXPECT_EQ(data().GetMyRecordList().back().item_id, 49);
}

TEST_F(BagDataTest, ShortageWaysFollowTheOpenDayAndTheStoreReviewBuild) {
  auto names = [this] {
    std::vector<std::string> out;
    for (const WayRow& w : data().GetWaylist()) out.push_back(w.name);
    return out;
  };
  // The days sit on both edges of a way that is open from day 3 to day 5; the other way is offered
  // on each tested day.
  for (const auto& [day, count] : std::vector<std::pair<int, std::size_t>>{{2, 1}, {3, 2}, {5, 2}, {6, 1}}) {
    OtherData::Instance->open_server_day = day;
    data().SetShortageItem({0, 2001, 1, 0, ""});
    EXPECT_EQ(names().size(), count) << "day " << day;
  }
  // The day is still 6, where only one way was offered, so this lookup returns the configured ways
  // without filtering by day.
  EXPECT_EQ(BagData::GetShortageItemFrom(0, 2001)->size(), 2u);
  data().SetShortageItem({0, 424242, 1, 0, ""});
  EXPECT_TRUE(names().empty());
  EXPECT_FALSE(BagData::GetShortageItemFrom(0, 424242));
  data().SetShortageItem({10, 0, 1, 0, ""});
  EXPECT_FALSE(names().empty());
  Globals().IS_AUDIT_VERSION = true;
  // The list is worked out when the shortage item is set, so it has to be set again after the flag
  // changes.
  data().SetShortageItem({10, 0, 1, 0, ""});
  EXPECT_TRUE(names().empty());
}

TEST_F(BagDataTest, TheCleanUpCoolsForFiveSeconds) {
  EXPECT_TRUE(data().GetCleanupCdIsEnd());
  data().SetCleanupCdEndTime();
  h.Advance(2);
  EXPECT_FALSE(data().GetCleanupCdIsEnd());
  // 2 + 3.05 seconds pass the five-second end by a small margin, so the check does not depend on
  // the exact moment.
  h.Advance(3.05);
  EXPECT_TRUE(data().GetCleanupCdIsEnd());
}

TEST_F(BagDataTest, FilterPagesSortItemTypesIntoSixPages) {
  // Many of the types are neighbours across a page border, such as 26 and 27, 53 and 54, 55 and
  // 56, 83 and 84 or 91 and 92, so a shifted range shows up at once.
  for (const auto& [type, page] : std::vector<std::pair<int, int>>{{1, 2},
                                                                   {5, 6},
                                                                   {9, 2},
                                                                   {10, 6},
                                                                   {15, 3},
                                                                   {26, 3},
                                                                   {27, 2},
                                                                   {35, 4},
                                                                   {38, 4},
                                                                   {48, 6},
                                                                   {53, 2},
                                                                   {54, 5},
                                                                   {55, 5},
                                                                   {56, 2},
                                                                   {83, 2},
                                                                   {84, 5},
                                                                   {91, 5},
                                                                   {92, 6},
                                                                   {104, 6}})
    EXPECT_EQ(BagData::BagShowPageOfType(type), page) << type;
  ItemData::Instance->SetDataList({Item(1001, 1), Item(801, 2), Item(424242, 3)});
  // Page 1 holds the whole bag, including the item without a config.
  EXPECT_EQ(data().GetBagShowData(1).size(), 3u);
  ASSERT_EQ(data().GetBagShowData(2).size(), 1u);
  EXPECT_EQ(data().GetBagShowData(2).at(0)->item_id, 1001);
  EXPECT_EQ(data().GetBagShowData(6).size(), 1u);  // the potion; the item without a config nowhere
}

TEST_F(BagDataTest, ThePickUpSettingsAreNumberedInTableOrderAndShownByShowIndex) {
  const ClientSettingTables& t = ClientSettingTables::Get();
  ASSERT_EQ(t.pick_up_rows.size(), 40u);
  EXPECT_EQ(t.sixiang_bands.size(), 11u);
  EXPECT_EQ(t.check_equip_type.size(), 8u);
  EXPECT_FALSE(t.check_equip_type.contains(5));
  // Save indexes follow the table order, so the rows get 1, 2 and 3 before they are sorted by show
  // index. Numbering after the sort would tie each saved setting to its place on the screen.
  std::vector<PickUpRow> rows = {{2006, 30, 3, 0}, {2001, 10, 2, 0}, {0, 5, 1, 0}};
  const ClientSettingCheck c = CalSettingCheck(rows);
  std::vector<std::pair<int, int>> order;
  for (const PickUpRow& r : c.rows) order.emplace_back(r.show_index, r.save_index);
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{5, 3}, {10, 2}, {30, 1}}));
  // The row with item id 0 has no item to look up by, so it goes to the equipment step rows and
  // not into the map.
  EXPECT_EQ(c.item_map.size(), 2u);
  EXPECT_EQ(c.item_map.at(2006).save_index, 1);
  ASSERT_EQ(c.equip_step_rows.size(), 1u);
  const ClientSettingCheck shipped = CalSettingCheck(t.pick_up_rows);
  EXPECT_EQ(shipped.item_map.size(), 40u);
  EXPECT_EQ(shipped.item_map.at(2007).save_index, 40);
  EXPECT_EQ(shipped.rows.front().item_id, 2001);
}
