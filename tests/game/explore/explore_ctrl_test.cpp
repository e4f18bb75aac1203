// The treasure-hunt controller: the login and day requests, the deferred draw result and record
// refresh, moving to the bag, use-all, the senders' defaults and the HUD icon's mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/widgets.h"
#include "explore.pb.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/item_series.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/events/other_event_type.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_data.h"
#include "game/explore/explore_event_type.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_iconbar_timed.h"
#include "game/mainui/mainui_view.h"
#include "game/other/other_data.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"

namespace {

// The date is fixed at 9, so a test tells these items apart by code alone. A message meant to
// match one must carry date 9 as well, as the move test does.
ItemRecord Rec(std::uint32_t code, int item_id) {
  ItemRecord r;
  r.mutable_series()->set_date(9);
  r.mutable_series()->set_code(code);
  r.set_item_id(item_id);
  r.set_num(1);
  return r;
}

// One count fills the personal, daily and global counters, so after two results a single number
// shows which one was applied. Each result carries one prize of item 1001, so two results bring
// two prizes.
SCXunBaoResult Result(int score, int count) {
  SCXunBaoResult msg;
  msg.set_current_treasure_jifen(score);
  msg.set_person_explore_count(count);
  msg.set_daily_dig_count(count);
  msg.set_global_explore_count(count);
  auto* a = msg.add_item_kind_list();
  a->set_item_id(1001);
  a->set_num(1);
  return msg;
}

// Holds borrowed pointers to the controller and the model, read again for each test once the base
// fixture has set up the game. Tests either push a message through the harness or call the
// controller directly, the latter when they need to see the state before the next tick.
class ExploreCtrlTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    ctrl = ExploreCtrl::Instance;
    ASSERT_TRUE(ctrl);
    data = ExploreData::Instance;
  }
  template <class T>
  std::size_t Count() {
    // Counts what has been sent since the harness started, login included. Tests therefore take a
    // baseline first and compare with baseline + 1.
    return h.Sent<T>().size();
  }
  // Delivers the message and runs one step, so the handler's effect can be checked as soon as this
  // returns.
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step();
  }

  ExploreCtrl* ctrl = nullptr;
  ExploreData* data = nullptr;
};

TEST_F(ExploreCtrlTest, LoginAsksForTheFirstPageAnnouncementsAndGiftPacksInOrder) {
  const std::vector<int> ids = h.SentIds();
  // An id that was not sent gives the list's size rather than a negative number. Checking only the
  // gift index against the size is enough: with first < records < gifts < size, all three must be
  // present.
  auto at = [&](int id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
  const auto first = at(15151), records = at(15156), gifts = at(15161);
  ASSERT_LT(gifts, static_cast<long>(ids.size()));
  EXPECT_LT(first, records);
  EXPECT_LT(records, gifts);
}

TEST_F(ExploreCtrlTest, EveryDayCounterAsksForThePoolThenTheSevenDayState) {
  const std::size_t refresh = Count<CSRefreshPageReq>(), seven = Count<CSExploreSevenDayReq>();
  GlobalEventSystem::Fire(OtherEventType::TIME_DAY);
  EXPECT_EQ(Count<CSRefreshPageReq>(), refresh + 1);
  EXPECT_EQ(Count<CSExploreSevenDayReq>(), seven + 1);
  const std::vector<int> ids = h.SentIds();
  // Distances are measured from the end, so the smaller one was sent later. For a list ending
  // 15157, 15159 the seven-day request is at 0 and the refresh at 1, which is the order wanted.
  const auto last_refresh = std::find(ids.rbegin(), ids.rend(), 15157);
  const auto last_seven = std::find(ids.rbegin(), ids.rend(), 15159);
  EXPECT_LT(last_seven, last_refresh) << "the seven-day request goes after the refresh";
}

TEST_F(ExploreCtrlTest, DrawResultsFireAtOnceAndApplyTheLatestCountersOnceNextTick) {
  // A starting score that neither result carries makes it visible which value a listener reads: 5
  // is the old one, 50 and 70 come from the messages.
  data->SetScore(5);
  std::vector<int> seen_scores;
  std::size_t prizes = 0;
  // The listener captures locals by reference, so it has to be unbound before the test returns;
  // otherwise a later event would write into dead variables.
  auto bind = GlobalEventSystem::Bind(ExploreEventType::XUNBAO_AWARD_BACK, [&](const std::vector<ExploreAwardItem>& a) {
    seen_scores.push_back(data->GetScore());
    prizes += a.size();
  });
  const std::size_t asks = Count<CSReturnWarehouseDataReq>();
  // Both results arrive without a step between them. Each fires its event at once, but the
  // counters wait, and the second result replaces the first: the score goes from 5 to 70 and never
  // shows 50 to the listeners.
  ctrl->OnXunBaoResult(Result(50, 1));
  ctrl->OnXunBaoResult(Result(70, 2));
  EXPECT_EQ(seen_scores, (std::vector<int>{5, 5})) << "listeners read the old points";
  EXPECT_EQ(prizes, 2u);
  EXPECT_EQ(data->GetScore(), 5);
  h.Step(2);
  GlobalEventSystem::UnBind(bind);
  EXPECT_EQ(data->GetScore(), 70);
  EXPECT_EQ(data->GetDigCount(), 2);
  EXPECT_EQ(data->GetGlobalDigCount(), 2);
  EXPECT_EQ(Count<CSReturnWarehouseDataReq>(), asks + 1);
  // Further steps with no new result must send nothing, which shows that the deferred warehouse
  // request runs once and does not repeat each tick.
  h.Step(2);
  EXPECT_EQ(Count<CSReturnWarehouseDataReq>(), asks + 1);
}

// Stands in for the treasure window to count its refreshes.
class FlushCounter : public XuiBaseView {
 public:
  FlushCounter() : XuiBaseView(ViewName::Explore) {}
  std::vector<int> tabs;

 protected:
  // Adds one entry per refresh, so the length of the list is the number of refreshes and the
  // values are the tabs they were aimed at.
  void OnFlush(const nlohmann::json& /*params*/, int tab) override { tabs.push_back(tab); }
};

TEST_F(ExploreCtrlTest, ABurstOfRecordsIsStoredAtOnceAndRefreshesOnce) {
  XuiBaseView* real = ViewManager::Instance->GetView(ViewName::Explore);
  ViewPtr<FlushCounter> window = MakeView<FlushCounter>();
  window->Open(TabIndex::explore_treasure);
  h.Step(2);
  // Refreshes caused by opening the window are thrown away here; what is left in the list
  // afterwards comes from the burst alone.
  window->tabs.clear();
  SCXunBaoRecord msg;
  msg.set_type(1);
  msg.set_record(1);
  msg.set_bool_add(1);
  msg.add_record_list()->set_item_id(1001);
  // Fifty calls without a step stay within one tick. Fifty is also the most the record list keeps,
  // so none of the entries is pushed out and the size check sees them all.
  for (int i = 0; i < 50; ++i) ctrl->OnXunBaoRecord(msg);
  ASSERT_EQ(data->GetXunBaoRecord()->my_record_list.size(), 50u);
  EXPECT_EQ(data->GetXunBaoRecord()->my_record_list.back().item_id, 1001);
  EXPECT_TRUE(window->tabs.empty()) << "the refresh waits for the burst to end";
  h.Step(3);
  EXPECT_EQ(window->tabs, std::vector<int>{TabIndex::explore_treasure});
  window->Close();
  window.reset();
  if (real) ViewManager::Instance->RegisterView(real, ViewName::Explore);
}

TEST_F(ExploreCtrlTest, MovingToTheBagDropsOnlyHeldSerialsThatMoved) {
  SCWearHouseDataFrom house;
  for (std::uint32_t c : {1u, 2u, 3u}) *house.add_storage_list() = Rec(c, 1001);
  Push(house);
  ASSERT_EQ(data->GetStorageCount(), 3);
  SCMoveToBag moved;
  moved.set_result(0);
  moved.add_item_list()->set_code(2);
  moved.mutable_item_list(0)->set_date(9);
  Push(moved);
  EXPECT_EQ(data->GetStorageCount(), 3) << "a failed move changes nothing";
  // The same message is sent again as a success, now with three serials: (9, 2) is held, (9, 77)
  // is not, and (10, 3) matches a held code but not its date. Only the first may remove an item,
  // leaving codes 1 and 3 in their old order.
  moved.set_result(1);
  auto* stranger = moved.add_item_list();
  stranger->set_date(9);
  stranger->set_code(77);
  auto* other_date = moved.add_item_list();
  other_date->set_date(10);
  other_date->set_code(3);  // same code, other date: another item
  Push(moved);
  std::vector<std::uint32_t> left;
  for (const ItemPtr& i : data->GetStorageList()) left.push_back(i->series->code());
  EXPECT_EQ(left, (std::vector<std::uint32_t>{1, 3}));
}

TEST_F(ExploreCtrlTest, UseAllSendsEverySerialAndNothingForAnEmptyWarehouse) {
  // Empties the warehouse explicitly, so the first half of the test doesn't depend on what the
  // login left there.
  Push(SCWearHouseDataFrom{});
  const std::size_t asks = Count<CSReturnWarehouseDataReq>();
  ctrl->SendBatchUsageReq();
  EXPECT_EQ(Count<CSBatchUsageReq>(), 0u);
  // With nothing to use, the warehouse isn't asked for again either. In the second half one
  // request carries both serials, and one warehouse request goes with it.
  EXPECT_EQ(Count<CSReturnWarehouseDataReq>(), asks);

  SCWearHouseDataFrom house;
  for (std::uint32_t c : {4u, 5u}) *house.add_storage_list() = Rec(c, 1001);
  Push(house);
  ctrl->SendBatchUsageReq();
  const auto sent = h.Sent<CSBatchUsageReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].equipid_list_size(), 2);
  EXPECT_EQ(Count<CSReturnWarehouseDataReq>(), asks + 1);
}

TEST_F(ExploreCtrlTest, SendersDefaultToOneAndCollectAllSendsTheEmptySerial) {
  ExploreCtrl::FetchExploreTimeAwardReq();
  ctrl->FetchExploreSevenDayAward();
  ctrl->BuyActSpecialGiftBagReq();
  ctrl->SendAllMovetoBagReq();
  ctrl->SendMovetoBagReq(ItemSeries(3, 4));
  EXPECT_EQ(h.Sent<CSFetchExploreTimeAwardReq>().back().fetch_idx(), 1);
  EXPECT_EQ(h.Sent<CSFetchExploreSevenDayAward>().back().index(), 1);
  EXPECT_EQ(h.Sent<CSBuyActSpecialGiftBagReq>().back().type(), 1);
  // The moves come back in the order they were sent: the first is the collect-all with date and
  // code both zero, the second the single item, whose code is the second argument of ItemSeries.
  const auto moves = h.Sent<CSMovetoBagReq>();
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].series().date(), 0u);
  EXPECT_EQ(moves[0].series().code(), 0u);
  EXPECT_EQ(moves[1].series().code(), 4u);
}

TEST_F(ExploreCtrlTest, RemindNamesOfOthersGiveNothing) {
  EXPECT_FALSE(ctrl->GetRemindNum("BagCanUse"));
  EXPECT_TRUE(ctrl->GetRemindNum(RemindName::SevenDayTip));
}

TEST_F(ExploreCtrlTest, TheHudMarkShowsBelowTheCapAndHidesAtIt) {
  ASSERT_TRUE(MainuiCtrl::Instance && MainuiCtrl::Instance->GetView());
  MainUiIconbar* bar = MainuiCtrl::Instance->GetView()->GetIconbar();
  ASSERT_TRUE(bar);
  MainUiIcon* icon = bar->GetIconByNodeName(CommonButtonType::NAV_XUNBAO_BTN);
  ASSERT_TRUE(icon && icon->GetCornerImg());
  // The cap is asked for rather than written out, because it depends on the server's days. The
  // test pushes cap - 1 before cap, so the mark is first seen visible and then has to be hidden by
  // the new count.
  const int cap = ExploreData::GetMaxDigCount();
  SCXunBaoConfigInfo info;
  info.set_global_count(cap - 1);
  Push(info);
  EXPECT_TRUE(icon->GetCornerImg()->IsVisible());
  info.set_global_count(cap);
  Push(info);
  EXPECT_FALSE(icon->GetCornerImg()->IsVisible());
}

}  // namespace
