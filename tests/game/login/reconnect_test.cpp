// Drops, server close notices, restart-based and quick reconnects and the cross-server switch,
// on the running client with the in-memory server.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/login_event_type.h"
#include "core/scene_event_type.h"
#include "engine/log.h"
#include "engine/platform/res_manager.h"
#include "engine/platform/data_cache.h"
#include "engine/services.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/login/combine_select_role_view.h"
#include "game/login/cross_server_record.h"
#include "game/login/login_consts.h"
#include "game/login/login_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/perload/perload_ctrl.h"
#include "login.pb.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"
#include "runtime/process.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"

namespace {

using enum net::DisconnectReason;

// The flags kept here are strings with three distinct states: the tests tell "true" from "false",
// which an ended reconnect leaves, and both from "", which a fresh login road has.
std::string Cache(std::string_view key) { return engine::Services::Get().data_cache->Get(key); }
void SetCache(std::string_view key, const std::string& value) { engine::Services::Get().data_cache->Set(key, value); }

// Joins the text of the rich text's elements, so the result does not depend on how the alert
// splits its message. A null alert or a missing node gives "", which fails a comparison with a
// real text and does not crash.
std::string AlertText(Alert* alert) {
  auto* rich = alert ? dynamic_cast<engine::RichText*>(alert->GetNode("rich_alert_content")) : nullptr;
  std::string out;
  if (rich)
    for (const auto& s : rich->GetElements()) out += s.text;
  return out;
}

// The title is returned whole, with any countdown suffix such as "(5)", so callers compare a
// prefix or build the suffix themselves.
std::string OkLabel(Alert* alert) {
  auto* ok = alert ? dynamic_cast<engine::Button*>(alert->GetNode("btn_alert_ok")) : nullptr;
  return ok ? ok->GetTitleText() : std::string();
}

// Asks for visibility in the tree and not for the node's own flag alone. A null alert or a missing
// node counts as not shown.
bool Shown(Alert* alert, const char* node) {
  engine::Node* n = alert ? alert->GetNode(node) : nullptr;
  return n && n->IsVisibleInTree();
}

AppOptions WithStartupConfig() {
  AppOptions o;
  o.startup_config = kLoginConfig;
  return o;
}

// Builds the server's answer to a login request. The count is taken from ids, so the two always
// agree: {20009, 20001} gives role_count 2 and the names "s1.r20009" and "s1.r20001". The
// cross-server tests pass no ids and account 0.
SCRoleListAck RoleList(std::vector<std::int64_t> ids, std::int64_t account_id = 7001) {
  SCRoleListAck msg;
  msg.set_role_count(static_cast<int>(ids.size()));
  msg.set_account_id(account_id);
  for (std::int64_t id : ids) {
    auto* r = msg.add_role_list();
    r->set_role_id(id);
    r->set_role_name("s1.r" + std::to_string(id));
  }
  return msg;
}

}  // namespace

// The road's keys as the login window leaves them on a confirmed server 1.
class ReconnectTest : public InGameTest {
 protected:
  ReconnectTest() : InGameTest(WithStartupConfig()) {}

  // Server 1 goes into the data cache as well as the user data. Tests that restart expect it back
  // afterwards in plat_server_id, merge_id and the login request's server_id.
  void SetUp() override {
    InGameTest::SetUp();
    SetCache("PRVE_SRVER_ID", "1");
    SetCache("MERGE_ID", "1");
    User().plat_server_id = 1;
    User().real_server_id = 1;
  }

  // Carries out a restart asked for, and waits for the new layer's road.
  void FinishRestart() {
    // A restart is only asked for at first and carried out in a later frame, hence the few steps
    // of waiting. The increment then demands exactly one new restart and makes it the base for the
    // next call. A failed ASSERT here leaves this helper only, and the calling test runs on.
    for (int i = 0; i < 5 && h.app().Restarts() == restarts_; ++i) h.Step();
    ASSERT_EQ(h.app().Restarts(), ++restarts_);
    ASSERT_TRUE(h.WaitStarted());
    h.Step(10);
  }

  // Counts since the start of the test and is not reset by a restart. The set-up has already sent
  // one request, so the first reconnect brings the count to 2 and its request is at index 1.
  std::size_t LoginReqs() { return h.Sent<CSLoginReq>().size(); }

  // Restarts already accounted for by FinishRestart; a higher count in the app means that a new
  // one has been carried out.
  std::size_t restarts_ = 0;
};

// One row per reason: the alert's text and confirm label, the cancel button, and what the
// confirm restarts into.
TEST_F(LoginRoadTest, DisconnectAlertTableRowByRow) {
  // "77" is the second argument of the event fired below; only this message has a place for it, so
  // the other rows ignore it.
  const std::string disconnect3 = FormatText(Language::Text("Common", "Disconnect3"), "77");
  // An empty reason stands for a plain drop. ok_key is looked up in the "Login" texts, and
  // reconnects tells whether the confirm marks the coming restart as a reconnect.
  const struct {
    std::optional<DisconnectReason> reason;
    std::string text;
    const char* ok_key;
    bool cancel;
    bool reconnects;
  } rows[] = {
      {DISCONNECT_REASON_BE_DEL, Language::Text("Common", "Disconnect2"), "ReLogin", false, false},
      {DISCONNECT_REASON_MULTI_LOGIN, Language::Text("Login", "MultiLogin"), "ReLogin", false, false},
      {DISCONNECT_REASON_SERVER_UNKNOWN, disconnect3, "AutoReStart", false, true},
      {DISCONNECT_REASON_RESTART, Language::Text("Common", "Disconnect4"), "AutoReStart", false, true},
      {DISCONNECT_REASON_CMD_CLOSE, Language::Text("Common", "Disconnect5"), "AutoReStart", false, true},
      {DISCONNECT_REASON_CONNECT_FAILED, Language::Text("Common", "Disconnect6"), "AutoReStart", false, true},
      {DISCONNECT_REASON_LOGIN_BACK, Language::Text("Common", "Disconnect7"), "AutoReStart", false, true},
      {DISCONNECT_REASON_NET_DISPOSE, Language::Text("Common", "Disconnect8"), "AutoReStart", false, true},
      {DISCONNECT_REASON_USEWAIGUA, Language::Text("Common", "Disconnect9"), "AutoReStart", false, true},
      {DISCONNECT_REASON_CROSSLIMIT, Language::Text("Common", "Disconnect10"), "AutoReStart", false, true},
      {DISCONNECT_REASON_USER_LIMIT, Language::Text("Common", "Disconnect12"), "AutoReStart", true, false},
      {std::nullopt, Language::Text("Common", "Disconnect"), "AutoReStart", false, true},
  };
  std::size_t restarts = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.reason ? std::string(net::DisconnectReasonName(*row.reason)) : "plain drop");
    // An earlier row may have left "true" here, which would hide whether this row's confirm writes
    // the flag.
    SetCache("IS_RECONNECT_ING", "");
    GlobalEventSystem::Fire(LoginEventType::GAME_SERVER_DISCONNECTED, row.reason, std::string("77"));
    Alert* alert = ctrl().GetDisconnectAlert();
    ASSERT_TRUE(alert && alert->IsOpen());
    EXPECT_EQ(alert->zorder, ZORDER_MAX);
    EXPECT_EQ(AlertText(alert), row.text);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
    // label such as the confirm text followed by "(5)" passes, and an empty label gives npos and
    // fails.
    EXPECT_EQ(OkLabel(alert).rfind(Language::Text("Login", row.ok_key), 0), 0u) << OkLabel(alert);
    EXPECT_TRUE(Shown(alert, "btn_alert_ok"));
    EXPECT_EQ(Shown(alert, "btn_alert_cancel"), row.cancel);
    ASSERT_TRUE(h.Click(alert->GetNode("btn_alert_ok")));
    // Read before the next step, while the restart is only asked for; after it the new road could
    // already have changed the flag.
    EXPECT_EQ(Cache("IS_RECONNECT_ING"), row.reconnects ? "true" : "");
    h.Step();
    // The app's count runs on through the whole table, so each row must add exactly one: 1 after
    // the first row, 12 after the last.
    ASSERT_EQ(h.app().Restarts(), ++restarts);
    // The next row's event has to reach a client that has started again.
    ASSERT_TRUE(h.WaitStarted());
  }
}

TEST_F(LoginRoadTest, UserLimitCancelOnlyClosesTheAlert) {
  GlobalEventSystem::Fire(LoginEventType::GAME_SERVER_DISCONNECTED, std::optional(DISCONNECT_REASON_USER_LIMIT),
                          std::string());
  Alert* alert = ctrl().GetDisconnectAlert();
  ASSERT_TRUE(alert);
  ASSERT_TRUE(h.Click(alert->GetNode("btn_alert_cancel")));
  // Gives a restart, had the click asked for one, the frames to be carried out before the count is
  // read.
  h.Step(2);
  EXPECT_FALSE(alert->IsOpen());
  EXPECT_EQ(h.app().Restarts(), 0u);
}

TEST_F(LoginRoadTest, ServerCloseNoticesMapToTheirAlerts) {
  LogIn();
  const struct {
    // The number the server sends, which is not a DisconnectReason. 0, 1, 4 and 6 have messages of
    // their own; the others tried here put the number itself into the general message, so 99 reads
    // as Disconnect3 with "99".
    int close_type;
    std::string text;
  } cases[] = {
      {0, Language::Text("Common", "Disconnect2")},
      {1, Language::Text("Login", "MultiLogin")},
      {4, Language::Text("Common", "Disconnect9")},
      {6, Language::Text("Common", "Disconnect10")},
      {5, FormatText(Language::Text("Common", "Disconnect3"), "5")},
      {2, FormatText(Language::Text("Common", "Disconnect3"), "2")},
      {99, FormatText(Language::Text("Common", "Disconnect3"), "99")},
  };
  Alert* previous = nullptr;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.close_type);
    // Each notice ends the connection, so every case after the first has to connect again before
    // it can receive its own.
    if (!GameNet::Instance->IsGameServerConnected()) {
      ASSERT_TRUE(h.Connect());
    }
    SCDisconnectServerNotice notice;
    notice.set_reason(c.close_type);
    h.Push(notice);
    h.Step(3);
    EXPECT_FALSE(GameNet::Instance->IsGameServerConnected());
    Alert* alert = ctrl().GetDisconnectAlert();
    ASSERT_TRUE(alert && alert->IsOpen());
    EXPECT_EQ(AlertText(alert), c.text);
    // A new alert at every disconnect.
    EXPECT_NE(alert, previous);
    previous = alert;
  }
}

TEST_F(LoginRoadTest, BeDelCountsDownAndRestartsByItself) {
  GlobalEventSystem::Fire(LoginEventType::GAME_SERVER_DISCONNECTED, std::optional(DISCONNECT_REASON_BE_DEL),
                          std::string());
  Alert* alert = ctrl().GetDisconnectAlert();
  const std::string relogin = Language::Text("Login", "ReLogin");
  // The first label is taken before any time passes and must already show "(5)".
  std::vector<std::string> labels{OkLabel(alert)};
  // Five seconds add the labels "(4)" to "(0)", six in all with the first. The second check leaves
  // out a label once a restart is counted, so a countdown that ends too early gives a list that is
  // too short.
  for (int s = 0; s < 5 && h.app().Restarts() == 0; ++s) {
    h.Advance(1.0);
    if (h.app().Restarts() == 0) labels.push_back(OkLabel(ctrl().GetDisconnectAlert()));
  }
  std::vector<std::string> expected;
  for (int n = 5; n >= 0; --n) expected.push_back(relogin + "(" + std::to_string(n) + ")");
  EXPECT_EQ(labels, expected);
  // "(0)" is still shown with no restart counted; the restart comes with this further step,
  // without a click.
  h.Step();
  EXPECT_EQ(h.app().Restarts(), 1u);
  // Stays empty because this restart leads to a new login and not to a reconnect with the old
  // role.
  EXPECT_EQ(Cache("IS_RECONNECT_ING"), "");
}

// The account has logged in but no role has entered, so there is nothing to re-enter quietly. The
// same drop in a ReconnectTest, where the role is in the game, opens no alert.
TEST_F(LoginRoadTest, PlainDropBeforeTheMainRoleShowsTheAlert) {
  LogIn();
  h.server().Drop();
  h.Step(3);
  Alert* alert = ctrl().GetDisconnectAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  EXPECT_EQ(AlertText(alert), Language::Text("Common", "Disconnect"));
}

// A silent server is a failed connect try only while the login request waits; a heartbeat that
// never came back in the game is a plain drop.
TEST_F(ReconnectTest, AnswerTimeoutRoutesByTheRoadsState) {
  // The first timeout comes in the game and must leave this count as it was; the second comes
  // while a login request waits and does count.
  const int tries = ctrl().game_server_connect_times;
  GameNet::Instance->DisconnectGameServer(DISCONNECT_REASON_ANSWER_TIMEOUT, "heartbeat");
  h.Step(2);
  EXPECT_EQ(ctrl().game_server_connect_times, tries);
  EXPECT_EQ(ctrl().GetDisconnectAlert(), nullptr);
  // The quick reconnect starts after a short delay, which this lets pass; its login request is the
  // second after that of the set-up.
  h.Advance(0.3);
  EXPECT_TRUE(GameNet::Instance->IsGameServerConnected());
  EXPECT_EQ(LoginReqs(), 2u);
  // The quick reconnect's login request now waits: silence is one more try.
  GameNet::Instance->DisconnectGameServer(DISCONNECT_REASON_ANSWER_TIMEOUT);
  h.Step(2);
  EXPECT_EQ(ctrl().game_server_connect_times, 1);
  EXPECT_EQ(ctrl().GetDisconnectAlert(), nullptr);
}

TEST_F(ReconnectTest, DropInTheGameReentersQuietlyWithoutLoadingScreen) {
  // Starts before the drop, so the single scene line expected at the end belongs to the re-entry
  // and proves that the role entered only once.
  engine::logging::Capture cap;
  int loading_opened = 0;
  // The binding lives no longer than the test, because the lambda writes to a local counter by
  // reference.
  ScopedBinding quit(
      GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [&loading_opened] { ++loading_opened; }));
  h.server().Drop();
  h.Step(2);
  EXPECT_EQ(ctrl().GetDisconnectAlert(), nullptr);
  EXPECT_FALSE(GameNet::Instance->IsGameServerConnected());
  h.Advance(0.3);
  ASSERT_TRUE(GameNet::Instance->IsGameServerConnected());
  EXPECT_EQ(Cache("IS_QUICKLY_RECONNECT_ING"), "true");
  ASSERT_EQ(LoginReqs(), 2u);
  // The list holds the role that was in the game, so the client enters it by itself; the selection
  // stays closed.
  h.Push(RoleList({20001}));
  h.Step(2);
  const auto entered = h.Sent<CSLoginRoleReq>();
  ASSERT_EQ(entered.size(), 2u);
  // Index 0 is the entry made by the set-up, index 1 that of the reconnect.
  EXPECT_EQ(entered[1].role_id(), 20001);
  EXPECT_EQ(Cache("IS_QUICKLY_RECONNECT_ENTER_GAME"), "true");
  EXPECT_FALSE(ctrl().GetSelectRoleView()->IsOpen());
  h.Push(RoadRole());
  h.Step(3);
  EXPECT_FALSE(ctrl().GetLoginView()->IsOpen());
  EXPECT_EQ(loading_opened, 1);  // the scene quit the loading state itself
  EXPECT_TRUE(MainuiCtrl::Instance->GetView()->GetRealRootNode()->IsVisible());
  EXPECT_EQ(cap.Count("Scene: role 20001 in scene 1"), 1u);
  EXPECT_EQ(h.app().Restarts(), 0u);
}

TEST_F(ReconnectTest, TwoDropsWithinTheGuardMakeOneReconnect) {
  h.server().Drop();
  h.Step(2);
  h.Advance(0.3);
  ASSERT_TRUE(GameNet::Instance->IsGameServerConnected());
  // The result has three outcomes: true when a quick reconnect is started, false when the guard
  // holds it back, and an empty optional when a restart is asked for instead.
  EXPECT_EQ(ctrl().QuicklyReconnect(), std::optional<bool>(false));
  h.server().Drop();
  h.Advance(1.0);
  EXPECT_FALSE(GameNet::Instance->IsGameServerConnected());
  // The second drop came inside the guard, so even a second later no third login request is out
  // and the connection stays down.
  EXPECT_EQ(LoginReqs(), 2u);
  EXPECT_EQ(ctrl().GetDisconnectAlert(), nullptr);
  // Past the guard the next request mends the drop that came inside it.
  h.Advance(2.5);
  // By the test's clock the request refused above came about 0.3 s after the first reconnect
  // began, and this one about 3.8 s after it, which is past the guard.
  EXPECT_EQ(ctrl().QuicklyReconnect(), std::optional<bool>(true));
  h.Advance(0.3);
  EXPECT_EQ(LoginReqs(), 3u);
}

TEST_F(ReconnectTest, QuickReconnectWithoutItsRoleRestartsToTheChannelLogin) {
  h.server().Drop();
  h.Step(2);
  h.Advance(0.3);
  h.Push(RoleList({20002}));
  h.Step(2);
  // The list offers only 20002. The client must not enter another role in place of 20001, so the
  // count stays at the set-up's one entry.
  EXPECT_EQ(h.Sent<CSLoginRoleReq>().size(), 1u);
  FinishRestart();
  // With the flag empty the restarted client takes the normal road and stops at the channel login.
  EXPECT_EQ(Cache("IS_RECONNECT_ING"), "");
  EXPECT_TRUE(ctrl().AgentLoginViewIsOpen());
  EXPECT_EQ(ctrl().GetLoginState(), LOGIN_STATE_PLAT_LOGIN);
}

TEST_F(ReconnectTest, ClockJumpOrCrossServerTurnTheQuickReconnectIntoARestart) {
  // The device slept: a fresh road.
  h.app().Frame(h.app().Now() + 400);
  // An empty optional means that no quick reconnect was tried and a restart was asked for. The
  // flag checked next decides where it leads: "" to the channel login, "true" back in with the
  // remembered account.
  EXPECT_EQ(ctrl().QuicklyReconnect(), std::nullopt);
  EXPECT_EQ(Cache("IS_RECONNECT_ING"), "");
  FinishRestart();
  EXPECT_TRUE(ctrl().AgentLoginViewIsOpen());
  // On a cross server: back to the home server with the same role.
  Globals().IS_ON_CROSSSERVER = true;
  EXPECT_EQ(ctrl().QuicklyReconnect(), std::nullopt);
  EXPECT_EQ(Cache("IS_RECONNECT_ING"), "true");
  FinishRestart();
  EXPECT_FALSE(Globals().IS_ON_CROSSSERVER);
  // A server_span_id equal to the home server's id marks a login that is not on a cross server.
  EXPECT_EQ(h.Sent<CSLoginReq>().back().server_span_id(), 1);
}

TEST_F(ReconnectTest, CloseNoticeConfirmLogsTheSameRoleInAfterTheRestart) {
  SCDisconnectServerNotice notice;
  // 5 has no message of its own, so the alert shows the number.
  notice.set_reason(5);
  h.Push(notice);
  h.Step(3);
  Alert* alert = ctrl().GetDisconnectAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  EXPECT_EQ(AlertText(alert), FormatText(Language::Text("Common", "Disconnect3"), "5"));
  ASSERT_TRUE(h.Click(alert->GetNode("btn_alert_ok")));
  FinishRestart();
  // The account comes back from the data cache; no channel login, no server list.
  EXPECT_EQ(User().plat_name, "tester");
  EXPECT_TRUE(User().plat_is_verify);
  EXPECT_EQ(User().plat_server_id, 1);
  EXPECT_EQ(User().merge_id, 1);
  EXPECT_FALSE(ctrl().AgentLoginViewIsOpen());
  ASSERT_EQ(LoginReqs(), 2u);
  EXPECT_EQ(h.Sent<CSLoginReq>()[1].account(), "tester");
  EXPECT_EQ(h.Sent<CSLoginReq>()[1].server_id(), 1);
  // The remembered role is listed second, so entering 20001 shows that it is chosen by id and not
  // by its place in the list.
  h.Push(RoleList({20009, 20001}));
  h.Step(2);
  const auto entered = h.Sent<CSLoginRoleReq>();
  ASSERT_EQ(entered.size(), 2u);
  EXPECT_EQ(entered[1].role_id(), 20001);
  EXPECT_FALSE(ctrl().GetSelectRoleView()->IsOpen());
  EXPECT_EQ(Cache("IS_RECONNECT_ING"), "false");
}

// A reconnect that asks to choose again ends the reconnect and shows the selection; no role
// logs in, not even the remembered one.
TEST_F(ReconnectTest, AReconnectThatReselectsShowsTheSelectionAndLogsNoRoleIn) {
  SetCache("IS_RECONNECT_ING", "true");
  SetCache("IS_RESELECTROLE", "true");
  SetCache("SET_NOW_ROLE", "20001");
  // The controller follows the data cache: writing the key is enough to put it into a reconnect,
  // with no restart.
  ASSERT_TRUE(ctrl().GetIsReConnectIng());
  // Taken just before the list arrives, so that entries made by the set-up do not count.
  const std::size_t entered = h.Sent<CSLoginRoleReq>().size();
  h.Push(RoleList({20009, 20001}));
  h.Step(2);
  EXPECT_EQ(h.Sent<CSLoginRoleReq>().size(), entered);
  ASSERT_NE(ctrl().GetSelectRoleView(), nullptr);
  EXPECT_TRUE(ctrl().GetSelectRoleView()->IsOpen());
  EXPECT_EQ(Cache("IS_RECONNECT_ING"), "false");
  EXPECT_EQ(Cache("IS_RESELECTROLE"), "false");
}

TEST_F(ReconnectTest, CrossServerTripAndBack) {
  SCCrossServerInfo go;
  go.set_server_index(9001);
  go.set_server_addr("127.0.0.2");
  go.set_server_port(9100);
  h.Push(go);
  h.Step(2);
  // The trip has to survive a restart, so the target is kept as a record in the data cache
  // together with the home server, which the way back needs.
  const auto record = CrossServerRecord::Decode(Cache("CROSS_SERVER_INFO"));
  ASSERT_TRUE(record) << Cache("CROSS_SERVER_INFO");
  EXPECT_EQ(record->plat_server_id, 1);
  FinishRestart();
  EXPECT_TRUE(Globals().IS_ON_CROSSSERVER);
  // Only cross_server_id names the foreign server. The platform and real server ids stay at home,
  // and the login request likewise carries 9001 as server_span_id but 1 as server_id.
  EXPECT_EQ(User().cross_server_id, 9001);
  EXPECT_EQ(User().plat_server_id, 1);
  EXPECT_EQ(User().real_server_id, 1);
  EXPECT_EQ(h.server().last_host(), "127.0.0.2");
  EXPECT_EQ(h.server().last_port(), 9100);
  ASSERT_EQ(LoginReqs(), 2u);
  EXPECT_EQ(h.Sent<CSLoginReq>()[1].server_span_id(), 9001);
  EXPECT_EQ(h.Sent<CSLoginReq>()[1].server_id(), 1);
  // The cross server lists no role; the remembered one enters anyway.
  h.Push(RoleList({}, 0));
  h.Step(2);
  const auto entered = h.Sent<CSLoginRoleReq>();
  ASSERT_EQ(entered.size(), 2u);
  EXPECT_EQ(entered[1].role_id(), 20001);
  // The cross server answered with account 0; the role must still enter under the account id used
  // at home.
  EXPECT_EQ(entered[1].account_id(), entered[0].account_id());
  // The record is used up by the entry, so a later restart does not lead to the cross server
  // again.
  EXPECT_EQ(Cache("CROSS_SERVER_INFO"), "");
  h.Push(RoadRole());
  h.Step(3);

  // Leaving also goes through a restart, this time marked by IS_CROSS_QUIT and with the login
  // aimed at the home server on port 9000.
  h.Push(SCQuitCrossServerInfo());
  h.Step(2);
  EXPECT_EQ(Cache("IS_CROSS_QUIT"), "true");
  FinishRestart();
  EXPECT_FALSE(Globals().IS_ON_CROSSSERVER);
  EXPECT_EQ(User().cross_server_id, 0);
  ASSERT_EQ(LoginReqs(), 3u);
  EXPECT_EQ(h.Sent<CSLoginReq>()[2].server_span_id(), 1);
  EXPECT_EQ(h.server().last_port(), 9000);
}

TEST_F(ReconnectTest, DropOnTheCrossServerGoesHome) {
  // Writes the record and asks for the restart directly, which brings the client onto the cross
  // server without a server message.
  CrossServerRecord r;
  r.server_index = 9001;
  r.server_addr = "127.0.0.2";
  r.server_port = 9100;
  r.plat_server_id = 1;
  SetCache("CROSS_SERVER_INFO", r.Encode());
  SetCache("IS_RECONNECT_ING", "true");
  ReStart();
  FinishRestart();
  h.Push(RoleList({}, 0));
  h.Step(2);
  h.Push(RoadRole());
  h.Step(3);
  ASSERT_TRUE(Globals().IS_ON_CROSSSERVER);
  // On a cross server a drop is answered with a restart and not with a quick reconnect, and no
  // alert has to be confirmed first.
  h.server().Drop();
  h.Step(2);
  FinishRestart();
  EXPECT_FALSE(Globals().IS_ON_CROSSSERVER);
  EXPECT_EQ(h.Sent<CSLoginReq>().back().server_span_id(), 1);
  EXPECT_EQ(h.server().last_port(), 9000);
}

TEST_F(ReconnectTest, UnusableCrossRecordsFallBackToTheChannelLogin) {
  engine::logging::Capture cap;
  SCCrossServerInfo bad;
  bad.set_server_index(9001);
  // "##" separates the fields of the record, so this address would be read back as two fields. The
  // message is refused with one log line, and neither the record nor the reconnect flag is
  // written.
  bad.set_server_addr("a##b");
  bad.set_server_port(9100);
  h.Push(bad);
  h.Step(2);
  EXPECT_EQ(Cache("CROSS_SERVER_INFO"), "");
  EXPECT_EQ(Cache("IS_RECONNECT_ING"), "");
  EXPECT_EQ(cap.Count("SCCrossServerInfo for server 9001"), 1u);

  // A cut record, and a stored server gone from the list.
  for (const auto& [record, server] : {std::pair{"9001####127.0.0.2##9100##1", "1"}, std::pair{"", "42"}}) {
    SCOPED_TRACE(server);
    SetCache("CROSS_SERVER_INFO", record);
    SetCache("PRVE_SRVER_ID", server);
    SetCache("IS_RECONNECT_ING", "true");
    ReStart();
    FinishRestart();
    // "false" and not "": the reconnect was begun and then ended. Neither case may leave a
    // connection open or under way, since no server has been chosen yet.
    EXPECT_EQ(Cache("IS_RECONNECT_ING"), "false");
    EXPECT_TRUE(ctrl().AgentLoginViewIsOpen());
    EXPECT_FALSE(GameNet::Instance->IsGameServerConnected() || GameNet::Instance->IsGameServerInAsyncConnect());
  }
}

TEST_F(ReconnectTest, RefusalDuringAReconnectEndsItWithItsAlert) {
  SetCache("IS_RECONNECT_ING", "true");
  ReStart();
  FinishRestart();
  // The first request is the set-up's, the second the reconnect's. A refusal is final, so the
  // count is still 2 at the end.
  ASSERT_EQ(LoginReqs(), 2u);
  SCLoginFailAck refused;
  refused.set_error_code(1);
  h.Push(refused);
  h.Step(3);
  Alert* alert = ctrl().GetDisconnectAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  EXPECT_EQ(AlertText(alert), Language::Text("Common", "Disconnect12"));
  EXPECT_EQ(Cache("IS_RECONNECT_ING"), "false");
  EXPECT_EQ(LoginReqs(), 2u);
}

TEST_F(ReconnectTest, PlainDropsDuringAReconnectGiveUpAtTheFifth) {
  SetCache("IS_RECONNECT_ING", "true");
  ReStart();
  FinishRestart();
  // Each of the first four drops must be followed by a new connection within ten steps, which the
  // next round checks first. The fifth gives up.
  for (int drop = 1; drop <= 5; ++drop) {
    SCOPED_TRACE(drop);
    ASSERT_TRUE(GameNet::Instance->IsGameServerConnected());
    h.server().Drop();
    h.Step(10);
    EXPECT_EQ(ctrl().GetDisconnectAlert(), nullptr);
  }
  // One request from the set-up, one after the restart and one after each of the first four drops:
  // 1 + 1 + 4 = 6.
  EXPECT_EQ(LoginReqs(), 6u);
  EXPECT_TRUE(ctrl().GetFailAlert() && ctrl().GetFailAlert()->IsOpen());
  EXPECT_EQ(Cache("IS_RECONNECT_ING"), "false");
  EXPECT_TRUE(ctrl().AgentLoginViewIsOpen());
}

// Each data-cache key of the road is written or emptied by the operation the road gives it.
TEST_F(ReconnectTest, CacheKeysAreWrittenByTheirOperations) {
  // The cases call the controller directly and no frame runs between them, so a restart that one
  // of them asks for is not carried out while this pointer is in use.
  LoginController* c = &ctrl();
  auto cross = [c] {
    SCCrossServerInfo m;
    m.set_server_index(9001);
    m.set_server_addr("127.0.0.2");
    m.set_server_port(9100);
    c->OnCrossServerInfo(m);
  };
  const struct {
    const char* operation;
    std::function<void()> run;
    std::vector<std::pair<const char*, std::string>> keys;
  } cases[] = {
      {"OnCrossServerInfo",
       cross,
       {{"IS_RECONNECT_ING", "true"},
        {"IS_RESELECTROLE", "false"},
        {"CROSS_SERVER_INFO", "9001####127.0.0.2##9100################1"}}},
      {"OnQuitCrossServerInfo",
       [c] { c->OnQuitCrossServerInfo({}); },
       {{"IS_RECONNECT_ING", "true"},
        {"IS_RESELECTROLE", "false"},
        {"IS_CROSS_QUIT", "true"},
        {"CROSS_SERVER_INFO", ""}}},
      {"EndReconnect",
       [c] { c->EndReconnect(); },
       {{"IS_RECONNECT_ING", "false"}, {"IS_RESELECTROLE", "false"}, {"CROSS_SERVER_INFO", ""}}},
      {"OnDelayQuickConnect", [c] { c->OnDelayQuickConnect(); }, {{"IS_QUICKLY_RECONNECT_ING", "true"}}},
      {"OpenFailAlert",
       [c] { c->OpenFailAlert("x"); },
       {{"IS_QUICKLY_RECONNECT_ING", "false"}, {"IS_QUICKLY_RECONNECT_ENTER_GAME", "false"}}},
      {"SetLoginUserData",
       [c] {
         // The age is left unset, and the cache must still receive "0" for it.
         PlatUser p;
         p.account_type = 1;
         p.fcm_flag = 2;
         p.login_time = 33;
         p.login_sign = "sess";
         c->SetLoginUserData("tester", p);
       },
       {{"PRVE_PLAT_ACCOUNT_TYPE", "1"},
        {"PRVE_PLAT_FCM", "2"},
        {"PRVE_PLAT_LOGIN_TIME", "33"},
        {"PRVE_PLAT_SESSION_KEY", "sess"},
        {"PRVE_PLAT_USER_AGE", "0"}}},
      {"TryEnterGameServer",
       [c] {
         // The entry is a local passed by pointer, and its id must reach both role keys.
         RoleListEntry r;
         r.role_id = 20001;
         c->TryEnterGameServer(&r);
       },
       {{"LAST_SELECT_ROLE", "20001"}, {"SET_NOW_ROLE", "20001"}}},
      {"LoginPlatSucc",
       [c] { c->LoginPlatSucc("tester2"); },
       {{"PRVE_ACCOUNT_NAME", "tester2"}, {"HAS_OPEN_NOTICE", "true"}}},
      {"ConfirmServer",
       [c] {
         // The merge id differs from the server id, so a mix-up of the two would show. The opening
         // time is not set and is stored as "0".
         ServerEntry e;
         e.id = 2;
         e.name = "二区";
         e.ip = "127.0.0.1";
         e.port = 9000;
         e.merge_id = 5;
         c->GetLoginView()->ConfirmServer(e);
       },
       {{"PRVE_SRVER_ID", "2"}, {"PRVE_SRVER_NAME", "二区"}, {"MERGE_ID", "5"}, {"SERVER_OPENTIME", "0"}}},
      {"OnRoleListAck",
       [c] { c->OnRoleListAck(RoleList({20001}, 7009)); },
       {{"PRVE_ACCOUNT_ID", "7009"},
        {"IS_QUICKLY_RECONNECT_ING", "false"},
        {"IS_QUICKLY_RECONNECT_ENTER_GAME", "false"},
        {"IS_CLICK_LOGIN_ENTER", "false"}}},
  };
  // Without a stale value a key that already held the expected text would pass even if its
  // operation never wrote it.
  for (const auto& k : {"IS_RESELECTROLE", "CROSS_SERVER_INFO", "IS_QUICKLY_RECONNECT_ING", "LAST_SELECT_ROLE",
                        "HAS_OPEN_NOTICE", "IS_CLICK_LOGIN_ENTER"})
    SetCache(k, "stale");
  // The order of the cases matters: the quit finds the record that the cross-server case wrote,
  // EndReconnect finds the flag at "true", and OpenFailAlert finds the quick reconnect marked by
  // the case before it.
  for (const auto& c2 : cases) {
    SCOPED_TRACE(c2.operation);
    c2.run();
    for (const auto& [key, value] : c2.keys) EXPECT_EQ(Cache(key), value) << key;
  }
}

namespace {

// Scene downloads of a given size, whose progress the test reports.
class SizedDownloads : public engine::ResManager {
 public:
  explicit SizedDownloads(std::vector<std::int64_t> totals)
      : engine::ResManager(*engine::Services::Get().files), totals_(std::move(totals)) {}
  // Keeps the caller's callback in place of any earlier one and returns the next total from the
  // list, or 0 when the list is used up. Nothing is downloaded; the test moves the progress on
  // through Report.
  std::int64_t ChangeScene(int, Progress progress) override {
    progress_ = std::move(progress);
    const std::int64_t total = totals_.empty() ? 0 : totals_.front();
    if (!totals_.empty()) totals_.erase(totals_.begin());
    return total;
  }
  // Only counts the calls, so a test can see that a failure stopped the downloads.
  void CancelAll() override { ++cancels; }
  int cancels = 0;
  // Calls the view's callback at once, in the test's own call; before the first ChangeScene there
  // is none and the report is dropped.
  void Report(std::int64_t bytes) {
    if (progress_) progress_(bytes);
  }

 private:
  std::vector<std::int64_t> totals_;
  Progress progress_;
};

}  // namespace

// The bytes counted for the first opening stay counted; a smaller total the second time must
// not show more than all of it.
TEST_F(LoginRoadTest, ReopenedLoadingPanelNeverShowsMoreThanAll) {
  SizedDownloads res({1000, 400});
  // Services hold a plain pointer, so the shipped manager is kept aside here to be put back at the
  // end.
  engine::ResManager* shipped = std::exchange(engine::Services::Get().res, &res);
  LoginView* view = ctrl().GetLoginView();
  view->OpenLoading();
  res.Report(1000);
  view->OpenLoading();
  // The 1000 bytes kept from the first opening already exceed the new total of 400, so the uncut
  // share would be above 100%.
  res.Report(200);
  auto* tip = dynamic_cast<engine::Text*>(view->GetNode("txt_loading_tip"));
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->GetString(), Language::Text("Common", "ResLoading") + "100.00%");
  // res is a local of this test, and the service pointer must not outlive it.
  engine::Services::Get().res = shipped;
}

// The scene download weighs a tenth per 512 KiB of its total, between 0.1 and 0.8, against the
// finished preloads; the tip shows the downloaded share cut (not rounded) to two decimals.
TEST_F(LoginRoadTest, TheDownloadWeighsByItsSizeAndItsShareIsCutToTwoDecimals) {
  PerloadCtrl& perload = *PerloadCtrl::Instance;
  // With the preloads all finished, the bar depends on the download alone: for a weight w and a
  // downloaded share s it stands at 100 * (1 - w + w * s).
  perload.total_weight = 4;
  perload.finish_weight = 4;
  struct Case {
    std::int64_t total;
    std::int64_t reported;
    double bar;  // percent once the bar's tween has ended
    const char* shown;
  };
  // In the last case w is 1000000 / 524288 * 0.1 and s is 0.123456, so the bar stands at 100 -
  // 19.073486 * 0.876544 = 83.28125. The bar uses the uncut share; the tip cuts 12.3456 to 12.34,
  // where rounding would give 12.35.
  const Case cases[] = {
      {102400, 0, 90, nullptr},               // 100 KiB: raised to 0.1
      {1048576, 0, 80, nullptr},              // 1 MiB: 0.2
      {4194304, 0, 20, nullptr},              // 4 MiB: 0.8
      {41943040, 0, 20, nullptr},             // 40 MiB: cut to 0.8
      {1000000, 123456, 83.28125, "12.34%"},  // weight 0.19073486328125
  };
  LoginView* view = ctrl().GetLoginView();
  for (const Case& c : cases) {
    SizedDownloads res({c.total});
    engine::ResManager* shipped = std::exchange(engine::Services::Get().res, &res);
    view->OpenLoading();
    // A report of 0 would count as a failed download, so cases without progress report nothing.
    if (c.reported) res.Report(c.reported);
    // The bar moves to its value by a tween, which these two seconds let finish.
    h.Advance(2);
    auto* bar = view->GetNode<engine::LoadingBar>("loading_bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->GetPercent(), c.bar, 1e-6) << c.total;
    if (c.shown) {
      auto* tip = dynamic_cast<engine::Text*>(view->GetNode("txt_loading_tip"));
      ASSERT_NE(tip, nullptr);
      EXPECT_EQ(tip->GetString(), Language::Text("Common", "ResLoading") + c.shown) << c.total;
    }
    engine::Services::Get().res = shipped;
  }
}

// A failed download step stops every download and offers a new login or the end of the game in
// one alert that nothing but its buttons closes; a second failure adds no second alert.
TEST_F(LoginRoadTest, AFailedSceneDownloadShowsOneAlertOnly) {
  SizedDownloads res({1000});
  engine::ResManager* shipped = std::exchange(engine::Services::Get().res, &res);
  LoginView* view = ctrl().GetLoginView();
  view->OpenLoading();
  res.Report(100);
  // A report of 0 after the download has begun means failure, as does the negative one further
  // down.
  res.Report(0);
  EXPECT_EQ(res.cancels, 1);
  h.Step(2);
  Alert* alert = view->GetFailAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_TRUE(alert->IsOpen());
  EXPECT_TRUE(alert->IsModal());
  EXPECT_EQ(alert->GetLableString(), Language::Text("Common", "ResLoadingFail"));
  EXPECT_EQ(alert->zorder, ZORDER_MAX);
  res.Report(-1);
  // Each failure stops the downloads again, but the alert is still the same object and still open.
  EXPECT_EQ(res.cancels, 2);
  h.Step(2);
  EXPECT_EQ(view->GetFailAlert(), alert);
  EXPECT_TRUE(alert->IsOpen());
  engine::Services::Get().res = shipped;
}
