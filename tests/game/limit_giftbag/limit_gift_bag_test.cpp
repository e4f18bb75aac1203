// The time-limited gift bag on the in-game client: its poll, pop-up, entry rule and red dot, the
// tier choice, and the window's price, rewards, stamps, count-down and button.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/text.h"
#include "core/login_event_type.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/offer_lifecycle.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/limit_giftbag/limit_gift_bag_ctrl.h"
#include "game/limit_giftbag/limit_gift_bag_data.h"
#include "game/limit_giftbag/limit_gift_bag_view.h"
#include "limit_giftbag.pb.h"
#include "runtime/time_util.h"
#include "scene.pb.h"
#include "support/in_game_test.h"

namespace {

// Checks the time-limited gift bag from the server's message to the window. Bag builds the message
// with an absolute end time in server seconds, not a duration, and the fixture sets the server
// clock to the device clock so that ends computed from Device hold. State 0 asks for a recharge, 1
// is claimable and 2 leaves the button off. Tests either push a message, which stores and
// announces the bag, or write the data fields directly when the pop-up is not wanted.
std::int64_t Device() { return static_cast<std::int64_t>(std::time(nullptr)); }

SCLimitGiftBagInfoBack Bag(int index, int state, std::int64_t rest_time, int amount = 0) {
  SCLimitGiftBagInfoBack msg;
  msg.set_index(index);
  msg.set_state(state);
  msg.set_rest_time(rest_time);
  msg.set_already_recharge_gold_num(amount);
  return msg;
}

class LimitGiftBagTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    ServerAt(Device());
  }
  void TearDown() override {
    // The button can open the recharge window in place of the gift bag, so both may be left open
    // at the end of a test.
    for (std::string_view v : {ViewName::LimitGiftBagView, ViewName::ChargePlatForm})
      if (XuiBaseView* w = ViewManager::Instance->GetView(v); w && w->IsOpen()) w->Close();
    InGameTest::TearDown();
  }
  LimitGiftBagData& Data() { return *LimitGiftBagData::Instance; }
  LimitGiftBagView* View() { return LimitGiftBagCtrl::Instance->GetView(); }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  std::size_t Requests() { return h.Sent<CSLimitGiftBagReq>().size(); }
  std::size_t Claims() { return h.Sent<CSGetLimitGiftBagReward>().size(); }
  // Moves the client's server clock by delivering a time message, the way the server would.
  void ServerAt(std::int64_t t) {
    SCServerTime time;
    time.set_server_time(t);
    Push(time);
  }
  // The window opened by a live bag in the given state.
  LimitGiftBagView* Shown(int state, int amount = 0, int index = 1) {
    // A new bag in state 0 pops the window up by itself, so it is opened by hand only when the
    // push has not done so.
    Push(Bag(index, state, Device() + 600, amount));
    LimitGiftBagView* v = View();
    if (!v->IsOpen()) v->Open();
    h.Step(2);
    return v;
  }
  // A missing node also reads as not visible.
  bool Visible(const char* name) {
    engine::Node* n = View()->GetNode(name);
    return n && n->IsVisible();
  }
  std::string TextOf(const char* name) {
    auto* t = View()->GetNode<engine::Text>(name);
    return t ? t->GetString() : "";
  }
};

TEST_F(LimitGiftBagTest, ThePollAsksEveryTenMinutesAndEachSecondWhileAHeldBagHasEnded) {
  EXPECT_EQ(Requests(), 1u) << "at the main role's information";
  // The request is repeated each time the role's information arrives.
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(Requests(), 2u) << "at every one";

  // No bag: only every 600th tick of the poll asks (its count began at start-up).
  LimitGiftBagCtrl& ctrl = *LimitGiftBagCtrl::Instance;
  std::vector<int> asked_at;
  // The ticks are called directly, so no time passes. Any 1200 ticks in a row hold exactly two
  // asks, wherever the count stood at the start, which is why only the distance between them is
  // compared with 600.
  for (int tick = 1; tick <= 1200; ++tick) {
    const std::size_t before = Requests();
    ctrl.AgainLimitGiftBagReq();
    if (Requests() != before) asked_at.push_back(tick);
  }
  ASSERT_EQ(asked_at.size(), 2u);
  EXPECT_EQ(asked_at[1] - asked_at[0], 600);

  // A held bag past its end asks on every second until the answer lives or names no bag.
  Push(Bag(2, 1, Device() - 5));
  std::size_t before = Requests();
  // Just over three seconds holds three one-second ticks, and each has to ask while the held bag
  // is past its end.
  h.Advance(3.05);
  EXPECT_GE(Requests(), before + 3);
  Push(Bag(2, 1, Device() + 600));
  before = Requests();
  h.Advance(3.05);
  EXPECT_EQ(Requests(), before) << "a live bag";
  Push(Bag(2, 1, Device() - 5));
  // Index 0 names no bag, so the same past end must no longer cause any asking.
  Push(Bag(0, 0, Device() - 5));
  before = Requests();
  h.Advance(3.05);
  EXPECT_EQ(Requests(), before) << "no bag";
}

TEST_F(LimitGiftBagTest, EndsAreOnTheServerClock) {
  // The device 600 s ahead of the server, 300 s left by the server.
  ServerAt(Device() - 600);
  // The end is 300 seconds ago on the device clock but 300 seconds ahead on the server's. Judged
  // by the device clock, the bag would be polled and its icon hidden.
  Push(Bag(1, 0, Device() - 600 + 300));
  // A new bag in state 0 has popped the window up, so it is closed before the poll is watched.
  View()->Close();
  const std::size_t before = Requests();
  h.Advance(3.05);
  EXPECT_EQ(Requests(), before);
  EXPECT_TRUE(Data().IsShowLimitGiftBagIcon());
  EXPECT_TRUE(ViewManager::Instance->CanShowUi(ViewName::LimitGiftBagView));

  struct Case {
    int index;
    std::int64_t end;
    bool shown;
  };
  // Brings the two clocks together again, since the cases below compute their ends from the device
  // clock.
  ServerAt(Device());
  // The icon needs both a bag and an end still ahead: index 0 fails with time left, and bag 1
  // fails one second after its end.
  for (const Case& c : {Case{0, Device() + 600, false}, Case{1, Device() - 1, false}, Case{1, Device() + 60, true}}) {
    Data().index = c.index;
    Data().rest_time = c.end;
    EXPECT_EQ(Data().IsShowLimitGiftBagIcon(), c.shown) << c.index << " " << c.end - Device();
  }
}

TEST_F(LimitGiftBagTest, ANewBagInStateZeroPopsTheWindowUpOnce) {
  struct Step {
    int index;
    int state;
    bool opens;
  };
  // 5 arrives claimable first, so it is not remembered and pops up when it comes back in state 0.
  for (const Step& s : {Step{3, 0, true}, Step{3, 0, false}, Step{4, 0, true}, Step{5, 1, false}, Step{5, 0, true},
                        Step{0, 0, false}}) {
    int heard = 0;
    auto handle = GlobalEventSystem::Bind(OtherEventType::LIMIT_GIFTBAG_CHANGE, [&] {
      // Reading the index inside the handler proves that the data is stored before the event goes
      // out.
      EXPECT_EQ(Data().index, s.index) << "stored before it is announced";
      ++heard;
    });
    Push(Bag(s.index, s.state, Device() + 600));
    GlobalEventSystem::UnBind(handle);
    EXPECT_EQ(heard, 1);
    // Bag 3 opens the window once and not again, bag 4 is new and opens it, bag 5 stays quiet in
    // state 1 and opens it in state 0, and index 0 never does.
    EXPECT_EQ(View()->IsOpen(), s.opens) << s.index << " state " << s.state;
    // Closing after each step makes the next result depend on the next push alone.
    if (View()->IsOpen()) View()->Close();
    h.Step();
  }
}

TEST_F(LimitGiftBagTest, TheTierIsTheFirstRangeHoldingTheAmountElseTheFirst) {
  LimitGiftBagRow row;
  row.Awards.push_back({.from = 0, .to = 99, .needRecharge = 60, .award = {}});
  row.Awards.push_back({.from = 100, .to = 299, .needRecharge = 300, .award = {}});
  struct Case {
    std::int64_t amount;
    std::int64_t need;
  };
  // Both ends of a range belong to it: 99 is still in the first and 100 already in the second. 300
  // and -1 lie in neither, so they fall back to the first tier, which needs 60.
  for (const Case& c : {Case{0, 60}, Case{99, 60}, Case{100, 300}, Case{299, 300}, Case{300, 60}, Case{-1, 60}})
    EXPECT_EQ(PickLimitGiftBagTier(row, c.amount)->needRecharge, c.need) << c.amount;
  // A row without tiers gives null, so a caller has to check the result.
  EXPECT_EQ(PickLimitGiftBagTier(LimitGiftBagRow{}, 5), nullptr);
}

TEST_F(LimitGiftBagTest, TheWindowShowsTheTiersPriceRewardsAndDiamonds) {
  // The shipped bag 1: tiers up to 979, 2979 and beyond, needing 980, 2980 and 6480 diamonds.
  LimitGiftBagView* v = Shown(0, 1000);
  ASSERT_TRUE(v->IsLoaded());
  // An amount of 1000 lies past 979 and within 2979, so tier 2 applies and the price is that of
  // its 2980 diamonds.
  const std::int64_t yuan = ItemData::DiamondToRmbYuan(2980);
  // Without this a conversion giving 0 could match bars that were never filled.
  ASSERT_GT(yuan, 0);
  ASSERT_TRUE(v->GetVipBar() && v->GetPriceBar());
  EXPECT_EQ(v->GetVipBar()->GetNumber(), yuan);
  EXPECT_EQ(v->GetPriceBar()->GetNumber(), yuan);
  EXPECT_EQ(v->GetNode<engine::ImageView>("title")->GetPath(), ResPath::GetLimitGiftBagPath("title_1"));

  // Tier 2's three awards, centred; the cells past them hidden.
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(v->GetRewardCell(i)->IsVisible()) << i;
  for (int i = 4; i <= 6; ++i) EXPECT_FALSE(v->GetRewardCell(i)->IsVisible()) << i;
  const double pane = v->GetNode("layout_award")->GetContentSize().width;
  const double left = v->GetRewardCell(1)->GetPosition().x;
  // A cell's position is its left edge, so its size is added to get the right end of the row.
  const double right = v->GetRewardCell(3)->GetPosition().x + BaseCell::kSize;
  // Centred means equal margins: in a pane of 500, cells from 100 to 400 leave 100 on each side.
  EXPECT_NEAR(left, pane - right, 1e-6);
  EXPECT_EQ(v->GetRewardCell(1)->GetDataAs<LimitGiftBagCellRow>()->item.num, 2);
  EXPECT_FALSE(v->GetRewardCell(1)->GetCorner()->IsVisible()) << "no pic in tier 2";

  const LimitGiftBagCellRow* diamonds = v->GetDiamondsCell()->GetDataAs<LimitGiftBagCellRow>();
  ASSERT_TRUE(diamonds);
  // The diamonds cell shows the amount the tier needs, not the 1000 already recharged.
  EXPECT_EQ(diamonds->item.num, 2980);
  EXPECT_EQ(diamonds->item.is_bind, 0);

  // Tier 3 has a corner picture on its first reward.
  Push(Bag(1, 0, Device() + 600, 5000));
  ASSERT_TRUE(v->GetRewardCell(1)->GetCorner()->IsVisible());
  EXPECT_EQ(v->GetRewardCell(1)->GetCorner()->GetPath(), ResPath::GetCommon("pic2_1"));
  // The window stayed open, so the push alone moved it from tier 2 to tier 3, which needs 6480.
  EXPECT_EQ(v->GetVipBar()->GetNumber(), ItemData::DiamondToRmbYuan(6480));
}

TEST_F(LimitGiftBagTest, ABagWithoutARowLogsOnceAndShowsNothing) {
  // The capture has to exist before the window opens, as the first draw may already log.
  engine::logging::Capture cap;
  LimitGiftBagView* v = Shown(0, 0, 9);
  // A second message for the same unknown bag, with another end, draws again but must not log
  // again.
  Push(Bag(9, 0, Device() + 500));
  EXPECT_EQ(cap.Count("has no bag 9"), 1u);
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(v->GetRewardCell(i)->IsVisible()) << i;
  EXPECT_FALSE(v->GetDiamondsCell()->IsVisible());
}

TEST_F(LimitGiftBagTest, TheButtonRechargesClaimsOrIsGreyByState) {
  struct Case {
    int state;
    bool price_line;
    const char* stamp;  // nullptr: hidden
    bool enabled;
    int remind;
  };
  // Only state 0 shows the price line and no stamp. The reminder is lit only in state 1, when
  // there is something to claim.
  for (const Case& c :
       {Case{0, true, nullptr, true, 0}, Case{1, false, "stamp_48", true, 1}, Case{2, false, "stamp_20", false, 0}}) {
    LimitGiftBagView* v = Shown(c.state);
    EXPECT_EQ(Visible("how_money_text"), c.price_line) << c.state;
    auto* stamp = v->GetNode<engine::ImageView>("btn_buy_text");
    EXPECT_EQ(stamp->IsVisible(), c.stamp != nullptr) << c.state;
    if (c.stamp) {
      EXPECT_EQ(stamp->GetPath(), ResPath::GetCommon(c.stamp));
    }
    auto* btn = v->GetNode<engine::Button>("btn_buy");
    EXPECT_EQ(btn->IsEnabled(), c.enabled) << c.state;
    EXPECT_EQ(LimitGiftBagCtrl::Instance->CheckRemind(), c.remind) << c.state;

    const std::size_t claims = Claims();
    // The handler is called directly and not through a click, so in state 2 it must do nothing by
    // itself, even without the disabled button in front of it.
    v->OnBtnClick();
    h.Step(2);
    // State 1 sends one claim, state 0 opens the recharge window instead, and state 2 does
    // neither.
    EXPECT_EQ(Claims(), claims + (c.state == 1 ? 1u : 0u)) << c.state;
    EXPECT_EQ(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm), c.state == 0) << c.state;
    EXPECT_EQ(v->IsOpen(), c.state == 2) << "it closes unless the button is off";
    // Both windows are closed so that the next state starts from the same point.
    for (std::string_view name : {ViewName::LimitGiftBagView, ViewName::ChargePlatForm})
      if (XuiBaseView* w = ViewManager::Instance->GetView(name); w && w->IsOpen()) w->Close();
    h.Step(2);
  }
}

TEST_F(LimitGiftBagTest, AtTheEndTheTimeLineSaysSoAndTheWindowClosesOnce) {
  LimitGiftBagView* v = Shown(0);
  // Lets one tick of the count-down write the time line.
  h.Advance(1.1);
  EXPECT_EQ(TextOf("time_text"), Language::Get("LimitGiftBag", "BuyTimeText2").value_or("") +
                                     TimeUtil::FormatSecond2Str(static_cast<double>(Data().rest_time - OfferNow())));
  EXPECT_TRUE(v->CountDownRuns());
  const std::string sound = AudioManager::GetAudioEffectResPath(AudioEffect::CloseWindow);
  // The end is moved into the past without a message, so only the count-down can notice it.
  Data().rest_time = Device() - 1;
  // Drops the sounds made so far, leaving only those of the closing to be counted.
  h.Audio().ClearCalls();
  h.Advance(3.1);
  EXPECT_FALSE(v->IsOpen());
  // Several ticks pass after the end, so a count-down that kept running would close the window
  // again and play the sound more than once.
  EXPECT_EQ(h.Audio().Count(engine::HeadlessAudio::Op::PlayEffect, sound), 1u) << "one close";
  // The fallback is a question mark because a missing text node reads as empty; with an empty
  // fallback a missing language entry could pass.
  EXPECT_EQ(TextOf("time_text"), Language::Get("LimitGiftBag", "BuyTimeText").value_or("?"));
}

}  // namespace
