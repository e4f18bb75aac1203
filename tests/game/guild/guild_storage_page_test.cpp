/*
 * Drives the guild storage tab with pushed server answers and clicks, then checks its two grids,
 * the fill count, the clearing controls and the requests sent. The storage grid shows what the
 * guild holds, and the bag grid what the player could put in. Each test sets level, post, bag and
 * storage through the fixture before it opens the tab, and then works on the live page. The level
 * decides the capacity, the contribution feeds the filter, and the days since the server opened
 * set the lowest tier offered from the bag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bag.pb.h"
#include "engine/text.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guild/guild_child_view/guild_storage_page.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_tip_sources.h"
#include "game/guild/guild_view.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/tips/item_tip.h"
#include "game/tips/tips_ctrl.h"
#include "guild.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {

// Items of the shipped tables: worth 300, 500 and 600 (tiers 3, 3, 4), one the storage refuses
// and one of tier 1.
constexpr int kWorth300 = 4701, kWorth500 = 4702, kWorth600 = 4703, kDenied = 4704, kTier1 = 4705;
// A tier-10 sword whose row names no contribution: the storage does not take it.
constexpr int kNoWorth = 1010;

class GuildStoragePageTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    // A nonzero guild id makes the player a member; without one the guild window offers the join
    // list and no storage tab.
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 7);
  }
  // The social mask holds one bit per post, so the post's number is the shift. The one being
  // shifted is 64 bits wide, which keeps high post numbers from overflowing an int.
  void Post(int post) { RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK, std::int64_t{1} << post); }
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step(2);
  }
  // The capacity shown on the page follows this level, so a test that reads the fill count has to
  // push it.
  void Level(int level) {
    SCGuildDetailedInfo info;
    info.mutable_info()->set_guild_name("龙腾");
    info.mutable_info()->set_cur_guild_level(level);
    Push(info);
  }
  // Builds a distinct item id for every entry of a list: the date is the entry's place, counted
  // from 1, and the code is the item id. Two pieces of 4701 in one list thus get dates 1 and 2 and
  // stay separate items, while the code lets a test recognise the piece named in a sent request.
  static void Add(google::protobuf::RepeatedPtrField<ItemRecord>* list, int item_id, int is_bind = 0) {
    ItemRecord* r = list->Add();
    r->set_item_id(item_id);
    r->set_num(1);
    r->set_is_bind(is_bind);
    r->mutable_series()->set_date(static_cast<std::uint32_t>(list->size()));
    r->mutable_series()->set_code(static_cast<std::uint32_t>(item_id));
  }
  void Storage(const std::vector<int>& ids) {
    SCGuildStorageItem msg;
    for (int id : ids) Add(msg.mutable_item_list(), id);
    Push(msg);
  }
  void Open() {
    ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_storage);
    h.Step(4);
  }
  GuildView* View() { return GuildCtrl::Instance->GetView(); }
  // Gives null when the tab has no page yet or the page is of another type, so tests assert on it
  // after Open() and before using it.
  GuildStoragePage* Page() { return dynamic_cast<GuildStoragePage*>(View()->GetPage(TabIndex::guild_storage)); }
  std::string Text(const char* name) {
    auto* t = View()->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  // A node that does not exist counts as hidden, so a false result does not tell the two apart.
  bool Visible(const char* name) {
    engine::Node* n = View()->GetNode(name);
    return n && n->IsVisible();
  }
  // Lists the item ids in grid order. The pointer form of any_cast yields null for an entry of
  // another type, so such entries are skipped and nothing is thrown.
  std::vector<int> Shown(BaseGrid* grid) {
    std::vector<int> ids;
    for (const std::any& a : grid->GetDataList())
      if (const auto* item = std::any_cast<ItemDataWrapper>(&a)) ids.push_back(item->item_id);
    return ids;
  }
};

TEST_F(GuildStoragePageTest, FillCountCountsEveryItemWhateverTheFilterShows) {
  Level(5);  // capacity 100
  // One item id 37 times over: the helper's dates keep the pieces apart, so the count has to reach
  // 37 and not 1.
  std::vector<int> ids(37, kWorth600);
  Storage(ids);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 500);
  Open();
  ASSERT_NE(Page(), nullptr);
  EXPECT_EQ(Text("txt_remin_count"), "37/100");
  EXPECT_EQ(Page()->GetStorageGrid()->GetDataList().size(), 37u);
  ASSERT_TRUE(h.Click("layout_box_show_exchange"));
  h.Step(2);
  EXPECT_TRUE(Page()->IsShowExchange());
  EXPECT_EQ(Text("txt_remin_count"), "37/100");
  // The count comes from the whole storage and the grid from the filtered list: 37/100 stays while
  // no piece worth 600 passes a contribution of 500.
  EXPECT_TRUE(Page()->GetStorageGrid()->GetDataList().empty()) << "all worth 600, above 500";
}

TEST_F(GuildStoragePageTest, FilterKeepsWhatTheContributionPaysAndItemsWithoutConfig) {
  const std::vector<ItemDataWrapper> items = [] {
    std::vector<ItemDataWrapper> v(4);
    v[0].item_id = kWorth600;
    v[1].item_id = kWorth500;
    v[2].item_id = 999999;  // no config: stays
    v[3].item_id = kWorth300;
    return v;
  }();
  auto ids = [](const std::vector<ItemDataWrapper>& v) {
    std::vector<int> out;
    for (const ItemDataWrapper& i : v) out.push_back(i.item_id);
    return out;
  };
  // The limit is inclusive: with 500 to spend, the piece worth exactly 500 stays and the one worth
  // 600 goes. The order of the rest is kept.
  EXPECT_EQ(ids(GuildStoragePage::Filter(items, true, 500)), (std::vector<int>{kWorth500, 999999, kWorth300}));
  EXPECT_EQ(ids(GuildStoragePage::Filter(items, false, 500)).size(), 4u);
  const std::vector<ItemDataWrapper> kept = GuildStoragePage::Filter(items, true, 500);
  // The kept items are numbered anew. The piece worth 300 stood at 3 in the input and moves to 2
  // once the first item is dropped.
  EXPECT_EQ(kept[2].index, 2) << "the grid's data is indexed from 0";
}

TEST_F(GuildStoragePageTest, ClearingSendsTheWholeRangeOrTheRowsBounds) {
  Level(3);
  // The clearing controls show for the leader, so the post has to be set before the page opens.
  Post(SOCIAL_MASK_DEF::GUILD_LEADER);
  Storage({kWorth300});
  Open();
  ASSERT_NE(Page(), nullptr);
  ASSERT_EQ(Page()->GetChoices().size(), 2u);
  EXPECT_EQ(Page()->GetChoices()[0].btnText, "全部");
  EXPECT_EQ(Page()->GetChoices()[1].btnText, "3-5阶");
  EXPECT_EQ(Text("txt_circle"), "全部");
  EXPECT_TRUE(Visible("layout_strorige_show"));
  EXPECT_TRUE(Visible("btn_storige_recycle"));

  // One pass per option: the node to tap, the caption that must appear, and the bounds the request
  // must carry. The caption for a row lacks the 阶 that its entry in the choice list ends with.
  struct Case {
    const char* choice;
    std::string caption;
    int min, max;
  } cases[] = {{"choice_0", "全部", 1, 999}, {"choice_1", "3-5", 3, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    ASSERT_TRUE(h.Click("btn_show"));
    h.Step();
    EXPECT_TRUE(Visible("layout_choice_list"));
    ASSERT_TRUE(h.Click(c.choice));
    h.Step();
    EXPECT_FALSE(Visible("layout_choice_list"));
    EXPECT_EQ(Text("txt_circle"), c.caption);
    // Requests pile up over the passes, so each pass compares with the count taken just before its
    // own tap.
    const std::size_t before = h.Sent<CSRecycleStorigeItem>().size();
    ASSERT_TRUE(h.Click("btn_storige_recycle"));
    h.Step(2);
    // The recycle button only opens a confirmation; the request goes out after the OK tap.
    ASSERT_TRUE(h.Click("btn_alert_ok"));
    h.Step(2);
    ASSERT_EQ(h.Sent<CSRecycleStorigeItem>().size(), before + 1);
    EXPECT_EQ(h.Sent<CSRecycleStorigeItem>().back().mincircle(), c.min);
    EXPECT_EQ(h.Sent<CSRecycleStorigeItem>().back().maxcircle(), c.max);
  }
  // A tap beside the open option list closes it and keeps the choice.
  ASSERT_TRUE(h.Click("btn_show"));
  h.Step();
  ASSERT_TRUE(Visible("layout_choice_list"));
  ASSERT_TRUE(h.Click("layout_choice_touch"));
  h.Step();
  EXPECT_FALSE(Visible("layout_choice_list"));
  EXPECT_EQ(Text("txt_circle"), "3-5");
  // Cancel sends nothing.
  const std::size_t before = h.Sent<CSRecycleStorigeItem>().size();
  ASSERT_TRUE(h.Click("btn_storige_recycle"));
  h.Step(2);
  ASSERT_TRUE(h.Click("btn_alert_cancel"));
  h.Step(2);
  EXPECT_EQ(h.Sent<CSRecycleStorigeItem>().size(), before);
}

TEST_F(GuildStoragePageTest, ANonLeaderSeesNoClearingControls) {
  Level(3);
  // Level and storage are the same as in the leader's test, so the missing controls come down to
  // the post.
  Post(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER);
  Storage({kWorth300});
  Open();
  EXPECT_FALSE(Visible("layout_strorige_show"));
  EXPECT_FALSE(Visible("btn_storige_recycle"));
}

TEST_F(GuildStoragePageTest, BagGridHoldsOnlyUnboundAcceptedEquipmentOfTheDaysTier) {
  OtherData::Instance->open_server_day = 8;  // tier limit 3
  SCRoleBagItemList bag;
  // Each of the other pieces fails on one ground: 4702 is bound, 4704 is refused by the storage,
  // 4705 is of tier 1 where the day asks for at least 3, and 1010 names no contribution. That
  // leaves 4701.
  Add(bag.mutable_item_list(), kWorth300);
  Add(bag.mutable_item_list(), kWorth500, 1);  // bound
  Add(bag.mutable_item_list(), kDenied);
  Add(bag.mutable_item_list(), kTier1);
  Add(bag.mutable_item_list(), kNoWorth);
  Push(bag);
  Level(3);
  Storage({kWorth600});
  Open();
  ASSERT_NE(Page(), nullptr);
  EXPECT_EQ(Shown(Page()->GetBagGrid()), (std::vector<int>{kWorth300}));
}

TEST_F(GuildStoragePageTest, ABagChangeAndTheStorageFlushRebuildTheBagGridInPlace) {
  OtherData::Instance->open_server_day = 8;  // tier limit 3
  SCRoleBagItemList bag;
  Add(bag.mutable_item_list(), kWorth300);
  Add(bag.mutable_item_list(), kTier1);
  Push(bag);
  Level(3);
  Storage({kWorth600});
  Open();
  ASSERT_NE(Page(), nullptr);
  ASSERT_EQ(Shown(Page()->GetBagGrid()), (std::vector<int>{kWorth300}));
  // A piece coming into the bag shows while the page stays open.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  SCAddOneItemToBag add;
  // Date 40 with code 1 matches neither piece pushed above, whose dates are 1 and 2, so this
  // counts as a new item.
  add.mutable_equip()->mutable_series()->set_date(40);
  add.mutable_equip()->mutable_series()->set_code(1);
  add.mutable_equip()->set_item_id(kWorth500);
  add.mutable_equip()->set_num(1);
  Push(add);
  EXPECT_EQ(Shown(Page()->GetBagGrid()), (std::vector<int>{kWorth300, kWorth500}));
  // The storage flush reads the day's tier limit again.
  OtherData::Instance->open_server_day = 1;  // tier limit 1
  ViewManager::Instance->FlushView(ViewName::Guild, 0, "storage_flush");
  h.Step(2);
  // The grid follows the bag's order. The tier 1 piece lands in the middle because it lies second
  // in the bag, although it was let in last.
  EXPECT_EQ(Shown(Page()->GetBagGrid()), (std::vector<int>{kWorth300, kTier1, kWorth500}));
}

TEST_F(GuildStoragePageTest, CellTipsPutInAndTakeOutAndEmptyCellsDoNothing) {
  SCRoleBagItemList bag;
  Add(bag.mutable_item_list(), kWorth300);
  Push(bag);
  Level(3);
  Storage({kWorth500});
  Open();
  ASSERT_NE(Page(), nullptr);

  // The storage holds one piece, in cell 0. The empty cell still takes the tap, and what matters
  // is that no tip opens.
  ASSERT_TRUE(h.Click("grid_guild_storage/cell_5"));  // empty
  h.Step(2);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::ItemTip));

  ASSERT_TRUE(h.Click("grid_bag/cell_0"));
  h.Step(2);
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::ItemTip));
  // Visible() searches the guild window, whereas the button sits in the tip's own window, so the
  // second half looks it up there.
  EXPECT_TRUE(Visible("btn_tip_guild_in") || TipsCtrl::Instance->GetItemTip()->GetNode("btn_tip_guild_in"));
  ASSERT_TRUE(h.Click("btn_tip_guild_in"));
  h.Step(2);
  ASSERT_EQ(h.Sent<CSMoveToGuildStorageFromBag>().size(), 1u);
  // Add() stored the item id as the code, so this shows that the tapped piece is the one named in
  // the request.
  EXPECT_EQ(h.Sent<CSMoveToGuildStorageFromBag>().back().item_guid().code(), static_cast<std::uint32_t>(kWorth300));
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::ItemTip));

  // No server answer was pushed after the putting in, so cell 0 of the storage still holds 4702.
  ASSERT_TRUE(h.Click("grid_guild_storage/cell_0"));
  h.Step(2);
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::ItemTip));
  engine::Node* in = TipsCtrl::Instance->GetItemTip()->GetNode("btn_tip_guild_in");
  EXPECT_TRUE(in && !in->IsVisible()) << "only the taking-out button shows for a storage item";
  ASSERT_TRUE(h.Click("btn_tip_guild_out"));
  h.Step(2);
  ASSERT_EQ(h.Sent<CSMoveToBagFromGuildStorage>().size(), 1u);
  EXPECT_EQ(h.Sent<CSMoveToBagFromGuildStorage>().back().item_guid().code(), static_cast<std::uint32_t>(kWorth500));
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::ItemTip));
}

TEST_F(GuildStoragePageTest, StorageGridFollowsTheCapacitysPageCountAndKeepsItsCells) {
  ScopedNamedTable guild_cfg("GuildConfig");
  // This is a copy, so the edits below leave the document in use alone, and its other keys are
  // carried over into the replacement.
  nlohmann::json cfg = *GuildData::GetGuildCfg();
  // The capacities cover three cases: 45 does not fill whole pages, 90 makes the grid grow, and 20
  // fits on one page. The levels are visited in the order 1, 3, 2.
  cfg["guildLevel"] = nlohmann::json::array({{{"level", 1}, {"maxDepotBagCount", 45}},
                                             {{"level", 2}, {"maxDepotBagCount", 20}},
                                             {{"level", 3}, {"maxDepotBagCount", 90}}});
  guild_cfg.Set(std::make_shared<const nlohmann::json>(cfg));
  Level(1);
  Storage({kWorth300});
  Open();
  ASSERT_NE(Page(), nullptr);
  BaseGrid* grid = Page()->GetStorageGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetCellCount(), 50) << "45 cells made in whole pages of 25";
  // The pointer is kept so that the check below compares the very same cell object and not just
  // its content.
  BaseRender* first = grid->GetCell(0);
  View()->Flush(TabIndex::guild_storage);
  h.Step(2);
  View()->Flush(TabIndex::guild_storage);
  h.Step(2);
  EXPECT_EQ(grid->GetCellCount(), 50);
  EXPECT_EQ(grid->GetCell(0), first) << "a refresh keeps the cells";

  Level(3);  // 90: five pages of 20 wanted, the grid grows to 90 cells
  // 90 rounded up to whole pages of 25 makes four pages, hence 100 cells.
  EXPECT_EQ(grid->GetCellCount(), 100);
  EXPECT_EQ(Text("txt_remin_count"), "1/90");
  Level(2);  // 20: one page
  EXPECT_EQ(grid->GetPageCount(), 1);
  // Pages count from 1, so after the shrink the current page still lies within the single page
  // left.
  EXPECT_EQ(grid->GetCurPageIndex(), 1);
  EXPECT_EQ(Text("txt_remin_count"), "1/20");
}

TEST_F(GuildStoragePageTest, AGuildLevelWithoutARowHoldsOneItem) {
  Level(99);
  Storage({kWorth300, kWorth500});
  Open();
  // Without a row for the level the capacity falls back to 1, and the count is not cut down to it:
  // two items read 2/1.
  EXPECT_EQ(Text("txt_remin_count"), "2/1");
}

}  // namespace
