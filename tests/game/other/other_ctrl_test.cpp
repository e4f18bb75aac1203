/*
 * Pushes server messages into a running game, steps it, and checks what the model stores, which
 * events fire, which windows open and which requests go out. Small builders make the messages, and
 * a pushed message is followed by a step before its effects are read. ProbeView takes the place of
 * a real window and keeps a record that the open-link tests compare. The rename test runs the
 * other way: it clicks the window, reads the request that was sent, then pushes the server's
 * reply. The last test needs no game and builds its models directly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "game/common/item_series.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/cross_service_crossland_dailyrewd/cross_land_daily_rewd_data.h"
#include "game/events/other_event_type.h"
#include "game/other/change_name_view.h"
#include "game/other/other_ctrl.h"
#include "game/other/other_data.h"
#include "other.pb.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"

namespace {

// Only the day varies. With day 9, as the counters test uses it, all seven fields hold different
// values, so a getter that reads the wrong field fails.
SCOpenServerDays Days(int day) {
  SCOpenServerDays msg;
  msg.set_open_server_day(day);
  msg.set_combined_server_day(3);
  msg.set_combined_server_time(1700000000);
  msg.set_open_server_time(1690000000);
  msg.set_login_day(4);
  msg.set_world_level(55);
  msg.set_create_role_day(2);
  return msg;
}

// The parameter string is a comma-separated list that reaches the window as pieces keyed by
// position from "1": "3,abc" arrives as {"1": "3", "2": "abc"}. A nonzero is_close asks for the
// window to be closed.
SCOpenView OpenView(int type, std::string params, int is_close = 0) {
  SCOpenView msg;
  msg.set_view_type(type);
  msg.set_param_str(std::move(params));
  msg.set_is_close(is_close);
  return msg;
}

// A window standing in for the one an open link names: it records the tab it was shown at and
// what each refresh carried.
class ProbeView : public XuiBaseView {
 public:
  explicit ProbeView(std::string_view name) : XuiBaseView(name) {}
  std::vector<std::optional<int>> shown;
  std::vector<nlohmann::json> flushes;

 protected:
  void ShowIndexCallBack(int tab) override { shown.push_back(tab); }
  // Keeps a copy of each payload, so the vector's size counts the refreshes and its last element
  // is the newest one.
  void OnFlush(const nlohmann::json& params, int /*tab*/) override { flushes.push_back(params); }
};

}  // namespace

class OtherTest : public InGameTest {
 protected:
  OtherData& data() { return *OtherData::Instance; }
};

TEST_F(OtherTest, CountersReadTheirDefaultsBeforeThePushAndThePushedValuesAfter) {
  // A day that was never pushed reads 0, while a pushed 0 reads 1 in the next test. The week is 1
  // in both cases.
  EXPECT_EQ(data().GetOpenServerDays(), 0);
  EXPECT_EQ(data().GetOpenServerWeekNum(), 1);
  EXPECT_EQ(data().GetCombindDays(), 0);
  EXPECT_EQ(data().GetOpenServerTime(), 0);

  h.Push(Days(9));
  h.Step();
  EXPECT_EQ(data().GetOpenServerDays(), 9);
  EXPECT_EQ(data().GetOpenServerWeekNum(), 2);
  EXPECT_EQ(data().GetCombindDays(), 3);
  EXPECT_EQ(data().GetCombindServerTime(), 1700000000);
  EXPECT_EQ(data().GetOpenServerTime(), 1690000000);
  EXPECT_EQ(data().GetLoginDays(), 4);
  EXPECT_EQ(data().GetWorldLevel(), 55);
  EXPECT_EQ(data().GetCreateRoleDay(), 2);
}

TEST_F(OtherTest, DayIsAtLeastOneAndTheWeekIsItsCeilingOverSeven) {
  // The day is the pushed value raised to at least 1, and the week is that day divided by 7,
  // rounded up: 8 / 7 gives 2. On the last row 2147483647 is 7 * 306783378 + 1, so the week is
  // 306783379; adding 6 before the division would overflow a 32-bit int there.
  const struct {
    int pushed, day, week;
  } cases[] = {
      {0, 1, 1}, {-3, 1, 1},  {1, 1, 1},   {7, 7, 1},
      {8, 8, 2}, {14, 14, 2}, {15, 15, 3}, {2147483647, 2147483647, 306783379}};  // the largest day the server can send
  for (const auto& c : cases) {
    h.Push(Days(c.pushed));
    h.Step();
    EXPECT_EQ(data().GetOpenServerDays(), c.day) << c.pushed;
    EXPECT_EQ(data().GetOpenServerWeekNum(), c.week) << c.pushed;
  }
}

TEST_F(OtherTest, FirstPushFiresTimeDayOnlyLaterPushesPassDayThenTimeDay) {
  std::vector<std::string> fired;
  // The handlers write to fired by reference, so it is declared ahead of the bindings and outlives
  // them.
  ScopedBinding pass(GlobalEventSystem::Bind(OtherEventType::PASS_DAY, [&] { fired.push_back("pass"); }));
  ScopedBinding time(GlobalEventSystem::Bind(OtherEventType::TIME_DAY, [&] {
    // The flag is read inside the handler, which shows its value at the moment of the event. An
    // unset flag counts as not first.
    fired.push_back(std::string("time") + (data().is_firs_login.value_or(false) ? " first" : ""));
  }));
  h.Push(Days(5));
  h.Step();
  EXPECT_EQ(fired, (std::vector<std::string>{"time first"}));
  h.Push(Days(5));  // the same day again still counts as a pass
  h.Step();
  EXPECT_EQ(fired, (std::vector<std::string>{"time first", "pass", "time"}));
}

TEST_F(OtherTest, OpenViewOpensByLinkTypeAndFlushesThePieces) {
  ViewPtr<ProbeView> welfare = MakeView<ProbeView>(ViewName::Welfare);
  // 150: no tab even with a number first; the pieces still arrive.
  h.Push(OpenView(OtherCtrl::kOpenNoTab, "3,abc"));
  h.Step(2);
  ASSERT_TRUE(welfare->IsOpen());
  ASSERT_EQ(welfare->flushes.size(), 1u);
  EXPECT_EQ(welfare->flushes.back()["OnOpenView"], (nlohmann::json{{"1", "3"}, {"2", "abc"}}));
  // 20: the entry's tab (2 in the shipped table).
  welfare->Close();
  h.Push(OpenView(OtherCtrl::kOpenEntryTab, ""));
  h.Step(2);
  ASSERT_TRUE(welfare->IsOpen());
  EXPECT_EQ(welfare->GetShowIndex(), 2);
  EXPECT_EQ(welfare->flushes.size(), 1u);  // no pieces, no flush
  // Closing names the same window and flushes nothing.
  h.Push(OpenView(OtherCtrl::kOpenEntryTab, "7", 1));
  h.Step(2);
  EXPECT_FALSE(welfare->IsOpen());
  EXPECT_EQ(welfare->flushes.size(), 1u);
}

TEST_F(OtherTest, OpenViewOfAnUnknownTypeIsIgnored) {
  // The capture starts before the push so that it sees the line logged while the message is
  // handled.
  engine::logging::Capture log;
  h.Push(OpenView(424242, "1"));
  h.Step();
  EXPECT_EQ(log.Count("no open link 424242"), 1u);
}

TEST_F(OtherTest, CrossLandBountyOpensOnlyWithItsDataAndTheActivityRunning) {
  ViewPtr<ProbeView> bounty = MakeView<ProbeView>(ViewName::CrossServerDailyRewdView);
  ASSERT_NE(CrossLandDailyRewdData::Instance, nullptr);
  ASSERT_NE(CrossActivityData::Instance, nullptr);
  // Both conditions start unmet: no bounty data, and activity 8 in state 0. The steps below meet
  // them one at a time.
  EXPECT_FALSE(CrossLandDailyRewdData::Instance->GetCrossLandDailyRewdViewInfo());
  EXPECT_EQ(CrossActivityData::Instance->GetActivityState(8), 0);

  const auto try_open = [&] {
    // Closing first keeps a window left open by an earlier attempt from passing as a success.
    bounty->Close();
    h.Push(OpenView(OtherCtrl::kOpenCrossLandDailyRewd, "2"));
    h.Step(2);
    return bounty->IsOpen();
  };
  EXPECT_FALSE(try_open());
  // A default-constructed record is enough, because what counts is that the data is present and
  // not what it holds.
  CrossLandDailyRewdData::Instance->SetCrossLandDailyRewdViewInfo(CrossDailyRewdView{});
  EXPECT_FALSE(try_open());
  // Having an entry for activity 8 does not suffice: state 2 is still refused, and state 1 opens
  // the window.
  CrossActivityData::Instance->SetActivityState({{8, 2}});
  EXPECT_FALSE(try_open());
  // The three refused links must not have delivered their pieces either.
  EXPECT_TRUE(bounty->flushes.empty());
  CrossActivityData::Instance->SetActivityState({{8, 1}});
  EXPECT_TRUE(try_open());
  EXPECT_EQ(bounty->GetShowIndex(), 2);  // the number of the first piece
  EXPECT_EQ(bounty->flushes.size(), 1u);
}

TEST_F(OtherTest, RenameSendsTheCardAndNameAndTheServersConfirmClosesTheWindow) {
  ChangeNameView* view = h.Window<ChangeNameView>(ViewName::ChangeNameWnd);
  ASSERT_NE(view, nullptr);
  // The card's serial is set on the window before it opens, and the request below must carry its
  // two halves as date and code.
  view->item_series = ItemSeries(20240101, 77);
  view->Open();
  h.Step();
  ASSERT_TRUE(h.Click(view->GetNode("btn_confirm")));
  EXPECT_TRUE(h.Sent<CSRenameReq>().empty());  // an empty box sends nothing
  auto* box = view->GetNode<engine::EditBox>("edit_new_name");
  ASSERT_NE(box, nullptr);
  box->SetText("新名字");
  ASSERT_TRUE(h.Click(view->GetNode("btn_confirm")));
  const std::vector<CSRenameReq> sent = h.Sent<CSRenameReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].item_series().date(), 20240101u);
  EXPECT_EQ(sent[0].item_series().code(), 77u);
  EXPECT_EQ(sent[0].rename_name(), "新名字");
  EXPECT_EQ(sent[0].is_send_mail(), 0);

  // The confirmation has no fields to fill; its arrival alone closes the window.
  h.Push(SCForceRename());
  h.Step();
  EXPECT_FALSE(view->IsOpen());
}

TEST_F(OtherTest, CrossServerStateIsStoredAndAnEmptySerialTravelsAsNoSubmessage) {
  SCCrossServerState state;
  state.set_state(3);
  h.Push(state);
  h.Step();
  EXPECT_EQ(data().cross_server_state, 3);
  // Calls the request directly, with no window involved. The true argument travels as is_send_mail
  // 1, where the window's own request above carries 0.
  OtherCtrl::RenameReq(ItemSeries::Empty(), "x", true);
  const std::vector<CSRenameReq> sent = h.Sent<CSRenameReq>();
  ASSERT_EQ(sent.size(), 1u);
  // The empty serial leaves the field absent instead of sending a submessage full of zeros.
  EXPECT_FALSE(sent[0].has_item_series());
  EXPECT_EQ(sent[0].is_send_mail(), 1);
}

// A plain TEST without the game fixture, so that the first local model finds the singleton slot
// free. The second one logs and must leave Instance pointing at the first.
TEST(OtherDataSingleton, SecondModelLogsAndStaysInert) {
  engine::logging::Capture log;
  OtherData first;
  OtherData second;
  EXPECT_EQ(OtherData::Instance, &first);
  EXPECT_EQ(log.Count("[OtherData] attempt to create singleton twice!"), 1u);
}
