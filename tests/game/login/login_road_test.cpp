/*
 * Drives the login from a typed or channel account through verify, server list, connect and login
 * request, and checks what each stage leaves in the controller, the user data, the data cache and
 * the stores. Verify requests wait in the fixture's queue until Answer ends them, while the
 * harness's server can refuse connections, record requests and push answers. Tests move the client
 * on with Step and Advance, and wait in bounded loops, so an event that does not come fails an
 * assertion instead of hanging the run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/login_event_type.h"
#include "engine/http/http_client.h"
#include "engine/http/sign.h"
#include "engine/log.h"
#include "engine/platform/data_cache.h"
#include "engine/platform/store.h"
#include "engine/services.h"
#include "engine/platform/settings.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/game_vo_manager.h"
#include "game/login/agent_login_view.h"
#include "game/login/combine_select_role_view.h"
#include "game/login/login_view.h"
#include "game/login/role_create_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/event_system.h"
#include "runtime/process.h"
#include "login.pb.h"
#include "support/in_game_test.h"

namespace {

std::string Cache(std::string_view key) { return engine::Services::Get().data_cache->Get(key); }

// Joins all segments, since one floated text may consist of several elements and the tests compare
// the whole string.
std::string TextOf(const engine::RichText* node) {
  std::string out;
  for (const auto& s : node->GetElements()) out += s.text;
  return out;
}

// Builds an accepted verify answer: ret is 0, and the account is the one the caller wants to see
// compared with the account asked for. The values 1, 2, 33 and sess turn up again in the user data
// and the cache once the answer is taken.
std::string Verified(const std::string& account) {
  return R"({"ret": 0, "user": {"uid": "9", "account": ")" + account +
         R"(", "account_type": 1, "fcm_flag": 2, "login_time": 33, "login_sign": "sess"}})";
}
}  // namespace

TEST_F(LoginRoadTest, StartOpensTheHiddenHudThenTheChannelLogin) {
  MainuiView* hud = MainuiCtrl::Instance->GetView();
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->IsLoadedIndex(0));
  EXPECT_FALSE(hud->GetRealRootNode()->IsVisible());
  EXPECT_TRUE(ctrl().GetLoginView()->IsOpen());
  EXPECT_TRUE(ctrl().AgentLoginViewIsOpen());
  EXPECT_EQ(ctrl().GetLoginState(), LOGIN_STATE_PLAT_LOGIN);
  EXPECT_EQ(ctrl().mainui_complete_handler, 0u);
  // A second start with the HUD built goes on without waiting for it.
  ctrl().AgentLoginViewClose(false);
  // The channel window was closed just before, so finding it open afterwards can only be the work
  // of this second start.
  ctrl().StartLogin();
  EXPECT_TRUE(ctrl().AgentLoginViewIsOpen());
}

// A typed account needs no web verify: the click alone marks it verified, stores its name and
// moves on to the server list. The client's own active count is checked beside the caught queue,
// because a request that bypassed the fixture's getter would show only there.
TEST_F(LoginRoadTest, TypedAccountReachesTheServerListWithoutAnyRequest) {
  auto* box = ctrl().GetAgentLoginView()->GetAccountBox();
  ASSERT_NE(box, nullptr);
  box->SetText("tester");
  ctrl().GetAgentLoginView()->OnClickLogin();
  EXPECT_TRUE(http.empty());
  EXPECT_EQ(engine::Services::Get().http->Active(), 0u);
  EXPECT_TRUE(User().plat_is_verify);
  EXPECT_EQ(User().plat_name, "tester");
  EXPECT_EQ(Cache("PRVE_ACCOUNT_NAME"), "tester");
  EXPECT_EQ(engine::Services::Get().user_defaults->GetStringForKey("last_account"), "tester");
  EXPECT_EQ(ctrl().GetLoginState(), LOGIN_STATE_SERVER_LIST);
  // The server list: flag 4 is hidden from ordinary accounts; recommended first.
  LoginView* view = ctrl().GetLoginView();
  // Of the three servers in kLoginConfig, server 3 has flag 4 and drops out, which leaves two. The
  // groups are the recommended one, with server 2, and the ordinary one.
  EXPECT_EQ(view->GetServerList().size(), 2u);
  ASSERT_EQ(view->GetServerDataList().size(), 2u);
  EXPECT_EQ(view->GetServerDataList()[0].marker, kGroupRecommend);
  EXPECT_EQ(view->GetLastServer(), 2);
  // The window may stay open as long as its root is hidden, so either outcome passes.
  EXPECT_FALSE(ctrl().AgentLoginViewIsOpen() && ctrl().GetAgentLoginView()->GetRealRootNode()->IsVisible());
}

// A status of 0 makes the verify ask again, taking the two addresses in turn; with a single
// address that one is repeated. Three failures and one good answer make four requests: v1, v2, v1,
// v2.
TEST_F(LoginRoadTest, VerifyTriesAlternateAddressesOnTransportFailures) {
  struct Case {
    const char* config;
    std::vector<std::string> hosts;
  } cases[] = {
      {kLoginConfig, {"http://v1.test", "http://v2.test", "http://v1.test", "http://v2.test"}},
      {R"({"server_info": {"server_time": 5, "server_list": []}, "verify_url": "http://v1.test/verify"})",
       {"http://v1.test", "http://v1.test", "http://v1.test", "http://v1.test"}},
  };
  for (const Case& c : cases) {
    UseConfig(c.config);
    http.clear();
    std::vector<std::string> urls;
    std::vector<bool> results;
    ctrl().LoginVerifyByPhp("aq1_12345", "tok", [&results](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(ctrl().is_login_verifying);
    for (int t = 0; t < 3; ++t) {
      // One request is out at a time, and the retry is queued from within the callback that Answer
      // runs, so it is here without a step in between.
      ASSERT_EQ(http.size(), 1u);
      urls.push_back(http[0].url);
      Answer(0, "");
    }
    ASSERT_EQ(http.size(), 1u);
    urls.push_back(http[0].url);
    Answer(200, Verified("aq1_12345"));
    ASSERT_EQ(results, std::vector<bool>{true});
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the URL begins with the expected host and path.
    for (std::size_t i = 0; i < urls.size(); ++i) EXPECT_EQ(urls[i].rfind(c.hosts[i] + "/verify?", 0), 0u) << urls[i];
  }
  EXPECT_TRUE(User().plat_is_verify);
  EXPECT_EQ(User().plat_account_type, 1);
  EXPECT_EQ(User().plat_fcm, 2);
  EXPECT_EQ(Cache("PRVE_PLAT_SESSION_KEY"), "sess");
  EXPECT_EQ(Cache("PRVE_PLAT_LOGIN_TIME"), "33");
}

// Only transport failures, status 0 or -1 here, are tried again, and four of them use up the
// tries. An answer with status 200 that is wrong or unreadable ends the verify at once. Either way
// the callback hears false exactly once and the verifying flag is cleared, which lets the next
// case start.
TEST_F(LoginRoadTest, VerifyFailuresEndTheTry) {
  struct Case {
    std::vector<std::pair<int, std::string>> answers;  // in order
  } cases[] = {
      {{{0, ""}, {-1, ""}, {0, ""}, {0, ""}}},  // four transport failures, not five
      {{{200, Verified("aq1_other")}}},         // an answer for another account
      {{{200, R"({"ret": 1, "user": {"account": "aq1_12345"}})"}}},
      {{{200, "not json"}}},
      {{{200, R"({"ret": 0})"}}},
  };
  for (const Case& c : cases) {
    http.clear();
    std::vector<bool> results;
    ctrl().LoginVerifyByPhp("aq1_12345", "tok", [&results](bool ok) { results.push_back(ok); });
    for (const auto& [status, body] : c.answers) Answer(status, body);
    // A try beyond the listed answers would still be waiting here, and one too few would fail in
    // Answer, which needs a queued request.
    EXPECT_TRUE(http.empty());
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(User().plat_is_verify);
    EXPECT_FALSE(ctrl().is_login_verifying);
  }
  // A second channel login while a verify runs is ignored.
  ctrl().LoginPlatSucc("aq1_12345", "tok");
  ctrl().LoginPlatSucc("aq1_12345", "tok");
  EXPECT_EQ(http.size(), 1u);
}

// Each refused connect raises the count. Failures 1 to 4 float the reconnect text with their
// number, and the fifth opens the alert instead of a fifth text.
TEST_F(LoginRoadTest, FiveFailedConnectsFloatFourTextsThenTheAlert) {
  h.server().refuse = true;
  ctrl().ResetConnectCount();
  GameNet::Instance->SetGameServerInfo("127.0.0.1", 9000);
  GameNet::Instance->AsyncConnectGameServer(5);
  for (int i = 0; i < 200 && !(ctrl().GetFailAlert() && ctrl().GetFailAlert()->IsOpen()); ++i) h.Step();
  ASSERT_NE(ctrl().GetFailAlert(), nullptr);
  EXPECT_TRUE(ctrl().GetFailAlert()->IsOpen());
  EXPECT_EQ(ctrl().game_server_connect_times, 5);
  std::vector<std::string> texts;
  for (const engine::RichText* t : SysMsgCtrl::Instance->GetErrorTexts()) texts.push_back(TextOf(t));
  const std::string base = Language::Get("Login", "ReconnectGameServer").value_or("");
  EXPECT_EQ(texts, (std::vector<std::string>{base + "1", base + "2", base + "3", base + "4"}));
}

TEST_F(LoginRoadTest, SuccessAfterFailuresSendsTheLoginRequest) {
  engine::logging::Capture cap;
  // The services hand out the settings as const, hence the cast. The password is planted before
  // the connect because the request carries its digest.
  const_cast<engine::Settings*>(engine::Services::Get().settings)->game_login_password = engine::Secret("pw-91c4e");
  ctrl().LoginPlatSucc("tester");
  // The two ids differ on purpose to show which goes where: both server fields of the request
  // carry the merge id 7, while the remembered last server is 12.
  User().plat_server_id = 12;
  User().merge_id = 7;
  User().plat_session_key = "sess-7f3a";
  User().plat_login_time = 1700000033;
  h.server().refuse = true;
  ctrl().ResetConnectCount();
  GameNet::Instance->SetGameServerInfo("127.0.0.1", 9000);
  GameNet::Instance->AsyncConnectGameServer(5);
  // Lets three tries be refused before the server accepts, so the next one gets through. The count
  // is still 3 when the request is out: the success does not add to it.
  for (int i = 0; i < 200 && ctrl().game_server_connect_times < 3; ++i) h.Step();
  h.server().refuse = false;
  for (int i = 0; i < 200 && h.Sent<CSLoginReq>().empty(); ++i) h.Step();
  auto sent = h.Sent<CSLoginReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].account(), "tester");
  EXPECT_EQ(sent[0].password(), Sign::Md5Hex(engine::Services::Get().settings->game_login_password.Reveal()));
  EXPECT_EQ(sent[0].server_span_id(), 7);
  EXPECT_EQ(sent[0].server_id(), 7);
  EXPECT_EQ(sent[0].plat_session_key(), "sess-7f3a");
  EXPECT_EQ(sent[0].login_time(), 1700000033);
  EXPECT_EQ(ctrl().game_server_connect_times, 3);
  // Neither the password (nor its digest) nor the session key reaches a log line.
  const std::string password = "pw-91c4e";
  // Proves that the request was logged at all; without this the zero counts below would say
  // nothing.
  EXPECT_GT(cap.Count("CSLoginReq"), 0u);
  EXPECT_EQ(cap.Count(password), 0u);
  EXPECT_EQ(cap.Count(Sign::Md5Hex(password)), 0u);
  EXPECT_EQ(cap.Count("sess-7f3a"), 0u);
  // The key contains the account name, so the last server is kept per account.
  EXPECT_EQ(engine::Services::Get().share_store->GetStringForKey("dev_testerlast_login_server"), "12");
}

// A connection that is accepted but whose login request gets no answer counts as a failed try,
// with the same text and retry as a refused one.
TEST_F(LoginRoadTest, UnansweredLoginRequestIsAFailedConnectTry) {
  std::vector<std::string> ends;
  ScopedBinding bound(GlobalEventSystem::Bind(
      LoginEventType::GAME_SERVER_DISCONNECTED, [&ends](std::optional<DisconnectReason> r, const std::string&) {
        // A drop without a reason is recorded too, so an unexpected one would break the
        // comparisons below.
        ends.push_back(r ? std::string(net::DisconnectReasonName(*r)) : "plain drop");
      }));
  ctrl().LoginPlatSucc("tester");
  ctrl().ResetConnectCount();
  ASSERT_TRUE(h.Connect());
  ASSERT_EQ(h.Sent<CSLoginReq>().size(), 1u);
  // 14.9 seconds lie inside the wait and 15.1 are past it, which pins the limit of 15 seconds from
  // both sides.
  h.Advance(14.9);
  EXPECT_TRUE(GameNet::Instance->IsGameServerConnected());
  EXPECT_TRUE(ends.empty());
  h.Advance(0.2);
  EXPECT_EQ(ends, std::vector<std::string>{"DISCONNECT_REASON_ANSWER_TIMEOUT"});
  EXPECT_EQ(ctrl().game_server_connect_times, 1);
  std::vector<std::string> texts;
  for (const engine::RichText* t : SysMsgCtrl::Instance->GetErrorTexts()) texts.push_back(TextOf(t));
  EXPECT_EQ(texts, std::vector<std::string>{Language::Get("Login", "ReconnectGameServer").value_or("") + "1"});
  // The retry connects and asks again; the answer ends the wait.
  for (int i = 0; i < 20 && h.Sent<CSLoginReq>().size() < 2; ++i) h.Step();
  EXPECT_EQ(h.server().attempts(), 2);
  ASSERT_EQ(h.Sent<CSLoginReq>().size(), 2u);
  SCRoleListAck roles;
  roles.set_account_id(5);
  h.Push(roles);
  // Longer than the 15-second wait: had the role list not ended it, a second timeout would show in
  // the events and in the count.
  h.Advance(20);
  EXPECT_TRUE(GameNet::Instance->IsGameServerConnected());
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_EQ(ctrl().game_server_connect_times, 1);
}

// The server accepts each of the five tries and answers none, so the alert can come only after
// five full waits, 5 * 15 = 75 seconds.
TEST_F(LoginRoadTest, FiveUnansweredLoginRequestsEndInTheFailureAlert) {
  ctrl().LoginPlatSucc("tester");
  ctrl().ResetConnectCount();
  ASSERT_TRUE(h.Connect());
  const double start = h.app().Now();
  auto alert_open = [this] { return ctrl().GetFailAlert() && ctrl().GetFailAlert()->IsOpen(); };
  for (int i = 0; i < 90 * 60 && !alert_open(); ++i) h.Step();
  ASSERT_TRUE(alert_open());
  EXPECT_GE(h.app().Now() - start, 5 * 15.0);
  EXPECT_EQ(ctrl().game_server_connect_times, 5);
  EXPECT_EQ(h.server().attempts(), 5);
  EXPECT_EQ(h.Sent<CSLoginReq>().size(), 5u);
  EXPECT_FALSE(GameNet::Instance->IsGameServerConnected());
}

// Empty text, a space and a mix with a tab all leave the login where it was: nothing asked, stored
// or verified.
TEST_F(LoginRoadTest, BlankTypedAccountIsRefusedBeforeAnythingIsSent) {
  auto* box = ctrl().GetAgentLoginView()->GetAccountBox();
  ASSERT_NE(box, nullptr);
  for (const char* blank : {"", " ", " \t "}) {
    SCOPED_TRACE(std::string("'") + blank + "'");
    box->SetText(blank);
    ctrl().GetAgentLoginView()->OnClickLogin();
    EXPECT_TRUE(http.empty());
    EXPECT_FALSE(User().plat_is_verify);
    EXPECT_EQ(Cache("PRVE_ACCOUNT_NAME"), "");
    EXPECT_EQ(ctrl().GetLoginState(), LOGIN_STATE_PLAT_LOGIN);
    EXPECT_TRUE(ctrl().GetLoginView()->GetServerList().empty());
  }
  // Spaces around a name do not make it blank, so this one goes through.
  box->SetText(" tester ");
  ctrl().GetAgentLoginView()->OnClickLogin();
  EXPECT_EQ(ctrl().GetLoginState(), LOGIN_STATE_SERVER_LIST);
}

// Codes 2 and 7 come twice to test that a repeated refusal is not logged again. Code 1 stands last
// because it alone drops the connection; the others keep it, so the connect in the loop is needed
// on the first turn only.
TEST_F(LoginRoadTest, LoginFailAckOnlyCodeOneDisconnectsWithItsAlert) {
  engine::logging::Capture cap;
  for (int code : {2, 3, 7, 2, 7, 1}) {
    if (!GameNet::Instance->IsGameServerConnected()) {
      ASSERT_TRUE(h.Connect());
    }
    SCLoginFailAck msg;
    msg.set_error_code(code);
    h.Push(msg);
    h.Step(3);
    const bool alert = ctrl().GetDisconnectAlert() && ctrl().GetDisconnectAlert()->IsOpen();
    EXPECT_EQ(GameNet::Instance->IsGameServerConnected(), code != 1) << code;
    EXPECT_EQ(alert, code == 1) << code;
    EXPECT_TRUE(ctrl().GetLoginView()->IsOpen()) << code;
  }
  // Each refusal code is logged once, however often it comes.
  for (const char* line : {"login refused with code 2", "login refused with code 3", "login refused with code 7"})
    EXPECT_EQ(cap.Count(line), 1u) << line;
}

TEST_F(LoginRoadTest, RestartFlagsReadAtStart) {
  engine::DataCache* cache = engine::Services::Get().data_cache;
  // A cross-server record without the reconnect flag is stale: emptied.
  cache->Set("CROSS_SERVER_INFO", "1##x");
  ctrl().StartLogin();
  EXPECT_EQ(Cache("CROSS_SERVER_INFO"), "");
  // Reconnecting needs the account name as well as the flag.
  cache->Set("IS_RECONNECT_ING", "true");
  cache->Set("PRVE_ACCOUNT_NAME", "");
  EXPECT_FALSE(ctrl().GetIsReConnectIng());
  cache->Set("PRVE_ACCOUNT_NAME", "tester");
  EXPECT_TRUE(ctrl().GetIsReConnectIng());
  // Emptied again so that the login below does not run with the reconnect flag set.
  cache->Set("IS_RECONNECT_ING", "");
  // The notice step runs once per process.
  cache->Set("HAS_OPEN_NOTICE", "");
  ctrl().LoginPlatSucc("tester");
  // The configuration here names no notice address, yet the step still counts as done.
  EXPECT_EQ(Cache("HAS_OPEN_NOTICE"), "true");
}

// The notice is asked after the first verified login of a process, and not again after a
// restart of the game layer.
TEST_F(LoginRoadTest, TheNoticeIsAskedOncePerProcess) {
  std::string config = kLoginConfig;
  // Replacing zero characters inserts, so the notice address lands just in front of the param_list
  // key.
  config.replace(config.find("\"param_list\""), 0, R"("notice_query_url": "http://127.0.0.1:9/q", )");
  engine::Services::Get().data_cache->Set("HAS_OPEN_NOTICE", "");
  auto asked_by_login = [&] {
    UseConfig(config.c_str());
    HttpClient* web = engine::Services::Get().http;
    // Matches neither expected count, so a missing client fails the test instead of looking like
    // no request.
    if (!web) return std::size_t{99};
    // The notice goes through the client itself and not through the fixture's getter, so its
    // active requests are compared before and after the login.
    const std::size_t before = web->Active();
    ctrl().LoginPlatSucc("tester");
    return web->Active() - before;
  };
  EXPECT_EQ(asked_by_login(), 1u);
  EXPECT_EQ(Cache("HAS_OPEN_NOTICE"), "true");
  // The game layer is built anew, but the mark in the data cache stays, so the second login asks
  // nothing.
  ReStart();
  h.Step();
  ASSERT_TRUE(h.WaitStarted());
  ASSERT_NE(LoginController::Instance, nullptr);
  EXPECT_EQ(asked_by_login(), 0u);
}

TEST_F(LoginRoadTest, TheLastServerOfAnAccountSurvivesARestart) {
  ctrl().LoginPlatSucc("tester");
  User().plat_server_id = 1;  // not the configuration's last server (2)
  ASSERT_TRUE(h.Connect());
  // Once the login request is out, the chosen server has been stored for the account, so the
  // restart must not come earlier.
  for (int i = 0; i < 20 && h.Sent<CSLoginReq>().empty(); ++i) h.Step();
  ASSERT_EQ(h.Sent<CSLoginReq>().size(), 1u);

  ReStart();
  h.Step();
  ASSERT_TRUE(h.WaitStarted());
  ASSERT_EQ(h.app().Restarts(), 1u);
  ASSERT_NE(LoginController::Instance, nullptr);
  // The configuration still names server 2 as the last one, so server 1 on the panel can only come
  // from what was stored before the restart.
  UseConfig(kLoginConfig);
  ctrl().LoginPlatSucc("tester");
  h.Step(2);
  // The first-login panel offers the account's own last server, not the configuration's.
  LoginView* view = ctrl().GetLoginView();
  ASSERT_NE(view, nullptr);
  auto* name = dynamic_cast<engine::Text*>(view->GetNode("server_name_txt"));
  ASSERT_NE(name, nullptr);
  // Looks for the name of server 1 inside the label, which may hold more text than the name.
  EXPECT_NE(name->GetString().find("一区"), std::string::npos) << name->GetString();
}
