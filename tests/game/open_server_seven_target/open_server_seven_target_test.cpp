// The open-server seven-day targets on the in-game client: the requests and box states, the day
// tabs and their dots, the target rows' order and buttons, and the point boxes along the bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_manager.h"
#include "config/server_tables.h"
#include "core/login_event_type.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_data.h"
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tabbar.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/achievement_event_type.h"
#include "game/events/other_event_type.h"
#include "game/open_server_seven_target/open_server_seven_target_cells.h"
#include "game/open_server_seven_target/open_server_seven_target_ctrl.h"
#include "game/open_server_seven_target/open_server_seven_target_data.h"
#include "game/open_server_seven_target/open_server_seven_target_view.h"
#include "achieve.pb.h"
#include "open_server_seven_target.pb.h"
#include "other.pb.h"
#include "scene.pb.h"
#include "support/in_game_test.h"

namespace {
using nlohmann::json;
// Key of the table in ConfigManager's cfg_list. GetServerRecord is given the shorter path from
// "activityconfig" on, yet it must reach this same entry, so SetTable writes here and TearDown
// erases here. With a different key an override would be ignored, or would stay behind for the
// next test.
constexpr const char* kTable = "scripts/config/server/config/activityconfig/OpenServer/OpenServerSevenTargetConfig";

// Builds the full answer: the point total and a list of (box index, state) pairs. The tests read
// state 1 as claimable, which raises the dot, and state 2 as claimed. A box left out of the list
// has no state at all, and an empty list clears what was held before.
SCOpenServerSevenTargetDataBack Points(int points, const std::vector<std::pair<int, int>>& states) {
  SCOpenServerSevenTargetDataBack msg;
  msg.set_count_point(points);
  for (const auto& [idx, st] : states) {
    auto* s = msg.add_award_data_list();
    s->set_award_idx(idx);
    s->set_award_state(st);
  }
  return msg;
}

// Builds the answer for one box. It carries no point total, so it changes a state and leaves the
// bar's points as the last Points message set them.
SCOpenServerSevenTargetAwardStateBack BoxState(int idx, int state) {
  SCOpenServerSevenTargetAwardStateBack msg;
  msg.set_award_idx(idx);
  msg.set_award_state(state);
  return msg;
}

// Fixture that starts on open-server day 1 and may swap in its own target table. Tests drive the
// feature through server messages and global events, then read the data singleton, the red dot or
// the open window.
class SevenTargetTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    Day(1);
  }
  void TearDown() override {
    // The override is erased before the base teardown, and only if SetTable ran, so that no later
    // test reads this test's targets. The two windows these tests can leave open are then closed;
    // GetView may find none, hence the null check.
    if (table_set_) ConfigManager::Instance->cfg_list.erase(kTable);
    for (const char* v : {ViewName::OpenServerSevenTargetView.data(), ViewName::ItemTip.data()})
      if (XuiBaseView* w = ViewManager::Instance->GetView(v)) w->Close();
    InGameTest::TearDown();
  }
  OpenServerSevenTargetData& Data() { return *OpenServerSevenTargetData::Instance; }
  AchieveData& Achieve() { return *AchieveData::Instance; }
  void Push(const google::protobuf::Message& msg) {
    // The step after the push lets the message be handled before the caller checks anything; tests
    // that expect a redraw step further themselves.
    h.Push(msg);
    h.Step();
  }
  void Day(int day) {
    SCOpenServerDays d;
    d.set_open_server_day(day);
    Push(d);
  }
  // The table with day 1 and 2's targets replaced and teleports as given.
  void Targets(const std::vector<int>& day1, const std::vector<int>& tele1, const std::vector<int>& day2) {
    // Copies the current record and replaces entries 0 and 1, which are days 1 and 2; days 3 to 7
    // keep their targets. The two lists run in parallel: the teleport at a position belongs to the
    // achievement at that position, and 0 means no teleport. Day 2 gets an empty teleport list, so
    // its rows have none.
    TablePtr now = GetServerRecord("activityconfig/OpenServer/OpenServerSevenTargetConfig");
    ASSERT_TRUE(now);
    json rec = *now;
    rec["achieveCfg"][0] = {{"achieveList", day1}, {"telelIdList", tele1}};
    rec["achieveCfg"][1] = {{"achieveList", day2}, {"telelIdList", json::array()}};
    SetTable(rec);
  }
  void SetTable(const json& rec) {
    // GetServerRecord hands back a bare record, while the cached table is an array around it, so
    // the record is wrapped in a one-element array. The flag tells TearDown that there is an entry
    // to erase.
    ConfigManager::Instance->cfg_list[kTable] =
        ConfigManager::CfgRecord{std::make_shared<const json>(json::array({rec})), 0};
    table_set_ = true;
  }
  OpenServerSevenTargetView* Open() {
    ViewManager::Instance->Open(ViewName::OpenServerSevenTargetView);
    h.Step(3);
    return h.Window<OpenServerSevenTargetView>(ViewName::OpenServerSevenTargetView);
  }
  // The achievement ids of the rows the list shows, in order.
  static std::vector<int> RowIds(OpenServerSevenTargetView* v) {
    std::vector<int> out;
    // The list holds its rows as std::any, so the cast must name the exact row type; any other
    // type would throw std::bad_any_cast.
    for (const auto& r : v->TaskList()->GetDataList()) out.push_back(std::any_cast<SevenTargetRow>(r).achieveId);
    return out;
  }
  static OpenServerSevenTargetItem* Row(OpenServerSevenTargetView* v, int i) {
    // Callers count rows from 0, as RowIds does, while the list view counts its items from 1.
    // Row(v, 0) is therefore GetItemAt(1).
    return dynamic_cast<OpenServerSevenTargetItem*>(v->TaskList()->GetItemAt(i + 1));
  }
  static bool Shows(engine::Node* n) { return n && n->IsVisible(); }
  int Remind() {
    // Asks for a fresh evaluation before reading. GetRemind alone returns the last stored result,
    // which the red dot test relies on when it reads the manager directly.
    RemindManager::Instance->DoRemind(RemindName::OpenServerSevenTarget);
    return RemindManager::Instance->GetRemind(RemindName::OpenServerSevenTarget);
  }
  bool table_set_ = false;
};

TEST_F(SevenTargetTest, ItAsksOnceAtLoginAndEachDayAndTheIconFollowsTheOpenDays) {
  // Login has already sent its requests by now, so the count is kept as a baseline. Firing the
  // role info event again must add nothing, while each day change adds exactly one.
  const std::size_t login = h.Sent<CSOpenServerSevenTargetDataReq>().size();
  EXPECT_GE(login, 1u);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(h.Sent<CSOpenServerSevenTargetDataReq>().size(), login);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_EQ(h.Sent<CSOpenServerSevenTargetDataReq>().size(), login + 1);

  json rec = *GetServerRecord("activityconfig/OpenServer/OpenServerSevenTargetConfig");
  // Both ends of the range count as open: with {2, 7} the icon is refused on day 1, offered on
  // days 2 and 7, and refused again on day 8.
  rec["openDay"] = {2, 7};
  SetTable(rec);
  for (auto [day, shown] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {7, true}, {8, false}}) {
    Day(day);
    EXPECT_EQ(ViewManager::Instance->CanShowUi(ViewName::OpenServerSevenTargetView), shown) << day;
  }
}

TEST_F(SevenTargetTest, BoxStatesReplaceAndUpdateOnlyBoxesTheTableHolds) {
  Push(Points(30, {{1, 1}}));
  EXPECT_EQ(Data().GetCountPoint(), 30);
  EXPECT_EQ(Data().GetAwardStateByIdx(1), 1);
  EXPECT_EQ(Remind(), 1);
  Push(BoxState(1, 2));
  EXPECT_EQ(Remind(), 0);
  Push(BoxState(3, 1));
  EXPECT_EQ(Data().GetAwardStateByIdx(3), 1) << "a box the list lacked is added";
  // The table has three boxes, numbered from 1, so 4 and 0 lie just outside on either side. Both
  // pushes must be dropped without leaving a state behind.
  Push(BoxState(4, 1));
  Push(BoxState(0, 1));
  EXPECT_FALSE(Data().GetAwardStateByIdx(4)) << "past the table's boxes";
  EXPECT_FALSE(Data().GetAwardStateByIdx(0));
  Push(Points(0, {}));
  EXPECT_TRUE(Data().GetAwardStateData().empty());
}

TEST_F(SevenTargetTest, OnlyUnlockedDaysCountButAGreyDayStillListsItsClaim) {
  // Day 1 lists 25, 26 and 27 with teleports 101, none and 102; day 2 lists 28 alone. Finishing 28
  // puts a claimable target on a day that is still locked, which separates what a day lists from
  // what the dot counts.
  Targets({25, 26, 27}, {101, 0, 102}, {28});
  Achieve().SetFinish(28);  // day 2's target: finished, not claimed
  OpenServerSevenTargetView* v = Open();
  ASSERT_TRUE(v && v->Tabbar());
  EXPECT_EQ(v->SelectedDay(), 1);
  EXPECT_TRUE(v->Tabbar()->GetToggleByIndex(1)->IsBright());
  for (int d = 2; d <= 7; ++d) EXPECT_FALSE(v->Tabbar()->GetToggleByIndex(d)->IsBright()) << d;
  EXPECT_EQ(Remind(), 0) << "a locked day's claim is no dot";
  EXPECT_FALSE(v->Tabbar()->GetToggleByIndex(2)->GetRemind());

  ASSERT_TRUE(h.Click(v->Tabbar()->GetToggleByIndex(2)));
  EXPECT_EQ(v->SelectedDay(), 2);
  EXPECT_EQ(RowIds(v), (std::vector<int>{28}));
  ASSERT_TRUE(Row(v, 0));
  EXPECT_TRUE(Shows(Row(v, 0)->Part("btn_get_reward")));
  v->Close();
  // Closing keeps the window loaded for its release delay. Waiting one second longer unloads it,
  // so the next Open builds it afresh and picks its starting day again.
  h.Advance(v->release_delay_time + 1);
  ASSERT_FALSE(v->IsLoaded());

  // A new load on the event's third day days 1 to 3 are unlocked and day 3 opens; day 2's claim now counts.
  Day(3);
  v = Open();
  EXPECT_EQ(v->SelectedDay(), 3);
  // The chosen day and its neighbours draw from the same toggle family.
  EXPECT_EQ(v->Tabbar()->GetToggleByIndex(3)->GetNormalPath(), ResPath::GetCommon("toggle_2_select"));
  EXPECT_EQ(v->Tabbar()->GetToggleByIndex(2)->GetNormalPath(), ResPath::GetCommon("toggle_2_normal"));
  EXPECT_TRUE(v->Tabbar()->GetToggleByIndex(3)->IsBright());
  EXPECT_FALSE(v->Tabbar()->GetToggleByIndex(4)->IsBright());
  EXPECT_EQ(Remind(), 1);
  EXPECT_TRUE(v->Tabbar()->GetToggleByIndex(2)->GetRemind());
}

TEST_F(SevenTargetTest, AnAchievementChangeReEvaluatesTheRedDotWithoutTheWindow) {
  Targets({25}, {0}, {28});
  EXPECT_EQ(Remind(), 0);
  Achieve().SetFinish(25);
  // Reads the stored result directly, since the Remind helper would evaluate the dot itself and
  // hide whether the achievement event does so.
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::OpenServerSevenTarget), 0) << "not asked again yet";
  GlobalEventSystem::Fire(AchievementEventType::ACHIEVE_DATA_CHANGE);
  h.Step(2);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::OpenServerSevenTarget), 1);
}

TEST_F(SevenTargetTest, RowsSortClaimableThenUnfinishedThenClaimedAndShowTheirButtons) {
  // 25 claimed, 26 unfinished with a teleport, 27 claimable, 29 at its need while unfinished, 28
  // has no teleport, 999999 has no achievement at all.
  // The teleports either side of 26's are ids of their own, so a row reading its neighbour's shows.
  Targets({25, 26, 27, 29, 28, 999999}, {103, 101, 102, 0, 0, 0}, {});
  Achieve().SetFinish(25);
  Achieve().SetReward(25, 1);
  Achieve().SetFinish(27);
  // Achievement 29's own first condition supplies the event and the count to reach. Setting the
  // counter to exactly that need gives full progress without marking the achievement finished.
  const int event5 = AchieveData::GetAchieveConfig(29)->conds.front().eventId;
  const int need5 = AchieveData::GetAchieveConfig(29)->conds.front().count;
  Achieve().SetEventCounts({{event5, need5}});
  OpenServerSevenTargetView* v = Open();
  ASSERT_TRUE(v && v->TaskList());
  // Claimable 27 leads, then the unfinished 26, 29 and 28 in table order, then the claimed 25. The
  // unknown 999999 gives no row, so six table entries make five rows.
  EXPECT_EQ(RowIds(v), (std::vector<int>{27, 26, 29, 28, 25}));
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(Row(v, i)) << i;

  OpenServerSevenTargetItem* claimable = Row(v, 0);
  // Of the awards only the first the role can get is shown.
  ASSERT_TRUE(claimable->AwardList());
  const std::vector<ItemDataWrapper> awards =
      ItemData::AwardsToItems(AchieveData::GetAchieveConfig(27)->AwardRecords());
  ASSERT_FALSE(awards.empty());
  ASSERT_EQ(claimable->AwardList()->GetCount(), 1);
  auto* award = dynamic_cast<BaseCell*>(claimable->AwardList()->GetItemAt(1));
  ASSERT_TRUE(award && award->GetItem());
  EXPECT_EQ(award->GetItem()->item_id, awards.front().item_id);
  EXPECT_TRUE(Shows(claimable->Part("btn_get_reward")));
  EXPECT_TRUE(Shows(claimable->Part("remind")));
  EXPECT_FALSE(Shows(claimable->Part("btn_go")));
  OpenServerSevenTargetItem* go = Row(v, 1);
  EXPECT_TRUE(Shows(go->Part("btn_go")));
  EXPECT_FALSE(Shows(go->Part("btn_get_reward")));
  OpenServerSevenTargetItem* at_need = Row(v, 2);
  // The row sorts among the unfinished but already offers its claim, because the button follows
  // the progress and the order follows the finished mark.
  EXPECT_TRUE(Shows(at_need->Part("btn_get_reward")));
  EXPECT_TRUE(Shows(at_need->Part("remind")));
  EXPECT_EQ(dynamic_cast<engine::Text*>(at_need->Part("task_num"))->GetString(),
            "(" + std::to_string(need5) + "/" + std::to_string(need5) + ")");
  OpenServerSevenTargetItem* no_tele = Row(v, 3);
  EXPECT_FALSE(Shows(no_tele->Part("btn_go")));
  EXPECT_FALSE(Shows(no_tele->Part("btn_get_reward")));
  OpenServerSevenTargetItem* claimed = Row(v, 4);
  EXPECT_TRUE(Shows(claimed->Part("img_state")));
  EXPECT_FALSE(Shows(claimed->Part("btn_get_reward")));

  // The claim goes through the achievements; the go button teleports and closes the window.
  ASSERT_TRUE(h.Click(claimable->Part("btn_get_reward")));
  ASSERT_EQ(h.Sent<CSAchieveRewardReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSAchieveRewardReq>()[0].achieve_id(), 27);
  // Once the achievements hold the claim, the open list moves the row among the claimed ones.
  Achieve().SetReward(27, 1);
  GlobalEventSystem::Fire(AchievementEventType::ACHIEVE_DATA_CHANGE);
  h.Step(2);
  // 27 now shares the claimed group with 25, and within a group table order holds, so it lands
  // after 25. The rows have moved, so the go row has to be fetched again from position 0 before it
  // is clicked.
  EXPECT_EQ(RowIds(v), (std::vector<int>{26, 29, 28, 25, 27}));
  go = Row(v, 0);
  ASSERT_TRUE(go);
  EXPECT_TRUE(Shows(Row(v, 4)->Part("img_state")));
  ASSERT_TRUE(h.Click(go->Part("btn_go")));
  h.Step(2);
  // Teleport 101 opens no window: it asks the server to move the role.
  const auto tele = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(tele.size(), 1u);
  EXPECT_EQ(tele[0].tele_id(), 101);
  EXPECT_FALSE(v->IsOpen());
}

TEST_F(SevenTargetTest, BoxesStandAtTheirShareOfTheBarAndClaimOrShowTheirItem) {
  Push(Points(50, {{1, 2}, {2, 1}}));
  OpenServerSevenTargetView* v = Open();
  ASSERT_TRUE(v);
  // With 430 as the bar's end, 86 is 20 percent and 215 is 50 percent of it, so a box stands where
  // the fill reaches its points. The percent check below ties 50 points to 50 percent.
  const double xs[] = {86, 215, 430};
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(v->Box(i)) << i;
    EXPECT_DOUBLE_EQ(v->Box(i)->GetPosition().x, xs[i - 1]) << i;
    EXPECT_EQ(v->Box(i)->GetName(), "box_" + std::to_string(i));
  }
  EXPECT_DOUBLE_EQ(v->GetNode<engine::LoadingBar>("prog9_reward")->GetPercent(), 50);
  EXPECT_EQ(v->GetNode<engine::Text>("get_point_num")->GetString(), "50点");
  EXPECT_TRUE(Shows(v->Box(1)->Part("already_get")));
  EXPECT_TRUE(Shows(v->Box(2)->Part("get_text")));
  EXPECT_EQ(v->Box(2)->Part("get_text")->GetNumberOfRunningActions(), 1u);
  // Box 3 has no state yet: the mask only.
  EXPECT_TRUE(Shows(v->Box(3)->Part("award_modal")));
  EXPECT_FALSE(Shows(v->Box(3)->Part("already_get")));
  EXPECT_FALSE(Shows(v->Box(3)->Part("get_text")));

  ASSERT_TRUE(h.Click(v->Box(2)->Part("award_cell")));
  ASSERT_EQ(h.Sent<CSOpenServerSevenTargetGetAwardReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSOpenServerSevenTargetGetAwardReq>()[0].award_idx(), 2);
  // Box 3 has no state, so the same cell that claims on box 2 opens the item's tip here. The
  // request count staying at one proves that no claim was sent.
  ASSERT_TRUE(h.Click(v->Box(3)->Part("award_cell")));
  h.Step(3);
  EXPECT_EQ(h.Sent<CSOpenServerSevenTargetGetAwardReq>().size(), 1u);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ItemTip));
}

TEST_F(SevenTargetTest, AnAnswerWhileTheWindowIsOpenRedrawsTheBarAndTheBoxes) {
  Push(Points(50, {{1, 2}}));
  OpenServerSevenTargetView* v = Open();
  ASSERT_TRUE(v);
  ASSERT_TRUE(v->Box(2));
  EXPECT_FALSE(Shows(v->Box(2)->Part("get_text")));
  Push(Points(80, {{1, 2}, {2, 1}}));
  h.Step();
  EXPECT_EQ(v->GetNode<engine::Text>("get_point_num")->GetString(), "80点");
  EXPECT_DOUBLE_EQ(v->GetNode<engine::LoadingBar>("prog9_reward")->GetPercent(), 80);
  EXPECT_TRUE(Shows(v->Box(2)->Part("get_text")));
  // A single box's answer redraws that box.
  Push(BoxState(2, 2));
  h.Step();
  EXPECT_TRUE(Shows(v->Box(2)->Part("already_get")));
  EXPECT_FALSE(Shows(v->Box(2)->Part("get_text")));
}

TEST_F(SevenTargetTest, ABarWithoutATopPlacesNoBoxAndReadsZero) {
  // A top of zero or less has no share to compute, so the percent is 0 instead of a division by
  // zero. BoxX returns no value in that case, and the window then hides the box.
  EXPECT_EQ(OpenServerSevenTargetView::BarPercent(50, 0), 0);
  EXPECT_EQ(OpenServerSevenTargetView::BarPercent(50, -10), 0);
  EXPECT_FALSE(SevenTargetBoxRender::BoxX(20, 0));
  json rec = *GetServerRecord("activityconfig/OpenServer/OpenServerSevenTargetConfig");
  // Both thresholds are 0, so the bar's top is 0 as well. The 40 points pushed next must still
  // read as 0 percent.
  rec["pointAward"] = {{{"point", 0}, {"award", json::array()}}, {{"point", 0}, {"award", json::array()}}};
  SetTable(rec);
  Push(Points(40, {}));
  OpenServerSevenTargetView* v = Open();
  ASSERT_TRUE(v && v->Box(2));
  EXPECT_FALSE(v->Box(1)->IsVisible());
  EXPECT_FALSE(v->Box(2)->IsVisible());
  EXPECT_EQ(v->GetNode<engine::LoadingBar>("prog9_reward")->GetPercent(), 0);
}

}  // namespace
