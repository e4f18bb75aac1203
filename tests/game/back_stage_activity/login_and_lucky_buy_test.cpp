// The login pages (the continuous-login day choice, its award rows and fetches; the add-up login
// tiers) and the lucky buy (today's entries, the award time, the pool row, the rule text).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/list_view.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_login_pages.h"
#include "game/back_stage_activity/back_stage_lucky_buy_page.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/back_stage_ten_time_page.h"
#include "game/back_stage_activity/kinds/addup_login_kind.h"
#include "game/back_stage_activity/kinds/lucky_buy_kind.h"
#include "game/back_stage_activity/kinds/ten_time_explore_kind.h"
#include "game/common/activity_fetch_states.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "support/zone_scope.h"
#include "time.pb.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
namespace S = SEVEN_DAYS_LOGIN_FETCH_STATE;

// Item ids cycle through 1001, 1002 and 1003, so five awards give 1001, 1002, 1003, 1001, 1002. A
// comma follows each entry, the last one too, which the table syntax accepts.
std::string Awards(int n) {
  std::string s = "{";
  for (int i = 0; i < n; ++i) s += "{type = 0, id = " + std::to_string(1001 + i % 3) + ", count = 1},";
  return s + "}";
}

// The lucky buy and ten-time fixtures derive from this class, so a change to its helpers reaches
// those tests as well.
class BackStageLoginPagesTest : public BackStageTest {
 protected:
  BackStageActivityView* Hub() { return ctrl->GetView(); }
  // The act id goes along as the open argument, and the five steps let the page be built. The cast
  // gives null if the act's page is not a Page. EXPECT is used because a fatal ASSERT macro can't
  // stand in a function that returns a value.
  template <class Page>
  Page* Open(int act) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, act));
    h.Step(5);
    return dynamic_cast<Page*>(Hub()->GetPage(act));
  }
  // Five days: day k has k normal awards (day 5 six) and day 3 no extra awards; extras need VIP 4.
  void OpenContinuous(std::int64_t end = 4102444800) {
    OpenActs({{ID::CONTINUOUS_LOGIN, 6}});
    std::string days;
    // Day 3 leaves the exAwards key out altogether instead of giving an empty table, and day 5 has
    // six awards, one more than the width of the row takes.
    for (int d = 1; d <= 5; ++d)
      days += "{icon = 1, exVipCond = 4, awards = " + Awards(d == 5 ? 6 : d) +
              (d == 3 ? std::string() : ", exAwards = " + Awards(2)) + "},";
    Config(ID::CONTINUOUS_LOGIN, 6,
           "{act_name = 'c', end_time = " + std::to_string(end) + ", config = {Awards = {" + days + "}}}");
  }
  // The first number of a pair is the state of the normal award and the second that of the extras.
  // Positions count from 1; days past the end of the vector are left out.
  static BsActData Days(const std::vector<std::pair<int, int>>& states) {
    BsActData d;
    d.set_act_id(ID::CONTINUOUS_LOGIN);
    for (std::size_t i = 0; i < states.size(); ++i) {
      BsLoginDayState* s = d.mutable_continuous_login()->add_state_t();
      s->set_pos(static_cast<int>(i) + 1);
      s->set_state_1(states[i].first);
      s->set_state_2(states[i].second);
    }
    d.mutable_continuous_login()->set_login_days(3);
    return d;
  }
  // Keeps the claims and drops the data requests that pages send on their own. It empties
  // Requests() as it goes, so a second call sees new traffic alone.
  std::vector<CSBackStageActivityReq> Opers() {
    std::vector<CSBackStageActivityReq> out;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE) out.push_back(r);
    return out;
  }
  // A missing button counts as grey, so a test that expects a button not to be grey also proves
  // that it exists.
  bool Grey(std::string_view button) {
    auto* b = Hub()->GetNode<engine::Button>(button);
    return !b || !b->IsBright();
  }
  // The marker keeps a missing node apart from an empty text, which the timer test compares
  // against.
  std::string TextOf(std::string_view name) {
    auto* t = Hub()->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  // The attribute is written first, so that whatever the callback reruns already reads the new
  // grade.
  void Vip(int grade) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, grade);
    ctrl->RoleDataChangeCallback(OBJ_ATTR::ACTOR_VIP_GRADE, grade, 0);
  }
};

TEST_F(BackStageLoginPagesTest, TheDayChoiceFollowsTheStatesAndTheVipGradeAfterItsDelay) {
  struct Case {
    std::vector<std::pair<int, int>> states;
    int vip;
    int want;
  };
  // The rows spell out an order of preference. The first day with something to claim wins: with
  // days 3 and 4 both at CAN, 3 is chosen. Extras count as claimable from VIP 4 up, so day 4's
  // extras win at VIP 4 and are passed over at VIP 3. Without a claimable day the last fetched one
  // is taken, here 2, and without that day 1.
  const Case cases[] = {
      {{{S::FETCHED, 0}, {S::FETCHED, 0}, {S::CANNOT, 0}}, 0, 2},  // the last fetched day
      {{{S::FETCHED, 0}, {S::FETCHED, 0}, {S::CANNOT, 0}, {S::CANNOT, S::CAN}}, 4, 4},
      {{{S::FETCHED, 0}, {S::FETCHED, 0}, {S::CANNOT, 0}, {S::CANNOT, S::CAN}}, 3, 2},  // VIP too low
      {{{S::CANNOT, 0}, {S::CANNOT, 0}, {S::CAN, 0}, {S::CAN, 0}}, 0, 3},
      {{{S::CANNOT, 0}, {S::CANNOT, 0}, {S::CANNOT, 0}, {S::CANNOT, 0}}, 0, 1},
  };
  OpenContinuous();
  auto* page = Open<BackStageContinuousLoginPage>(ID::CONTINUOUS_LOGIN);
  ASSERT_TRUE(page);
  for (const Case& c : cases) {
    Vip(c.vip);
    Data(Days(c.states));
    h.Step();
    // The choice waits for its delay: a data change alone selects nothing yet.
    page->GetDayList()->CancelSelect();
    // The data has already set off a choice, so the selection is cleared and the change replayed
    // by hand; otherwise the list could still hold the previous case's day.
    page->OnSevenDaysInfoChange();
    EXPECT_TRUE(page->SelectPending());
    EXPECT_EQ(page->GetDayList()->GetCurSelectIndex(), 0);
    h.Advance(BackStageContinuousLoginPage::kSelectDelay + 0.01);
    EXPECT_FALSE(page->SelectPending());
    EXPECT_EQ(page->GetSelectedDay(), c.want) << c.want;
    EXPECT_EQ(page->GetDayList()->GetCurSelectIndex(), c.want);
    ASSERT_TRUE(page->GetDayNumber());
    EXPECT_EQ(page->GetDayNumber()->GetNumber(), c.want);
  }
}

TEST_F(BackStageLoginPagesTest, TheExtraButtonStaysGreyBelowTheVipGradeAndAVipRiseRerunsTheDot) {
  OpenContinuous();
  Vip(3);
  auto* page = Open<BackStageContinuousLoginPage>(ID::CONTINUOUS_LOGIN);
  ASSERT_TRUE(page);
  Data(Days({{S::FETCHED, S::CAN}}));
  h.Advance(0.1);
  // At VIP 3 the waiting extras do not count, so day 1 is picked as the last fetched day.
  EXPECT_EQ(page->GetSelectedDay(), 1);
  EXPECT_TRUE(Grey("btn_fetch_gift_norm"));
  EXPECT_TRUE(Grey("btn_fetch_gift_extr")) << "VIP 3 below 4";
  EXPECT_EQ(TextOf("txt_continuous_extr_cond"), FormatText(Language::Text("BackStageActivity", "VipCond"), 4));
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActContinuousLogin), 0);
  Vip(4);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActContinuousLogin), 1);
  Data(Days({{S::FETCHED, S::CAN}}));
  h.Advance(0.1);
  EXPECT_FALSE(Grey("btn_fetch_gift_extr"));
  Data(Days({{S::CAN, S::FETCHED}}));
  h.Advance(0.1);
  EXPECT_FALSE(Grey("btn_fetch_gift_norm"));
  EXPECT_TRUE(Grey("btn_fetch_gift_extr"));
}

TEST_F(BackStageLoginPagesTest, FewerThanFiveAwardsStandRightAlignedAndADayWithoutExtrasEmptiesItsRow) {
  OpenContinuous();
  auto* page = Open<BackStageContinuousLoginPage>(ID::CONTINUOUS_LOGIN);
  ASSERT_TRUE(page);
  Data(Days({}));
  h.Advance(0.1);
  const std::optional<XuiPlaceholder> ph = Hub()->GetPlaceholder("ph_conti_award_list_1");
  const std::optional<XuiPlaceholder> cell = Hub()->GetPlaceholder("ph_cn_cell_1");
  ASSERT_TRUE(ph && cell);
  const double w = cell->w;
  // The gap is what makes five cells and four gaps fill the row exactly. With a row of 500 and
  // cells of 80 it is (500 - 400) / 4 = 25.
  const double s = (ph->w - 5 * w) / 4;
  struct Case {
    int day;
    int normal;
    double x;
    int extra;
  };
  // Three cells with two gaps take 3 * 80 + 2 * 25 = 290 of a row of 500, so the list starts 210
  // to the right of the row's left edge. One cell starts 420 in. Six cells need the full width and
  // start at the edge itself.
  for (const Case& c :
       {Case{3, 3, ph->x + ph->w - (3 * w + 2 * s), 0}, Case{5, 6, ph->x, 2}, Case{1, 1, ph->x + ph->w - w, 2}}) {
    page->GetDayList()->SelectIndex(c.day);
    ListView* normal = page->GetAwardList(1);
    ASSERT_TRUE(normal && normal->GetView());
    EXPECT_EQ(normal->GetCount(), c.normal) << c.day;
    EXPECT_DOUBLE_EQ(normal->GetView()->GetPosition().x, c.x) << c.day;
    // Day 3 gives 0 and day 5 after it 2, so the row both empties and fills again.
    EXPECT_EQ(page->GetAwardList(2)->GetCount(), c.extra) << c.day;
    EXPECT_EQ(page->GetDayNumber()->GetNumber(), c.day);
  }
}

TEST_F(BackStageLoginPagesTest, EachDayOfTheStripShowsItsPictureItsStampAndOneIcon) {
  OpenContinuous();
  auto* page = Open<BackStageContinuousLoginPage>(ID::CONTINUOUS_LOGIN);
  ASSERT_TRUE(page && page->GetDayList());
  ListView* strip = page->GetDayList();
  auto image = [&](int n, const char* name) {
    BaseRender* cell = strip->GetItemAt(n);
    return cell ? dynamic_cast<engine::ImageView*>(cell->GetChildByName(name)) : nullptr;
  };
  auto stamps = [&] {
    std::vector<bool> out;
    for (int n = 1; n <= 3; ++n) out.push_back(image(n, "img_stamp") && image(n, "img_stamp")->IsVisible());
    return out;
  };
  Data(Days({{S::CAN, 0}, {S::CANNOT, 0}, {S::CANNOT, 0}}));
  h.Advance(0.1);
  ASSERT_GE(strip->GetCount(), 3);
  for (int n = 1; n <= 3; ++n) {
    ASSERT_TRUE(image(n, "img_day")) << n;
    EXPECT_EQ(image(n, "img_day")->GetPath(), ResPath::GetWelfare("day_" + std::to_string(n)));
  }
  EXPECT_EQ(stamps(), (std::vector<bool>{false, false, false}));
  // Day 1 fetched: its stamp shows, and the redrawn cell keeps its one icon.
  Data(Days({{S::FETCHED, 0}, {S::CAN, 0}, {S::CANNOT, 0}}));
  h.Advance(0.1);
  EXPECT_EQ(stamps(), (std::vector<bool>{true, false, false}));
  // The children are counted by name, because a lookup by name would return one icon and not
  // reveal a second left over from the earlier draw.
  int icons = 0;
  for (const auto& c : strip->GetItemAt(1)->GetChildren()) icons += c->GetName() == "img_award_icon" ? 1 : 0;
  EXPECT_EQ(icons, 1);
  ASSERT_TRUE(image(1, "img_award_icon"));
  // The 1 is the icon number that the configuration gives to this day, not the day number.
  EXPECT_EQ(image(1, "img_award_icon")->GetPath(), ResPath::GetItem(1));
}

TEST_F(BackStageLoginPagesTest, AFetchNeedsASelectedDayAndAnOpenActAndSendsTheDayWithItsKind) {
  OpenContinuous();
  auto* page = Open<BackStageContinuousLoginPage>(ID::CONTINUOUS_LOGIN);
  ASSERT_TRUE(page);
  // A page set up anew has no day selected until its first flush.
  page->InitPage(Hub());
  Requests();
  page->OnFetchClick(1);
  EXPECT_TRUE(Opers().empty()) << "no day selected yet";
  // Day 2 is the first with something to claim, so it becomes the selected day that both buttons
  // send.
  Data(Days({{S::FETCHED, 0}, {S::CAN, S::CAN}}));
  h.Advance(0.1);
  ASSERT_EQ(page->GetSelectedDay(), 2);
  Requests();
  // Sent whatever the day's states: the server judges.
  ASSERT_TRUE(h.Click("btn_fetch_gift_norm"));
  ASSERT_TRUE(h.Click("btn_fetch_gift_extr"));
  const auto sent = Opers();
  ASSERT_EQ(sent.size(), 2u);
  // The normal button sends operation 1 and the extra button 2; the award index is the day in
  // both.
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(sent[k].act_id(), ID::CONTINUOUS_LOGIN);
    EXPECT_EQ(sent[k].cmd_id(), 6);
    EXPECT_EQ(sent[k].award_index(), 2);
    EXPECT_EQ(sent[k].oper_type(), k + 1);
  }
  Entry(OT::DEL_ACT, ID::CONTINUOUS_LOGIN, 6);
  Requests();
  page->OnFetchClick(1);
  EXPECT_TRUE(Opers().empty()) << "the act has closed";
}

TEST_F(BackStageLoginPagesTest, TheContinuousTimerRunsOnPastTheEndAndTheAddupOneStopsAtTheFirstEmptyText) {
  // Both acts get an end two seconds ahead, so that the first page and the add-up page open with
  // time left and the clock can pass the end within the test.
  const std::int64_t end = TimeCtrl::ServerNowSeconds() + 2;
  OpenContinuous(end);
  OpenActs({{ID::CONTINUOUS_LOGIN, 6}, {ID::ADDUP_LOGIN, 7}});
  Config(ID::ADDUP_LOGIN, 7, "{act_name = 'a', end_time = " + std::to_string(end) + ", config = {Awards = {}}}");
  auto* cont = Open<BackStageContinuousLoginPage>(ID::CONTINUOUS_LOGIN);
  ASSERT_TRUE(cont);
  EXPECT_FALSE(TextOf("continuous_login_rest_time_1").empty());
  ViewManager::Instance->Close(ViewName::BackStageActivity);
  h.Step(3);
  auto* addup = Open<BackStageActAddupLoginPage>(ID::ADDUP_LOGIN);
  ASSERT_TRUE(addup);
  const std::string shown = TextOf("txt_addup_login_time");
  EXPECT_FALSE(shown.empty());
  // The end is passed well inside these 3.5 seconds, which leaves time for a tick that finds no
  // text to write. That tick stops this page's timer and leaves the earlier text alone.
  h.Advance(3.5);
  EXPECT_FALSE(addup->TimerRunning());
  EXPECT_FALSE(TextOf("txt_addup_login_time").empty()) << "the last text stays";
  ViewManager::Instance->Close(ViewName::BackStageActivity);
  h.Step(3);
  // By now the act is over, so the page opens past its end. Its timer keeps ticking and writes the
  // empty text instead of stopping.
  cont = Open<BackStageContinuousLoginPage>(ID::CONTINUOUS_LOGIN);
  ASSERT_TRUE(cont);
  h.Advance(2.5);
  EXPECT_TRUE(cont->TimerRunning());
  EXPECT_EQ(TextOf("continuous_login_rest_time_1"), "") << "the ended act's empty text is written";
}

TEST_F(BackStageLoginPagesTest, AddupTiersListClaimableThenNotReachedThenFetchedAndClaimByIdx) {
  OpenActs({{ID::ADDUP_LOGIN, 7}});
  // The tier's idx is its place in this list and not its cond: tier 4 needs five days.
  Config(ID::ADDUP_LOGIN, 7,
         "{act_name = 'a', end_time = 4102444800, config = {Awards = {{cond = 1, awards = " + Awards(1) +
             "}, {cond = 2, awards = " + Awards(2) + "}, {cond = 3, awards = " + Awards(1) +
             "}, {cond = 5, awards = " + Awards(3) + "}}}}");
  EXPECT_EQ(data->Kind<BsAddupLoginKind>().GetAddupLoginDayNum(), 1) << "before data";
  EXPECT_FALSE(data->Kind<BsAddupLoginKind>().GetAddupLoginData());
  auto* page = Open<BackStageActAddupLoginPage>(ID::ADDUP_LOGIN);
  ASSERT_TRUE(page);
  BsActData d;
  d.set_act_id(ID::ADDUP_LOGIN);
  d.mutable_addup_login()->set_login_day(3);
  const int states[] = {2, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    BsPosState* s = d.mutable_addup_login()->add_state_t();
    s->set_pos(i + 1);
    s->set_state(states[i]);
  }
  // Position 9 matches none of the four tiers, so its claimable state must not add a tier; the
  // size check near the end covers this.
  BsPosState* outside = d.mutable_addup_login()->add_state_t();
  outside->set_pos(9);
  outside->set_state(1);
  Data(d);
  EXPECT_EQ(data->Kind<BsAddupLoginKind>().GetAddupLoginDayNum(), 3);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActAddupLogin), 1);
  ASSERT_TRUE(page->GetList());
  std::vector<int> order;
  for (const std::any& row : page->GetList()->GetDataList()) order.push_back(std::any_cast<BsTierRec>(row).idx);
  // States 2, 0, 1, 1 put tiers 3 and 4 first as claimable, then 2 as not reached, then 1 as
  // fetched.
  EXPECT_EQ(order, (std::vector<int>{3, 4, 2, 1}));
  EXPECT_EQ(std::any_cast<BsTierRec>(page->GetList()->GetDataList()[0]).desc,
            FormatText(Language::Text("BackStageActivity", "Day"), 3));
  Requests();
  // Row 2 holds tier 4, so the claim below has to carry 4, the idx of the tier, and not the row
  // number.
  auto* row = dynamic_cast<BackStageActAddupLoginRender*>(page->GetList()->GetItemAt(2));
  ASSERT_TRUE(row);
  row->OnClaim();
  const auto sent = Opers();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 4);
  EXPECT_FALSE(sent[0].has_oper_type());
  // The answers: a known tier is fetched, an unknown one changes nothing.
  for (int idx : {3, 4, 12}) {
    BsActResult r;
    r.set_act_id(ID::ADDUP_LOGIN);
    r.mutable_idx_state()->set_idx(idx);
    r.mutable_idx_state()->set_state(2);
    Result(r);
  }
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActAddupLogin), 0);
  order.clear();
  for (const std::any& row2 : page->GetList()->GetDataList()) order.push_back(std::any_cast<BsTierRec>(row2).idx);
  // With tiers 3 and 4 fetched, tier 2 leads, and the fetched ones follow by idx. The answer for
  // 12 has changed nothing.
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 4}));
  EXPECT_EQ(data->Kind<BsAddupLoginKind>().GetAddupLoginData()->size(), 4u);
  Entry(OT::DEL_ACT, ID::ADDUP_LOGIN, 7);
  EXPECT_EQ(data->Kind<BsAddupLoginKind>().GetAddupLoginDayNum(), 1);
}

TEST_F(BackStageLoginPagesTest, EveryFillPutsTheStripAndTheTierListBackAtTheirStart) {
  // Twelve days, more than the strip shows; the last one claimable.
  OpenActs({{ID::CONTINUOUS_LOGIN, 6}});
  std::string days;
  for (int i = 1; i <= 12; ++i) days += "{icon = 1, exVipCond = 4, awards = " + Awards(1) + "},";
  Config(ID::CONTINUOUS_LOGIN, 6, "{act_name = 'c', end_time = 4102444800, config = {Awards = {" + days + "}}}");
  auto* page = Open<BackStageContinuousLoginPage>(ID::CONTINUOUS_LOGIN);
  ASSERT_TRUE(page && page->GetDayList() && page->GetDayList()->GetView());
  // Eleven days fetched and day 12 claimable make the choice land on the last day, which the strip
  // must scroll to show.
  std::vector<std::pair<int, int>> last(12, {S::FETCHED, 0});
  last.back() = {S::CAN, 0};
  Data(Days(last));
  h.Advance(BackStageContinuousLoginPage::kSelectDelay + 0.01);
  engine::ListView* strip = page->GetDayList()->GetView();
  // Without a strip that has really moved, the check for 0 below would pass for no reason.
  ASSERT_LT(strip->GetInnerContainerPositionX(), -1.0) << "the selection moved the strip";
  page->OnSevenDaysInfoChange();
  // Read before the clock moves on: the delayed choice of day 12 would scroll the strip away
  // again.
  EXPECT_NEAR(strip->GetInnerContainerPositionX(), 0, 1e-6) << "right after the fill";

  OpenActs({{ID::CONTINUOUS_LOGIN, 6}, {ID::ADDUP_LOGIN, 7}});
  std::string tiers;
  for (int i = 1; i <= 10; ++i) tiers += "{cond = " + std::to_string(i) + ", awards = " + Awards(1) + "},";
  Config(ID::ADDUP_LOGIN, 7, "{act_name = 'a', end_time = 4102444800, config = {Awards = {" + tiers + "}}}");
  Hub()->Close();
  h.Step(3);
  auto* addup = Open<BackStageActAddupLoginPage>(ID::ADDUP_LOGIN);
  ASSERT_TRUE(addup);
  BsActData d;
  d.set_act_id(ID::ADDUP_LOGIN);
  d.mutable_addup_login()->set_login_day(1);
  Data(d);
  ASSERT_TRUE(addup->GetList() && addup->GetList()->GetView());
  ASSERT_EQ(addup->GetList()->GetCount(), 10);
  engine::ListView* view = addup->GetList()->GetView();
  // The container's y is measured from the bottom, so the top of the list is the negative offset:
  // a view 400 high over 1000 of content is at its top at -600 and at its end at 0.
  const double top = view->GetContentSize().height - view->GetInnerContainerSize().height;
  ASSERT_LT(top, -100.0) << "the list scrolls";
  view->SetInnerContainerPosition({0, top + 100});
  Data(d);
  EXPECT_NEAR(view->GetInnerContainerPosition().y, top, 1e-6);
}

TEST(BackStageTierOrder, StatesSortClaimableThenNotReachedThenFetchedEachByIdx) {
  struct T {
    int idx;
    int state;
  };
  // The expected order runs from high states to low, with 2 moved to the end: 9, then both 1s,
  // both 0s, INT32_MIN, then both 2s. Equal states go by idx. INT32_MIN tests the comparison
  // itself, since negating it overflows an int.
  std::vector<T> tiers{{1, 2}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {6, 0}, {7, INT32_MIN}, {8, 9}};
  std::vector<int> order;
  for (const T& t : SortedByTierOrder(tiers)) order.push_back(t.idx);
  EXPECT_EQ(order, (std::vector<int>{8, 3, 4, 2, 6, 7, 1, 5}));
}

// ---- Lucky buy ----

class BackStageLuckyBuyTest : public BackStageLoginPagesTest {
 protected:
  // The three days differ in cost, special item and pool size (5, 3 and 2), so any of these values
  // tells which day's entry was taken.
  void OpenLucky(const std::string& desc = "a##b") {
    OpenActs({{ID::LUCKY_BUY, 8}});
    Config(ID::LUCKY_BUY, 8,
           "{act_name = 'l', act_desc = '" + desc +
               "', end_time = 4102444800, config = {buyCost = {10, 20, 30}, AwardTime = 36000,"
               " dailySpecialItems = {{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 2},"
               " {type = 0, id = 1003, count = 3}}, dailyItems = {" +
               Awards(5) + ", " + Awards(3) + ", " + Awards(2) + "}}}");
  }
  static BsActData Day(int day, int all = 40, int mine = 2) {
    BsActData d;
    d.set_act_id(ID::LUCKY_BUY);
    d.mutable_lucky_buy()->set_act_opened_day(day);
    d.mutable_lucky_buy()->set_all_buy_cnt(all);
    d.mutable_lucky_buy()->set_my_buy_cnt(mine);
    return d;
  }
};

TEST_F(BackStageLuckyBuyTest, TheDayPicksItsEntryAndADayPastTheListsTakesTheLast) {
  Data(Day(2));  // before the configuration: ignored
  OpenLucky();
  EXPECT_EQ(data->Kind<BsLuckyBuyKind>().GetLuckyBuyCnt().cost, 0) << "before data";
  EXPECT_EQ(data->Kind<BsLuckyBuyKind>().GetLuckyBuyCnt().all, 0);
  EXPECT_FALSE(data->Kind<BsLuckyBuyKind>().GetAwardsData().first);
  EXPECT_FALSE(data->Kind<BsLuckyBuyKind>().GetAwardsData().second);
  EXPECT_EQ(data->Kind<BsLuckyBuyKind>().GetLuckyBuyAwarOpenTime(), 36000);
  struct Case {
    int day;
    int cost;
    int special;
    std::size_t pool;
  };
  // Lists are read by day, held to their ends: day 9 takes the third entry, days 0 and -3 the
  // first.
  for (const Case& c : {Case{1, 10, 1001, 5}, Case{2, 20, 1002, 3}, Case{3, 30, 1003, 2}, Case{9, 30, 1003, 2},
                        Case{0, 10, 1001, 5}, Case{-3, 10, 1001, 5}}) {
    Data(Day(c.day, 40, 2));
    EXPECT_EQ(data->Kind<BsLuckyBuyKind>().GetLuckyBuyCnt().cost, c.cost) << c.day;
    ASSERT_TRUE(data->Kind<BsLuckyBuyKind>().GetAwardsData().first) << c.day;
    EXPECT_EQ(data->Kind<BsLuckyBuyKind>().GetAwardsData().first->item_id, c.special) << c.day;
    ASSERT_TRUE(data->Kind<BsLuckyBuyKind>().GetAwardsData().second);
    EXPECT_EQ(data->Kind<BsLuckyBuyKind>().GetAwardsData().second->size(), c.pool) << c.day;
    // The stored day is raised to 1 at least but not cut to the length of the lists: 9 stays 9,
    // although the third entry is used.
    EXPECT_EQ(data->Kind<BsLuckyBuyKind>().GetLuckyBuyDay(), std::max(c.day, 1));
  }
  EXPECT_EQ(data->Kind<BsLuckyBuyKind>().GetLuckyBuyCnt().all, 40);
  EXPECT_EQ(data->Kind<BsLuckyBuyKind>().GetLuckyBuyCnt().mine, 2);
  Entry(OT::DEL_ACT, ID::LUCKY_BUY, 8);
  EXPECT_EQ(data->Kind<BsLuckyBuyKind>().GetLuckyBuyAwarOpenTime(), 0);
  EXPECT_EQ(data->Kind<BsLuckyBuyKind>().GetLuckyBuyCnt().cost, 0);
}

TEST(BackStageLuckyBuyRule, BuyingClosesAtTheAwardTimeAndARuleSplitsAtItsMarks) {
  EXPECT_TRUE(BackStageLuckyBuyPage::CanBuy(35999, 36000));
  EXPECT_FALSE(BackStageLuckyBuyPage::CanBuy(36000, 36000));
  // With both at 0 no second lies before the award time, so the missing configuration closes
  // buying.
  EXPECT_FALSE(BackStageLuckyBuyPage::CanBuy(0, 0)) << "no configuration";
  EXPECT_EQ(BackStageLuckyBuyPage::RuleText("a##b##c"), "a\nb\nc");
  // The marks are taken in pairs from the left: the first two become the line break and the third
  // stays as it is.
  EXPECT_EQ(BackStageLuckyBuyPage::RuleText("###"), "\n#");
}

TEST_F(BackStageLuckyBuyTest, TheBuyButtonBuysBeforeTheAwardTimeAndGreysAtIt) {
  // The second of the day depends on the time zone. Under UTC kMidnight, a multiple of 86400, is a
  // day's start, so kMidnight + 36000 reads as second 36000.
  const test_support::ZoneScope utc{"UTC"};
  constexpr std::int64_t kMidnight = 1'799'020'800;
  auto clock = [&](int seconds_of_day) {
    SCServerTime t;
    t.set_server_time(kMidnight + seconds_of_day);
    h.Push(t);
    h.Step();
  };
  OpenLucky();
  Data(Day(1));
  clock(36000 - 5);
  ASSERT_TRUE(Open<BackStageLuckyBuyPage>(ID::LUCKY_BUY));
  h.Step(2);
  Requests();
  ASSERT_TRUE(h.Click("btn_lucky_buy"));
  std::vector<CSBackStageActivityReq> sent = Opers();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), ID::LUCKY_BUY);
  EXPECT_EQ(sent[0].award_index(), 1);
  // At the award time the page's second tick greys the button: a press buys nothing.
  clock(36000);
  h.Advance(1.2);
  auto* buy = Hub()->GetNode<engine::Button>("btn_lucky_buy");
  ASSERT_TRUE(buy);
  EXPECT_FALSE(buy->IsEnabled());
  h.Click("btn_lucky_buy");
  EXPECT_TRUE(Opers().empty());
}

TEST_F(BackStageLuckyBuyTest, ThePageShowsTodaysPoolInARowOfItsSizeAndBuysOnlyWhileOpen) {
  OpenLucky();
  auto* page = Open<BackStageLuckyBuyPage>(ID::LUCKY_BUY);
  ASSERT_TRUE(page);
  const std::vector<int> asked = ActsOf(OT::ACT_DATA);
  EXPECT_FALSE(asked.empty()) << "asked on the flush";
  EXPECT_EQ(std::count(asked.begin(), asked.end(), ID::LUCKY_BUY), static_cast<long>(asked.size()));
  ASSERT_TRUE(page->GetPool().Container());
  EXPECT_EQ(page->GetPool().ShownCount(), 0) << "empty before data";
  Data(Day(1, 7, 1));
  EXPECT_EQ(page->GetPool().ShownCount(), 5);
  Data(Day(2, 8, 1));
  EXPECT_EQ(page->GetPool().ShownCount(), 3);
  EXPECT_DOUBLE_EQ(page->GetPool().Container()->GetContentSize().width, 256);
  EXPECT_EQ(TextOf("txt_lucky_buy_cost"), "20");
  // A missing language entry turns into "?", which fails the comparison instead of reading an
  // empty optional.
  EXPECT_EQ(TextOf("txt_lucky_buy_all_cnt"),
            FormatText(Language::Get("BackStageActivity", "LuckyBuyTxts", 1).value_or("?"), 8));
  ASSERT_TRUE(page->GetSpecialCell() && page->GetSpecialCell()->GetItem());
  EXPECT_EQ(page->GetSpecialCell()->GetItem()->item_id, 1002);
  ASSERT_TRUE(page->GetRule());
  EXPECT_EQ(page->GetRule()->GetLineCount(), 2u) << "a##b";
  // The rule's wrap width fits its scroll view: no line starts left of the view.
  auto* sv = Hub()->GetNode<engine::ScrollView>("rich_lucky_buy_rule");
  ASSERT_TRUE(sv);
  EXPECT_GE(sv->GetContentSize().width, BackStageLuckyBuyPage::kRuleWidth);
  page->OnLuckyBuyClick();
  const auto sent = Opers();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 1);
  EXPECT_FALSE(sent[0].has_oper_type());
  Entry(OT::DEL_ACT, ID::LUCKY_BUY, 8);
  Requests();
  page->OnLuckyBuyClick();
  EXPECT_TRUE(Opers().empty());
}

}  // namespace

// ---- Ten-time explore give ----

namespace {

class BackStageTenTimeTest : public BackStageLoginPagesTest {
 protected:
  // The unit is passed as text so that a test can write 0 or a negative number. With a unit of 10
  // the Gold values 50, 100 and 120 come to 5, 10 and 12 explores.
  void OpenTen(const std::string& n_count) {
    OpenActs({{ID::TEN_TIME_EXPLORE_GIVE, 4}});
    Config(ID::TEN_TIME_EXPLORE_GIVE, 4,
           "{act_name = 't', end_time = 4102444800, config = {nCount = " + n_count +
               ", Gold = {50, 100, 120}, Describe = {'a', 'b', 'c'}, Rewards = {" + Awards(1) + ", " + Awards(2) +
               ", " + Awards(1) + "}}}");
  }
  static BsActData Count(std::int64_t count, std::vector<int> states) {
    BsActData d;
    d.set_act_id(ID::TEN_TIME_EXPLORE_GIVE);
    d.mutable_ladder()->set_count(count);
    for (std::size_t i = 0; i < states.size(); ++i) {
      BsPosState* s = d.mutable_ladder()->add_state_t();
      s->set_pos(static_cast<int>(i) + 1);
      s->set_state(states[i]);
    }
    return d;
  }
  // The segments are joined, so the comparison does not depend on how the text is split up. A
  // missing node gives an empty string.
  std::string Rich(std::string_view name) {
    auto* r = Hub()->GetNode<engine::RichText>(name);
    std::string s;
    if (r)
      for (const auto& seg : r->GetElements()) s += seg.text;
    return s;
  }
  // Looks the row up by the tier's idx, as sorting moves the tiers about. The two markers keep a
  // missing row and a missing text apart from the empty text of a reached tier.
  std::string NeedOf(BackStageTenTimeExplGivePage* page, int idx) {
    for (BaseRender* row : page->GetList()->GetAllItems())
      if (const BsExploreTier* t = row->GetDataAs<BsExploreTier>(); t && t->idx == idx) {
        auto* text = dynamic_cast<engine::Text*>(row->FindDescendantByName("txt_need_name"));
        return text ? text->GetString() : "<none>";
      }
    return "<no row>";
  }
};

}  // namespace

TEST(BackStagePlainNumber, QuotientsPrintWithoutTrailingZerosOrExponents) {
  EXPECT_EQ(PlainNumber(7), "7");
  EXPECT_EQ(PlainNumber(6.5), "6.5");
  EXPECT_EQ(PlainNumber(3.5), "3.5");
  // A default stream would print this as 1.23457e+06.
  EXPECT_EQ(PlainNumber(1234567), "1234567");
  EXPECT_EQ(PlainNumber(-0.0), "0");
  EXPECT_EQ(PlainNumber(std::nan("")), "0");
}

TEST_F(BackStageTenTimeTest, EveryFillPutsTheTierListBackAtItsTop) {
  OpenActs({{ID::TEN_TIME_EXPLORE_GIVE, 4}});
  std::string gold, rewards;
  for (int i = 1; i <= 10; ++i) {
    gold += std::to_string(10 * i) + ",";
    rewards += Awards(1) + ",";
  }
  Config(ID::TEN_TIME_EXPLORE_GIVE, 4,
         "{act_name = 't', end_time = 4102444800, config = {nCount = 10, Gold = {" + gold + "}, Rewards = {" + rewards +
             "}}}");
  auto* page = Open<BackStageTenTimeExplGivePage>(ID::TEN_TIME_EXPLORE_GIVE);
  ASSERT_TRUE(page && page->GetList());
  Data(Count(0, {}));
  ASSERT_EQ(page->GetList()->GetCount(), 10);
  engine::ListView* view = page->GetList()->GetView();
  ASSERT_TRUE(view);
  const double top = view->GetContentSize().height - view->GetInnerContainerSize().height;
  ASSERT_LT(top, -100.0) << "the list scrolls";
  view->SetInnerContainerPosition({0, top + 100});
  Data(Count(0, {}));
  EXPECT_NEAR(view->GetInnerContainerPosition().y, top, 1e-6);
}

TEST_F(BackStageTenTimeTest, AClaimableTiersButtonClaimsItsIdx) {
  OpenTen("10");
  auto* page = Open<BackStageTenTimeExplGivePage>(ID::TEN_TIME_EXPLORE_GIVE);
  ASSERT_TRUE(page && page->GetList());
  Data(Count(70, {0, 2, 1}));
  BaseRender* first = page->GetList()->GetItemAt(1);
  ASSERT_TRUE(first && first->GetDataAs<BsExploreTier>());
  // Tier 3 is the claimable one and moves up to row 1; the request must still carry 3.
  ASSERT_EQ(first->GetDataAs<BsExploreTier>()->idx, 3);
  Requests();
  ASSERT_TRUE(h.Click(first->FindDescendantByName("btn_get_reward")));
  const auto sent = Opers();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), ID::TEN_TIME_EXPLORE_GIVE);
  EXPECT_EQ(sent[0].award_index(), 3);
}

TEST_F(BackStageTenTimeTest, ExploresAreAPlainQuotientAndTiersListClaimableFirst) {
  OpenTen("10");
  auto* page = Open<BackStageTenTimeExplGivePage>(ID::TEN_TIME_EXPLORE_GIVE);
  ASSERT_TRUE(page && page->GetList());
  const std::string need = Language::Text("BackStageActivity", "NeedCntStr");
  Data(Count(70, {0, 2, 1}));
  EXPECT_EQ(Rich("rich_10_time_give_des2"), FormatText(Language::Text("BackStageActivity", "TenExploreCnt"), "7"));
  // 70 / 10 makes 7 explores. Tier 1 needs 50 / 10 = 5 and shows nothing more to do; tier 3 needs
  // 120 / 10 = 12 and lacks 5.
  EXPECT_EQ(NeedOf(page, 1), "") << "50 / 10 reached";
  EXPECT_EQ(NeedOf(page, 3), FormatText(need, "5"));
  std::vector<int> order;
  for (const std::any& a : page->GetList()->GetDataList()) order.push_back(std::any_cast<BsExploreTier>(a).idx);
  EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));
  Data(Count(65, {0, 0, 0}));
  EXPECT_EQ(Rich("rich_10_time_give_des2"), FormatText(Language::Text("BackStageActivity", "TenExploreCnt"), "6.5"));
  // 65 / 10 stays 6.5 and is not rounded; tier 2 needs 10, so 3.5 are missing.
  EXPECT_EQ(NeedOf(page, 2), FormatText(need, "3.5"));
}

TEST_F(BackStageTenTimeTest, AUnitOfZeroOrLessCountsAsOne) {
  // The unit is a divisor, so 0 must not get through. With 1 in its place the need of tier 1 is
  // its Gold value, 50.
  for (const char* n : {"0", "-5"}) {
    OpenTen(n);
    EXPECT_EQ(data->Kind<BsTenTimeExploreKind>().GetTenTimeExploreGiveUnit(), 1) << n;
    ASSERT_EQ(data->Kind<BsTenTimeExploreKind>().GetTenTimeExploreGiveData().size(), 3u);
    EXPECT_EQ(data->Kind<BsTenTimeExploreKind>().GetTenTimeExploreGiveData()[0].need_cnt, 50) << n;
    Entry(OT::DEL_ACT, ID::TEN_TIME_EXPLORE_GIVE, 4);
  }
}

TEST_F(BackStageTenTimeTest, TheGoButtonOpensTheTreasureHuntAndClosesTheHub) {
  OpenTen("10");
  auto* page = Open<BackStageTenTimeExplGivePage>(ID::TEN_TIME_EXPLORE_GIVE);
  ASSERT_TRUE(page);
  // The treasure hunt's own gates decide whether it opens on this role; the page asks for it
  // either way, and the hub closes after.
  const bool can = ViewManager::Instance->Open(ViewName::Explore);
  // Closed again, so that the later check sees what the button opened and not this trial.
  if (can) ViewManager::Instance->Close(ViewName::Explore);
  h.Step(3);
  // The hub has to be open still at this point, or the closing checked at the end would prove
  // nothing.
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::BackStageActivity));
  ASSERT_TRUE(h.Click("btn_ten_time_go_explore"));
  h.Step(3);
  EXPECT_EQ(ViewManager::Instance->IsOpen(ViewName::Explore), can);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::BackStageActivity));
}
