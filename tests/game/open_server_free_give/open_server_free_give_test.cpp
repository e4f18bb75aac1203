// The open-server free give on the in-game client: its requests and model, the HUD rule, and the
// window's day stamps, progress texts, gift bag, count-down and purchase.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "agent/agent_adapter.h"
#include "agent/dev_agent_adapter.h"
#include "config/config_manager.h"
#include "config/server_tables.h"
#include "core/login_event_type.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/game_vo_manager.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/equip/equip_data.h"
#include "game/events/other_event_type.h"
#include "game/open_server_free_give/open_server_free_give_ctrl.h"
#include "game/open_server_free_give/open_server_free_give_data.h"
#include "game/open_server_free_give/open_server_free_give_render.h"
#include "game/open_server_free_give/open_server_free_give_view.h"
#include "item.pb.h"
#include "open_server_free_give.pb.h"
#include "other.pb.h"
#include "runtime/time_util.h"
#include "scene.pb.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/pay_recorder.h"
#include "support/rich_plain.h"
#include "support/scoped_named_table.h"

namespace {
using nlohmann::json;
using test_support::RichPlain;
constexpr std::int64_t kMidnight = 1714521600;  // 2024-05-01 00:00 UTC, the first open-server day
constexpr const char* kTable = "scripts/config/server/config/activityconfig/OpenServer/OpenServerFreeGiveConfig";

// Builds a whole-track answer. For the bag, 1 means bought and not fetched and 2 fetched; for a
// day, 1 means its award can be fetched and 2 that it was.
SCOpenServerFreeGiveDataBack Track(int act_type, int bag, std::int64_t count, std::vector<int> days) {
  SCOpenServerFreeGiveDataBack msg;
  msg.set_act_type(act_type);
  msg.mutable_award_data_list()->set_giftbag_state(bag);
  msg.mutable_award_data_list()->set_target_count(count);
  for (int d : days) msg.mutable_award_data_list()->add_day_award_state_list(d);
  return msg;
}

// Builds an update of one state in a track: index 0 is the gift bag, and from 1 on the index names
// a day.
SCOpenServerFreeGiveAwardStateBack AwardState(int act_type, int idx, int state) {
  SCOpenServerFreeGiveAwardStateBack msg;
  msg.set_act_type(act_type);
  msg.set_award_idx(idx);
  msg.set_award_state(state);
  return msg;
}

class FreeGiveTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // Tests start at noon of open-server day 3 unless they move the clock.
    Day(3, 12 * 3600);
  }
  void TearDown() override {
    // An edited table would otherwise stay in the shared configuration for later tests.
    if (table_set_) ConfigManager::Instance->cfg_list.erase(kTable);
    if (XuiBaseView* v = ViewManager::Instance->GetView(ViewName::OpenServerFreeGiveView)) v->Close();
    // A test may have installed its own payment recorder, so a development adapter takes its place
    // again.
    AgentAdapter::SetCurrent(std::make_unique<DevAgentAdapter>());
    InGameTest::TearDown();
  }
  OpenServerFreeGiveData& Data() { return *OpenServerFreeGiveData::Instance; }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  // Open-server day `day` with the server clock `secs` past its midnight.
  void Day(int day, int secs) {
    SCOpenServerDays d;
    d.set_open_server_day(day);
    // The opening time is 01:00, not midnight, so a count-down that measured whole days from it
    // would end an hour late.
    d.set_open_server_time(kMidnight + 3600);
    h.Push(d);
    SCServerTime t;
    // Day 1 adds no whole day: day 3 at noon is kMidnight + 2 * 86400 + 43200.
    t.set_server_time(kMidnight + (day - 1) * 86400 + secs);
    h.Push(t);
    h.Step(2);
  }
  // The shipped table with `edit` applied to its record.
  template <class Edit>
  void EditTable(Edit edit) {
    TablePtr now = GetServerRecord("activityconfig/OpenServer/OpenServerFreeGiveConfig");
    ASSERT_TRUE(now);
    // The copy keeps the loaded record unchanged; it is then stored as the single element of an
    // array, the shape in which the configuration list keeps this table.
    json rec = *now;
    edit(rec);
    ConfigManager::Instance->cfg_list[kTable] =
        ConfigManager::CfgRecord{std::make_shared<const json>(json::array({rec})), 0};
    table_set_ = true;
  }
  OpenServerFreeGiveView* Open() {
    ViewManager::Instance->Open(ViewName::OpenServerFreeGiveView);
    h.Step(3);
    return h.Window<OpenServerFreeGiveView>(ViewName::OpenServerFreeGiveView);
  }
  static bool Shows(OpenServerFreeGiveView* v, const char* name) {
    engine::Node* n = v->GetNode(name);
    return n && n->IsVisible();
  }
  static std::string Text(OpenServerFreeGiveView* v, const char* name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetString() : std::string();
  }
  bool table_set_ = false;
};

TEST_F(FreeGiveTest, ItAsksForTheFourTracksOnceAtLoginAndAgainEachDay) {
  auto acts = [&] {
    std::vector<int> out;
    for (const auto& m : h.Sent<CSOpenServerFreeGiveDataReq>()) out.push_back(m.act_type());
    return out;
  };
  const std::vector<int> login = acts();
  // The login must send at least the four tracks, 1 to 4 in order; what may follow them is left
  // open, and later counts start from the size found here.
  ASSERT_GE(login.size(), 4u);
  EXPECT_EQ(std::vector<int>(login.begin(), login.begin() + 4), (std::vector<int>{1, 2, 3, 4}));
  const std::size_t before = login.size();
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(acts().size(), before) << "a second main-role info sends nothing";
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  const std::vector<int> after = acts();
  ASSERT_EQ(after.size(), before + 4);
  EXPECT_EQ(std::vector<int>(after.end() - 4, after.end()), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(FreeGiveTest, TheIconShowsOnlyInsideTheTablesOpenDays) {
  // The server's day is never below 1: the window starts on day 2 to test the day before it.
  EditTable([](json& rec) { rec["openDay"] = {2, 7}; });
  // Both ends of the range count as open: days 2 and 7 show the icon, 1 and 8 do not.
  const struct {
    int day;
    bool shown;
  } cases[] = {{1, false}, {2, true}, {7, true}, {8, false}};
  for (const auto& c : cases) {
    Day(c.day, 12 * 3600);
    EXPECT_EQ(Data().IsShowServerFreeGiveIcon(), c.shown) << "day " << c.day;
    EXPECT_EQ(ViewManager::Instance->CanShowUi(ViewName::OpenServerFreeGiveView), c.shown) << "day " << c.day;
  }
}

TEST_F(FreeGiveTest, MessagesReplaceATrackWholeAndUpdateOnlyWhatItHolds) {
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::OpenServerFreeGive), 0);
  // An award state before its track arrived, or for a track outside 1..4, changes nothing.
  Push(AwardState(2, 0, 1));
  Push(Track(9, 1, 0, {1}));
  EXPECT_FALSE(Data().GetOpenServerFreeGiveDataByType(2));
  EXPECT_FALSE(Data().GetOpenServerFreeGiveDataByType(9));

  // The day list holds no 1, so the dot comes from the bag alone.
  Push(Track(2, 1, 50, {2, 0, 0}));
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::OpenServerFreeGive), 1) << "a bought bag not fetched";
  Push(AwardState(2, 0, 2));
  // The pointer is read again after later messages, the whole replacement included, so the store
  // must update a track in place and not move it.
  const FreeGiveTrackState* s = Data().GetOpenServerFreeGiveDataByType(2);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->giftbag_state, 2);
  EXPECT_EQ(s->day_award_state_list, (std::vector<int>{2, 0, 0})) << "index 0 changes only the bag";
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::OpenServerFreeGive), 0);
  Push(AwardState(2, 4, 1));
  EXPECT_EQ(s->day_award_state_list, (std::vector<int>{2, 0, 0})) << "a day the list lacks";
  Push(AwardState(2, 3, 1));
  EXPECT_EQ(s->day_award_state_list, (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::OpenServerFreeGive), 1);
  Push(Track(2, 0, 0, {}));
  EXPECT_TRUE(s->day_award_state_list.empty()) << "replaced whole";
}

TEST_F(FreeGiveTest, PastDaysShowExpiredOrFetchedAndAFetchableDayStaysClaimable) {
  // The rules for every state, past and not.
  using D = OpenServerFreeGiveView::DaySlotShow;
  // Here k is the day of the slot, s its award state and a the activity's day. A day is past when
  // k is below a; a past day in state 1 keeps its dot and gets no cover, so it can still be
  // claimed late.
  const struct {
    int k, s, a;
    D want;
  } rules[] = {
      {1, 0, 3, {.modal = true, .expired = true, .grey_day = true}},
      {1, 1, 3, {.remind = true, .grey_day = true}},
      {1, 2, 3, {.modal = true, .fetched = true, .grey_day = true}},
      {3, 0, 3, {}},
      {1, 0, 1, {}},
  };
  for (const auto& r : rules)
    EXPECT_EQ(OpenServerFreeGiveView::DaySlot(r.k, r.s, r.a), r.want) << r.k << " " << r.s << " " << r.a;

  // Three logins on activity day 3: day 1 was missed and expires, while day 2 is past but
  // fetchable and is the one the button claims.
  Push(Track(1, 0, 3, {0, 1, 0, 0, 0, 0, 0}));
  OpenServerFreeGiveView* v = Open();
  ASSERT_TRUE(v && v->IsLoaded());
  EXPECT_EQ(v->SelectedTrack(), 1);
  FreeGiveDaySlot* day1 = v->DaySlotNode(1);
  FreeGiveDaySlot* day2 = v->DaySlotNode(2);
  ASSERT_TRUE(day1 && day2);
  EXPECT_TRUE(day1->Shows("img_modal"));
  EXPECT_TRUE(day1->Shows("img_guoqi"));
  EXPECT_FALSE(day1->Shows("img_get"));
  EXPECT_FALSE(day2->Shows("img_modal"));
  EXPECT_TRUE(day2->Shows("img_remind"));
  EXPECT_TRUE(v->TrackButton(1)->RemindShown());
  EXPECT_TRUE(Shows(v, "btn_get_award_remind"));
  EXPECT_EQ(RichPlain(v->GetNode<engine::RichText>("prog_text")), "累计登录：3/7天");

  // The claim names the first fetchable day; an answer moves it on.
  ASSERT_TRUE(h.Click(v->GetNode("btn_get_award")));
  ASSERT_EQ(h.Sent<CSOpenServerFreeGiveGetAwardReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSOpenServerFreeGiveGetAwardReq>()[0].act_type(), 1);
  EXPECT_EQ(h.Sent<CSOpenServerFreeGiveGetAwardReq>()[0].award_idx(), 2);
  Push(AwardState(1, 2, 2));
  EXPECT_TRUE(day2->Shows("img_get"));
  EXPECT_FALSE(Shows(v, "btn_get_award_remind"));
  EXPECT_FALSE(v->TrackButton(1)->RemindShown());
  // The click's result is not asserted, because the greyed button may not take it; what counts is
  // that no second request goes out.
  h.Click(v->GetNode("btn_get_award"));
  EXPECT_EQ(h.Sent<CSOpenServerFreeGiveGetAwardReq>().size(), 1u) << "greyed with nothing fetchable";
}

TEST_F(FreeGiveTest, AnOpenDayAtEitherEndGreysEveryDayOrNone) {
  Push(Track(1, 0, 3, {0, 1, 0, 0, 0, 0, 0}));
  OpenServerFreeGiveView* v = Open();
  ASSERT_TRUE(v && v->IsLoaded());
  struct Case {
    int day;
    bool grey;  // every day before the activity's day is grey
  };
  // At these ends plain int arithmetic can overflow, INT_MIN - 1 for instance, so working out the
  // activity's day must stay in range and keep the comparison with days 1 to 7 right.
  for (const Case& c : {Case{INT_MAX, true}, Case{INT_MIN, false}}) {
    SCOpenServerDays d;
    d.set_open_server_day(c.day);
    Push(d);
    // The track is sent again so that the slots are redrawn for the new day.
    Push(Track(1, 0, 3, {0, 1, 0, 0, 0, 0, 0}));
    for (int k = 1; k <= 7; ++k) {
      auto* day = v->DaySlotNode(k) ? dynamic_cast<engine::ImageView*>(v->DaySlotNode(k)->Part("img_day")) : nullptr;
      ASSERT_TRUE(day) << k;
      EXPECT_EQ(day->IsGrey(), c.grey) << c.day << " day " << k;
    }
  }
}

TEST_F(FreeGiveTest, ABoughtBagShowsItsFetchButtonAndDotButNotOnTheTrackButton) {
  // Bag state 1 lights the bag's own dot and the general reminder, while the track button's dot
  // follows the day awards, all 0 here.
  Push(Track(3, 1, 0, {0, 0, 0, 0, 0, 0, 0}));
  OpenServerFreeGiveView* v = Open();
  ASSERT_TRUE(v);
  ASSERT_TRUE(h.Click(v->TrackButton(3)));
  EXPECT_EQ(v->SelectedTrack(), 3);
  EXPECT_TRUE(v->TrackButton(3)->SelectShown());
  EXPECT_FALSE(v->TrackButton(1)->SelectShown());
  EXPECT_TRUE(Shows(v, "btn_get"));
  EXPECT_TRUE(Shows(v, "btn_get_remind"));
  EXPECT_FALSE(Shows(v, "btn_buy"));
  EXPECT_FALSE(Shows(v, "buy_state"));
  EXPECT_FALSE(v->TrackButton(3)->RemindShown());
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::OpenServerFreeGive), 1);
  ASSERT_TRUE(h.Click(v->GetNode("btn_get")));
  ASSERT_EQ(h.Sent<CSOpenServerFreeGiveGetAwardReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSOpenServerFreeGiveGetAwardReq>()[0].act_type(), 3);
  EXPECT_EQ(h.Sent<CSOpenServerFreeGiveGetAwardReq>()[0].award_idx(), 0);
  Push(AwardState(3, 0, 2));
  EXPECT_TRUE(Shows(v, "buy_state"));
  EXPECT_FALSE(Shows(v, "btn_get"));
  // The bag's diamonds and one award: two cells centred in the pane.
  const double pane = v->GetNode("itemPane")->GetContentSize().width;
  ASSERT_TRUE(v->GiftCell(1) && v->GiftCell(2));
  EXPECT_TRUE(v->GiftCell(2)->IsVisible());
  // Cells are 85 apart and the last gap of 5 is not counted: a 400-wide pane would give floor((400
  // - 170 + 5) / 2) = 117.
  EXPECT_EQ(v->GiftCell(1)->GetPosition().x, std::floor((pane - 2 * 85 + 5) / 2));
  EXPECT_EQ(v->GiftCell(2)->GetPosition().x - v->GiftCell(1)->GetPosition().x, 85);
  EXPECT_EQ(Text(v, "money_text_2"), "68元");
}

TEST_F(FreeGiveTest, ADayAwardThatBeatsTheWornEquipmentShowsTheArrowAndOtherItemsNone) {
  EditTable([](json& rec) {
    // Day 1's award becomes item 1001, a piece of equipment, while day 2 keeps its own award and
    // serves as the case without an arrow.
    rec["taskCfg"][0]["dailyAwards"][0]["award"] = json::parse(R"([{"type": 0, "id": 1001, "count": 1, "bind": 1}])");
  });
  ASSERT_TRUE(EquipData::Instance);
  const ItemDataWrapper weapon = ItemData::FromRecord([] {
    ItemRecord r;
    r.set_item_id(1001);
    r.set_num(1);
    return r;
  }());
  // The arrow check rests on this: with nothing worn, the weapon counts as better.
  ASSERT_TRUE(EquipData::Instance->GetIsBetterEquip(weapon)) << "nothing is worn";
  Push(Track(1, 0, 0, {1, 0, 0, 0, 0, 0, 0}));
  OpenServerFreeGiveView* v = Open();
  ASSERT_TRUE(v && v->DayCell(1) && v->DayCell(2));
  ASSERT_TRUE(v->DayCell(1)->GetUpFlag());
  EXPECT_TRUE(v->DayCell(1)->GetUpFlag()->IsVisible());
  EXPECT_FALSE(v->DayCell(2)->GetUpFlag() && v->DayCell(2)->GetUpFlag()->IsVisible());
}

TEST_F(FreeGiveTest, ProgressTextsFollowEachTracksTarget) {
  // The exchange rate is fixed at 10 for this test, which makes a recharge count of 300 read as 30
  // yuan and 295 as 29.5.
  ScopedNamedTable rate("GameMoneyExchangeRate");
  rate.Set(std::make_shared<const json>(10));
  const OpenServerFreeGiveConfig& cfg = GetOpenServerFreeGiveConfig();
  auto text = [&](int act, std::int64_t count, int day) {
    FreeGiveTrackState s;
    s.target_count = count;
    return OpenServerFreeGiveView::ProgressText(act, *cfg.Track(act), s, day, 10);
  };
  EXPECT_EQ(text(2, 300, 1), "累计充值：{color;00ff00;30/30}元");
  EXPECT_EQ(text(2, 295, 1), "累计充值：{color;ff0000;29.5/30}元");
  EXPECT_EQ(text(3, 100, 1), "累计活跃：{color;00ff00;100/100}");
  EXPECT_EQ(text(3, 99, 1), "累计活跃：{color;ff0000;99/100}");
  // Track 4's step: the last entry whose day has come.
  EXPECT_EQ(text(4, 12, 3), "击杀野外首领：{color;00ff00;12/10}");
  // The same 12 kills fall short once day 4 raises the target from 10 to 30, so the colour turns
  // from green to red.
  EXPECT_EQ(text(4, 12, 4), "击杀新区首领：{color;ff0000;12/30}");
  // No step has begun on day 0: the name is empty, the target is 0, and 0 of 0 counts as reached.
  EXPECT_EQ(text(4, 0, 0), "：{color;00ff00;0/0}") << "before the first step";

  // On the window, track 4 changes step on activity day 4.
  Push(Track(4, 0, 12, {0, 0, 0, 0, 0, 0, 0}));
  OpenServerFreeGiveView* v = Open();
  ASSERT_TRUE(v);
  ASSERT_TRUE(h.Click(v->TrackButton(4)));
  EXPECT_EQ(RichPlain(v->GetNode<engine::RichText>("prog_text")), "击杀野外首领：12/10");
  Day(4, 12 * 3600);
  Push(Track(4, 0, 12, {0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(RichPlain(v->GetNode<engine::RichText>("prog_text")), "击杀新区首领：12/30");
}

TEST_F(FreeGiveTest, TheCountDownEndsAtTheLastMidnightAndThenStops) {
  // One hour remains before the midnight that ends day 7, the last open day.
  Day(7, 23 * 3600);
  OpenServerFreeGiveView* v = Open();
  ASSERT_TRUE(v);
  EXPECT_EQ(Text(v, "time_text"), TimeUtil::FormatSecond2Str(3600));
  EXPECT_TRUE(v->CountDownRuns());
  Day(8, 60);
  // A little over a second lets the running timer tick once more, see the end, write zero and
  // stop.
  h.Advance(1.1);
  EXPECT_EQ(Text(v, "time_text"), TimeUtil::FormatSecond2Str(0));
  EXPECT_FALSE(v->CountDownRuns());
  // The arguments are the last day, the current day and the seconds past midnight. Day 9 is over,
  // so the result is held at 0; day 6 at midnight leaves days 6 and 7, two whole days.
  EXPECT_EQ(OpenServerFreeGiveView::GiftBagSecondsLeft(7, 9, 100), 0);
  EXPECT_EQ(OpenServerFreeGiveView::GiftBagSecondsLeft(7, 6, 0), 2 * 86400);
}

TEST_F(FreeGiveTest, TheBuyPaysTheWholeYuanPriceAndRefusesAnythingElse) {
  auto owned = std::make_unique<PayRecorder>();
  // The adapter slot takes ownership below, so this plain pointer stays usable only until another
  // adapter is installed.
  PayRecorder* pays = owned.get();
  AgentAdapter::SetCurrent(std::move(owned));
  GameVoManager& vo = *GameVoManager::Instance;
  vo.GetUserVo().real_server_id = 7;
  Push(Track(1, 0, 0, {0, 0, 0, 0, 0, 0, 0}));
  OpenServerFreeGiveView* v = Open();
  ASSERT_TRUE(v);
  ASSERT_TRUE(h.Click(v->GetNode("btn_buy")));
  ASSERT_EQ(pays->pays.size(), 1u);
  EXPECT_EQ(pays->pays[0].amount_yuan, 6);
  EXPECT_EQ(pays->pays[0].role_id, vo.GetUserVo().GetNowRole());
  EXPECT_EQ(pays->pays[0].role_name, vo.GetMainRoleVo().name);
  EXPECT_EQ(pays->pays[0].server_id, 7);
  EXPECT_TRUE(v->IsOpen());

  const std::string name = vo.GetMainRoleVo().name;
  // Zero, negative, fractional and very large prices are refused, and so is the valid price 6 when
  // the role has no name. The price is json so that 6.5 can stand beside whole numbers.
  const struct {
    json price;
    bool named;
  } refused[] = {{0, true}, {-6, true}, {6.5, true}, {100001, true}, {6, false}};
  for (const auto& c : refused) {
    // The window is closed before the table changes, so that the reopened one buys at the new
    // price.
    v->Close();
    h.Step(2);
    EditTable([&](json& rec) { rec["taskCfg"][0]["giftCfg"]["newRmb"] = c.price; });
    vo.GetMainRoleVo().name = c.named ? name : std::string();
    v = Open();
    ASSERT_TRUE(v);
    ASSERT_TRUE(h.Click(v->GetNode("btn_buy")));
    // The count stays at the one payment made above, so no refused case reached the adapter.
    EXPECT_EQ(pays->pays.size(), 1u) << c.price;
    const std::vector<std::string> floated = test_support::FloatedErrorTexts();
    ASSERT_FALSE(floated.empty());
    EXPECT_EQ(floated.back(), "充值操作失败！") << c.price;
    EXPECT_TRUE(v->IsOpen());
  }
  // The role data is shared, so the name emptied by the last case is put back.
  vo.GetMainRoleVo().name = name;
}

}  // namespace
