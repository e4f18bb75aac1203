// The prompted gift bags on the in-game client: the login request, the list and single-bag
// messages on the shared entries, the HUD strip's order, time and dot, and the bag window's
// rewards, pedestal, count-down, buying and fetching.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "core/login_event_type.h"
#include "engine/action.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/common_action.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/login/agent_pay.h"
#include "game/prompt_giftbag/prompt_gift_bag_ctrl.h"
#include "game/prompt_giftbag/prompt_gift_bag_data.h"
#include "game/prompt_giftbag/prompt_gift_bag_view.h"
#include "prompt_giftbag.pb.h"
#include "runtime/script_globals.h"
#include "runtime/time_util.h"
#include "scene.pb.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/worn_equipment.h"

namespace {

// Whole Unix seconds. SetUp sends the same clock as the server time, so ends built from it agree
// with what the client counts against.
std::int64_t Device() { return static_cast<std::int64_t>(std::time(nullptr)); }

// One entry in short form. The index counts from 1, state 0 is an offer still to be bought, and
// state 1 is a bought bag waiting to be fetched.
struct Bag {
  int idx;
  int state;
  std::int64_t left;  // seconds from now to the offer's end
};

// Turns each distance into an absolute end time; a negative one gives an offer that is already
// over. Indexes may repeat, as the strip's test does to get several entries out of a few table
// rows.
SCPromptGiftDataBack List(const std::vector<Bag>& bags) {
  SCPromptGiftDataBack msg;
  const std::int64_t now = Device();  // one reading: the bags' ends keep their distances
  for (const Bag& b : bags) {
    PromptGiftEntry* e = msg.add_prompt_gift_data_list();
    e->set_giftbag_idx(b.idx);
    e->set_state(b.state);
    e->set_rest_time(now + b.left);
    e->set_rest_buy_times(1);
  }
  return msg;
}

// Reads the clock on its own, so its end can differ by a second from that of a list built earlier.
// Tests that compare the end read it back from the message.
SCPromptGiftOneDataBack One(int idx, int state, std::int64_t left, int buys = 0) {
  SCPromptGiftOneDataBack msg;
  msg.set_giftbag_idx(idx);
  msg.set_state(state);
  msg.set_rest_time(Device() + left);
  msg.set_rest_buy_times(buys);
  return msg;
}

// The data, the controller and the windows are reached through singletons, so the tests push
// server messages, step the client and then look at those shared objects directly.
class PromptGiftBagTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // Aligns the client's server time with the device clock before a test pushes bags, since their
    // ends are absolute times taken from that clock.
    SCServerTime time;
    time.set_server_time(Device());
    Push(time);
  }
  // The cross-server flag, the open windows and the payment alert are not owned by the fixture, so
  // they are put back here, before the base class takes its own things down.
  void TearDown() override {
    Globals().IS_ON_CROSSSERVER = false;
    for (std::string_view v : {ViewName::PromptGiftBagView, ViewName::ShortageItem})
      if (XuiBaseView* w = ViewManager::Instance->GetView(v); w && w->IsOpen()) w->Close();
    if (Alert* alert = DesktopPayAlert()) alert->Close();
    InGameTest::TearDown();
  }
  PromptGiftBagData& Data() { return *PromptGiftBagData::Instance; }
  PromptGiftBagCtrl& Ctrl() { return *PromptGiftBagCtrl::Instance; }
  // The window object is there before it is opened, so tests can ask a closed one whether it is
  // open.
  PromptGiftBagView* Window() { return Ctrl().GetView(); }
  // Null until the first list has arrived; after that the same object is kept and reopened.
  PromptGiftBagMainUiView* Strip() { return Ctrl().GetMainUiView(); }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  // The list pushed and the strip loaded and refreshed.
  PromptGiftBagMainUiView* StripWith(const std::vector<Bag>& bags) {
    Push(List(bags));
    h.Step(3);
    return Strip();
  }
  // The bag window opened on bag idx of the list.
  PromptGiftBagView* WindowOn(int idx) {
    // The index has to be set before Open, because the window takes the bag to show from it.
    Data().now_giftbag_idx = idx;
    Window()->Open();
    h.Step(2);
    return Window();
  }
  // Holds all the requests sent since the test began. The one sent at login is among them, so
  // counts start at 1, not 0.
  std::vector<CSPromptGiftOpReq> Ops() { return h.Sent<CSPromptGiftOpReq>(); }
  static bool Shown(XuiBaseView* v, const char* name) {
    engine::Node* n = v->GetNode(name);
    return n && n->IsVisible();
  }
  // A missing node gives an empty text, the same as an empty label.
  static std::string TextOf(XuiBaseView* v, const char* name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetString() : "";
  }
  // The "?" stands in for a missing language entry, so that a comparison cannot succeed by
  // matching the empty text TextOf gives for a missing node.
  static std::string CanFetch() { return Language::Get("Common", "CanFetch").value_or("?"); }
};

// Both events are fired again by hand after the login is complete. The count must stay at 1, so
// neither a repeated role message nor a new day asks again.
TEST_F(PromptGiftBagTest, ItAsksOnceAtLoginAndNeverAtADayChange) {
  ASSERT_EQ(Ops().size(), 1u) << "at the first main-role information";
  EXPECT_EQ(Ops()[0].op_type(), 0);
  EXPECT_EQ(Ops()[0].giftbag_idx(), 1);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  h.Step();
  EXPECT_EQ(Ops().size(), 1u);
  EXPECT_EQ(Data().now_giftbag_idx, 2) << "before any message";
  EXPECT_EQ(Strip(), nullptr) << "the strip waits for the first list";
}

TEST_F(PromptGiftBagTest, AListReplacesTheEntriesFiresAndOpensTheOneStrip) {
  int heard = 0;
  // The size is checked inside the handler, at the moment of the event, because a check after the
  // push could not tell whether the data was stored before or after the announcement.
  auto handle = GlobalEventSystem::Bind(WelfareEventType::PROMPT_GIFT_BAG_DATA_CHANGE, [&] {
    EXPECT_EQ(Data().GetPromptGiftData().size(), 2u) << "stored before it is announced";
    ++heard;
  });
  Push(List({{1, 0, 300}, {2, 1, 300}}));
  // Unbound before the next push: that list has a single entry and would fail the handler's check
  // for two.
  GlobalEventSystem::UnBind(handle);
  EXPECT_EQ(heard, 1);
  PromptGiftBagMainUiView* strip = Strip();
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->IsOpen());

  // The next list drops what it does not hold, and the same strip opens again.
  strip->Close();
  // The end times are the message's own: read back from it, not from a clock that may tick on.
  const SCPromptGiftDataBack next = List({{3, 0, 100}});
  Push(next);
  // Comparing the pointers shows that the closed strip is reused and that no second one is made.
  EXPECT_EQ(Strip(), strip);
  EXPECT_TRUE(strip->IsOpen());
  ASSERT_EQ(Data().GetPromptGiftData().size(), 1u);
  EXPECT_EQ(Data().GetPromptGiftDataByIdx(1), nullptr);
  EXPECT_EQ(Data().GetPromptGiftDataByIdx(3)->rest_time, next.prompt_gift_data_list(0).rest_time());
}

// The message differs from the listed entry in all three values it patches: state 0 becomes 1, the
// end moves from 300 to 900 seconds, and the buys go from 1 to 4.
TEST_F(PromptGiftBagTest, ASingleBagPatchesItsSharedEntryAndOpensTheBagWindow) {
  Push(List({{1, 0, 300}, {2, 0, 300}}));
  // Keeps the shared entry from before the patch. If the message replaced the entry instead of
  // writing into it, this pointer would still show the old values.
  PromptGiftBagEntryPtr held = Data().GetPromptGiftDataByIdx(1);
  ASSERT_TRUE(held);
  // Opened only so that the arriving bag has a window to close.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ShortageItem));
  h.Step(2);
  int heard = 0;
  auto handle = GlobalEventSystem::Bind(WelfareEventType::PROMPT_GIFT_BAG_DATA_CHANGE, [&] { ++heard; });
  const SCPromptGiftOneDataBack one = One(1, 1, 900, 4);
  Push(one);
  h.Step(2);
  GlobalEventSystem::UnBind(handle);
  EXPECT_EQ(heard, 0) << "the single bag announces nothing";
  EXPECT_EQ(held->state, 1) << "in place, seen by whoever holds the entry";
  EXPECT_EQ(held->rest_time, one.rest_time());
  EXPECT_EQ(held->rest_buy_times, 4);
  EXPECT_EQ(Data().GetPromptGiftData().size(), 2u);
  EXPECT_EQ(Data().now_giftbag_idx, 1);
  EXPECT_TRUE(Window()->IsOpen());
  EXPECT_EQ(Window()->GetBagIndex(), 1);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::ShortageItem));
}

// The single-bag message sets the current index even when the list lacks that bag, so the window
// must cope with an index that has no entry. It logs this and closes.
TEST_F(PromptGiftBagTest, ASingleBagMissingFromTheListOpensNothingToPayFor) {
  Push(List({{1, 0, 300}}));
  engine::logging::Capture cap;
  Push(One(3, 0, 300));
  h.Step(3);
  EXPECT_EQ(Data().GetPromptGiftData().size(), 1u) << "nothing added";
  EXPECT_EQ(Data().now_giftbag_idx, 3);
  EXPECT_FALSE(Window()->IsOpen()) << "it closed itself";
  EXPECT_EQ(cap.Count("bag 3 is not in the list"), 1u);
  // Called directly because a closed window has no button to tap. The handler itself has to refuse
  // when the entry is missing.
  Window()->ClickBuyBtn();
  EXPECT_FALSE(cap.Contains("充值接口调用")) << "no payment on no entry";
}

// The flag is set before the first push, so both messages arrive under it. It holds back the bag
// window but not the strip.
TEST_F(PromptGiftBagTest, OnACrossServerNeitherPathOpensTheBagWindow) {
  Globals().IS_ON_CROSSSERVER = true;
  Push(List({{1, 0, 300}}));
  h.Step(3);
  Push(One(1, 0, 300));
  h.Step(2);
  EXPECT_FALSE(Window()->IsOpen());
  EXPECT_TRUE(Strip()->IsOpen()) << "the strip is not gated";
}

TEST_F(PromptGiftBagTest, TheStripListsFetchableAndLiveBagsByEndWithTheLastOffersTime) {
  // A ends in 50 s, B in 200 s, C was bought and its offer has ended; D ended unbought, E is
  // neither state.
  PromptGiftBagMainUiView* s = StripWith({{1, 0, 50}, {2, 0, 200}, {3, 1, -10}, {1, 0, -5}, {2, 4, 100}});
  ASSERT_TRUE(s->IsLoaded());
  ListView* list = s->GetList();
  ASSERT_NE(list, nullptr);
  std::vector<std::int64_t> order;
  // Rows are stored as std::any around the shared entry pointer. The cast has to name exactly that
  // type, or it throws.
  for (const std::any& row : list->GetDataList()) order.push_back(std::any_cast<PromptGiftBagEntryPtr>(row)->rest_time);
  // The clock may tick between the push and this read: compare with the pushed moment.
  const std::int64_t pushed = order.size() == 3 ? order[1] - 50 : 0;
  // Sorted by end, earliest first: C at -10, A at +50, B at +200. C stays although its offer is
  // over, because a bought bag can still be fetched, while D with the same kind of past end drops
  // out.
  EXPECT_EQ(order, (std::vector<std::int64_t>{pushed - 10, pushed + 50, pushed + 200}));
  // The push moment is worked out from A's end, so this confirms that it really lies within a
  // second of now.
  EXPECT_LE(Device() - pushed, 1);
  // The last row is B, the offer that ends last, and the strip's button shows B's remaining time
  // rather than the nearest end.
  const PromptGiftBagEntry& b = *std::any_cast<PromptGiftBagEntryPtr>(list->GetDataList().back());
  EXPECT_EQ(TextOf(s, "time_text"), TimeUtil::FormatSecond(static_cast<double>(PromptGiftLeft(b))));
  EXPECT_TRUE(Shown(s, "img_remind")) << "C waits to be fetched";
  EXPECT_TRUE(Shown(s, "layout_btn"));

  // Each cell: the table's name, "策划配置" without one; CanFetch or its own time left.
  auto* c = dynamic_cast<PromptGiftBagCell*>(list->GetItemAt(1));
  ASSERT_NE(c, nullptr);
  // List items count from 1 while the data counts from 0, so item 1 is C, the first row of the
  // data.
  EXPECT_EQ(dynamic_cast<engine::Text*>(c->FindDescendantByName("time_text"))->GetString(), CanFetch());
  auto* a = dynamic_cast<PromptGiftBagCell*>(list->GetItemAt(2));
  EXPECT_EQ(dynamic_cast<engine::Text*>(a->FindDescendantByName("name"))->GetString(),
            GetPromptGiftConfig().giftCfg[0].giftName);
  EXPECT_EQ(
      dynamic_cast<engine::Text*>(a->FindDescendantByName("time_text"))->GetString(),
      TimeUtil::FormatSecond2Str(static_cast<double>(PromptGiftLeft(**a->GetDataAs<PromptGiftBagEntryPtr>())), 1, 1));

  // Only fetchable bags: CanFetch on the button and the dot.
  s = StripWith({{3, 1, 100}});
  // With no offer left there is no time to show, so the button's text changes to the fetch
  // wording.
  EXPECT_EQ(TextOf(s, "time_text"), CanFetch());
  EXPECT_TRUE(Shown(s, "img_remind"));
  // Only offers: no dot.
  s = StripWith({{1, 0, 100}});
  EXPECT_FALSE(Shown(s, "img_remind"));
}

// Index 9 has no name in the table, and the cell still has to show something readable.
TEST_F(PromptGiftBagTest, ACellWithoutATableNameShowsThePlannersPlaceholder) {
  PromptGiftBagMainUiView* s = StripWith({{9, 0, 100}});
  auto* c = dynamic_cast<PromptGiftBagCell*>(s->GetList()->GetItemAt(1));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(dynamic_cast<engine::Text*>(c->FindDescendantByName("name"))->GetString(), "策划配置");
}

TEST_F(PromptGiftBagTest, TheLastOfferEndingHidesTheButtonAndThePanelWithinASecond) {
  PromptGiftBagMainUiView* s = StripWith({{1, 0, 2}});
  // ClickBtn toggles the panel, so the order of the calls below matters: each check depends on the
  // state left by the one before.
  s->ClickBtn();
  ASSERT_TRUE(Shown(s, "layout_giftbag")) << "the button drops the panel down";
  s->ClickBtn();
  EXPECT_FALSE(Shown(s, "layout_giftbag")) << "and folds it up";
  s->ClickBtn();
  ASSERT_TRUE(h.Click(s->GetNode("close_btn")));
  EXPECT_FALSE(Shown(s, "layout_giftbag")) << "the panel's own close button folds it too";
  // Opened once more, so that the end of the offer has an open panel to fold.
  s->ClickBtn();
  // Moves the shared entry's end into the past instead of waiting for it. No message follows, so
  // the strip has to notice on its own tick; 1.1 seconds is enough for a tick that comes once a
  // second.
  PromptGiftBagData::Instance->GetPromptGiftData().front()->rest_time = Device() - 1;
  h.Advance(1.1);
  EXPECT_FALSE(Shown(s, "layout_btn"));
  EXPECT_FALSE(Shown(s, "layout_giftbag"));
  EXPECT_TRUE(s->IsOpen()) << "the strip stays, its button hidden";
}

// The strip lies over the HUD all the time, so its root must not take touches, and its z-order has
// to stay below zero and below the bag window's.
TEST_F(PromptGiftBagTest, TheStripPassesTapsThroughAndLiesBelowWindows) {
  PromptGiftBagMainUiView* s = StripWith({{1, 0, 100}});
  EXPECT_TRUE(s->can_penetrate);
  EXPECT_FALSE(s->GetRootNode()->IsTouchEnabled());
  EXPECT_LT(s->GetLocalZOrder(), 0);
  PromptGiftBagView* w = WindowOn(1);
  EXPECT_LT(s->GetLocalZOrder(), w->GetLocalZOrder());
  // A tap on a cell opens its bag.
  w->Close();
  h.Step();
  // The cells sit in the panel, so it has to be dropped down before one can be tapped.
  s->ClickBtn();
  h.Step();
  ASSERT_TRUE(h.Click(s->GetList()->GetItemAt(1)->FindDescendantByName("customImage")));
  h.Step(2);
  EXPECT_TRUE(Window()->IsOpen());
  EXPECT_EQ(Data().now_giftbag_idx, 1);
}

// The three bags cover both states and both layouts: 1 is on offer, 2 is bought, and 3 is on offer
// with the pedestal.
TEST_F(PromptGiftBagTest, TheBagWindowShowsItsRowAndTheButtonByState) {
  struct Case {
    int idx;
    int state;
    bool pedestal;
  };
  Push(List({{1, 0, 300}, {2, 1, 300}, {3, 0, 300}}));
  for (const Case& c : {Case{1, 0, false}, Case{2, 1, false}, Case{3, 0, true}}) {
    PromptGiftBagView* w = WindowOn(c.idx);
    // Bag indexes count from 1 and the rows from 0, so bag 3 reads giftCfg[2].
    const PromptGiftRow& row = GetPromptGiftConfig().giftCfg[static_cast<std::size_t>(c.idx - 1)];
    EXPECT_EQ(Shown(w, "btn_buy"), c.state == 0) << c.idx;
    EXPECT_EQ(Shown(w, "btn_get"), c.state != 0) << c.idx;
    EXPECT_EQ(Shown(w, "time_text"), c.state == 0) << c.idx;
    EXPECT_EQ(Shown(w, "layout_taizi"), c.pedestal) << c.idx;
    EXPECT_EQ(w->GetNode<engine::ImageView>("title")->GetPath(),
              ResPath::GetPromptGiftBagPath("title_" + std::to_string(c.idx)));
    EXPECT_EQ(TextOf(w, "gold_num"), std::to_string(row.diamond));
    ASSERT_NE(w->GetPriceBar(), nullptr);
    EXPECT_EQ(w->GetPriceBar()->GetNumber(), row.rmb);
    // The expected number of cells is worked out from the award in the table, so the test follows
    // a change of the rewards. The cells past that number must be hidden.
    const std::size_t n = ItemData::AwardsToItems(row.award).size();
    for (int i = 1; i <= PromptGiftBagView::kCells; ++i)
      EXPECT_EQ(w->GetCell(i)->IsVisible(), static_cast<std::size_t>(i) <= n) << c.idx << " cell " << i;

    // The pedestal's bag sits its rewards higher, from the left; the others centre them.
    engine::Node* pane = w->GetNode("itemPane");
    // Cell positions are relative to the pane, so the pane's own x is added to bring them into the
    // window's coordinates. The right edge is the last cell's left edge plus one cell size.
    const double left = pane->GetPosition().x + w->GetCell(1)->GetPosition().x;
    const double right = pane->GetPosition().x + w->GetCell(static_cast<int>(n))->GetPosition().x + BaseCell::kSize;
    const double window_w = w->GetNode("layout_giftbag")->GetContentSize().width;
    if (c.pedestal) {
      EXPECT_GT(pane->GetPosition().y, w->GetNode("layout_taizi")->GetPosition().y) << "above the pedestal";
      EXPECT_LT((left + right) / 2, window_w / 2) << "from the left";
    } else {
      EXPECT_NEAR((left + right) / 2, window_w / 2, 1e-6) << c.idx << " centred";
    }
    // Closed before the next case, so that each bag goes through a fresh opening.
    w->Close();
    h.Step();
  }
}

TEST_F(PromptGiftBagTest, AnEquipmentRewardCarriesTheUpArrowOnlyWhileItBeatsTheWornPiece) {
  // Bag 2 leads with the sword 1121 before two non-equipment items; the worn sword 1010 is weaker.
  ASSERT_EQ(GetPromptGiftConfig().giftCfg[1].award.front().id, 1121);
  // A hidden cell counts as having no arrow, whatever its arrow node says.
  auto up = [this](int i) {
    return Window()->GetCell(i)->IsVisible() && test_support::UpArrowShown(Window()->GetCell(i));
  };
  test_support::WearOnly(1010);
  Push(List({{2, 0, 300}}));
  PromptGiftBagView* w = WindowOn(2);
  ASSERT_EQ(w->GetCell(1)->GetItem()->item_id, 1121);
  EXPECT_TRUE(up(1));
  EXPECT_FALSE(up(2)) << "not equipment";
  // The worn piece is now the same sword as the reward, so an equal piece must not count as
  // better. The list is pushed again to make the open window refresh its cells.
  test_support::WearOnly(1121);
  Push(List({{2, 0, 300}}));
  h.Step();
  EXPECT_FALSE(up(1)) << "no better than the worn piece";
  test_support::WearOnly(0);
}

TEST_F(PromptGiftBagTest, ThePedestalsBoxJumpsByTheGivenHeight) {
  Push(List({{1, 0, 300}, {3, 0, 300}}));
  PromptGiftBagView* w = WindowOn(3);
  engine::Node* box = w->GetNode("img_box");
  ASSERT_NE(box, nullptr);
  // Exactly one action: the repeated jump is a single running action, and opening the window must
  // not stack a second one on it.
  EXPECT_EQ(box->GetNumberOfRunningActions(), 1u);
  // It hops by the height and lands where it stood, over and over.
  const double x = box->GetPosition().x;
  // Records the height after each step, so that the jump is judged by its path and not by the
  // action's settings.
  std::vector<double> ys;
  for (int i = 0; i < 180; ++i) {
    h.Step();
    ys.push_back(box->GetPosition().y);
    EXPECT_DOUBLE_EQ(box->GetPosition().x, x);
  }
  const double ground = *std::min_element(ys.begin(), ys.end());
  const double top = *std::max_element(ys.begin(), ys.end());
  // The heights are sampled once a step and can miss the exact peak, hence the tolerance of 1.
  EXPECT_NEAR(top - ground, PromptGiftBagView::kJumpHeight, 1.0);
  int landings = 0;
  // A landing is a sample on the ground right after one above it, so resting on the ground for
  // several steps counts once.
  for (std::size_t i = 1; i < ys.size(); ++i)
    if (ys[i] <= ground + 1e-6 && ys[i - 1] > ground + 1e-6) ++landings;
  // A single hop would give one landing, so two are needed to show the repetition.
  EXPECT_GE(landings, 2) << "it repeats";
  w->Close();
  h.Step();
  WindowOn(1);
  EXPECT_FALSE(Shown(Window(), "layout_taizi")) << "other bags hide the pedestal";
}

TEST_F(PromptGiftBagTest, AnUnboughtOffersEndAsksForTheListOnceAndCloses) {
  Push(List({{1, 0, 300}}));
  PromptGiftBagView* w = WindowOn(1);
  h.Advance(1.1);
  // The expected text is worked out from the entry after the wait, because the time left has gone
  // down by then.
  EXPECT_EQ(TextOf(w, "time_text"),
            "剩余时间:" + TimeUtil::FormatSecond2Str(
                              static_cast<double>(PromptGiftLeft(*Data().GetPromptGiftDataByIdx(1))), 1, 1));
  const std::size_t before = Ops().size();
  // Ends the offer by writing to the shared entry, so the window's own count-down has to find it
  // out.
  Data().GetPromptGiftDataByIdx(1)->rest_time = Device() - 1;
  // Long enough for three ticks. Only one request may come out of them, so the count-down has to
  // stop after the first tick that finds the offer over.
  h.Advance(3.1);
  ASSERT_EQ(Ops().size(), before + 1);
  EXPECT_EQ(Ops().back().op_type(), 0);
  EXPECT_EQ(Ops().back().giftbag_idx(), 1);
  EXPECT_FALSE(w->IsOpen());
  EXPECT_FALSE(w->CountDownRuns());

  // A bought bag keeps ticking past its end with its time hidden and asks nothing.
  Push(List({{2, 1, 2}}));
  // The bag is bought, so the end of its offer no longer matters to the window: it stays open and
  // sends nothing.
  w = WindowOn(2);
  h.Advance(3.1);
  EXPECT_EQ(Ops().size(), before + 1);
  EXPECT_TRUE(w->IsOpen());
  EXPECT_FALSE(Shown(w, "time_text"));
  EXPECT_TRUE(w->CountDownRuns());
}

TEST_F(PromptGiftBagTest, FetchingSendsTheBagAndClosesBuyingPaysTheRowsPrice) {
  Push(List({{2, 1, 300}, {1, 0, 300}}));
  PromptGiftBagView* w = WindowOn(2);
  ASSERT_TRUE(h.Click(w->GetNode("btn_get")));
  h.Step();
  // One request from the login and one from this tap. Operation 1 fetches the bag, while operation
  // 0 asks for the list.
  ASSERT_EQ(Ops().size(), 2u);
  EXPECT_EQ(Ops().back().op_type(), 1);
  EXPECT_EQ(Ops().back().giftbag_idx(), 2);
  EXPECT_FALSE(w->IsOpen());

  GameVoManager::Instance->GetUserVo().real_server_id = 7;
  w = WindowOn(1);
  // The logged payment names the role id, the role name, the price and the server id, in this
  // order. The price is the row's rmb value as it stands, with no conversion.
  const std::string paid = "充值接口调用:" + std::to_string(GameVoManager::Instance->GetUserVo().GetNowRole()) + " " +
                           GameVoManager::Instance->GetMainRoleVo().name + " " +
                           std::to_string(GetPromptGiftConfig().giftCfg[0].rmb) + " 7";
  {
    // The inner block ends this capture, so the one opened further down starts empty and cannot
    // see the first payment.
    engine::logging::Capture cap;
    ASSERT_TRUE(h.Click(w->GetNode("btn_buy")));
    EXPECT_EQ(cap.Count(paid), 1u) << paid;
  }
  EXPECT_TRUE(w->IsOpen()) << "the server reports the purchase";
  if (Alert* alert = DesktopPayAlert()) alert->Close();
  h.Step();
  GameVoManager::Instance->GetUserVo().real_server_id = 0;
  // Taken before the refused purchase, so that exactly one new error is asked for and an older
  // text cannot pass for it.
  const std::size_t floats = test_support::FloatedErrorTexts().size();
  engine::logging::Capture cap;
  w->ClickBuyBtn();
  EXPECT_FALSE(cap.Contains("充值接口调用"));
  ASSERT_EQ(test_support::FloatedErrorTexts().size(), floats + 1);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "充值操作失败！");
  // Buying goes through the payment call alone; the operation count is still that of the login and
  // the fetch.
  EXPECT_EQ(Ops().size(), 2u);
}

}  // namespace
