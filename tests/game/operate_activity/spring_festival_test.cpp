// The operated spring window on a test host: its buttons from the operated spring list, the
// selection on opening and on a rebuild, the flush keys it understands, closing when the list
// empties; and its six pages over the operated model, each with its send and where it differs
// from its back-stage twin.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/tab_index.h"
#include "game/operate_activity/login_recharge_items.h"
#include "game/common/view_ptr.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/operate_activity/spring_festival/spring_festival_activity_view.h"
#include "game/operate_activity/spring_festival/spring_festival_pages.h"
#include "operate_activity_fixture.h"
#include "support/rich_plain.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
namespace OT = OPERATE_ACT_OPERATE_TYPE;

// A test opens acts with their schedules, feeds records as text protobuf through Push, opens the
// window and reads its buttons, nodes and pages. Frames are stepped after opening and after
// changes, before the checks look at the window.
class SpringFestivalTest : public OperateActTest {
 protected:
  void SetUp() override {
    OperateActTest::SetUp();
    win = MakeView<TimeDefSpringFestivalActView>();
  }
  void TearDown() override {
    // The window goes first, so that its destruction still finds what OperateActTest set up; as a
    // member it would otherwise outlive that teardown.
    win.reset();
    OperateActTest::TearDown();
  }
  // The acts' schedules, then the server's open list in this order.
  void OpenActs(const std::vector<std::pair<int, nlohmann::json>>& acts) {
    std::vector<OperateActRef> list;
    for (const auto& [id, row] : acts) {
      Schedule(id, row);
      Load(id);
      OperateActRef r;
      r.set_act_id(id);
      list.push_back(r);
    }
    data->SetOpenActsList(list);
  }
  void Push(const std::string& body) {
    OperateActData d;
    // A fatal assertion returns from this helper alone. The test that called Push goes on without
    // the record, so look at the first failure printed.
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(body, &d)) << body;
    PushData(d);
  }
  std::vector<int> Buttons() const {
    std::vector<int> ids;
    if (win->GetBtnList())
      for (BaseRender* cell : win->GetBtnList()->GetAllItems())
        if (const auto* b = cell->GetDataAs<ActivitySetButton>()) ids.push_back(b->act_id);
    return ids;
  }
  void Open(std::optional<int> tab = std::nullopt) {
    win->Open(tab);
    h.Step(6);
  }
  std::string Text(const std::string& node) {
    auto* t = win->GetNode<engine::Text>(node);
    return t ? t->GetString() : "<none>";
  }
  std::string Rich(const std::string& node) {
    auto* r = win->GetNode<engine::RichText>(node);
    return r ? test_support::RichPlain(r) : "<none>";
  }
  static nlohmann::json Row(const std::string& name, nlohmann::json config = nlohmann::json::object()) {
    nlohmann::json row = OpenDay(1, 30);
    row["act_name"] = name;
    row["act_desc"] = name + "的说明";
    // config is merged last, so its keys replace the defaults set above, the day range included.
    for (auto it = config.begin(); it != config.end(); ++it) row[it.key()] = it.value();
    return row;
  }
  // Day d gives one special item 2000 + d and d pieces of item 1001. With three days the special
  // items are 2001 to 2003, so a page showing 2001 is showing day 1.
  static nlohmann::json GiveGiftRow(int days) {
    nlohmann::json list = nlohmann::json::array();
    for (int d = 1; d <= days; ++d)
      list.push_back({{{"type", 0}, {"id", 2000 + d}, {"count", 1}, {"is_special", 1}},
                      {{"type", 0}, {"id", 1001}, {"count", d}}});
    return Row("充值送礼", {{"rechargeGoldNum", 680}, {"dailyReward", list}});
  }
  // Making up a missed day costs 10 the first time and 5 more for each one already made up. Each
  // day has a single reward, which is why one reward cell is expected later.
  static nlohmann::json LoginRow(int days) {
    nlohmann::json list = nlohmann::json::array();
    for (int d = 1; d <= days; ++d) list.push_back({{"icon", 1001}, {"awards", {{{"id", 1001}, {"count", d}}}}});
    return Row("春节登录", {{"firstSignCostNum", 10}, {"everySignCostAdd", 5}, {"Awards", list}});
  }

  ViewPtr<TimeDefSpringFestivalActView> win;
};

// ---- The window ----

TEST_F(SpringFestivalTest, TheButtonsAreTheOpenSpringActsWithTheGiveGiftsOnlyOnTheirFirstDayOrWithTheFlag) {
  OpenActs({{ID::YB_SEND_GIFT, Row("元宝送礼")},
            {ID::DAILY_RECHARGE, Row("每日充值")},
            {ID::CHARGE_GIVE_GIFT, GiveGiftRow(3)},
            {ID::CONSUME_GIVE_GIFT, GiveGiftRow(3)},
            {ID::ADDUP_CHARGE_PAYBACK, Row("累充返利")}});
  // Act 18 is the consume gift, on its second day without the flag, so it gets no button. The
  // daily recharge is open too but is not among this window's acts. That leaves three buttons for
  // five acts.
  Push("act_id: 18 opened_day: 2 standard_flag: 0 give_gift { my_money: 5 }");
  Open(ID::ADDUP_CHARGE_PAYBACK);
  EXPECT_EQ(Buttons(), (std::vector<int>{ID::YB_SEND_GIFT, ID::CHARGE_GIVE_GIFT, ID::ADDUP_CHARGE_PAYBACK}));
  // The asked tab is not selected: every opening selects the first button.
  EXPECT_EQ(win->GetShowIndex(), ID::YB_SEND_GIFT);
  // GetSelecIndex is a 1-based button position while GetShowIndex is an act id, so the two are not
  // interchangeable in a check.
  EXPECT_EQ(win->GetSelecIndex(), 1);
  // A switch of tab shows the other page, set up on its first show.
  win->GetBtnList()->SelectIndex(3);
  h.Step(3);
  EXPECT_EQ(win->GetShowIndex(), ID::ADDUP_CHARGE_PAYBACK);
  // The standard flag brings the consume gift back on a later day; a rebuild keeps position 3.
  Push("act_id: 18 opened_day: 2 standard_flag: 1 give_gift { my_money: 5 }");
  GlobalEventSystem::Fire(OperateActivityEventType::ADD_OPEN_ACT);
  h.Step(3);
  EXPECT_EQ(Buttons(), (std::vector<int>{ID::YB_SEND_GIFT, ID::CHARGE_GIVE_GIFT, ID::CONSUME_GIVE_GIFT,
                                         ID::ADDUP_CHARGE_PAYBACK}));
  // Position 3 held the payback before. The consume gift now stands ahead of it, so keeping the
  // position and not the act turns the window to another page.
  EXPECT_EQ(win->GetSelecIndex(), 3);
  EXPECT_EQ(win->GetShowIndex(), ID::CONSUME_GIVE_GIFT);
  // Closing and opening again selects button 1 again.
  win->Close();
  h.Step(2);
  Open();
  EXPECT_EQ(win->GetShowIndex(), ID::YB_SEND_GIFT);
  EXPECT_EQ(win->GetSelecIndex(), 1);
}

TEST_F(SpringFestivalTest, TheAllKeyOnlyRedrawsTheDotsAndTheWindowClosesWhenTheListEmpties) {
  OpenActs({{ID::YB_SEND_GIFT, Row("元宝送礼")}, {ID::ADDUP_CHARGE_PAYBACK, Row("累充返利")}});
  Open();
  ASSERT_EQ(win->GetShowIndex(), ID::YB_SEND_GIFT);
  // The payback tab is shown by hand: "all" leaves the highlight on button 1.
  win->ChangeToIndex(ID::ADDUP_CHARGE_PAYBACK);
  h.Step(3);
  EXPECT_EQ(win->GetShowIndex(), ID::ADDUP_CHARGE_PAYBACK);
  // Page and button can part: ChangeToIndex shows the payback while the selected position stays 1.
  EXPECT_EQ(win->GetSelecIndex(), 1);
  EXPECT_EQ(win->GetBtnList()->GetCurSelectIndex(), 1);
  // "link_open" is no key of this window.
  win->Flush(ID::ADDUP_CHARGE_PAYBACK, "link_open", nlohmann::json{{"idx", ID::ADDUP_CHARGE_PAYBACK}});
  h.Step(2);
  EXPECT_EQ(win->GetBtnList()->GetCurSelectIndex(), 1);
  // The acts close one by one: the last one closes the window.
  for (int id : {ID::YB_SEND_GIFT, ID::ADDUP_CHARGE_PAYBACK}) {
    OperateActRef r;
    r.set_act_id(id);
    // The first deletion leaves the payback button, the second leaves none, and the empty list
    // closes the window without a call to Close.
    data->DeleteAct(r);
    h.Step(2);
  }
  EXPECT_FALSE(win->IsOpen());
}

TEST_F(SpringFestivalTest, AButtonsDotChangesOnlyOnARefreshNotOnAReminderChange) {
  OpenActs({{ID::YB_SEND_GIFT, Row("元宝送礼")}, {ID::CHARGE_GIVE_GIFT, GiveGiftRow(2)}});
  Push("act_id: 17 opened_day: 1 give_gift { fetch_state_t { idx: 1 state: 0 } fetch_state_t { idx: 2 state: 0 } }");
  Open();
  auto dot = [this] {
    // Looks the second button up on each call, so no pointer is held across a rebuild. A missing
    // cell or image reads as off; the final check for on proves that both exist.
    BaseRender* cell = win->GetBtnList() ? win->GetBtnList()->GetItemAt(2) : nullptr;
    engine::Node* n = cell ? cell->FindDescendantByName("img_operact_btn_remind") : nullptr;
    return n && n->IsVisible();
  };
  ASSERT_FALSE(dot());
  // Today's gift can be fetched: the model's dot is on, the button's stays off.
  Push("act_id: 17 opened_day: 1 give_gift { fetch_state_t { idx: 1 state: 1 } fetch_state_t { idx: 2 state: 0 } }");
  h.Step(3);
  // count comes first because at() throws on a missing key.
  ASSERT_TRUE(data->GetRemindList().count(ID::CHARGE_GIVE_GIFT) && data->GetRemindList().at(ID::CHARGE_GIVE_GIFT));
  EXPECT_FALSE(dot());
  // The flush names the first act's tab, yet the second button's dot changes: flush_remind is not
  // limited to the tab it is sent to.
  win->Flush(ID::YB_SEND_GIFT, "flush_remind");
  h.Step(2);
  EXPECT_TRUE(dot());
}

// ---- The pages ----

TEST_F(SpringFestivalTest, TheSendGiftPageShowsTheRecordsDescriptionUnstyledAndTheTimeLeft) {
  nlohmann::json row = Row("元宝送礼");
  row["act_desc"] = "充值即送{color;ffe36b;元宝}";
  OpenActs({{ID::YB_SEND_GIFT, row}});
  Open();
  auto* page = dynamic_cast<SpringYBSendGiftPage*>(win->GetPage(ID::YB_SEND_GIFT));
  ASSERT_TRUE(page);
  EXPECT_EQ(Rich("rich_yb_send_des"), "充值即送元宝");
  auto* desc = win->GetNode<engine::RichText>("rich_yb_send_des");
  // front() on an empty list is undefined behaviour, so the elements are checked before the colour
  // is read.
  ASSERT_TRUE(desc && !desc->GetElements().empty());
  // The twin's description is yellow; this one keeps the rich text's default colour.
  EXPECT_NE(desc->GetElements().front().color, (engine::Color3B{255, 255, 0}));
  EXPECT_NE(Text("spring_act_rest_time_2"), "");
}

TEST_F(SpringFestivalTest, ThePaybackPageShowsItsStagesAsksForItsDataWithCommandZeroAndLeadsToTheRecharge) {
  OpenActs({{ID::ADDUP_CHARGE_PAYBACK,
             Row("累充返利", {{"Awards",
                               {{{"rechargeLimitNum", 1000}, {"awardFactor", 0.15}, {"desc", "充值1000"}},
                                {{"rechargeLimitNum", 100}, {"awardFactor", 0.075}, {"desc", "充值100"}}}}})}});
  DataRequests();
  Open();
  EXPECT_EQ(Text("txt_stage_title_1"), "充值1000");
  // awardFactor is a fraction shown as a percentage: 0.15 gives 15%, and 0.075 gives 7.5% with its
  // decimal kept.
  EXPECT_EQ(Text("txt_stage_back_per_1"), "15%");
  EXPECT_EQ(Text("txt_stage_back_per_2"), "7.5%");
  const std::vector<CSOperateActivityReq> asks = h.Sent<CSOperateActivityReq>();
  ASSERT_FALSE(asks.empty());
  EXPECT_EQ(asks.back().handle_type(), OT::ACT_DATA);
  EXPECT_EQ(asks.back().act_id(), ID::ADDUP_CHARGE_PAYBACK);
  EXPECT_EQ(asks.back().cmd_id(), 0);
  Push("act_id: 57 payback { my_money: 1234 }");
  EXPECT_EQ(Rich("rich_my_addup_charge"), "我的充值：1234元宝");
  // 1234 passes the 1000 stage, whose factor 0.15 gives 185.1. The 100 stage is passed as well but
  // would give 92.55, so the higher stage reached is the one that counts.
  EXPECT_EQ(Rich("rich_my_addup_back_cnt"), "可返还：185.1元宝");
  auto* page = dynamic_cast<SpringAddupChargePayPage*>(win->GetPage(ID::ADDUP_CHARGE_PAYBACK));
  ASSERT_TRUE(page);
  page->OnGoClick();
  h.Step(2);
  EXPECT_FALSE(win->IsOpen());
}

TEST_F(SpringFestivalTest, TheGiveGiftPagesShowTheOperatedDaysAndFetchTodaysGiftWithCommandZero) {
  struct Case {
    int act;
    const char* money_node;
    const char* money;
  };
  for (const Case& c : {Case{ID::CHARGE_GIVE_GIFT, "txt_charge_give_charge_money", "我的充值：300元宝"},
                        Case{ID::CONSUME_GIVE_GIFT, "txt_consume_give_my_money", "我的消费：300元宝"}}) {
    SCOPED_TRACE(c.act);
    OpenActs({{c.act, GiveGiftRow(3)}});
    Push("act_id: " + std::to_string(c.act) +
         " opened_day: 1 give_gift { my_money: 300 fetch_state_t { idx: 1 state: 1 } fetch_state_t { idx: 2 state: 0 "
         "} fetch_state_t { idx: 3 state: 0 } }");
    Open();
    auto* page = dynamic_cast<BsGiveGiftPage*>(win->GetPage(c.act));
    ASSERT_TRUE(page && page->GetDayList());
    EXPECT_EQ(page->GetDayList()->GetCount(), 3);
    EXPECT_STREQ(page->GetDayList()->GetItemAt(1)->Kind(), "OperateGiveGiftFetchStateRender");
    EXPECT_EQ(Text(c.money_node), c.money);
    ASSERT_TRUE(page->GetGoldBar() && page->GetDayBar());
    EXPECT_EQ(page->GetGoldBar()->GetNumber(), 680);
    EXPECT_EQ(page->GetDayBar()->GetNumber(), 3);
    ASSERT_TRUE(page->GetSpecialCell() && page->GetSpecialCell()->GetItem());
    EXPECT_EQ(page->GetSpecialCell()->GetItem()->item_id, 2001);
    // Opening may already have sent operations, so the count is taken just before the fetch and
    // exactly one more is expected.
    const std::size_t before = Handles().size();
    page->OnClickFetchAwardHandler();
    const std::vector<CSOperateActivityReq> sent = Handles();
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().act_id(), c.act);
    EXPECT_EQ(sent.back().cmd_id(), 0);
    EXPECT_EQ(sent.back().award_index(), 1);
    // win is shared by both rounds, so it is closed and released before the next act's schedule
    // and record go in.
    win->Close();
    win->Release();
    h.Step(2);
  }
}

TEST_F(SpringFestivalTest, TheEnvelopePageIsAPreviewOfTheScheduleFifteenApartThatNoDataEventRedraws) {
  // Small, large, middle: an order sorted neither way, so a page that sorted its rows by size
  // would fail the check below.
  nlohmann::json tiers = nlohmann::json::array();
  for (const char* d : {"小红包", "大红包", "中红包"})
    tiers.push_back({{"desc", d}, {"awards", {{{"type", 0}, {"id", 1001}, {"count", 2}}}}});
  OpenActs({{ID::PROSPERY_RED_EVEV, Row("繁荣红包", {{"Awards", tiers}})}});
  Open();
  auto* page = dynamic_cast<SpringProsperyRedEnvePage*>(win->GetPage(ID::PROSPERY_RED_EVEV));
  ASSERT_TRUE(page && page->GetList());
  // Rows 15 apart (the twin's are 3).
  ASSERT_GE(page->GetList()->GetCount(), 2);
  const BaseRender* r1 = page->GetList()->GetItemAt(1);
  const BaseRender* r2 = page->GetList()->GetItemAt(2);
  // y grows upwards, so row 1 has the larger y and the difference is positive: one row height plus
  // the gap.
  EXPECT_DOUBLE_EQ(r1->GetPosition().y - r2->GetPosition().y, ProsperyRedEnveInfoItem::kH + 15);
  // In the schedule's order, unsorted, with nothing to claim.
  std::vector<std::string> shown;
  for (BaseRender* cell : page->GetList()->GetAllItems()) {
    ASSERT_STREQ(cell->Kind(), "ProsperyRedEnveInfoItem");
    EXPECT_FALSE(cell->FindDescendantByName("btn_fetch"));
    if (const auto* r = cell->GetDataAs<ProsperyRedEnveRow>()) shown.push_back(r->desc);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"小红包", "大红包", "中红包"}));
  // A new schedule shows only on the next refresh.
  tiers.erase(tiers.begin());
  Schedule(ID::PROSPERY_RED_EVEV, Row("繁荣红包", {{"Awards", tiers}}));
  Load(ID::PROSPERY_RED_EVEV);
  // The schedule with two tiers is already loaded when the event fires. Three rows afterwards mean
  // the page ignored the event; the Flush then brings the list to two.
  data->FireEventByActId(ID::PROSPERY_RED_EVEV);
  h.Step(2);
  EXPECT_EQ(page->GetList()->GetCount(), 3);
  win->Flush(ID::PROSPERY_RED_EVEV);
  h.Step(2);
  EXPECT_EQ(page->GetList()->GetCount(), 2);
}

TEST_F(SpringFestivalTest, TheLoginPageSelectsTheFirstDayToClaimOrMakeUpAndSendsItsPositionAndKind) {
  OpenActs({{ID::ADDUP_LOGIN_GET_GIFT, LoginRow(5)}});
  Push("act_id: 54 addup_login_gift { login_days: 2 makeup_flag: 1 makeup_cnt: 1 state_t: [2, 2, 0, 0, 0] }");
  Open();
  auto* page = dynamic_cast<SpringAddupLoginPage*>(win->GetPage(ID::ADDUP_LOGIN_GET_GIFT));
  ASSERT_TRUE(page && page->GetDayList());
  h.Step(3);
  EXPECT_EQ(page->GetDayList()->GetCount(), 5);
  // Day 3 is the first to make up, at the first price plus one increase.
  EXPECT_EQ(page->GetSelectedPos(), 3);
  // firstSignCostNum 10 + makeup_cnt 1 × everySignCostAdd 5 = 15. Days 1 and 2 have state 2 and
  // are passed over by the selection.
  EXPECT_EQ(Text("txt_sal_cost_money"), "15元宝");
  EXPECT_EQ(page->RewardCells(), 1u);
  page->OnFetch();
  std::vector<CSOperateActivityReq> sent = Handles();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().act_id(), ID::ADDUP_LOGIN_GET_GIFT);
  EXPECT_EQ(sent.back().cmd_id(), 0);
  EXPECT_EQ(sent.back().award_index(), 3);
  // oper_type 2 is a make-up and 1 a claim. The page chooses between them by the selected day, so
  // the same OnFetch call can send either.
  EXPECT_EQ(sent.back().oper_type(), 2);
  // A claimable day is sent as a claim.
  Push("act_id: 54 addup_login_gift { login_days: 3 makeup_flag: 0 state_t: [2, 1, 0, 0, 0] }");
  h.Step(3);
  // The new record moves the selection from 3 back to 2, since state 1 marks day 2 as ready to
  // claim.
  EXPECT_EQ(page->GetSelectedPos(), 2);
  page->OnFetch();
  sent = Handles();
  EXPECT_EQ(sent.back().award_index(), 2);
  EXPECT_EQ(sent.back().oper_type(), 1);
}

// ---- Bad records ----

TEST_F(SpringFestivalTest, OutOfRangeNumbersAreClampedOrRefusedOnEveryPage) {
  nlohmann::json gift = GiveGiftRow(2);
  // 1e300 fits no built-in integer type, and converting such a double to one is undefined in C++,
  // so the figure has to be limited before it is shown as a whole number.
  gift["rechargeGoldNum"] = 1e300;
  OpenActs({{ID::YB_SEND_GIFT, Row("元宝送礼")},
            {ID::ADDUP_CHARGE_PAYBACK,
             Row("累充返利", {{"Awards", {{{"rechargeLimitNum", -5}, {"awardFactor", 1e308}, {"desc", "x"}}}}})},
            {ID::CHARGE_GIVE_GIFT, gift},
            {ID::PROSPERY_RED_EVEV, Row("繁荣红包", {{"Awards", {{{"desc", 7}, {"awards", "none"}}}}})},
            {ID::ADDUP_LOGIN_GET_GIFT, LoginRow(2)}});
  Push("act_id: 57 payback { my_money: 9223372036854775807 }");
  Push("act_id: 17 opened_day: -2147483648 give_gift { my_money: -1 fetch_state_t { idx: 99 state: 1 } }");
  // Two days are scheduled but three states are sent, none of them 0, 1 or 2. With this make-up
  // count the price would be 10 + 2147483647 × 5, far beyond a 32-bit int.
  Push("act_id: 54 addup_login_gift { login_days: -7 makeup_flag: 1 makeup_cnt: 2147483647 state_t: [9, -1, 5] }");
  Open();
  // Opening shows the send-gift page, so the loop visits the other four. Each must become the
  // shown page in spite of its record or schedule.
  for (int tab : {ID::ADDUP_CHARGE_PAYBACK, ID::CHARGE_GIVE_GIFT, ID::PROSPERY_RED_EVEV, ID::ADDUP_LOGIN_GET_GIFT}) {
    SCOPED_TRACE(tab);
    win->ChangeToIndex(tab);
    h.Step(4);
    EXPECT_EQ(win->GetShowIndex(), tab);
  }
  // The share in percent is 1e308 × 100, beyond the largest double of about 1.8e308, and so
  // infinite.
  EXPECT_EQ(Text("txt_stage_back_per_1"), "0%") << "an endless share prints as none";
  auto* gift_page = dynamic_cast<BsGiveGiftPage*>(win->GetPage(ID::CHARGE_GIVE_GIFT));
  ASSERT_TRUE(gift_page && gift_page->GetDayList());
  EXPECT_EQ(gift_page->GetDayList()->GetCount(), 2) << "the day beyond the schedule is dropped";
  // desc is a number and awards a string in this tier. It still gets its row.
  EXPECT_EQ(dynamic_cast<ProsperyRedEnvePage*>(win->GetPage(ID::PROSPERY_RED_EVEV))->GetList()->GetCount(), 1);
}

}  // namespace
