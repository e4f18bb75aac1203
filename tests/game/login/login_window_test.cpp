#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/http/sign.h"
#include "engine/log.h"
#include "engine/platform/data_cache.h"
#include "engine/services.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/login/login_view.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "login.pb.h"
#include "config/startup_config.h"
#include "support/in_game_test.h"

namespace {

std::string LastError() {
  auto texts = SysMsgCtrl::Instance->GetErrorTexts();
  if (texts.empty()) return {};
  std::string out;
  for (const auto& s : texts.back()->GetElements()) out += s.text;
  return out;
}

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

TEST_F(LoginRoadTest, ConfirmChecksBeforeConnecting) {
  ctrl().LoginPlatSucc("tester");
  LoginView* view = ctrl().GetLoginView();
  const std::int64_t now = 1700000000;  // the configuration's server time
  struct Case {
    ServerEntry entry;
    int account_type;
    bool connects;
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
    GameNet::Instance->DisconnectGameServer(DisconnectReason::DISCONNECT_REASON_SILENT_LOGIN);
    h.Step(2);
    User().plat_account_type = c.account_type;
    User().plat_server_id = 0;
    view->ConfirmServer(c.entry);
    EXPECT_EQ(GameNet::Instance->IsGameServerInAsyncConnect(), c.connects);
    EXPECT_EQ(User().plat_server_id, c.connects ? c.entry.id : 0);
    if (c.refusal_key) {
      EXPECT_EQ(LastError(), Language::Get("Login", c.refusal_key).value_or(""));
    }
    h.Step(3);
  }
  EXPECT_EQ(engine::Services::Get().data_cache->Get("PRVE_SRVER_ID"), "6");
  EXPECT_EQ(engine::Services::Get().data_cache->Get("MERGE_ID"), "6");
  EXPECT_EQ(User().open_time, 0);  // test accounts keep no open time
  // An account of another type passes both checks as a test account does, yet keeps the open
  // time of an ordinary server.
  GameNet::Instance->DisconnectGameServer(DisconnectReason::DISCONNECT_REASON_SILENT_LOGIN);
  h.Step(2);
  User().plat_account_type = 2;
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
    LoginController::Instance->SetHttpGet([&url](const std::string& u, HttpClient::Callback cb) {
      url = u;
      cb(200, R"({"ret": 0, "user": {"account": "aq1_12345", "login_sign": "sess-7731"}})");
      return HttpRequest{};
    });
    LoginController::Instance->LoginPlatSucc("aq1_12345", "tok-7731");
    EXPECT_NE(url.find("tok-7731"), std::string::npos);
    ASSERT_TRUE(h.Connect());
    LoginController::Instance->SendLoginReq();
    h.Step(2);
    auto sent = h.Sent<CSLoginReq>();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().password(), Sign::Md5Hex("pw-7731"));
  }
  ::unsetenv("CLIENT_SETTING_GAME_LOGIN_PASSWORD");
  EXPECT_GT(cap.Count("CSLoginReq"), 0u);  // the request was traced
  for (const char* kept : {"pw-7731", "tok-7731", "sess-7731"}) EXPECT_EQ(cap.Count(kept), 0u) << kept;
  EXPECT_EQ(cap.Count(Sign::Md5Hex("pw-7731")), 0u);
}
