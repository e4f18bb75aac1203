// The operated wheels and once-charge packs that no window creates, each on a window of the
// test's own (its back-stage twin's layout): what a record shows, what the buttons send (command
// id 0), the operated events, texts and cells, and records with numbers out of range.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/language.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/operate_activity/operate_wheel_twins.h"
#include "operate_activity_fixture.h"
#include "runtime/format_text.h"
#include "support/page_host.h"
#include "support/rich_plain.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
namespace OT = OPERATE_ACT_OPERATE_TYPE;
using json = nlohmann::json;

constexpr const char* kLayouts = "backstage_activity_ui_cfg";

std::string OpAt(std::string_view key, int n) { return Language::Get("OperateActivity", key, n).value_or("?"); }

// The host window is opened on a page passed by reference, so the tests keep their pages as
// fixture members. Open sets the act up, Host shows the page, PushData and PushResult play the
// server, and Ops tells what the page sent since the last call, which makes the order of Ops calls
// in a test matter.
class WheelOnceTwinsTest : public OperateActTest {
 protected:
  void TearDown() override {
    // The host goes first: it was opened on a page that is a member of a derived fixture, and on
    // what the base fixture set up. Both still exist at this point.
    host.reset();
    OperateActTest::TearDown();
  }
  void Open(int act_id, json row) {
    row["openday"] = {1, 30};
    row["act_desc"] = "desc of " + std::to_string(act_id);
    Schedule(act_id, std::move(row));
    Load(act_id);
  }
  void Host(TabPage& page, int entry) {
    host = OpenPageHost(h, page, entry, kLayouts);
    // Opening a page can send requests of its own. They are read off here, so the next Ops holds
    // just what came afterwards.
    Ops();
  }
  // (act id, award index, oper type) of the operations sent since the last call, and the
  // act ids of the data requests as (act id, -1, -1); each carries command id 0.
  std::vector<std::array<int, 3>> Ops() {
    const std::vector<CSOperateActivityReq> all = h.Sent<CSOperateActivityReq>();
    std::vector<std::array<int, 3>> out;
    // The list holds the whole history, so seen_ marks how far it was read; min keeps the start
    // inside the list should it have become shorter. Each new request is checked for command id 0,
    // those that Host throws away included.
    for (std::size_t i = std::min(seen_, all.size()); i < all.size(); ++i) {
      const CSOperateActivityReq& r = all[i];
      EXPECT_EQ(r.cmd_id(), 0);
      if (r.handle_type() == OT::ACT_HANDLE) out.push_back({r.act_id(), r.award_index(), r.oper_type()});
      else if (r.handle_type() == OT::ACT_DATA) out.push_back({r.act_id(), -1, -1});
    }
    seen_ = all.size();
    return out;
  }
  std::string TextOf(std::string_view name) {
    auto* t = host ? host->GetNode<engine::Text>(name) : nullptr;
    return t ? t->GetString() : "<none>";
  }
  std::string RichOf(std::string_view name) {
    return test_support::RichPlain(host ? host->GetNode<engine::RichText>(name) : nullptr);
  }
  bool StartEnabled(std::string_view name) {
    auto* b = host ? host->GetNode<engine::Button>(name) : nullptr;
    return b && b->IsEnabled();
  }

  ViewPtr<PageHost> host;

 private:
  std::size_t seen_ = 0;
};

// ---- Wheels ----

struct WheelCase {
  int act_id;
  int entry;
  // Places count from 1 to this number, inclusive; places + 1 is the first one refused at the
  // upper end.
  int places;
  double spin;  // seconds from a drawn place to the end's report
  const char* start;
  const char* score;
  const char* cost;
  const char* desc;
  const char* tip;
  bool cells;
};

const WheelCase kWheels[] = {
    {ID::YB_WHEEL, 10, 8, 5, "btn_start_turn", "txt_my_yb_score", "txt_per_time_cost", "rich_yuanbao_wheel_des",
     "rich_clean_tip", false},
    {ID::LUCK_TURN_WHEEL, 11, 12, 4, "btn_luck_start_turn", "txt_luck_my_score", "txt_luck_per_cost",
     "rich_luck_plate_des", "rich_luck_clean_tip", true},
};

class OperWheelTest : public WheelOnceTwinsTest {
 protected:
  void OpenWheel(const WheelCase& c) {
    json items = json::array();
    // Fourteen items are more than either wheel has places, so the surplus has to be left out.
    // Item i has icon 100 + i, which makes the fifth cell's icon 105.
    for (int i = 1; i <= 14; ++i) items.push_back({{"icon", 100 + i}});
    Open(c.act_id, {{"everyPlayCosumeScore", 10}, {"saveCount", 3}, {"itemList", items}});
  }
  static OperateActData Wheel(int act, std::int64_t score, std::vector<std::string> names) {
    OperateActData d;
    d.set_act_id(act);
    d.mutable_score_wheel()->set_cur_yb_score(score);
    for (const std::string& n : names) {
      auto* r = d.mutable_score_wheel()->add_record_list();
      r->set_player_name(n);
      r->set_item_id(1001);
      r->set_num(2);
    }
    return d;
  }
  static OperateActResult Turn(int act, int oper, int place, std::int64_t score = 0) {
    OperateActResult r;
    r.set_act_id(act);
    r.set_oper_type(oper);
    r.mutable_score_wheel()->set_awar_idx(place);
    r.mutable_score_wheel()->set_cur_yb_score(score);
    return r;
  }
  // A page of the case's wheel, kept by the fixture.
  OperScoreWheelPage& Page(const WheelCase& c) {
    // Returns a reference to a fixture member because the host goes on using the page after Host
    // returns. The same page object is hosted again when a test opens another window for this
    // wheel.
    if (c.act_id == ID::YB_WHEEL) return yb;
    return luck;
  }
  OperateActYBWheelPage yb;
  OperateActLuckTurnPage luck;
};

TEST_F(OperWheelTest, ARecordShowsTheScoreCostDescriptionAndOperatedRowsAndCells) {
  for (const WheelCase& c : kWheels) {
    SCOPED_TRACE(c.act_id);
    OpenWheel(c);
    OperScoreWheelPage& page = Page(c);
    Host(page, c.entry);
    EXPECT_EQ(RichOf(c.desc), "desc of " + std::to_string(c.act_id));
    EXPECT_EQ(TextOf(c.cost), FormatText(OpAt("YBWheelTexts", 2), 10));
    // One turn costs 10, so a score of 12 pays for it and the start button pulses. The second name
    // has the form of rich text markup and must come out as plain characters.
    PushData(Wheel(c.act_id, 12, {"a", "{openlink;x}"}));
    EXPECT_FALSE(RichOf(c.tip).empty());
    EXPECT_EQ(RichOf(c.tip).find("YBWheelTexts"), std::string::npos) << "the reset tip is in the operated texts";
    EXPECT_EQ(TextOf(c.score), "12");
    EXPECT_TRUE(page.GetPulse()) << "a score of one turn pulses the start button";

    // The newest first, in the operated record rows, the name escaped; at most the save count.
    ASSERT_TRUE(page.GetRecordList());
    ASSERT_EQ(page.GetRecordList()->GetCount(), 2);
    // Row 1 is the last record sent, the one with markup in its name. Left unescaped, the name
    // would be read as markup and its braces would be gone from the plain text.
    BaseRender* row = page.GetRecordList()->GetItemAt(1);
    ASSERT_TRUE(row);
    EXPECT_STREQ(row->Kind(), "RecordRender");
    EXPECT_NE(test_support::RichPlain(dynamic_cast<engine::RichText*>(row->GetChildByName("rich_record")))
                  .find("{openlink;x}"),
              std::string::npos);
    // Two old records and two new make four, and saveCount 3 cuts one off. A score of 2 no longer
    // pays for a turn, which stops the pulse.
    PushData(Wheel(c.act_id, 2, {"b", "c"}));
    EXPECT_EQ(page.GetRecordList()->GetCount(), 3);
    EXPECT_FALSE(page.GetPulse());

    if (c.cells) {
      ASSERT_EQ(page.GetCells().size(), 12u);
      EXPECT_STREQ(page.GetCells()[0]->Kind(), "OperateActLuckTurnAwarRender");
      const auto* slot = page.GetCells()[4]->GetDataAs<LuckTurnSlot>();
      ASSERT_TRUE(slot);
      EXPECT_EQ(slot->icon, 105);
    } else {
      EXPECT_TRUE(page.GetCells().empty());
    }
    host.reset();
    h.Step(2);
  }
}

TEST_F(OperWheelTest, TheTurnAndItsEndAreSentWithCommandZeroAndOnlyTheOperatedPlaceSpins) {
  for (const WheelCase& c : kWheels) {
    SCOPED_TRACE(c.act_id);
    OpenWheel(c);
    Host(Page(c), c.entry);
    host->Flush();
    h.Step(2);
    // Host has already read off the opening's requests, so the single one here comes from the
    // Flush.
    EXPECT_EQ(Ops(), (std::vector<std::array<int, 3>>{{c.act_id, -1, -1}})) << "every refresh asks for the data";
    ASSERT_TRUE(h.Click(host->GetNode(c.start)));
    EXPECT_EQ(Ops(), (std::vector<std::array<int, 3>>{{c.act_id, 1, 1}}));

    // The back-stage framework's place event moves nothing here.
    if (c.act_id == ID::YB_WHEEL) GlobalEventSystem::Fire(BackStageActivityEventType::YB_WHEEL_TURN_PLACE_CHANGE);
    else GlobalEventSystem::Fire(BackStageActivityEventType::LUCK_TURN_WHEEL_TURN_PLACE_CHANGE);
    EXPECT_TRUE(StartEnabled(c.start));

    // The reply draws place 3 and starts the spin. The start button is disabled until the spin
    // ends, while the new score shows at once.
    PushResult(Turn(c.act_id, 1, 3, 20));
    EXPECT_FALSE(StartEnabled(c.start));
    EXPECT_EQ(TextOf(c.score), "20");
    // Brackets the end of the spin. On the 5 second wheel nothing is sent by 4.8 and the end, oper
    // type 2, is out by 5.2; on the 4 second wheel the marks are 3.8 and 4.2.
    h.Advance(c.spin - 0.2);
    EXPECT_TRUE(Ops().empty());
    h.Advance(0.4);
    EXPECT_EQ(Ops(), (std::vector<std::array<int, 3>>{{c.act_id, 1, 2}}));
    EXPECT_TRUE(StartEnabled(c.start));
    if (c.cells) {
      // The drawn cell alone carries the mark: place 3 is compared with each cell's own 1-based
      // index.
      for (const auto& cell : Page(c).GetCells())
        EXPECT_EQ(cell->GetChildByName("img_select")->IsVisible(), cell->GetIndex() == 3) << cell->GetIndex();
    }
    host.reset();
    h.Step(2);
  }
}

TEST_F(OperWheelTest, EachTickEndsASpinAtOnceAndTheChargeButtonClosesTheWindowForTheRecharge) {
  struct Tick {
    const char* area;
    const char* hook;
  };
  struct Names {
    Tick ticks[2];
    const char* charge;
  };
  const Names names[] = {
      {{{"layout_cancel_animate", "img_hook"}, {"layout_turn_10", "img_hook1"}}, "btn_yuanbao_charge"},
      {{{"layout_luck_cancel_animate", "img_luck_hook"}, {"layout_luck_turn_10", "img_luck_hook1"}},
       "btn_luck_charge"}};
  for (std::size_t i = 0; i < std::size(kWheels); ++i) {
    const WheelCase& c = kWheels[i];
    SCOPED_TRACE(c.act_id);
    OpenWheel(c);
    // Each tick is set, tried, taken off and tried again, so the page goes to the next window with
    // neither tick left on.
    for (const Tick& t : names[i].ticks) {
      SCOPED_TRACE(t.area);
      Host(Page(c), c.entry);
      ASSERT_TRUE(h.Click(host->GetNode(t.area)));
      EXPECT_TRUE(host->GetNode(t.hook)->IsVisible());
      PushResult(Turn(c.act_id, 1, 3, 20));
      // Ticked, the end is sent within 0.45 seconds instead of after 5 or 4. The same wait is
      // repeated unticked to show that nothing has been sent by then.
      h.Advance(0.45);
      EXPECT_EQ(Ops(), (std::vector<std::array<int, 3>>{{c.act_id, 1, 2}}));
      ASSERT_TRUE(h.Click(host->GetNode(t.area)));
      EXPECT_FALSE(host->GetNode(t.hook)->IsVisible());
      PushResult(Turn(c.act_id, 1, 4, 20));
      h.Advance(0.45);
      EXPECT_TRUE(Ops().empty()) << "unticked, the full spin runs";
      h.Advance(c.spin);
      EXPECT_EQ(Ops(), (std::vector<std::array<int, 3>>{{c.act_id, 1, 2}}));
      host.reset();
      h.Step(2);
    }
    Host(Page(c), c.entry);
    ASSERT_TRUE(h.Click(host->GetNode(names[i].charge)));
    h.Step(3);
    EXPECT_TRUE(Ops().empty());
    EXPECT_FALSE(host->IsOpen());
    EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
    // The recharge window belongs to the shared ViewManager and not to host. Closing it keeps the
    // next wheel's check from passing on a window left open by this one.
    ViewManager::Instance->Close(ViewName::ChargePlatForm);
    host.reset();
    h.Step(2);
  }
}

TEST_F(OperWheelTest, PlacesOutsideTheWheelSpinNothingWithOneLogLineAndScoresAtTheEndsShowAsSent) {
  for (const WheelCase& c : kWheels) {
    SCOPED_TRACE(c.act_id);
    OpenWheel(c);
    Host(Page(c), c.entry);
    PushData(Wheel(c.act_id, std::numeric_limits<std::int64_t>::max(), {}));
    EXPECT_EQ(TextOf(c.score), std::to_string(std::numeric_limits<std::int64_t>::max()));
    {
      engine::logging::Capture log;
      // One past the end, zero and the smallest int are each refused. The three refusals write a
      // single line between them, and the score of 5 is shown all the same.
      for (int bad : {c.places + 1, 0, std::numeric_limits<int>::min()}) PushResult(Turn(c.act_id, 3, bad, 5));
      EXPECT_EQ(log.Count("outside 1.." + std::to_string(c.places)), 1u);
    }
    EXPECT_TRUE(StartEnabled(c.start)) << "no spin";
    EXPECT_EQ(TextOf(c.score), "5") << "the score still shows";
    // 6 seconds outlasts both spins, so an end report from a spin that should not have started
    // would have been sent by now.
    h.Advance(6);
    EXPECT_TRUE(Ops().empty());
    PushResult(Turn(c.act_id, 1, c.places, -4));
    EXPECT_FALSE(StartEnabled(c.start)) << "the last place spins";
    EXPECT_EQ(TextOf(c.score), "-4");
    // Lets the spin to the last place, 8 or 12, run out before the host is destroyed.
    h.Advance(6);
    host.reset();
    h.Step(2);
  }
}

// ---- Once-charge packs ----

class OperOnceChargeTest : public WheelOnceTwinsTest {
 protected:
  void SetUp() override {
    WheelOnceTwinsTest::SetUp();
    json row;
    for (int money : {6, 30, 98})
      row["Awards"].push_back({{"desc", "tier" + std::to_string(money)},
                               {"Money", money},
                               {"Rewards", json::array({{{"type", 0}, {"id", 1001}, {"count", 1}}})}});
    Open(ID::TIME_LIMIT_ONCE_CHARGE, row);
  }
  // States are matched by position, the first being tier 1's. 0 leaves the price on the button, 1
  // offers the claim, 2 shows the tier as claimed and disables the button.
  static OperateActData States(std::vector<int> states) {
    OperateActData d;
    d.set_act_id(ID::TIME_LIMIT_ONCE_CHARGE);
    for (int s : states) d.mutable_once_charge()->add_state_t(s);
    return d;
  }
  // i counts from 1. Without a list the result is null, and Buy passes that null on instead of
  // searching in it.
  BaseRender* Row(int i) { return page.GetList() ? page.GetList()->GetItemAt(i) : nullptr; }
  engine::Button* Buy(int i) {
    BaseRender* r = Row(i);
    return r ? dynamic_cast<engine::Button*>(r->FindDescendantByName("btn_buy")) : nullptr;
  }
  OperateActTimeLimitOnceCharge page;
};

TEST_F(OperOnceChargeTest, TheTiersShowInOperatedRowsWithTheScheduleDescriptionAndFollowTheOperatedEvent) {
  Host(page, 28);
  EXPECT_EQ(RichOf("rich_discount2_des_1"), "desc of " + std::to_string(ID::TIME_LIMIT_ONCE_CHARGE));
  EXPECT_FALSE(TextOf("text_discount2_time_1").empty());
  ASSERT_TRUE(page.GetList());
  ASSERT_EQ(page.GetList()->GetCount(), 3);
  ASSERT_TRUE(Row(1) && Buy(1));
  EXPECT_STREQ(Row(1)->Kind(), "OperateActTimeLimitOnceRender");
  EXPECT_EQ(Buy(2)->GetTitleText(), "￥ 30");

  PushData(States({2, 1, 0}));
  EXPECT_EQ(Buy(1)->GetTitleText(), OpAt("FetchStateTexts", 2));
  EXPECT_FALSE(Buy(1)->IsEnabled());
  EXPECT_EQ(Buy(2)->GetTitleText(), OpAt("FetchStateTexts", 1));
  // The back-stage framework's event redraws nothing here.
  GlobalEventSystem::Fire(BackStageActivityEventType::TIME_LIMIT_ONCE_CHARGE);
  EXPECT_EQ(Buy(2)->GetTitleText(), OpAt("FetchStateTexts", 1));
}

TEST_F(OperOnceChargeTest, AClaimableTierSendsItsIndexWithCommandZeroAndAClaimedOneNothing) {
  Host(page, 28);
  PushData(States({2, 1, 0}));
  auto* claim = dynamic_cast<OperateActTimeLimitOnceRender*>(Row(2));
  auto* claimed = dynamic_cast<OperateActTimeLimitOnceRender*>(Row(1));
  ASSERT_TRUE(claim && claimed);
  ASSERT_TRUE(h.Click(Buy(2)));
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 3>>{{ID::TIME_LIMIT_ONCE_CHARGE, 2, 1}}));
  // The button of a claimed tier is disabled, so a click would not get through to the row. Calling
  // OnClick directly tests the row's own refusal.
  claimed->OnClick();
  EXPECT_TRUE(Ops().empty());
}

TEST_F(OperOnceChargeTest, StatesOutsideTheThreeAreRefusedOnceAndTheTierKeepsItsState) {
  Host(page, 28);
  PushData(States({1, 0, 0}));
  // The capture starts after the good record, so it covers just the bad values: three in a record
  // and one in a result, four refusals with one line in all.
  engine::logging::Capture log;
  PushData(States({7, -1, std::numeric_limits<int>::max()}));
  OperateActResult r;
  r.set_act_id(ID::TIME_LIMIT_ONCE_CHARGE);
  r.mutable_ladder_result()->set_idx(3);
  r.mutable_ladder_result()->set_state(-9);
  PushResult(r);
  EXPECT_EQ(log.Count("outside 0..2"), 1u);
  // Tier 1 had state 1 and still offers the claim; tiers 2 and 3 had 0 and still show their price.
  // A refused value leaves the earlier state in place and is not turned into 0, which would have
  // put the price back on tier 1.
  EXPECT_EQ(Buy(1)->GetTitleText(), OpAt("FetchStateTexts", 1));
  EXPECT_EQ(Buy(2)->GetTitleText(), "￥ 30");
  EXPECT_EQ(Buy(3)->GetTitleText(), "￥ 98");
  EXPECT_TRUE(Buy(3)->IsEnabled());
}

}  // namespace
