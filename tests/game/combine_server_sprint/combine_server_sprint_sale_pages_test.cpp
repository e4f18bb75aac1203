// The sprint's growth-target and gift-sale pages: the cut after the fourth unfetched target, the
// count-down to the last open day's end, the gift order and the requests of their buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/config_manager.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/combine_server_sprint/combine_server_sprint_ctrl.h"
#include "game/combine_server_sprint/combine_server_sprint_view.h"
#include "game/combine_server_sprint/page/combine_server_sprint_sale_pages.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/operate_activity/operate_activity_data.h"
#include "operate_activity.pb.h"
#include "other.pb.h"
#include "runtime/status.h"
#include "runtime/time_util.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/rich_plain.h"
#include "support/zone_scope.h"

namespace {
using nlohmann::json;

// Builds one band of targets: cond holds the two ends of the value range, and target i needs i *
// 10 and awards i copies of item 2001. Targets(0, 49, 3) therefore gives needs of 10, 20 and 30. A
// nonzero item_id marks the band's rows, which lets a test tell one band from another.
json Targets(int from, int to, int n, int item_id = 0) {
  json items = json::array();
  for (int i = 1; i <= n; ++i)
    items.push_back(json{{"needValue", i * 10},
                         {"awards", json::array({json{{"type", 0}, {"id", 2001}, {"count", i}, {"bind", 1}}})}});
  return json{{"cond", {from, to}}, {"itemId", item_id}, {"Items", items}};
}

// Reduces rows to their target numbers so that a whole list can be compared at once. The numbers
// start again at 1 in each band, so they show order but do not identify a row when several bands
// contribute.
std::vector<int> Indexes(const std::vector<SprintTargetRow>& rows) {
  std::vector<int> out;
  for (const SprintTargetRow& r : rows) out.push_back(r.index);
  return out;
}

// In the state lists 2 means fetched, 1 reached but not fetched, and 0 not reached. Both 0 and 1
// count towards the four unfetched targets.
TEST(SprintTargetRowsTest, TheListStopsBeforeTheFifthUnfetchedTargetAcrossTheBandsThatHoldTheValue) {
  const SprintBtnRecord btn{"", 1, 4, 33, 1};
  const json one = json::array({Targets(0, 49, 8)});
  // Targets 1 and 2 are fetched and cost nothing, then 3, 4, 5 and 6 use up the four. The list
  // ends there, so target 8 is left out although it is fetched.
  EXPECT_EQ(Indexes(CombineServerSprintPage4::Rows(&one, 10, {2, 2, 0, 1, 0, 0, 0, 2}, btn)),
            (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Indexes(CombineServerSprintPage4::Rows(&one, 10, {2, 2, 2, 2, 2, 2, 2, 2}, btn)),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}))
      << "all fetched";
  // The value 50 is one past the band's upper end of 49. An empty state list is accepted as input
  // here.
  EXPECT_TRUE(CombineServerSprintPage4::Rows(&one, 50, {}, btn).empty()) << "no band holds 50";
  // Two bands hold 30: three unfetched targets of the first and one of the second fill the four.
  const json two = json::array({Targets(0, 49, 3), Targets(20, 40, 3, 2002), Targets(60, 90, 3)});
  // State 1 on the second target does not take it out of the count. The band starting at 60 does
  // not hold 30, so it adds no row, and the second band is cut after its first target.
  const std::vector<SprintTargetRow> rows = CombineServerSprintPage4::Rows(&two, 30, {0, 1, 0}, btn);
  // The size is asserted, not just expected, because rows[3] is read below.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(Indexes(rows), (std::vector<int>{1, 2, 3, 1}));
  // The band's itemId reaches the row as needId. It proves that the second row numbered 1 comes
  // from the second band.
  EXPECT_EQ(rows[3].needId, 2002);
  EXPECT_EQ(rows[3].state, 0) << "a state past sprintArr counts as not reached";
}

TEST(SprintGiftRowsTest, GiftsWithCopiesLeftComeFirstAndNoRecordSellsNothing) {
  json items = json::array();
  for (int i = 1; i <= 5; ++i) items.push_back(json{{"name", "礼包" + std::to_string(i)}, {"needGoldNum", 10}});
  // Copies left by gift position: gifts 2, 3 and 5 have some, gifts 1 and 4 have none. Each group
  // keeps the table's order, which gives 2, 3, 5, 1, 4; the number of copies does not sort the
  // first group.
  const std::vector<int> rest = {0, 3, 1, 0, 2};
  std::vector<int> order;
  for (const SprintGiftRow& r : CombineServerSprintPage5::Rows(&items, &rest, 40)) order.push_back(r.index);
  EXPECT_EQ(order, (std::vector<int>{2, 3, 5, 1, 4}));
  // With a null rest list a row may hold either no count or a count of zero, and value_or accepts
  // both as nothing to sell.
  for (const SprintGiftRow& r : CombineServerSprintPage5::Rows(&items, nullptr, 40))
    EXPECT_EQ(r.rest.value_or(0), 0) << r.index;
}

TEST(SprintCountDownTest, TheCountDownEndsAtTheLocalMidnightAfterTheLastOpenDay) {
  // The expected seconds depend on the local zone, so it is fixed for the test. In UTC the same
  // instant would be 14:00, ten hours before midnight instead of two.
  test_support::ZoneScope zone("Asia/Shanghai");
  // The large constant is a midnight in UTC. Taking off 8 hours gives midnight of the same date in
  // Shanghai, and adding 22 hours gives the evening hour.
  const std::int64_t ten_pm = 1'799'020'800 - 8 * 3600 + 22 * 3600;  // 22:00 in Shanghai
  // The first argument is the last open day and the second the current day. On the last day itself
  // only the two hours to midnight remain, 7200 seconds; one day earlier a full 86400 is added.
  EXPECT_EQ(SprintSalePageBase::SecondsToEnd(7, 7, ten_pm), 7200);
  EXPECT_EQ(SprintSalePageBase::SecondsToEnd(7, 6, ten_pm), 7200 + 86400);
}

// Runs the pages inside the game window with three scheduled sprints: 33 and 34 list growth
// targets, 40 sells gifts. Tests feed server messages through Push, open a page with OpenOn and
// then inspect its cells or the requests that the harness recorded.
class SprintSalePagesTest : public InGameTest {
 protected:
  static constexpr std::string_view kRoot = "scripts/config/server/config/activityconfig/TimingActivity/TimeActivity_";
  // The base fixture must be set up first because Push uses its harness. The tables are in place
  // before the server days arrive, and open day 3 lies within the 1 to 9 of each schedule, leaving
  // time on the countdown.
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    Schedule(33, json{{"act_id", 33},
                      {"openday", {1, 9}},
                      {"act_desc", "转生冲刺说明"},
                      {"Awards", json::array({Targets(0, 49, 6)})}});
    // A second growth sprint with its own id, so that a test can send data that the page of 33
    // must ignore.
    Schedule(34, json{{"act_id", 34}, {"openday", {1, 9}}, {"Awards", json::array({Targets(0, 49, 2)})}});
    // Prices rise with the position, and only gift 2 has colour markup in its name, so the test
    // can check that the markup is parsed and not shown as text.
    json gifts = json::array();
    for (int i = 1; i <= 3; ++i)
      gifts.push_back(json{{"name", i == 2 ? "{wordcolor;ff0000;礼包2}" : "礼包" + std::to_string(i)},
                           {"awards", json::array({json{{"type", 0}, {"id", 2001}, {"count", 1}, {"bind", 1}}})},
                           {"needGoldNum", 100 * i},
                           {"preNeedGoldNum", 200 * i}});
    Schedule(40, json{{"act_id", 40}, {"openday", {1, 9}}, {"act_desc", "宝石特惠说明"}, {"itemList", gifts}});
    SCOpenServerDays d;
    d.set_open_server_day(3);
    d.set_combined_server_day(0);
    Push(d);
  }
  // Closes the window while its tables are still installed, then erases just the paths that
  // Schedule recorded. Without the erase they would stay in the config list after the test. The
  // base teardown comes last.
  void TearDown() override {
    if (XuiBaseView* w = ViewManager::Instance->GetView(ViewName::CombineServerSprintView)) w->Close();
    for (const std::string& p : tables_) ConfigManager::Instance->cfg_list.erase(p);
    InGameTest::TearDown();
  }
  // Installs a table directly in the config list under the path built from the id. The row is
  // wrapped in an array because a table is a list of rows, and the path is remembered for
  // TearDown.
  void Schedule(int id, json row) {
    const std::string full = std::string(kRoot) + std::to_string(id) + "_Config";
    ConfigManager::Instance->cfg_list[full] =
        ConfigManager::CfgRecord{std::make_shared<const json>(json::array({std::move(row)})), Status::NowTime};
    tables_.push_back(full);
  }
  // Delivers a server message and steps the harness once, so callers can check the result straight
  // away.
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step();
  }
  // Sends a sprint's full target record. The states are numbered from 1 in the order given,
  // matching the target positions in the table; now is the player's current value.
  void PushTargets(int id, std::int64_t now, const std::vector<int>& states) {
    SCIssueOperateActivity m;
    m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_DATA);
    m.mutable_act_data()->set_act_id(id);
    auto* t = m.mutable_act_data()->mutable_sprint_target();
    t->set_nownum(now);
    t->set_initialnum(10);
    int idx = 0;
    for (int s : states) {
      auto* e = t->add_sprintarr();
      e->set_idx(++idx);
      e->set_state(s);
    }
    Push(m);
  }
  CombineServerSprintView* View() { return CombineServerSprintCtrl::Instance->GetView(); }
  // Opens the window on the button of `id`.
  SprintSalePageBase* OpenOn(int id) {
    // Gives null when the window does not open, when no button has the id, or when the page is of
    // another type. Callers must assert the result before using it.
    if (!ViewManager::Instance->Open(ViewName::CombineServerSprintView)) return nullptr;
    h.Step(2);
    const std::vector<SprintBtnRecord>& btns = View()->GetBtnData();
    for (const SprintBtnRecord& b : btns)
      if (b.id == id) {
        // The button's index selects it in the list, while its page number finds the page object;
        // the two are separate fields. The page is looked up only after the steps that follow the
        // selection.
        View()->GetBtnList()->SelectIndex(b.index);
        h.Step(2);
        return dynamic_cast<SprintSalePageBase*>(View()->GetPage(b.page));
      }
    return nullptr;
  }
  // Passes a null cell through as null, so a test can chain it with GetItemAt and assert once.
  static engine::Node* In(BaseRender* cell, const char* n) { return cell ? cell->FindDescendantByName(n) : nullptr; }
  std::vector<std::string> tables_;
};

TEST_F(SprintSalePagesTest, TheGrowthPageListsTheTargetsFetchesAndIgnoresOtherSprintsEvents) {
  // The record arrives before the window opens, so the page has to draw from data already held.
  // Target 1 is fetched and targets 2 to 5 are the four unfetched ones, which makes five rows.
  PushTargets(33, 12, {2, 1, 0, 0, 0, 0});
  PushTargets(34, 5, {0, 0});
  SprintSalePageBase* page = OpenOn(33);
  ASSERT_TRUE(page && page->GetList());
  EXPECT_EQ(page->GetList()->GetCount(), 5) << "the sixth target is the fifth unfetched";
  EXPECT_EQ(View()->GetNode<engine::Text>("page4_message")->GetString(), "转生冲刺说明");
  EXPECT_NE(test_support::RichPlain(View()->GetNode<engine::RichText>("nowLvText")).find("当前转生："),
            std::string::npos);
  EXPECT_GT(page->GetCdTime(), 0);
  // The date line counts down a second at a time.
  auto date = [&] { return View()->GetNode<engine::Text>("page4_date")->GetString(); };
  const std::int64_t cd = page->GetCdTime();
  // The label shows one second more than GetCdTime: a remaining time of 100 is drawn as 101. The
  // same offset is checked again after the clock has moved.
  EXPECT_EQ(date(), TimeUtil::FormatSecond(static_cast<double>(cd + 1)));
  h.Advance(2);
  EXPECT_LT(page->GetCdTime(), cd);
  EXPECT_EQ(date(), TimeUtil::FormatSecond(static_cast<double>(page->GetCdTime() + 1)));
  EXPECT_NE(date(), TimeUtil::FormatSecond(static_cast<double>(cd + 1)));
  // List items count from 1. Row 2 has state 1 and offers the button, row 1 has state 2 and row 3
  // has state 0, so the three cells cover each state.
  BaseRender* second = page->GetList()->GetItemAt(2);
  ASSERT_TRUE(In(second, "btn_get") && In(second, "btn_get")->IsVisible());
  EXPECT_TRUE(In(page->GetList()->GetItemAt(1), "img_hasGet")->IsVisible());
  EXPECT_TRUE(In(page->GetList()->GetItemAt(3), "img_notFinish")->IsVisible());
  // Opening the page may already have sent requests, so the click is measured against this count
  // and must add exactly one.
  const std::size_t before = h.Sent<CSOperateActivityReq>().size();
  ASSERT_TRUE(h.Click(In(second, "btn_get")));
  h.Step();
  const auto sent = h.Sent<CSOperateActivityReq>();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back().act_id(), 33);
  EXPECT_EQ(sent.back().cmd_id(), 2);
  EXPECT_EQ(sent.back().award_index(), 2);
  // Another growth sprint's data leaves the page as it is; its own data redraws it.
  page->GetList()->GetItemAt(1)->SetName("kept");
  PushTargets(34, 6, {2, 2});
  EXPECT_EQ(page->GetList()->GetCount(), 5);
  // With all six fetched nothing counts towards the cut, so the sixth row appears.
  PushTargets(33, 12, {2, 2, 2, 2, 2, 2});
  EXPECT_EQ(page->GetList()->GetCount(), 6);
}

TEST_F(SprintSalePagesTest, TheNameLineNamesTheNeededItemOrTheKind) {
  // With item id 0 the text follows the second argument; with a nonzero id it names that item.
  EXPECT_EQ(CombineServerSprintPage4Cell::NameText(0, 2), "提升宝石");
  EXPECT_EQ(CombineServerSprintPage4Cell::NameText(2001, 1), "需要等级丹1");
}

TEST_F(SprintSalePagesTest, TheGiftPageSellsOnlyGiftsWithCopiesAndBuysOneAtItsPosition) {
  SprintSalePageBase* page = OpenOn(40);
  ASSERT_TRUE(page && page->GetList());
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  for (int i = 1; i <= 3; ++i)
    EXPECT_TRUE(In(page->GetList()->GetItemAt(i), "overPic")->IsVisible()) << "no record yet: " << i;
  SCIssueOperateActivity m;
  m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_DATA);
  m.mutable_act_data()->set_act_id(40);
  // Gift 1 is sold out, so the list becomes 2, 3, 1 and the first cell now holds gift 2.
  for (auto [idx, rest] : std::vector<std::pair<int, int>>{{1, 0}, {2, 2}, {3, 1}}) {
    auto* e = m.mutable_act_data()->mutable_sprint_gift()->add_awar_info();
    e->set_idx(idx);
    e->set_rest_cnt(rest);
  }
  Push(m);
  BaseRender* first = page->GetList()->GetItemAt(1);
  ASSERT_TRUE(first->GetDataAs<SprintGiftRow>());
  EXPECT_EQ(first->GetDataAs<SprintGiftRow>()->index, 2);
  EXPECT_TRUE(In(first, "needPane")->IsVisible());
  EXPECT_FALSE(In(first, "overPic")->IsVisible());
  EXPECT_EQ(test_support::RichPlain(dynamic_cast<engine::RichText*>(In(first, "giftNameText"))), "礼包2")
      << "the table's gift name is rich text";
  EXPECT_EQ(View()->GetNode<engine::Text>("page5_message")->GetString(), "宝石特惠说明");
  const std::size_t before = h.Sent<CSOperateActivityReq>().size();
  ASSERT_TRUE(h.Click(In(first, "btn_get")));
  h.Step();
  const auto sent = h.Sent<CSOperateActivityReq>();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back().act_id(), 40);
  // The request carries the gift's position in the table, 2, although its cell stands first in the
  // sorted list.
  EXPECT_EQ(sent.back().award_index(), 2);
  // This field carries the number of copies, one for each click.
  EXPECT_EQ(sent.back().oper_type(), 1);
  // The server's answer to the buy redraws the gift with the copies it has left.
  SCIssueOperateActivity result;
  result.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE);
  result.mutable_act_op_result_list()->set_act_id(40);
  result.mutable_act_op_result_list()->set_idx(2);
  result.mutable_act_op_result_list()->set_rest_cnt(0);
  Push(result);
  // The sold-out gift moves behind gift 3, so the cell kept in first may now show another gift.
  // The search goes by the row's index instead.
  BaseRender* gift2 = nullptr;
  for (int i = 1; i <= page->GetList()->GetCount(); ++i)
    if (const SprintGiftRow* r = page->GetList()->GetItemAt(i)->GetDataAs<SprintGiftRow>(); r && r->index == 2)
      gift2 = page->GetList()->GetItemAt(i);
  ASSERT_TRUE(gift2);
  EXPECT_TRUE(In(gift2, "overPic")->IsVisible());
  EXPECT_FALSE(In(gift2, "needPane")->IsVisible());
}

}  // namespace
