/*
 * Checks what the login window does around the choice of a server: confirming it, refusing it,
 * switching the account and restarting for a repair, along with the health advice and the role
 * model. Most tests log in through LoginPlatSucc, act on the view, and then read the state it
 * shares with the rest of the game: the user data, the data cache, the error texts and the
 * connection. A started connection outlives the call that made it, so it is dropped before the
 * next confirmation. The secrets test builds its own harness, because its log capture has to begin
 * before the game starts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "engine/clock.h"
#include "engine/file_system.h"
#include "engine/http/sign.h"
#include "engine/log.h"
#include "engine/platform/data_cache.h"
#include "engine/services.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "engine/widgets.h"
#include "game/common/list_view.h"
#include "game/login/login_view.h"
#include "game/role/role_display.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "net/game_net.h"
#include "game/time/time_ctrl.h"
#include "login.pb.h"
#include "config/startup_config.h"
#include "support/in_game_test.h"

namespace {

// Joins the segments of the last error text, since one message can consist of several differently
// styled pieces. Gives an empty string when there is no error text.
std::string LastError() {
  auto texts = SysMsgCtrl::Instance->GetErrorTexts();
  if (texts.empty()) return {};
  std::string out;
  for (const auto& s : texts.back()->GetElements()) out += s.text;
  return out;
}

// The address is filled in for every entry, so the outcome of a confirmation turns on the flag,
// the times and the account. A case that leaves out both times has no opening to wait for.
ServerEntry Entry(int id, int flag, std::int64_t open_time = 0, std::int64_t ahead = 0) {
  ServerEntry e;
  e.id = id;
  e.name = "n" + std::to_string(id);
  e.ip = "127.0.0.1";
  e.port = 9000;
  e.flag = flag;
  e.open_time = open_time;
  e.ahead_time = ahead;
  return e;
}
}  // namespace

// The cases run in order on one controller and one cache. The checks after the loop read what the
// last connecting case left there, so reordering the table changes their expected values.
TEST_F(LoginRoadTest, ConfirmChecksBeforeConnecting) {
  ctrl().LoginPlatSucc("tester");
  LoginView* view = ctrl().GetLoginView();
  const std::int64_t now = 1700000000;  // the configuration's server time
  struct Case {
    ServerEntry entry;
    int account_type;
    bool connects;
    // Null means the text is not compared, not that nothing is shown. The first case is refused as
    // well, but its message depends on the opening time.
    const char* refusal_key;
  } cases[] = {
      {Entry(5, 2, now + 3600), PLAT_ACCOUNT_TYPE_COMMON, false, nullptr},       // not open yet
      {Entry(5, 2, now + 3600, 7200), PLAT_ACCOUNT_TYPE_COMMON, true, nullptr},  // early entry allowed
      {Entry(5, 2, now + 3600), PLAT_ACCOUNT_TYPE_TEST, true, nullptr},
      {Entry(6, 5), PLAT_ACCOUNT_TYPE_COMMON, false, "ServerOpenTips3"},
      {Entry(6, 5), PLAT_ACCOUNT_TYPE_TEST, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.id);
    // Without this, a connect begun by the previous case could still be under way and make a
    // refused case look accepted.
    GameNet::Instance->DisconnectGameServer(DisconnectReason::DISCONNECT_REASON_SILENT_LOGIN);
    h.Step(2);
    User().plat_account_type = c.account_type;
    // Several cases share id 5, so the field is reset to 0; otherwise a refusal could not be told
    // from an id left over from an earlier case.
    User().plat_server_id = 0;
    view->ConfirmServer(c.entry);
    EXPECT_EQ(GameNet::Instance->IsGameServerInAsyncConnect(), c.connects);
    EXPECT_EQ(User().plat_server_id, c.connects ? c.entry.id : 0);
    if (c.refusal_key) {
      EXPECT_EQ(LastError(), Language::Get("Login", c.refusal_key).value_or(""));
    }
    h.Step(3);
  }
  // Entry 6 with the test account is the last case that connects, so both keys hold its id.
  EXPECT_EQ(engine::Services::Get().data_cache->Get("PRVE_SRVER_ID"), "6");
  EXPECT_EQ(engine::Services::Get().data_cache->Get("MERGE_ID"), "6");
  EXPECT_EQ(User().open_time, 0);  // test accounts keep no open time
  // An account of another type passes both checks as a test account does, yet keeps the open
  // time of an ordinary server.
  GameNet::Instance->DisconnectGameServer(DisconnectReason::DISCONNECT_REASON_SILENT_LOGIN);
  h.Step(2);
  User().plat_account_type = 2;
  // Flag 5 and an opening time an hour ahead would each stop an ordinary account.
  view->ConfirmServer(Entry(8, 5, now + 3600));
  EXPECT_TRUE(GameNet::Instance->IsGameServerInAsyncConnect());
  EXPECT_EQ(User().open_time, now + 3600);
  EXPECT_EQ(engine::Services::Get().data_cache->Get("SERVER_OPENTIME"), std::to_string(now + 3600));
  h.Step(3);
  // An unverified account confirms nothing.
  User().plat_is_verify = false;
  GameNet::Instance->DisconnectGameServer(DisconnectReason::DISCONNECT_REASON_SILENT_LOGIN);
  h.Step(2);
  view->ConfirmServer(Entry(1, 2));
  EXPECT_FALSE(GameNet::Instance->IsGameServerInAsyncConnect());
}

// The password setting is placed in the environment before the harness starts and removed at the
// end, so later tests do not inherit it. The capture is declared outside the inner block, so it
// also sees what is logged while the harness shuts down.
TEST(LoginSecrets, ThePasswordAndTokenNeverReachALogLine) {
  ::setenv("CLIENT_SETTING_GAME_LOGIN_PASSWORD", "pw-7731", 1);
  engine::logging::Capture cap;
  {
    test_support::Harness h;
    ASSERT_TRUE(h.WaitStarted());
    ASSERT_NE(LoginController::Instance, nullptr);
    auto cfg = ParseGlobalConfig(kLoginConfig, 0);
    SetGlobalConfig(std::move(*cfg));
    std::string url;
    // Answers inside the call itself: the callback has run before LoginPlatSucc returns, so the
    // session key is already in place and no frames need to be stepped.
    LoginController::Instance->SetHttpGet([&url](const std::string& u, HttpClient::Callback cb) {
      url = u;
      cb(200, R"({"ret": 0, "user": {"account": "aq1_12345", "login_sign": "sess-7731"}})");
      return HttpRequest{};
    });
    LoginController::Instance->LoginPlatSucc("aq1_12345", "tok-7731");
    // Proves that the token really travelled in the request; otherwise its absence from the log
    // would show nothing.
    EXPECT_NE(url.find("tok-7731"), std::string::npos);
    ASSERT_TRUE(h.Connect());
    LoginController::Instance->SendLoginReq();
    h.Step(2);
    auto sent = h.Sent<CSLoginReq>();
    ASSERT_FALSE(sent.empty());
    // The password is sent as its MD5 hash, which is why the hash is looked for in the log as well
    // as the plain text.
    EXPECT_EQ(sent.back().password(), Sign::Md5Hex("pw-7731"));
  }
  ::unsetenv("CLIENT_SETTING_GAME_LOGIN_PASSWORD");
  EXPECT_GT(cap.Count("CSLoginReq"), 0u);  // the request was traced
  for (const char* kept : {"pw-7731", "tok-7731", "sess-7731"}) EXPECT_EQ(cap.Count(kept), 0u) << kept;
  EXPECT_EQ(cap.Count(Sign::Md5Hex("pw-7731")), 0u);
}

// The healthy-play advice is the one fixed text, shown as one row of the login window's list.
TEST_F(LoginRoadTest, TheHealthAdviceIsTheFixedTextOnOneRow) {
  LoginView* view = ctrl().GetLoginView();
  ASSERT_NE(view, nullptr);
  ListView* list = view->GetHealthList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetCount(), 1);
  // List items are counted from 1, so this is the only row.
  const std::string* row = list->GetItemAt(1)->GetDataAs<std::string>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(*row,
            "抵制不良游戏,拒绝盗版游戏。 注意自我保护,谨防受骗上当。适度游戏益脑,沉迷游戏伤身。 合理安排时间,"
            "享受健康生活。");
}

// The role model the login window can show: 30 above its anchor, at the given scale and in
// front; nothing when the parent, the anchor or the scale is missing.
TEST_F(LoginRoadTest, TheRoleModelStandsAboveItsAnchorAtItsScaleAndNeedsAllThree) {
  auto parent = engine::Layout::Create();
  auto anchor = engine::Layout::Create();
  anchor->SetPosition(120, 45);
  // The anchor's position is relative to this parent, and the model is added to the same parent,
  // so (120, 45) becomes (120, 75) without any conversion.
  parent->AddChild(anchor);
  EXPECT_EQ(LoginView::CreateAnimDisplay(nullptr, anchor.get(), 1.5, 1001), nullptr);
  EXPECT_EQ(LoginView::CreateAnimDisplay(parent.get(), nullptr, 1.5, 1001), nullptr);
  EXPECT_EQ(LoginView::CreateAnimDisplay(parent.get(), anchor.get(), std::nullopt, 1001), nullptr);
  std::unique_ptr<RoleDisplay> display = LoginView::CreateAnimDisplay(parent.get(), anchor.get(), 1.5, 1001);
  ASSERT_NE(display, nullptr);
  engine::Node* view = display->GetView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetParent(), parent.get());
  EXPECT_EQ(view->GetPosition(), (engine::Vec2{120, 75}));
  EXPECT_DOUBLE_EQ(view->GetScaleX(), 1.5);
  EXPECT_EQ(view->GetLocalZOrder(), 999);
  EXPECT_EQ(display->GetModelId(), 1001);
}

// The first-login panel's repair button marks the resources for a fresh check and restarts;
// the switch-account button drops the connection and brings the channel login back.
TEST_F(LoginRoadTest, RepairRestartsWithTheVersionMarkClearedAndSwitchAccountReturnsToTheChannelLogin) {
  ctrl().LoginPlatSucc("tester");
  h.Step(2);
  LoginView* view = ctrl().GetLoginView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->GetNode("layout_first_logon")->IsVisible());
  // A test account passes the opening checks, so the confirmation is sure to start the connect
  // that the switch button then has to drop.
  User().plat_account_type = PLAT_ACCOUNT_TYPE_TEST;
  view->ConfirmServer(Entry(5, 2));
  ASSERT_TRUE(GameNet::Instance->IsGameServerInAsyncConnect());
  ASSERT_TRUE(h.Click(view->GetNode("changeuser_btn")));
  h.Step(2);
  EXPECT_TRUE(ctrl().AgentLoginViewIsOpen());
  EXPECT_FALSE(view->GetNode("layout_first_logon")->IsVisible());
  EXPECT_FALSE(GameNet::Instance->IsGameServerInAsyncConnect());
  EXPECT_FALSE(GameNet::Instance->IsGameServerConnected());

  // Switching the account hid the panel that holds the repair button, so a second login brings it
  // back.
  ctrl().LoginPlatSucc("tester");
  h.Step(2);
  // Compared as a difference, since the counter belongs to the application and need not start at
  // 0.
  const std::uint64_t restarts = h.app().Restarts();
  ASSERT_TRUE(h.Click(view->GetNode("xiufu_btn")));
  engine::FileSystem* fs = engine::Services::Get().files;
  ASSERT_NE(fs, nullptr);
  // Read before the next step: the mark is already written when the click returns, while the
  // restart is counted only after a frame. The restarted game therefore finds the cleared mark.
  EXPECT_EQ(fs->ReadDataText("version.pkg"), "0");
  h.Step();
  EXPECT_EQ(h.app().Restarts(), restarts + 1);
}

// Too early for an ordinary account: the opening day and time, and no connect.
TEST_F(LoginRoadTest, AServerNotOpenYetSaysWhenItOpensAndConnectsNothing) {
  ctrl().LoginPlatSucc("tester");
  LoginView* view = ctrl().GetLoginView();
  User().plat_account_type = PLAT_ACCOUNT_TYPE_COMMON;
  const std::int64_t open = 1700000000 + 3 * 86400;  // three days after the configuration's time
  view->ConfirmServer(Entry(5, 2, open));
  EXPECT_FALSE(GameNet::Instance->IsGameServerInAsyncConnect());
  // Room for two digits and the terminator.
  char month[4], day[4], hour[4], minute[4];
  const std::time_t t = static_cast<std::time_t>(open);
  std::tm local{};
  // The expected text uses the machine's local time zone, so the test does not depend on where it
  // runs.
  localtime_r(&t, &local);
  std::strftime(month, sizeof month, "%m", &local);
  std::strftime(day, sizeof day, "%d", &local);
  std::strftime(hour, sizeof hour, "%H", &local);
  std::strftime(minute, sizeof minute, "%M", &local);
  // The conversion through stoi drops the leading zero of month and day, so "03" becomes "3",
  // while hour and minute keep both digits.
  const std::string when =
      std::to_string(std::stoi(month)) + "月" + std::to_string(std::stoi(day)) + "日" + hour + ":" + minute;
  EXPECT_EQ(LastError(), "服务器将于" + when + "开放");
}
