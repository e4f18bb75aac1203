// The continuous add-up charge plans: the day order, the money of the shown day, the extra award,
// the time label, and the new kind's first plan in the spring window's tab.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_conti_addup_pages.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/kinds/conti_addup_charge_kind.h"
#include "game/back_stage_activity/kinds/new_conti_addup_charge_kind.h"
#include "game/common/colours.h"
#include "game/common/label_text.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "runtime/format_text.h"
#include "support/list_lead.h"
#include "support/resized_placeholder.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// A missing language entry comes back as "?", so it shows up in a failed comparison instead of
// stopping the test.
std::string Lang(const char* key, int n) { return Language::Get("BackStageActivity", key, n).value_or("?"); }
// Runs a marked-up string through the rich-text parser and joins the segments. Expected texts
// built from language entries can then be compared with what a node displays, whatever colour or
// size tags they contain.
std::string Plain(const std::string& rich) {
  auto probe = engine::MakeRef<engine::RichText>();
  RichTextUtil::ParseRichText(probe.get(), rich, 20);
  std::string s;
  for (const auto& seg : probe->GetElements()) s += seg.text;
  return s;
}

// A page outside its window: a plain window on one layout entry.
class PageHost : public XuiBaseView {
 public:
  // Loading is made synchronous so that the page is set up as part of opening. The page is only
  // borrowed and has to outlive this window.
  PageHost(TabPage& page, std::string table, int entry) : page_(page) {
    is_async_load = false;
    config_tab = {XuiConfigEntry{std::move(table), entry, {0}}};
  }
  // The window's load, flush and release are passed on to the page, which gives it the same three
  // calls it needs to build, fill and drop its nodes.
  void LoadCallBack(int /*tab*/, int /*loaded_times*/) override { page_.InitPage(this); }
  void OnFlush(const nlohmann::json& param_t, int /*tab*/) override { page_.UpdateData(param_t); }
  void ReleaseCallBack() override { page_.DeleteMe(); }

 private:
  TabPage& page_;
};

// Builds the act's configuration and records, and reads back what the pages draw as plain values
// that can be compared.
class BackStageContiAddupPagesTest : public BackStageTest {
 protected:
  BackStageActivityView* Hub() { return ctrl->GetView(); }
  std::string RichOf(XuiBaseView& view, std::string_view name) {
    auto* r = view.GetNode<engine::RichText>(name);
    if (!r) return "<none>";
    std::string s;
    for (const auto& seg : r->GetElements()) s += seg.text;
    return s;
  }
  // A description node's plain text, its first segment's font size and whether that is yellow.
  struct DescLook {
    std::string text;
    double size = 0;
    bool yellow = false;
    bool operator==(const DescLook&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const DescLook& l) {
      return o << "{" << l.text << ", " << l.size << ", " << l.yellow << "}";
    }
  };
  static DescLook DescLookOf(XuiBaseView& view, std::string_view name) {
    auto* r = view.GetNode<engine::RichText>(name);
    if (!r || r->GetElements().empty()) return {"<none>"};
    DescLook l;
    for (const auto& seg : r->GetElements()) l.text += seg.text;
    const engine::Color3B c = r->GetElements().front().color;
    l.size = r->GetElements().front().font_size;
    l.yellow = c.r == COLOR3B::YELLOW.r && c.g == COLOR3B::YELLOW.g && c.b == COLOR3B::YELLOW.b;
    return l;
  }
  // Keeps only the claim requests, but reads through Requests() and so uses up the others as well.
  // Tests call Requests() just before a click to drop what opening the page has sent.
  std::vector<CSBackStageActivityReq> Oprs() {
    std::vector<CSBackStageActivityReq> out;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE) out.push_back(r);
    return out;
  }
  // `n` days of the act, day i asking for i * 100, with the extra awards `ex_awards`.
  void ConfigDays(int n, const std::string& ex_awards) {
    // The act is opened before its configuration is sent. With n = 4 the days ask for 100, 200,
    // 300 and 400.
    OpenActs({{ID::CONTINUOUS_ADDUP_CHARGE, 3}});
    std::string days;
    for (int i = 1; i <= n; ++i)
      days += "{dailyRechargeNum = " + std::to_string(i * 100) + ", awards = {{type = 0, id = 1001, count = 1}}},";
    Config(
        ID::CONTINUOUS_ADDUP_CHARGE, 3,
        "{act_name = 'c', end_time = 4102444800, config = {Awards = {" + days + "}, exAwards = {" + ex_awards + "}}}");
  }
  // The record of day `day`, the extra award's state and each day's {state, money}.
  static BsActData Record(int day, int extra, const std::vector<std::pair<int, std::int64_t>>& states) {
    BsActData d;
    d.set_act_id(ID::CONTINUOUS_ADDUP_CHARGE);
    d.mutable_conti_addup()->set_day(day);
    d.mutable_conti_addup()->set_extr_state(extra);
    // Day positions are numbered from 1 in the order given, so the first pair is day 1.
    int pos = 0;
    for (const auto& [state, money] : states) {
      BsContiAddupDay* e = d.mutable_conti_addup()->add_awar_info();
      e->set_pos(++pos);
      e->set_state(state);
      e->set_money(money);
    }
    return d;
  }
};

// What a day row shows: its need text, and its stamp's picture while the stamp shows ("" otherwise).
struct DayRowLook {
  std::string need;
  std::string stamp;
  bool claim = false;
  bool operator==(const DayRowLook&) const = default;
};
// Lets a failed comparison print the row's three values in readable form.
std::ostream& operator<<(std::ostream& o, const DayRowLook& l) {
  return o << "{" << l.need << ", " << l.stamp << ", " << l.claim << "}";
}
// Children that are missing leave the defaults. The stamp's path is read only while the stamp is
// visible, so a hidden stamp and an absent one look the same.
DayRowLook LookOf(BaseRender& row) {
  DayRowLook l;
  if (auto* t = dynamic_cast<engine::Text*>(row.GetChildByName("txt_need_name1"))) l.need = t->GetString();
  if (auto* img = dynamic_cast<engine::ImageView*>(row.GetChildByName("Image_dabiao")); img && img->IsVisible())
    l.stamp = img->GetPath();
  const engine::Node* claim = row.GetChildByName("btn_get_reward");
  l.claim = claim && claim->IsVisible();
  return l;
}
// The row of day `idx` in a day list.
template <class Day>
BaseRender* DayRow(ListView* list, int idx) {
  // List positions count from 1. A null list gives no row, and items whose data is of another type
  // are skipped.
  for (int i = 1; list && i <= list->GetCount(); ++i)
    if (const Day* d = list->GetItemAt(i)->GetDataAs<Day>(); d && d->idx == idx) return list->GetItemAt(i);
  return nullptr;
}

// Returns the day numbers from top to bottom, so one comparison checks the whole sorting.
template <class Day>
std::vector<int> Order(ListView* list) {
  std::vector<int> out;
  for (int i = 1; list && i <= list->GetCount(); ++i)
    if (const Day* d = list->GetItemAt(i)->GetDataAs<Day>()) out.push_back(d->idx);
  return out;
}

TEST_F(BackStageContiAddupPagesTest, DaysListClaimableThenUnreachedThenClaimedAndADayPastTheEndShowsTheLast) {
  ConfigDays(4, "{type = 0, id = 1002, count = 1}, {type = 0, id = 1003, count = 1}");
  // The record says day 9 although only 4 days are configured. Among the states, 2 is fetched, 1
  // is claimable and 0 is not reached.
  Data(Record(9, 0, {{2, 150}, {1, 260}, {0, 30}, {1, 470}}));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::CONTINUOUS_ADDUP_CHARGE));
  h.Step(5);
  auto* page = dynamic_cast<BackStageActContiAddupChargePage*>(Hub()->GetPage(ID::CONTINUOUS_ADDUP_CHARGE));
  ASSERT_TRUE(page && page->GetDayList());
  // Claimable days 2 and 4 come first and keep their day order, then the unreached day 3, then the
  // fetched day 1.
  EXPECT_EQ(Order<BsContiAddupDayRec>(page->GetDayList()), (std::vector<int>{2, 4, 3, 1}));
  ASSERT_TRUE(data->Kind<BsContiAddupChargeKind>().GetContinousAddupChargeData()->awar_info);
  // Element 0 is still day 1 although the list starts with day 2, so the sorting for display must
  // not reorder the stored record.
  EXPECT_EQ((*data->Kind<BsContiAddupChargeKind>().GetContinousAddupChargeData()->awar_info)[0].idx, 1)
      << "the model keeps configuration order";
  EXPECT_EQ(RichOf(*Hub(), "rich_conti_addup_c_money"), Plain(FormatText(Lang("DayNumTexts", 4), 470)))
      << "day 9 of 4 shows day 4's money";
  auto* extra = Hub()->GetNode<engine::Button>("btn_conti_addup_c_sp_awar_get");
  ASSERT_TRUE(extra);
  // An extra award in state 0 offers no button; the page shows the text about the missing days
  // instead. Its number, 1, matches the one day of the four still in state 0.
  EXPECT_FALSE(extra->IsVisible());
  EXPECT_EQ(RichOf(*Hub(), "rich_conti_addup_c_extr_awar_less_day"),
            Plain(FormatText(Lang("ContiAddupChargeTxts", 4), 1)));
  ASSERT_TRUE(page->GetExtraList());
  EXPECT_EQ(page->GetExtraList()->GetCount(), 2);
  EXPECT_EQ(RichOf(*Hub(), "rich_conti_addup_c_extr_awar_title"),
            Plain(FormatText(Lang("ContiAddupChargeTxts", 1), 4)));
  // The label: the remaining-time prefix, one full-width colon and the act's time.
  auto* time = Hub()->GetNode<engine::Text>("lbl_conti_addup_c_rest_time");
  ASSERT_TRUE(time);
  // The remaining time is read from the data for the comparison. The check that it is not empty
  // matters, because otherwise the label could pass with the prefix alone.
  const std::string left = data->GetActRemainTimeStrByActId(ID::CONTINUOUS_ADDUP_CHARGE).first;
  ASSERT_FALSE(left.empty());
  EXPECT_EQ(time->GetString(), LabelText("Common", "RemainTime") + left);
  EXPECT_EQ(time->GetString(), "剩余时间：" + left) << "one colon";
  // Day 3 within the plan shows its own money; the extra award claimable, then claimed: a click
  // claims in both states with {1, oper 2}.
  Data(Record(3, 1, {{2, 150}, {1, 260}, {0, 30}, {1, 470}}));
  // Day 3 lies within the plan, so its own 30 is shown and no longer the last day's 470.
  EXPECT_EQ(RichOf(*Hub(), "rich_conti_addup_c_money"), Plain(FormatText(Lang("DayNumTexts", 4), 30)));
  EXPECT_TRUE(extra->IsVisible());
  EXPECT_EQ(extra->GetTitleText(), Lang("FetchStateTexts", 1));
  EXPECT_EQ(RichOf(*Hub(), "rich_conti_addup_c_extr_awar_less_day"), "");
  Data(Record(3, 2, {{2, 150}, {2, 260}, {0, 30}, {1, 470}}));
  EXPECT_EQ(extra->GetTitleText(), Lang("FetchStateTexts", 2));
  // Day 2 is now fetched as well, and the fetched days 1 and 2 stand last in day order.
  EXPECT_EQ(Order<BsContiAddupDayRec>(page->GetDayList()), (std::vector<int>{4, 3, 1, 2}));
  Requests();
  ASSERT_TRUE(h.Click(extra));
  h.Step(2);
  std::vector<CSBackStageActivityReq> sent = Oprs();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 1);
  // The operation type tells the two claims of this act apart: 2 is the extra award, while a day's
  // award goes out with 1.
  EXPECT_EQ(sent[0].oper_type(), 2);
  // The act's close drops its record.
  Entry(OT::DEL_ACT, ID::CONTINUOUS_ADDUP_CHARGE, 3);
  EXPECT_FALSE(data->Kind<BsContiAddupChargeKind>().GetContinousAddupChargeData());
}

TEST_F(BackStageContiAddupPagesTest, OnlyTheCurrentDaysRowNamesTheMoneyMissingAndAClaimableRowClaimsItsDay) {
  ConfigDays(5, "");
  // Day 3 of five: day 1 fetched, day 2 claimable, day 3 short of its 300, days 4 and 5 to come.
  Data(Record(3, 0, {{2, 150}, {1, 260}, {0, 30}, {0, 0}, {0, 0}}));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::CONTINUOUS_ADDUP_CHARGE));
  h.Step(5);
  auto* page = dynamic_cast<BackStageActContiAddupChargePage*>(Hub()->GetPage(ID::CONTINUOUS_ADDUP_CHARGE));
  ASSERT_TRUE(page && page->GetDayList());
  const std::string fetched = ResPath::GetCommon("stamp_9");
  const std::string unmet = ResPath::GetCommon("stamp_3");
  // Day 3 is the current day and asks for 300 with 30 paid, so its row names 300 - 30 = 270. Days
  // 4 and 5 carry the same stamp but no amount, and claimable day 2 has a button in place of a
  // stamp.
  const struct {
    int idx;
    DayRowLook look;
  } cases[] = {
      {1, {"", fetched, false}},
      {2, {"", "", true}},
      {3, {FormatText(Lang("ContiAddupChargeTxts", 2), 270), unmet, false}},
      {4, {"", unmet, false}},
      {5, {"", unmet, false}},
  };
  for (const auto& c : cases) {
    // Rows are found by day number because the sorting has moved them away from their day's
    // position.
    BaseRender* row = DayRow<BsContiAddupDayRec>(page->GetDayList(), c.idx);
    ASSERT_TRUE(row) << c.idx;
    EXPECT_EQ(LookOf(*row), c.look) << "day " << c.idx;
  }
  Requests();
  ASSERT_TRUE(h.Click(DayRow<BsContiAddupDayRec>(page->GetDayList(), 2)->GetChildByName("btn_get_reward")));
  h.Step(2);
  const std::vector<CSBackStageActivityReq> sent = Oprs();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), ID::CONTINUOUS_ADDUP_CHARGE);
  EXPECT_EQ(sent[0].cmd_id(), 3);
  // The request names the day and not the row: day 2 sits at the top of the sorted list, yet the
  // index sent is 2.
  EXPECT_EQ(sent[0].award_index(), 2);
  EXPECT_EQ(sent[0].oper_type(), 1);
}

TEST_F(BackStageContiAddupPagesTest, TheGoChargeButtonClosesTheHubAndOpensTheRecharge) {
  // The act is opened and configured but no record is pushed, so the button has to work before the
  // player's data arrives.
  OpenActs({{ID::CONTINUOUS_ADDUP_CHARGE, 3}});
  Config(ID::CONTINUOUS_ADDUP_CHARGE, 3,
         "{act_name = 'c', end_time = 4102444800, config = {Awards = {{dailyRechargeNum = 100, awards = {{type = 0, "
         "id = 1001, count = 1}}}}, exAwards = {}}}");
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::CONTINUOUS_ADDUP_CHARGE));
  h.Step(5);
  Requests();
  ASSERT_TRUE(h.Click("btn_conti_addup_c_go_charge"));
  h.Step(3);
  // Going to the recharge window must not send a claim on the way.
  EXPECT_TRUE(Oprs().empty());
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::BackStageActivity));
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
}

TEST_F(BackStageContiAddupPagesTest, EveryFillPutsTheListsBackAtTheirFirstRow) {
  OpenActs({{ID::CONTINUOUS_ADDUP_CHARGE, 3}});
  std::string days, extra;
  // Ten rows in each list are enough to make both scroll, which the assertions below confirm.
  for (int i = 1; i <= 10; ++i) {
    days += "{dailyRechargeNum = 100, awards = {{type = 0, id = 1001, count = 1}}},";
    extra += "{type = 0, id = 1002, count = " + std::to_string(i) + "},";
  }
  Config(ID::CONTINUOUS_ADDUP_CHARGE, 3,
         "{act_name = 'c', act_desc = '连续累充', end_time = 4102444800, config = {Awards = {" + days +
             "}, exAwards = {" + extra + "}}}");
  BsActData d;
  d.set_act_id(ID::CONTINUOUS_ADDUP_CHARGE);
  // The record holds a day but no day states. The list still has ten rows, so its length comes
  // from the configuration.
  d.mutable_conti_addup()->set_day(1);
  Data(d);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::CONTINUOUS_ADDUP_CHARGE));
  h.Step(5);
  auto* page = dynamic_cast<BackStageActContiAddupChargePage*>(Hub()->GetPage(ID::CONTINUOUS_ADDUP_CHARGE));
  ASSERT_TRUE(page && page->GetDayList() && page->GetExtraList());
  engine::ListView* days_view = page->GetDayList()->GetView();
  engine::ListView* extra_view = page->GetExtraList()->GetView();
  ASSERT_TRUE(days_view && extra_view);
  ASSERT_EQ(page->GetDayList()->GetCount(), 10);
  ASSERT_EQ(page->GetExtraList()->GetCount(), 10);
  // The award list fills its placeholder and keeps room of 1 before its first cell.
  const std::optional<XuiPlaceholder> ph = Hub()->GetPlaceholder("ph_conti_addup_c_spec_awar_list");
  ASSERT_TRUE(ph);
  EXPECT_DOUBLE_EQ(extra_view->GetContentSize().width, ph->w);
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(page->GetExtraList()), 1) << "the first award sits 1 inside the list";
  // These offsets are the view's size minus the content's, so they are negative when the content
  // is longer. For the vertical list the offset puts the first row at the top; the horizontal list
  // has its first cell in view at 0, and its offset here only shows how far it can scroll.
  const double top = days_view->GetContentSize().height - days_view->GetInnerContainerSize().height;
  const double left = extra_view->GetContentSize().width - extra_view->GetInnerContainerSize().width;
  ASSERT_LT(top, -100.0) << "the day list scrolls";
  ASSERT_LT(left, -100.0) << "the award list scrolls";
  // Both lists are moved 100 away from their first row. The assertions above made sure there is
  // more than that to scroll, so a fill that kept the position would be noticed.
  days_view->SetInnerContainerPosition({0, top + 100});
  extra_view->SetInnerContainerPositionX(-100);
  Data(d);
  // A pushed record alone has to put the day list back, while the award list is checked after the
  // flush that follows.
  EXPECT_NEAR(days_view->GetInnerContainerPosition().y, top, 1e-6);
  Hub()->Flush(ID::CONTINUOUS_ADDUP_CHARGE);
  h.Step(2);
  EXPECT_NEAR(extra_view->GetInnerContainerPositionX(), 0, 1e-6);
  // The flush also draws the act's description, at 24 in yellow.
  EXPECT_EQ(DescLookOf(*Hub(), "rich_conti_addup_c_des"), (DescLook{"连续累充", 24, true}));
}

TEST_F(BackStageContiAddupPagesTest, DayRowsAndExtraCellsTakeTheSizeOfTheirLayoutPlaceholders) {
  {
    // The sizes are changed before the window opens, so that the layout is read with them. The
    // inner block ends their scope before the second page is tested.
    const ResizedPlaceholder row("backstage_activity_ui_cfg", "ph_conti_addup_c_item", 540, 120);
    const ResizedPlaceholder cell("backstage_activity_ui_cfg", "ph_conti_addup_c_ex_cell", 100, 100);
    ConfigDays(2, "{type = 0, id = 1002, count = 1},");
    Data(Record(1, 0, {{0, 0}, {0, 0}}));
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::CONTINUOUS_ADDUP_CHARGE));
    h.Step(5);
    auto* page = dynamic_cast<BackStageActContiAddupChargePage*>(Hub()->GetPage(ID::CONTINUOUS_ADDUP_CHARGE));
    ASSERT_TRUE(page && page->GetDayList() && page->GetExtraList());
    // The flush fills the award list, so its first cell exists when its scale is read.
    Hub()->Flush(ID::CONTINUOUS_ADDUP_CHARGE);
    h.Step(2);
    ASSERT_TRUE(page->GetDayList()->GetItemAt(1) && page->GetExtraList()->GetItemAt(1));
    EXPECT_EQ(page->GetDayList()->GetItemAt(1)->GetContentSize(), (engine::Size{540, 120}));
    // With the placeholder at 100 the scale is 0.8 x 100 / 80 = 1.0; at a width of 80 it would be
    // 0.8.
    EXPECT_DOUBLE_EQ(page->GetExtraList()->GetItemAt(1)->GetScaleX(), 0.8 * 100 / 80) << "0.8 of the placeholder";
    Hub()->Close();
    h.Step(3);
  }
  const ResizedPlaceholder row("backstagespring_festival_act_ui_cfg", "ph_conti_addup_c_item_new", 520, 100);
  // The second half checks the same rule for the new kind, whose page uses another layout and a
  // row placeholder of its own.
  OpenActs({{ID::CONTINUOUS_ADDUP_CHARGE_NEW, 4}});
  Config(ID::CONTINUOUS_ADDUP_CHARGE_NEW, 4,
         "{act_name = 'n', end_time = 4102444800, config = {Rewards = {{Gold = 100, Awards = {{{type = 0, id = "
         "1001, count = 1}}}}}}}");
  BsActData d;
  d.set_act_id(ID::CONTINUOUS_ADDUP_CHARGE_NEW);
  BsNewContiAddupPlan* plan = d.mutable_new_conti_addup()->add_info_list();
  plan->set_pos(1);
  plan->set_day(1);
  BsPosState* st = plan->add_state_t();
  st->set_pos(1);
  st->set_state(0);
  Data(d);
  // The page is declared before its host, so it is destroyed after it. The host keeps a reference
  // and uses the page until it is released.
  BackStageActNewContiAddupChargePage page;
  ViewPtr<PageHost> host = MakeView<PageHost>(page, "backstagespring_festival_act_ui_cfg", 19);
  host->Open();
  h.Step(3);
  ASSERT_TRUE(page.GetDayList() && page.GetDayList()->GetItemAt(1));
  EXPECT_EQ(page.GetDayList()->GetItemAt(1)->GetContentSize(), (engine::Size{520, 100}));
}

TEST_F(BackStageContiAddupPagesTest, TheNewKindListsItsFirstPlanOnlyAndClaimsWithPlanOne) {
  OpenActs({{ID::CONTINUOUS_ADDUP_CHARGE_NEW, 4}});
  std::string plans;
  // Three plans of three days each, where plan p asks for p * 100; the page under test should show
  // the plan asking for 100.
  for (int p = 1; p <= 3; ++p)
    plans += "{Gold = " + std::to_string(p * 100) +
             ", Awards = {{{type = 0, id = 1001, count = 1}}, {{type = 0, id = 1002, count = 1}}, "
             "{{type = 0, id = 1003, count = 1}}}},";
  Config(ID::CONTINUOUS_ADDUP_CHARGE_NEW, 4,
         "{act_name = 'n', act_desc = '新连续累充', end_time = 4102444800, config = {Rewards = {" + plans + "}}}");
  BsActData d;
  d.set_act_id(ID::CONTINUOUS_ADDUP_CHARGE_NEW);
  d.mutable_new_conti_addup()->set_money(60);
  // The outer index is the plan and the inner one the day. The plans' states differ, so rows taken
  // from plan 2 would sort as 1, 2, 3 and not as the expected 2, 3, 1.
  const std::vector<std::vector<int>> states{{2, 1, 0}, {1, 1, 1}, {1, 0, 0}};
  int plan_pos = 0;
  for (const std::vector<int>& plan : states) {
    BsNewContiAddupPlan* p = d.mutable_new_conti_addup()->add_info_list();
    p->set_pos(++plan_pos);
    p->set_day(2);
    int pos = 0;
    for (int s : plan) {
      BsPosState* st = p->add_state_t();
      st->set_pos(++pos);
      st->set_state(s);
    }
  }
  Data(d);
  BackStageActNewContiAddupChargePage page;
  ViewPtr<PageHost> host = MakeView<PageHost>(page, "backstagespring_festival_act_ui_cfg", 19);
  host->Open();
  h.Step(3);
  ASSERT_TRUE(page.GetDayList());
  EXPECT_EQ(Order<BsNewContiDayRec>(page.GetDayList()), (std::vector<int>{2, 3, 1}));
  // The day numbers are the same in every plan, so the order alone cannot show where a row came
  // from; the plan number in its data does.
  for (int i = 1; i <= page.GetDayList()->GetCount(); ++i)
    EXPECT_EQ(page.GetDayList()->GetItemAt(i)->GetDataAs<BsNewContiDayRec>()->plan, 1);
  // Each day's title is centred over its row.
  engine::Node* title = page.GetDayList()->GetItemAt(1)->GetChildByName("rich_item_name");
  ASSERT_TRUE(title);
  // An anchor of 0.5 placed at half the row's width centres the title whatever its length.
  EXPECT_EQ(title->GetAnchorPoint().x, 0.5);
  EXPECT_EQ(title->GetPosition().x, BsContiDayRow::kW / 2);
  EXPECT_EQ(RichOf(*host, "rich_conti_addup_c_day_new"), Plain(FormatText(Lang("DayNumTexts", 9), 2)));
  EXPECT_EQ(RichOf(*host, "rich_conti_addup_c_money_new"), Plain(FormatText(Lang("DayNumTexts", 4), 60)));
  // The day after the two done is short of the plan's 100; the fetched day shows its stamp.
  const std::string need40 = FormatText(Lang("ContiAddupChargeTxts", 2), 40);
  ASSERT_TRUE(DayRow<BsNewContiDayRec>(page.GetDayList(), 1) && DayRow<BsNewContiDayRec>(page.GetDayList(), 3));
  EXPECT_EQ(LookOf(*DayRow<BsNewContiDayRec>(page.GetDayList(), 1)),
            (DayRowLook{"", ResPath::GetCommon("stamp_9"), false}));
  EXPECT_EQ(LookOf(*DayRow<BsNewContiDayRec>(page.GetDayList(), 2)), (DayRowLook{"", "", true}));
  EXPECT_EQ(LookOf(*DayRow<BsNewContiDayRec>(page.GetDayList(), 3)),
            (DayRowLook{need40, ResPath::GetCommon("stamp_3"), false}));
  // The claimable day claims with its idx and plan 1.
  auto* claim = dynamic_cast<engine::Button*>(page.GetDayList()->GetItemAt(1)->GetChildByName("btn_get_reward"));
  ASSERT_TRUE(claim && claim->IsVisible());
  Requests();
  ASSERT_TRUE(h.Click(claim));
  h.Step(2);
  std::vector<CSBackStageActivityReq> sent = Oprs();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), ID::CONTINUOUS_ADDUP_CHARGE_NEW);
  EXPECT_EQ(sent[0].award_index(), 2);
  // This field carries the plan number for the new kind. In the older act the same field separates
  // a day's award from the extra one.
  EXPECT_EQ(sent[0].oper_type(), 1);
  // The claim's answer marks that day of that plan claimed and the open list re-sorts it last;
  // an answer naming a plan or day the record lacks changes nothing.
  auto answer = [&](int plan, int day, int state) {
    // Plays the server's reply to a claim: idx1 is the plan and idx2 the day, both counted from 1.
    // The command id matches the one the act was opened with.
    BsActResult r;
    r.set_act_id(ID::CONTINUOUS_ADDUP_CHARGE_NEW);
    r.set_cmd_id(4);
    r.mutable_new_conti_addup()->set_idx1(plan);
    r.mutable_new_conti_addup()->set_idx2(day);
    r.mutable_new_conti_addup()->set_state(state);
    Result(r);
  };
  answer(1, 2, 2);
  EXPECT_EQ(Order<BsNewContiDayRec>(page.GetDayList()), (std::vector<int>{3, 1, 2}));
  // Day 2 is now the third row. A row without the button and a row with it hidden are both
  // accepted.
  claim = dynamic_cast<engine::Button*>(page.GetDayList()->GetItemAt(3)->GetChildByName("btn_get_reward"));
  EXPECT_TRUE(!claim || !claim->IsVisible()) << "the claimed day offers no claim";
  // Plans 0 and 4 and days 0 and 4 lie just outside the three by three record. The state sent is
  // 1, which would lift a row to the top if it were applied to a day that exists.
  for (auto [plan, day] : {std::pair{0, 3}, {4, 3}, {1, 0}, {1, 4}}) {
    answer(plan, day, 1);
    EXPECT_EQ(Order<BsNewContiDayRec>(page.GetDayList()), (std::vector<int>{3, 1, 2})) << plan << "/" << day;
  }
  // The stored days are indexed from 0, so element 2 is day 3. Its state is still 0 after the four
  // answers that named nothing in the record.
  EXPECT_EQ(data->Kind<BsNewContiAddupChargeKind>().GetNewContinousAddupChargeAwards(1)->awar_info[2].state, 0);
  answer(2, 3, 2);
  EXPECT_EQ(data->Kind<BsNewContiAddupChargeKind>().GetNewContinousAddupChargeAwards(2)->awar_info[2].state, 2)
      << "another plan's day is set too";
  EXPECT_EQ(Order<BsNewContiDayRec>(page.GetDayList()), (std::vector<int>{3, 1, 2})) << "the page shows plan 1";
  // Every flush asks for the data again and draws the description, at 20 in yellow.
  host->Flush(0);
  h.Step(2);
  // The last read of the requests was right after the claim. One entry here means that the flush
  // asked once and the answers in between asked for nothing.
  EXPECT_EQ(ActsOf(OT::ACT_DATA), (std::vector<int>{ID::CONTINUOUS_ADDUP_CHARGE_NEW}));
  EXPECT_EQ(DescLookOf(*host, "rich_conti_addup_c_des_new"), (DescLook{"新连续累充", 20, true}));
  // A later record redraws the open page.
  d.mutable_new_conti_addup()->set_money(90);
  Data(d);
  EXPECT_EQ(RichOf(*host, "rich_conti_addup_c_money_new"), Plain(FormatText(Lang("DayNumTexts", 4), 90)));
  EXPECT_EQ(LookOf(*DayRow<BsNewContiDayRec>(page.GetDayList(), 3)).need,
            FormatText(Lang("ContiAddupChargeTxts", 2), 10));
  // Today's target reached: no row names a missing amount.
  d.mutable_new_conti_addup()->set_money(100);
  Data(d);
  for (int idx = 1; idx <= 3; ++idx)
    EXPECT_EQ(LookOf(*DayRow<BsNewContiDayRec>(page.GetDayList(), idx)).need, "") << idx;
}

}  // namespace
