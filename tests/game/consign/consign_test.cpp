// The market's model and controller: listings shown by expiry and seller, own listings in
// expiry order, the record lists with their delayed events and the death tip, the answers that
// make the controller ask again, and what the bag may sell.
#include <gtest/gtest.h>

#include <vector>

#include "bag.pb.h"
#include "consign.pb.h"
#include "game/bag/item_data.h"
#include "game/consign/consign_ctrl.h"
#include "game/consign/consign_data.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/consign/consign_event_type.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"

namespace {

// Builds a record ordered by its time field. A record left without a time is one the model skips.
ConsignRecord Record(std::int64_t time, int item_id = 0) {
  ConsignRecord r;
  r.set_time(time);
  r.set_itemid(item_id);
  return r;
}

// Builds a sale or purchase record, which carries its moment in deal_time and leaves time unset.
// It also needs item data with a known item, or the model drops it.
ConsignRecord Deal(int type, std::int64_t deal_time, int item_id) {
  ConsignRecord r;
  r.set_type(type);
  r.set_deal_time(deal_time);
  r.set_name("买家");
  r.mutable_item_data()->set_item_id(item_id);
  r.mutable_item_data()->set_num(1);
  return r;
}

// The code identifies a listing throughout these tests: it forms the serial together with date 60
// and gives the handle 9000 + code. The remain argument is in seconds from now, not a point in
// time.
ConsignListing Listing(std::uint32_t code, int item_id, std::int64_t remain, std::int64_t price = 100, int num = 1) {
  ConsignListing l;
  l.mutable_item_data()->mutable_series()->set_date(60);
  l.mutable_item_data()->mutable_series()->set_code(code);
  l.mutable_item_data()->set_item_id(item_id);
  l.mutable_item_data()->set_num(num);
  l.set_item_price(price);
  l.set_item_handle(9000 + code);
  l.set_remain_time(remain);
  l.set_seller_name("卖家");
  return l;
}

// Types 1 and 2 keep their moment in deal_time and the others in time, so this picks the right
// field to let one helper check the order of any list.
std::vector<std::int64_t> Times(const std::vector<ConsignRecordInfo>& list) {
  std::vector<std::int64_t> t;
  for (const auto& r : list) t.push_back(r.type == 1 || r.type == 2 ? r.deal_time : r.time);
  return t;
}

// Reduces listings to their serial codes so that a test can compare content and order at once. A
// listing without a serial shows up as 0.
std::vector<std::uint32_t> Codes(const std::vector<ConsignListingInfo>& list) {
  std::vector<std::uint32_t> out;
  for (const auto& l : list) out.push_back(l.item_data.series ? l.item_data.series->code() : 0);
  return out;
}

class ConsignTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it is checked here
    // before the event system is used. Binding after the base has run also keeps events raised
    // during its set-up out of the counters.
    if (HasFatalFailure()) return;
    update_ = ScopedBinding(GlobalEventSystem::Bind(ConsignEventType::RECORD_DATA_UPDATE, [this] { ++updates_; }));
    drop_ = ScopedBinding(GlobalEventSystem::Bind(ConsignEventType::RECORD_DROP_DATE, [this] { ++drops_; }));
    cuiyuan_ = ScopedBinding(GlobalEventSystem::Bind(ConsignEventType::RECORD_CUIYUAN_DATE, [this] { ++cuiyuans_; }));
  }
  // Pushes without running a frame, so a test can queue several records and then step once.
  void One(int type, const ConsignRecord& r) {
    SCOneConsignRecordIss msg;
    msg.set_type(type);
    *msg.mutable_record() = r;
    h.Push(msg);
  }
  void Search(const std::vector<ConsignListing>& list) {
    SCSearchConsignItems msg;
    msg.set_item_num(static_cast<int>(list.size()));
    for (const auto& l : list) *msg.add_item_list() = l;
    h.Push(msg);
    h.Step();
  }
  void Mine(const std::vector<ConsignListing>& list) {
    SCGetMyConsignItems msg;
    msg.set_item_num(static_cast<int>(list.size()));
    for (const auto& l : list) *msg.add_item_list() = l;
    h.Push(msg);
    h.Step();
  }
  ConsignData& data() { return *ConsignData::Instance; }
  int updates_ = 0, drops_ = 0, cuiyuans_ = 0;
  ScopedBinding update_, drop_, cuiyuan_;
};

TEST_F(ConsignTest, TheRecordListsAreAskedOnceAfterTheLogin) {
  // One request with type 0 covers the login; there is not one for each list.
  const auto sent = h.Sent<CSGetConsignRecordReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 0);
}

TEST_F(ConsignTest, ListingsShowFromThirtySecondsToEightDaysAwayAndNeverTheRolesOwn) {
  // Own listing 21 is in the search answer under another seller's name.
  Mine({Listing(21, 5002, 3600)});
  // The name is changed so that only the serial can tell that this listing is the role's own.
  ConsignListing own = Listing(21, 5002, 3600);
  own.set_seller_name("别人");
  // Both ends are tested: 30 seconds is too close and 31 shows, while 691200 seconds, which is 8 x
  // 86400, still shows and one second more does not.
  Search({Listing(1, 5001, 30), Listing(2, 5001, 31), Listing(3, 5001, 691200), Listing(4, 5001, 691201), own});
  EXPECT_EQ(Codes(data().GetSearchConsignItemsData().item_list), (std::vector<std::uint32_t>{2, 3}));
  // The count follows the two listings shown, not the five received.
  EXPECT_EQ(data().GetNowConsignItemsNum(), 2);
  // The 31-second listing goes once a later read finds it within 30 seconds.
  h.Advance(1.5);
  // No new answer was pushed. 1.5 seconds bring the 31-second listing down to 29.5, so the filter
  // must run at each read and not just on arrival.
  EXPECT_EQ(Codes(data().GetSearchConsignItemsData().item_list), (std::vector<std::uint32_t>{3}));
  // The seller's name plays no part: a listing of another serial from "商人" stays.
  ConsignListing named = Listing(5, 5001, 600);
  named.set_seller_name("商人");
  Search({named});
  EXPECT_EQ(Codes(data().GetSearchConsignItemsData().item_list), (std::vector<std::uint32_t>{5}));
}

// The buy page's filter leaves: "全部" (0) keeps every listing, items without a market type too;
// any other leaf keeps only the items of its own market type.
TEST_F(ConsignTest, AFilterLeafKeepsItsOwnMarketTypeAndLeafZeroKeepsAll) {
  // 5006 is of market type 30, 5003 of type 4, 1001 has none.
  Search({Listing(1, 5006, 600), Listing(2, 5003, 600), Listing(3, 1001, 600), Listing(4, 5006, 600)});
  struct Case {
    int leaf;
    std::vector<std::uint32_t> codes;
  };
  // Leaf 28 matches none of the four listings and must give an empty list, not fall back to all of
  // them.
  for (const Case& c : {Case{0, {1, 2, 3, 4}}, Case{30, {1, 4}}, Case{4, {2}}, Case{28, {}}})
    EXPECT_EQ(Codes(data().SetShopDivision(c.leaf)), c.codes) << c.leaf;
}

TEST_F(ConsignTest, OwnListingsRunByExpiryThenItemIdAndTheirCountIsWhatWasKept) {
  // With 10 seconds left this listing would come first if it were kept, so a failure to drop it
  // cannot go unnoticed.
  ConsignListing no_config = Listing(9, 999999, 10);
  Mine({Listing(1, 5003, 500), Listing(2, 5001, 500), Listing(3, 5002, 100), no_config});
  const auto& mine = data().GetMyConsignItemsData();
  // Listing 3 expires first, at 100 seconds. Listings 1 and 2 tie at 500, and item 5001 goes
  // before 5003, which puts 2 ahead of 1.
  EXPECT_EQ(Codes(mine.item_list), (std::vector<std::uint32_t>{3, 2, 1})) << "a listing without config is dropped";
  EXPECT_EQ(mine.item_num, 3);
  // The server sends seconds remaining, but the model stores the moment of expiry on the server's
  // clock. The tolerance covers the time that passes between the push and this read.
  EXPECT_NEAR(static_cast<double>(mine.item_list[0].remain_time), TimeCtrl::ServerNow() + 100, 1.0);
  ItemDataWrapper item;
  item.series = ItemSeries(60, 2);
  EXPECT_TRUE(data().GetItemSellerIsMe(&item));
  // The same code under another date is another item: both halves of the serial have to match.
  item.series = ItemSeries(61, 2);
  EXPECT_FALSE(data().GetItemSellerIsMe(&item));
  EXPECT_FALSE(data().GetItemSellerIsMe(nullptr));
}

TEST_F(ConsignTest, ExtremeRemainTimesNeitherOverflowNorShow) {
  // Adding the current time to the largest value would overflow a signed 64-bit number, and a
  // wrapped sum could land inside the visible window. The largest counts as too far away and the
  // smallest as long expired.
  Search({Listing(1, 5001, std::numeric_limits<std::int64_t>::max()),
          Listing(2, 5001, std::numeric_limits<std::int64_t>::min())});
  EXPECT_TRUE(data().GetSearchConsignItemsData().item_list.empty());
}

TEST_F(ConsignTest, AFullAnswerSortsDeathsAndDropsNewestFirstAndKeepsTheRestInArrivalOrder) {
  SCConsignAllRecordIss all;
  // The three lists receive the same times in the same mixed order, so a difference in the result
  // comes from the type alone: 4 and 5 are sorted, 6 is not.
  for (int type : {4, 5, 6}) {
    auto* list = all.add_record_list();
    list->set_type(type);
    for (std::int64_t t : {10, 30, 20}) *list->add_records() = Record(t);
    list->add_records()->set_itemid(7);  // no time: skipped
  }
  auto* deals = all.add_record_list();
  deals->set_type(1);
  for (std::int64_t t : {5, 9, 7}) *deals->add_records() = Deal(1, t, 5001);
  *deals->add_records() = Deal(1, 8, 999999);  // no item config: dropped
  all.add_record_list()->set_type(9);          // no such list
  h.Push(all);
  h.Step();
  EXPECT_EQ(Times(data().GetRecordList(4)), (std::vector<std::int64_t>{30, 20, 10}));
  EXPECT_EQ(Times(data().GetRecordList(5)), (std::vector<std::int64_t>{30, 20, 10}));
  EXPECT_EQ(Times(data().GetRecordList(6)), (std::vector<std::int64_t>{10, 30, 20}));
  EXPECT_EQ(Times(data().GetRecordList(1)), (std::vector<std::int64_t>{5, 9, 7}));
  EXPECT_TRUE(data().GetRecordList(9).empty());
  ASSERT_TRUE(data().GetRecordDropData());
  // The drop data answers the newest record of list 5, which arrived second and became first by
  // sorting.
  EXPECT_EQ(data().GetRecordDropData()->time, 30);
  // The whole answer raises one update, however many lists it fills.
  EXPECT_EQ(updates_, 1);
  // Single records go to the front of every list; one of an unknown type changes nothing.
  One(6, Record(5));
  // Time 1 is older than the records already there, yet it goes to the front: a single record is
  // not sorted into its place.
  One(4, Record(1));
  One(1, Deal(1, 2, 5001));
  One(7, Record(99));
  h.Step();
  EXPECT_EQ(Times(data().GetRecordList(6)).front(), 5);
  EXPECT_EQ(Times(data().GetRecordList(4)).front(), 1);
  EXPECT_EQ(Times(data().GetRecordList(1)).front(), 2);
  EXPECT_TRUE(data().GetRecordList(7).empty());
  // One update from the full answer and three from the single records; type 7 adds none.
  EXPECT_EQ(updates_, 4);
}

TEST_F(ConsignTest, AListKeepsEveryRecordTheServerSendsNewestFirst) {
  // Each record goes to the front, so pushing times 1 to 305 leaves 305 first and 1 last. The full
  // size shows that no cap cuts the list at this length.
  for (int t = 1; t <= 305; ++t) One(3, Record(t, 5021));
  h.Step();
  const auto list = data().GetRecordList(3);
  ASSERT_EQ(list.size(), 305u);
  EXPECT_EQ(list.front().time, 305);
  EXPECT_EQ(list.back().time, 1);
}

TEST_F(ConsignTest, SingleDropRecordsTellTheirEventsLaterOneEach) {
  EXPECT_FALSE(data().GetRecordDropData());
  One(5, Record(1));
  One(5, Record(2));
  One(5, Record(3));
  One(6, Record(4));
  One(1, Deal(1, 5, 5001));
  One(2, Deal(2, 6, 5001));
  One(3, Record(7, 5021));
  h.Step();
  // The update event comes with each of the seven records, while the two special events are still
  // waiting on their timers.
  EXPECT_EQ(updates_, 7);
  EXPECT_EQ(drops_, 0);
  // The time is advanced in small parts to pin the delays: no drop event after 0.25 seconds, all
  // three after 0.07 more, and the other event only within the next 0.1.
  h.Advance(0.25);
  EXPECT_EQ(drops_, 0);
  h.Advance(0.07);
  EXPECT_EQ(drops_, 3);
  EXPECT_EQ(cuiyuans_, 0);
  h.Advance(0.1);
  EXPECT_EQ(cuiyuans_, 1);
  // A further second shows that the timers fire once and do not repeat.
  h.Advance(1);
  EXPECT_EQ(drops_, 3);
  // A record without a time is left out and tells nothing.
  SCOneConsignRecordIss bare;
  bare.set_type(5);
  h.Push(bare);
  h.Advance(0.5);
  EXPECT_EQ(updates_, 7);
  EXPECT_EQ(drops_, 3);
}

TEST_F(ConsignTest, ADeathRecordRaisesTheDeathTipEvenOnACrossServerAndItsTapOpensTheFriends) {
  Globals().IS_ON_CROSSSERVER = true;
  One(4, Record(100));
  h.Step();
  // Looks the icon up at each call, since it may not exist before the record arrives; a missing
  // icon counts as not shown.
  auto shown = [] {
    MainUiIcon* tip = MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::DeathDrop);
    return tip && tip->IsVisible();
  };
  ASSERT_TRUE(shown());
  // The flag is global, so it is set back as soon as the tip has been seen, before the tap is
  // tested.
  Globals().IS_ON_CROSSSERVER = false;
  // The tap takes the tip away (it also opens the friends' window, which is not built here).
  ASSERT_TRUE(h.Click("tip_icon_" + std::to_string(MAINUI_TIP_TYPE::DeathDrop)));
  h.Step(3);
  EXPECT_FALSE(shown());
}

TEST_F(ConsignTest, ABuyIsAnsweredByASearchAndAListingOrCancelByOwnListings) {
  // The session may have sent such requests already, so the test compares with the counts at this
  // point and not with fixed numbers.
  const std::size_t search = h.Sent<CSSearchConsignItemsReq>().size();
  const std::size_t mine = h.Sent<CSGetMyConsignItemsReq>().size();
  h.Push(SCBuyConsignItem());
  h.Step();
  EXPECT_EQ(h.Sent<CSSearchConsignItemsReq>().size(), search + 1);
  EXPECT_EQ(h.Sent<CSGetMyConsignItemsReq>().size(), mine);
  h.Push(SCConsignItem());
  h.Push(SCCancelConsignItem());
  h.Step();
  EXPECT_EQ(h.Sent<CSSearchConsignItemsReq>().size(), search + 1);
  // Two answers pushed in the same frame give two requests; they are not joined into one.
  EXPECT_EQ(h.Sent<CSGetMyConsignItemsReq>().size(), mine + 2);
}

TEST_F(ConsignTest, InputSellItemRebuildsFromTheDataAndSendsNothing) {
  int rebuilds = 0;
  ScopedBinding b(GlobalEventSystem::Bind(ConsignEventType::GET_COSIGN_SEARCH_INFO, [&] { ++rebuilds; }));
  // Counts messages of every kind, so any request at all would show.
  const std::size_t sent = h.SentIds().size();
  ConsignCtrl::Instance->InputSellItem(ItemDataWrapper{});
  h.Step();
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(h.SentIds().size(), sent);
}

// The five items differ in binding, market setting and config, so each refusal has its own cause.
// Item 5001 appears twice, unbound and bound, to show that binding alone decides there.
TEST_F(ConsignTest, OnlyUnboundItemsTheMarketTakesAreSellable) {
  SCRoleBagItemList bag;
  auto add = [&](std::uint32_t code, int id, int bind) {
    ItemRecord* r = bag.add_item_list();
    r->mutable_series()->set_date(50);
    r->mutable_series()->set_code(code);
    r->set_item_id(id);
    r->set_num(1);
    r->set_is_bind(bind);
  };
  add(1, 5001, 0);    // sellable
  add(2, 5001, 1);    // bound
  add(3, 5006, 0);    // sellBuyType 0
  add(4, 5005, 0);    // sellable
  add(5, 999999, 0);  // no config
  h.Push(bag);
  h.Step(2);
  std::vector<std::uint32_t> codes;
  for (const ItemDataWrapper& i : ConsignData::GetBagCanSellItem()) codes.push_back(i.series->code());
  // Sorted because the test is about which items are offered and not about the order in which the
  // bag lists them.
  std::sort(codes.begin(), codes.end());
  EXPECT_EQ(codes, (std::vector<std::uint32_t>{1, 4}));
}

// A plain TEST is enough because the filter is a static function that works on its arguments
// alone, without a session.
TEST(ConsignChoice, TheChoiceFilterMatchesItemTypesLevelsCirclesAndJobs) {
  // Each condition is a pair of kind and value. The cases use kind 1 for the level, 3 for the job
  // and 13 for the circle.
  auto cfg = [](int type, std::vector<UseCondRecord> conds = {}) {
    ItemConfig c;
    c.type = type;
    c.conds = std::move(conds);
    return c;
  };
  // A default entry means that nothing was chosen, so that part of the filter lets every item
  // pass.
  const ConsignChoiceEntry none{};
  struct Case {
    const char* what;
    ItemConfig cfg;
    ConsignChoiceEntry type, level, job;
    bool match;
  };
  // A missing condition is treated differently by kind: the level filter lets the item pass, while
  // circle and job refuse it. Circle 3 satisfies a choice of 2 but 1 does not, whereas the job
  // must be equal. For types, choice 11 starts at item type 100, so 99 fails, and choice 10
  // gathers 104, 110 and 111 but not 105.
  const Case cases[] = {
      {"type 10 fast potion", cfg(104), {10, "", "types"}, none, none, true},
      {"type 10 pet potion", cfg(110), {10, "", "types"}, none, none, true},
      {"type 10 pet fast potion", cfg(111), {10, "", "types"}, none, none, true},
      {"type 10 other", cfg(105), {10, "", "types"}, none, none, false},
      {"type 3 exact", cfg(3), {3, "", "types"}, none, none, true},
      {"type 3 other", cfg(4), {3, "", "types"}, none, none, false},
      {"type 11 stuff", cfg(100), {11, "", "types"}, none, none, true},
      {"type 11 gear", cfg(99), {11, "", "types"}, none, none, false},
      {"type 13 no test", cfg(7), {13, "", "types"}, none, none, true},
      {"circle needs a condition", cfg(1), none, {2, "", "circles"}, none, false},
      {"circle reached", cfg(1, {{13, 3}}), none, {2, "", "circles"}, none, true},
      {"circle below", cfg(1, {{13, 1}}), none, {2, "", "circles"}, none, false},
      {"level without a condition", cfg(1), none, {50, "", "levels"}, none, true},
      {"level below", cfg(1, {{1, 40}}), none, {50, "", "levels"}, none, false},
      {"job needs a condition", cfg(1), none, none, {2, "", "jobs"}, false},
      {"job equal", cfg(1, {{3, 2}}), none, none, {2, "", "jobs"}, true},
      {"job other", cfg(1, {{3, 1}}), none, none, {2, "", "jobs"}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ConsignData::MatchChoice(c.cfg, c.type, c.level, c.job), c.match) << c.what;
}

}  // namespace
