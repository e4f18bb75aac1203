// The recycle window on the road's role: what the equipment page offers and preselects, hand
// choices, class switches and sliders, the yield and points preview, the warehouse sources, the
// request, the grid cell's flash, and the counters and states it reads from its neighbours.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bag.pb.h"
#include "boss.pb.h"
#include "setting.pb.h"
#include "engine/game_scene.h"
#include "engine/sheet_cache.h"
#include "engine/text.h"
#include "explore.pb.h"
#include "game/bag/bag_data.h"
#include "game/bag/item_data.h"
#include "game/bag/recycle/cell/recycle_render.h"
#include "game/bag/recycle/page/recycle_info_page.h"
#include "game/bag/recycle/recycle_view.h"
#include "game/boss/boss_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/server_time_base.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/events/other_event_type.h"
#include "game/explore/explore_data.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "openserviceacitivity.pb.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_ctrl.h"
#include "game/time/time_ctrl.h"
#include "item.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

using json = nlohmann::json;

// Items with recycle rows: 1001-1003 are class 1 (tier 1), 1016 and 1021 class 3 (tiers 16, 21).
ItemRecord Rec(std::uint32_t code, int item_id) {
  // The date has to be the one Serial uses, 30, and codes must differ within a test, as pieces are
  // found and deleted by their serial.
  ItemRecord r;
  r.mutable_series()->set_date(30);
  r.mutable_series()->set_code(code);
  r.set_item_id(item_id);
  r.set_num(1);
  return r;
}

// The serial of a piece made by Rec with the same code. If the two dates differed, CellOf and
// IsSelected would find nothing.
ItemSeries Serial(std::uint32_t code) { return ItemSeries(30, code); }

// Takes the place of a real window under the given name and notes the tab index each time it is
// opened, so a test can tell where a click led.
class RecordingWindow : public XuiBaseView {
 public:
  explicit RecordingWindow(std::string_view name) : XuiBaseView(name) {}
  std::vector<int> opened;

 protected:
  void OpenCallBack() override { opened.push_back(GetShowIndex()); }
};

}  // namespace

class RecycleViewTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    // Starts the role without a VIP grade, so that the bonus preview begins at 0 percent and a
    // test adds its own sources.
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 0);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 100);
    // The settings block the switches and class numbers live in.
    SCSystemSettings block;
    SCSystemSettings::Entry* e = block.add_entries();
    e->set_index(1);
    e->set_value(0);
    h.Push(block);
    h.Step(2);
  }
  void PushBag(const std::vector<ItemRecord>& items) {
    SCRoleBagItemList msg;
    for (const ItemRecord& r : items) *msg.add_item_list() = r;
    h.Push(msg);
    h.Step(3);
  }
  // Also checks that the equipment page exists, because Page reads through it unchecked. As this
  // is an EXPECT, a failed test still runs on with the returned pointer.
  RecycleView* Open() {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Recycle));
    h.Step(3);
    auto* view = h.Window<RecycleView>(ViewName::Recycle);
    EXPECT_TRUE(view && view->IsOpen() && view->GetInfoPage());
    return view;
  }
  RecycleInfoPage& Page() { return *h.Window<RecycleView>(ViewName::Recycle)->GetInfoPage(); }
  std::string NodeText(const char* name) {
    auto* t = h.Window<RecycleView>(ViewName::Recycle)->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  // Cells count from 0.
  BaseRender* Cell(int index) { return Page().GetGrid()->GetCell(index); }
  // The cell showing the item of that serial code; null when none does.
  BaseRender* CellOf(std::uint32_t code) {
    // Searched anew on each call, since a piece can move to another cell when the bag changes. A
    // missing grid ends the loop before its first round, and cells without an item are passed
    // over.
    BaseGrid* grid = Page().GetGrid();
    for (int i = 0; grid && i < grid->GetCellCount(); ++i) {
      const auto* item = grid->GetCell(i)->GetDataAs<ItemDataWrapper>();
      if (item && item->series == Serial(code)) return grid->GetCell(i);
    }
    return nullptr;
  }
  void Switch(int i, bool on) { SettingCtrl::Instance->SetEqRecycle(i, on); }
  // A touch at a fraction of the slider's width, begun and ended there.
  void TouchSlider(engine::Slider* s, double fraction) {
    // The position is worked out from the slider's box in world coordinates: for a box starting at
    // 100 and 200 wide, a fraction of 0.25 touches x = 150, at half the height.
    const engine::Rect box = s->GetBoundingBoxInWorld();
    const engine::Vec2 at(box.MinX() + box.size.width * fraction, (box.MinY() + box.MaxY()) / 2);
    auto& input = engine::GameScene::Current()->Input();
    input.TouchBegan(touch_id_, at);
    input.TouchEnded(touch_id_, at);
    // Each touch gets an id of its own, so a second one is not taken for part of the first.
    ++touch_id_;
  }
  // Joins the codes of every recycle request sent so far in the test, so it does not matter
  // whether a choice went out in one message or several. Being a set, it does not show a code that
  // was sent twice.
  std::set<std::uint32_t> SentCodes() {
    std::set<std::uint32_t> out;
    for (const CSEquipRecycle& m : h.Sent<CSEquipRecycle>())
      for (const ItemSerial& s : m.equip_t()) out.insert(s.code());
    return out;
  }
  int touch_id_ = 900;
};

TEST_F(RecycleViewTest, TheWindowHoldsEverySheetItsPanesDrawFromWhileOpen) {
  const std::vector<std::string> sheets = {"res/xui/bag.png", "res/xui/task.png", "res/xui/xinqutehui.png",
                                           "res/xui/setting.png"};
  engine::SheetCache* cache = engine::SheetCache::Current();
  ASSERT_TRUE(cache);
  // Something else may already hold a sheet, so the check is for one more reference than before
  // and not for a fixed number.
  std::vector<int> before;
  for (const std::string& s : sheets) before.push_back(cache->RefCount(s));
  Open();
  for (std::size_t i = 0; i < sheets.size(); ++i) EXPECT_EQ(cache->RefCount(sheets[i]), before[i] + 1) << sheets[i];
}

TEST_F(RecycleViewTest, HandChoicesSurviveBagChangesButASwitchDiscardsThem) {
  Switch(1, true);
  Switch(2, false);
  Switch(3, false);
  // Codes 1, 2 and 4 are class 1 and preselected by switch 1; code 3 is class 3, whose switch is
  // off. That makes 3 of 4.
  PushBag({Rec(1, 1001), Rec(2, 1002), Rec(3, 1016), Rec(4, 1003)});
  Open();
  EXPECT_EQ(NodeText("bagNumText"), "3/4");
  ASSERT_TRUE(h.Click(CellOf(1)));  // 1001 deselected
  ASSERT_TRUE(h.Click(CellOf(3)));  // 1016 (switch off) selected by hand
  ASSERT_TRUE(h.Click(CellOf(4)));  // 1003 deselected and selected again
  ASSERT_TRUE(h.Click(CellOf(4)));
  // One piece left the choice and another joined it, so the count is 3 again. The number alone
  // could hide a lost choice, which is why single serials are checked further down.
  EXPECT_EQ(NodeText("bagNumText"), "3/4");

  SCAddOneItemToBag add;
  *add.mutable_equip() = Rec(5, 1002);
  h.Push(add);
  h.Step(3);
  // The new class 1 piece is preselected, so codes 2, 3, 4 and 5 are chosen. Code 1 must stay out,
  // although its switch is on.
  EXPECT_EQ(NodeText("bagNumText"), "4/5");
  EXPECT_FALSE(Page().IsSelected(Serial(1)));
  EXPECT_TRUE(Page().IsSelected(Serial(3)));
  EXPECT_TRUE(Page().IsSelected(Serial(4)));
  EXPECT_TRUE(Page().IsSelected(Serial(5)));

  // Turning switch 2 on forgets every hand choice: exactly the class-1 items are chosen.
  ASSERT_TRUE(h.Click(h.Window<RecycleView>(ViewName::Recycle)->GetNode("checkBox2")));
  EXPECT_EQ(SettingCtrl::Instance->GetEqRecycle(2), std::optional<bool>(true));
  // Again 4 of 5, but with other pieces: codes 1, 2, 4 and 5. No class 2 piece is in the bag, so
  // the switch itself adds nothing.
  EXPECT_EQ(NodeText("bagNumText"), "4/5");
  EXPECT_TRUE(Page().IsSelected(Serial(1)));
  EXPECT_FALSE(Page().IsSelected(Serial(3)));
}

TEST_F(RecycleViewTest, TwoSliderMovesWithinASecondSaveOnceASecondAfterTheLast) {
  SettingCtrl::Instance->SetEqRecycleClassNum({0, 0, 0});
  PushBag({Rec(1, 1021)});
  Open();
  // Slider 1, place 0 of the class numbers and the label of checkBox3 belong together.
  engine::Slider* s = Page().GetSlider(1);
  ASSERT_NE(s, nullptr);
  // Saving a class number sends a settings request, so counting those requests from here shows how
  // often it was saved.
  const auto saves_before = h.Sent<CSChangeSetting>().size();
  TouchSlider(s, 0.25);
  h.Advance(0.5);
  TouchSlider(s, 0.5);
  // The label follows at once, the save waits.
  EXPECT_EQ(Page().GetClassNums()[0], 10);
  EXPECT_NE(NodeText("checkBox3_levelText").find("16-31"), std::string::npos) << NodeText("checkBox3_levelText");
  EXPECT_EQ(SettingCtrl::Instance->GetEqRecycleClassNum()->at(0), 0);
  // This is 1.4 s after the first move but 0.9 s after the second. A wait that ran from the first
  // move would already have saved.
  h.Advance(0.9);
  EXPECT_EQ(SettingCtrl::Instance->GetEqRecycleClassNum()->at(0), 0) << "0.9 s after the last move";
  // Now 1.1 s after the last move, so the one-second wait is over.
  h.Advance(0.2);
  EXPECT_EQ(SettingCtrl::Instance->GetEqRecycleClassNum()->at(0), 10);
  EXPECT_EQ(h.Sent<CSChangeSetting>().size() - saves_before, 1u) << "one class number changed, saved once";
  // Gives a wait left over from the first move the time to run out; it must not save a second
  // time.
  h.Advance(2);
  EXPECT_EQ(h.Sent<CSChangeSetting>().size() - saves_before, 1u);
}

TEST_F(RecycleViewTest, EveryClassNumberSurvivesBeingShownAndReadBack) {
  // The slider keeps a percent, so each class number is turned into one and back. A rounding slip
  // would change a player's number just by showing it.
  for (int k = 0; k <= RecycleInfoPage::kClassRange; ++k) {
    EXPECT_EQ(RecycleInfoPage::PercentToClassNum(RecycleInfoPage::ClassNumToPercent(k)), k) << k;
  }
  Open();
  engine::Slider* s = Page().GetSlider(2);
  ASSERT_NE(s, nullptr);
  for (int k : {1, 7, 18, 19}) {
    // Place 1 belongs to slider 2; the others stay at 0.
    SettingCtrl::Instance->SetEqRecycleClassNum({0, k, 0});
    // The setting is written behind the page's back, so the page is told to read it again before
    // its number is compared.
    ViewManager::Instance->FlushView(ViewName::Recycle, TabIndex::recycle_infopage);
    h.Step(2);
    // Stops here if the page has not taken up k, so that a mismatch after the touch can be blamed
    // on the touch.
    ASSERT_EQ(Page().GetClassNums()[1], k);
    // A touch where the ball stands reports the shown percent, which reads as the same number.
    TouchSlider(s, s->GetPercent() / 100);
    EXPECT_EQ(Page().GetClassNums()[1], k) << "percent " << s->GetPercent();
    // Longer than the one-second save delay, so the number checked next has been through the save
    // as well.
    h.Advance(1.5);
    EXPECT_EQ(SettingCtrl::Instance->GetEqRecycleClassNum()->at(1), k);
  }
}

TEST_F(RecycleViewTest, BonusAndPointsPreviewFollowTheChoice) {
  Switch(1, true);
  Switch(3, true);
  OtherData::Instance->open_server_day = 5;  // inside the first points band
  PushBag({Rec(1, 1001), Rec(2, 1016)});
  Open();
  // No bonus source: the plain sums and 0%(+0).
  EXPECT_EQ(NodeText("props1Text"), "40");
  // The line is made of several pieces of text, and the phrase looked for may be spread over more
  // than one, so they are joined first.
  auto rich_text = [&] {
    std::string out;
    for (const auto& seg :
         h.Window<RecycleView>(ViewName::Recycle)->GetNode<engine::RichText>("addGoldText")->GetElements())
      out += seg.text;
    return out;
  };
  EXPECT_NE(rich_text().find("0%(+0)"), std::string::npos) << rich_text();

  // The gold card (15) and VIP 3 (15): 30 percent of 40 is 12.
  const std::int64_t later = static_cast<std::int64_t>(TimeCtrl::ServerNow()) + 3600 - kServerTimeBase;
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GOLD, later);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 3);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_RECYCLE_VALUE, 80);
  // 40 plus the bonus of 12. No step is run after the attributes change, so the texts have to
  // follow them at once.
  EXPECT_EQ(NodeText("props1Text"), "52");
  EXPECT_EQ(NodeText("props2Text"), "7");
  EXPECT_NE(rich_text().find("30%(+12)"), std::string::npos) << rich_text();

  // Points 80 of 100 with 50 more chosen: the bar after recycling is asked for 130 percent.
  auto* next = h.Window<RecycleView>(ViewName::Recycle)->GetNode<engine::LoadingBar>("prog9_next");
  auto* now = h.Window<RecycleView>(ViewName::Recycle)->GetNode<engine::LoadingBar>("prog9_now");
  EXPECT_EQ(NodeText("txt_percent"), "80/100");
  EXPECT_DOUBLE_EQ(now->GetPercent(), 80);
  // The 80 points held and the 50 chosen make 130 of 100. The value is passed on uncapped, so a
  // page that cut it to 100 would fail here.
  EXPECT_DOUBLE_EQ(next->GetPercent(), 130);

  // The claim counter reads 0/0 until the server counts, then left/maximum.
  EXPECT_EQ(NodeText("recycleRewardNumText"), "0/0");
  SCDailyTimeIss counter;
  // Type 24 is the counter for recycle claims; the text puts what is left first, so a maximum of 5
  // with 3 left reads 3/5.
  counter.set_type(24);
  counter.set_maxnum(5);
  counter.set_sy_num(3);
  h.Push(counter);
  h.Step(2);
  EXPECT_EQ(NodeText("recycleRewardNumText"), "3/5");
}

TEST_F(RecycleViewTest, AutoRecycleBoxWithoutTheGoldCardOpensThePrivilegeTabAndKeepsTheSwitch) {
  // Registered under the Vip name before the click, so the opening goes to the recorder.
  ViewPtr<RecordingWindow> vip = MakeView<RecordingWindow>(ViewName::Vip);
  RecycleView* view = Open();
  // Tried from both states, because a click that simply set the switch on, or simply off, would
  // pass one of them.
  for (bool on : {false, true}) {
    Switch(9, on);
    ASSERT_TRUE(h.Click(view->GetNode("checkBox9")));
    h.Step(2);
    EXPECT_EQ(SettingCtrl::Instance->GetEqRecycle(9), std::optional<bool>(on));
    // Closed so that the second click has to open the window again and leaves an entry of its own.
    vip->Close();
    h.Step(2);
  }
  EXPECT_EQ(vip->opened, (std::vector<int>{TabIndex::vip_TeQuan, TabIndex::vip_TeQuan}));
}

TEST_F(RecycleViewTest, AWarehouseHidesTheAutoBoxAndClosingReturnsToTheBag) {
  Switch(1, true);
  PushBag({Rec(1, 1001)});
  // Codes 50 and 51 differ from the bag's code 1, so the codes sent show which source they were
  // taken from.
  SCWearHouseDataFrom house;
  *house.add_storage_list() = Rec(50, 1002);
  *house.add_storage_list() = Rec(51, 1003);
  h.Push(house);
  h.Step(2);
  RecycleView* view = Open();
  // The word in the flush data makes the page change its source from the bag to the warehouse; the
  // window itself stays open.
  ViewManager::Instance->FlushView(ViewName::Recycle, TabIndex::recycle_infopage, "all", json::array({"Explore"}));
  h.Step(2);
  EXPECT_EQ(Page().GetRecycleType(), RecycleInfoPage::kSourceExplore);
  EXPECT_FALSE(view->GetNode("checkBox9")->IsVisible());
  EXPECT_EQ(NodeText("bagNumText"), "2/2");
  EXPECT_TRUE(view->IsExplore());

  ASSERT_TRUE(h.Click("recycleBtn"));
  EXPECT_EQ(SentCodes(), (std::set<std::uint32_t>{50, 51}));
  EXPECT_EQ(h.Sent<CSEquipRecycle>().back().recycle_type(), 2);
  EXPECT_EQ(h.Sent<CSReturnWarehouseDataReq>().size(), 1u) << "fresh warehouse contents asked";

  // The source must not outlive the window: if it did, the next opening from the bag would list
  // warehouse pieces and keep the auto box hidden.
  view->Close();
  h.Step(2);
  EXPECT_EQ(Page().GetRecycleType(), RecycleInfoPage::kSourceBag);
  EXPECT_EQ(Page().GetShowNum(), 0);
  EXPECT_FALSE(view->IsExplore());
  Open();
  EXPECT_TRUE(view->GetNode("checkBox9")->IsVisible());
  // The bag's single piece is listed and chosen again, which shows that nothing of the warehouse
  // was kept.
  EXPECT_EQ(NodeText("bagNumText"), "1/1");
}

TEST_F(RecycleViewTest, AnEmptyChoiceSendsNothingAndALargeWarehouseSendsOnlyShownItems) {
  // With switch 1 off the bag's one piece is listed but not chosen, so the button has nothing to
  // send.
  Switch(1, false);
  PushBag({Rec(1, 1001)});
  Open();
  ASSERT_TRUE(h.Click("recycleBtn"));
  EXPECT_TRUE(h.Sent<CSEquipRecycle>().empty());

  Switch(1, true);
  SCWearHouseDataFrom house;
  // Codes 1000 to 1449, far from the bag's code 1, so each piece can be followed from its cell to
  // the request.
  for (std::uint32_t i = 0; i < 450; ++i) *house.add_storage_list() = Rec(1000 + i, 1001);
  h.Push(house);
  h.Step(2);
  ViewManager::Instance->FlushView(ViewName::Recycle, TabIndex::recycle_infopage, "all", json::array({"Explore"}));
  h.Step(3);
  EXPECT_EQ(NodeText("bagNumText"), "450/450");
  BaseGrid* grid = Page().GetGrid();
  ASSERT_GE(grid->GetCellCount(), 450);
  // Gathered before the click, so that it records what the player saw when the button was tapped.
  std::set<std::uint32_t> shown;
  for (int i = 0; i < grid->GetCellCount(); ++i) {
    const auto* cell = static_cast<RecycleRender*>(grid->GetCell(i));
    const ItemDataWrapper* item = cell->GetItem();
    // A cell counts when it holds an item, is selected and really shows its mark; a selection
    // without a visible mark would leave its code out and fail the comparison.
    if (item && cell->IsRecycleSelect() && cell->GetMark()->IsVisible()) shown.insert(item->series->code());
  }
  ASSERT_TRUE(h.Click("recycleBtn"));
  const std::set<std::uint32_t> sent = SentCodes();
  // 450 different codes, however many requests they were spread over.
  EXPECT_EQ(sent.size(), 450u);
  EXPECT_EQ(sent, shown) << "every serial sent is marked in a cell";
}

TEST_F(RecycleViewTest, AChosenItemLeavingItsCellFlashesEffectSixtyOneOnce) {
  Switch(1, true);
  PushBag({Rec(1, 1001), Rec(2, 1002)});
  Open();
  auto* first = static_cast<RecycleRender*>(Cell(0));
  auto* third = static_cast<RecycleRender*>(Cell(2));
  ASSERT_TRUE(first->GetMark()->IsVisible());
  // Which of the two pieces stands in cell 0 is not assumed. The test notes it and deletes that
  // very piece, so the other one has to move up.
  const bool first_held_1001 = first->GetItem()->series == Serial(1);
  // The click comes before the deletion, as in play: the request goes out first and the server's
  // answer then removes the piece.
  ASSERT_TRUE(h.Click("recycleBtn"));
  SCDeleteOneItem del;
  del.mutable_series()->set_date(30);
  del.mutable_series()->set_code(first_held_1001 ? 1 : 2);
  h.Push(del);
  h.Step(3);
  // The other chosen piece moved into cell 0: no flash there; the emptied cell 1 flashes once.
  EXPECT_EQ(first->GetEffectPlays(), 0);
  auto* second = static_cast<RecycleRender*>(Cell(1));
  EXPECT_EQ(second->GetEffectPlays(), 1);
  EXPECT_NE(second->GetEffect()->GetSheetPath().find("61"), std::string::npos);
  EXPECT_FALSE(second->GetMark()->IsVisible());
  // Cell 2 was empty all along, so losing a piece elsewhere must not make it flash.
  EXPECT_EQ(third->GetEffectPlays(), 0);
  // Further steps without a change, to catch an effect that starts again on a later refresh.
  h.Step(3);
  EXPECT_EQ(second->GetEffectPlays(), 1) << "once";
}

TEST_F(RecycleViewTest, AFrameOfHundredBagDeletesRebuildsTheRecyclePageOnce) {
  Switch(1, true);
  std::vector<ItemRecord> items;
  for (std::uint32_t i = 1; i <= 120; ++i) items.push_back(Rec(i, 1001));
  PushBag(items);
  Open();
  EXPECT_EQ(NodeText("bagNumText"), "120/120");
  // Opening the page may already have built it, so just the rebuilds from here on are counted.
  const int before = Page().GetRebuildCount();
  // No step is run between the messages, so all 100 deletions are waiting when the page next
  // refreshes. A page that rebuilt on each message would count 100.
  for (std::uint32_t i = 1; i <= 100; ++i) {
    SCDeleteOneItem del;
    del.mutable_series()->set_date(30);
    del.mutable_series()->set_code(i);
    h.Push(del);
  }
  h.Step(3);
  EXPECT_EQ(Page().GetRebuildCount() - before, 1);
  // Codes 101 to 120 remain, still chosen: the one rebuild saw the last deletion too.
  EXPECT_EQ(NodeText("bagNumText"), "20/20");
}

TEST_F(RecycleViewTest, TheGiftPaneShowsOnlyWhileTheFirstGiftOfGroupTwoIsNext) {
  RecycleView* view = Open();
  engine::Node* pane = view->GetNode("jiangMoGiftPane");
  EXPECT_FALSE(pane->IsVisible()) << "no purchase state yet";
  // Ladder 2 of the open-server table has three gifts; the server names the next one to buy.
  auto push_next = [this](int index) {
    SCGetOpenServerGift msg;
    OpenServerBuyInfoGroup* g = msg.add_buy_info_group();
    g->set_gift_type(2);
    g->set_index(index);
    h.Push(msg);
    h.Step();
  };
  // Both directions matter: the pane appears when the first gift is next and must go again once
  // the server names the second.
  push_next(1);
  EXPECT_TRUE(pane->IsVisible());
  push_next(2);
  EXPECT_FALSE(pane->IsVisible());
}

TEST_F(RecycleViewTest, TheGiftButtonSelectsLadderTwoByItsPlaceAmongTheLaddersOnOffer) {
  RecycleView* view = Open();
  // Ladder 1 is bought out, so ladder 2 is the first on offer; its first gift is next.
  SCGetOpenServerGift msg;
  OpenServerBuyInfoGroup* first = msg.add_buy_info_group();
  first->set_gift_type(1);
  first->set_index(3);
  first->set_state(1);
  OpenServerBuyInfoGroup* second = msg.add_buy_info_group();
  second->set_gift_type(2);
  second->set_index(1);
  h.Push(msg);
  h.Step();
  // Checks the premise first: with ladder 1 gone, type 2 stands at position 1, so position and
  // type differ and the key below can tell them apart.
  ASSERT_EQ(OpenServiceAcitivityData::Instance->GetIndexByType(2), 1);
  XuiBaseView* offers = ViewManager::Instance->GetView(ViewName::XinQuTeHuiView);
  ASSERT_TRUE(offers);
  ASSERT_TRUE(h.Click(view->GetNode("jiangMoGiftBtn")));
  // Read straight after the click, without a step, while the data for that tab is still waiting to
  // be handed to the window.
  const nlohmann::json* pending = offers->GetPendingFlush(TabIndex::xinqutehui_page10);
  ASSERT_TRUE(pending && pending->contains("SelectData"));
  EXPECT_EQ((*pending)["SelectData"]["key"], 1) << "a list position, not the ladder's type";
}

TEST_F(RecycleViewTest, DailyCountersKeepRecycleClaimsAndSoulReturnsAndAnnounceTheClaims) {
  // Before the server sends a counter, both read zero.
  EXPECT_EQ(BossData::Instance->GetRecycleGetRewardTime(), (std::pair<int, int>{0, 0}));
  EXPECT_EQ(BossData::Instance->GetHuanHunTimes().maxnum, 0);
  std::vector<std::pair<int, int>> heard;
  // The binding is scoped because the handler refers to the local list; it must not stay bound
  // after the test has ended.
  ScopedBinding b(GlobalEventSystem::Bind(OtherEventType::RECYCLE_GETREWARD_NUM, [&](int m, int l) {
    // A listener may read BossData instead of the arguments, so the new values have to be in place
    // before the event goes out.
    EXPECT_EQ(BossData::Instance->GetRecycleGetRewardTime(), (std::pair<int, int>{m, l})) << "stored first";
    heard.emplace_back(m, l);
  }));
  // Type 24 holds the claims and type 26 the soul returns. Type 7 is neither, so its 9 and 9 must
  // not turn up in either counter or in the event.
  for (auto [type, max, left] : {std::tuple{24, 6, 4}, std::tuple{26, 3, 1}, std::tuple{7, 9, 9}}) {
    SCDailyTimeIss msg;
    msg.set_type(type);
    msg.set_maxnum(max);
    msg.set_sy_num(left);
    h.Push(msg);
  }
  h.Step(2);
  // Three messages but one event, with the maximum first: 6 in all, 4 left.
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{6, 4}}));
  EXPECT_EQ(BossData::Instance->GetHuanHunTimes().maxnum, 3);
  EXPECT_EQ(BossData::Instance->GetHuanHunTimes().sy_num, 1);
}
