#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "agent/sdk_agent_adapter.h"
#include "engine/http/url.h"
#include "engine/log.h"
#include "engine/platform/data_cache.h"
#include "engine/platform/native_bridge.h"
#include "engine/platform/native_dialog.h"
#include "engine/platform/settings.h"
#include "engine/services.h"
#include "runtime/process.h"

namespace {
using nlohmann::json;

// The user name and token contain a space, &, =, / and + on purpose: sent unencoded, the name
// would add a server_id parameter to the verify request.
constexpr const char* kScript = R"({"rules": [
  {"call": "login", "callbacks": [{"json": {"username": "u 1&server_id=2", "token": "t/k+=",
                                             "channelType": "c1", "ProductCode": "p9", "age": 20}}]}]})";

// Holds the scripted bridge and the recorders shared by the tests. The callbacks given to an
// adapter capture this fixture, so an adapter must not outlive it.
class SdkAgentAdapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = engine::Services::Get();
    bridge_ = engine::ScriptedSdkBridge::FromText(kScript);
    ASSERT_NE(bridge_, nullptr);
    settings_.sdk_login_verify_host = "https://verify.test";
    // Start from empty services, so a data cache or dialog is present only in a test that sets
    // one.
    engine::Services::Get() = engine::Services{};
    engine::Services::Get().bridge = bridge_.get();
    engine::Services::Get().settings = &settings_;
  }
  // Some tests point Services at their own locals; restoring the saved copy drops those pointers
  // before the next test.
  void TearDown() override { engine::Services::Get() = saved_; }

  std::unique_ptr<SdkAgentAdapter> Make(const char* spid) {
    const std::string s = spid;
    // An iOS build shares the account prefix of the Android build with the same number: iq2 gives
    // iq2, aq2 and true, while aq2 gives aq2, aq2 and false. The name needs at least two
    // characters, or substr throws.
    auto a = std::make_unique<SdkAgentAdapter>(SdkAgentAdapter::Build{s, "aq" + s.substr(2), s[0] == 'i'});
    a->SetHttpGet([this](const std::string& url, HttpClient::Callback cb) {
      urls_.push_back(url);
      // The callback is kept instead of being called, which leaves the verify pending until the
      // test calls answers_ with a status and a body.
      answers_.push_back(std::move(cb));
      return HttpRequest{};
    });
    a->float_text = [this](const std::string& t) { floats_.push_back(t); };
    return a;
  }

  engine::Services saved_;
  engine::Settings settings_;
  std::unique_ptr<engine::ScriptedSdkBridge> bridge_;
  std::vector<std::string> urls_;
  std::vector<HttpClient::Callback> answers_;
  std::vector<std::string> floats_;
};

// Builds a verify answer that is accepted. The uid and account are pasted into the JSON unescaped,
// so pass plain text without quotes or backslashes. The bounds test below relies on the type 1,
// flag 2 and time 1700000033 given here.
std::string Verified(const char* uid, const char* account) {
  return std::string(R"({"ret": 0, "user": {"uid": ")") + uid + R"(", "account": ")" + account +
         R"(", "account_type": 1, "fcm_flag": 2, "login_time": 1700000033, "login_sign": "sess-1"}})";
}
}  // namespace

TEST_F(SdkAgentAdapterTest, LoginGoesThroughTheSdkAndTheBuildsOwnVerify) {
  struct Case {
    const char* spid;
    const char* account;
  } cases[] = {{"aq1", "aq1_42"}, {"iq1", "aq1_42"}, {"aq2", "aq2_42"}, {"iq2", "aq2_42"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spid);
    // Cleared for each build, so that index 0 is this build's own request.
    urls_.clear();
    answers_.clear();
    auto a = Make(c.spid);
    // Opened before Init, so the checks for the token at the end cover the whole login.
    engine::logging::Capture cap;
    std::vector<std::string> done;
    a->Init();
    a->Login([&done](const std::string& account, const AgentPlatUser& user) {
      done.push_back(account + "|" + user.login_sign + "|" + std::to_string(user.login_time));
    });
    ASSERT_FALSE(bridge_->Calls().empty());
    EXPECT_EQ(bridge_->Calls().back().name, "login");
    EXPECT_TRUE(urls_.empty());  // the SDK answers on a later frame
    // Delivers the SDK's login result, and that result is what sends the verify request.
    bridge_->Poll();
    ASSERT_EQ(urls_.size(), 1u);
    // The build's own spid appears both in the path and as a parameter, for iOS too, although its
    // accounts use the aq prefix.
    EXPECT_EQ(urls_[0], "https://verify.test/" + std::string(c.spid) + "/login_verify.php?spid=" + c.spid +
                            "&device=&userName=u%201%26server_id%3D2&token=t%2Fk%2B%3D&channelType=c1&ProductCode=p9");
    // The age comes from the SDK's login result, so it is known before the verify is answered.
    EXPECT_EQ(a->GetUserAge(), 20);
    // A second login while the verify runs is refused with the floating text.
    a->Login([&done](const std::string&, const AgentPlatUser&) { done.push_back("again"); });
    EXPECT_EQ(floats_.back(), "正在登录验证中，请稍等...");
    EXPECT_EQ(bridge_->Calls().back().name, "login");
    answers_[0](200, Verified("42", c.account));
    // Exactly one entry: the refused second login neither replaced the first callback nor ran its
    // own.
    EXPECT_EQ(done, std::vector<std::string>{std::string(c.account) + "|sess-1|1700000033"});
    EXPECT_EQ(a->GetPlatName(), c.account);
    // The SDK's floating button is asked for after the user has been verified.
    EXPECT_EQ(bridge_->Calls().back().name, "show_float_button");
    // The token never reaches the log.
    EXPECT_EQ(cap.Count("t%2Fk"), 0u);
    EXPECT_EQ(cap.Count("t/k"), 0u);
  }
}

TEST_F(SdkAgentAdapterTest, RefusedVerifyLeavesTheUserLoggedOut) {
  for (const char* body : {R"({"ret": 1, "user": {"uid": "42"}})", R"({"ret": 0})", "not json", ""}) {
    SCOPED_TRACE(body);
    urls_.clear();
    answers_.clear();
    auto a = Make("aq1");
    bool done = false;
    a->Login([&done](const std::string&, const AgentPlatUser&) { done = true; });
    bridge_->Poll();
    ASSERT_EQ(answers_.size(), 1u);
    // The empty body stands for a request that got no answer and goes with status 0; the others
    // arrive with 200.
    answers_[0](body[0] ? 200 : 0, body);
    EXPECT_FALSE(done);
    EXPECT_EQ(a->uid, "");
    EXPECT_FALSE(a->is_login_verify_ing);
  }
}

TEST_F(SdkAgentAdapterTest, EveryVerifyFailureIsLoggedByKindAndTheButtonCanRetry) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    const char* line;
  };
  // The status is judged before the body: 0 and -1 are transport failures, and 500 is refused even
  // with a good body. After that come the parse, the shape, ret and the user, each with its own
  // wording. A ret given as text counts as no ret.
  const Case cases[] = {
      {"transport failure", 0, "", "login verify failed, transport (status 0)"},
      {"timeout", -1, "", "login verify failed, transport (status -1)"},
      {"server error with a good body", 500, Verified("42", "aq1_42"), "login verify failed, status (status 500)"},
      {"redirect", 302, "", "login verify failed, status (status 302)"},
      {"garbage", 200, "<html>", "login verify failed, unparsable answer (status 200)"},
      {"array", 200, "[0]", "login verify failed, wrong shape (status 200, not an object)"},
      {"no ret", 200, R"({"user": {"uid": "42"}})", "login verify failed, wrong shape (status 200, no ret)"},
      {"ret as text", 200, R"({"ret": "x", "user": {"uid": "42"}})",
       "login verify failed, wrong shape (status 200, no ret)"},
      {"refused", 200, R"({"ret": 1, "user": {"uid": "42"}})", "login verify failed, refused (status 200, ret 1)"},
      {"no user", 200, R"({"ret": 0})", "login verify failed, wrong shape (status 200, no user)"},
      {"user not an object", 200, R"({"ret": 0, "user": "42"})",
       "login verify failed, wrong shape (status 200, no user)"},
      {"user without uid", 200, R"({"ret": 0, "user": {"account": "aq1_42", "login_sign": "sess-1"}})",
       "login verify failed, wrong shape (status 200, no uid)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    urls_.clear();
    answers_.clear();
    floats_.clear();
    auto a = Make("aq1");
    std::vector<std::string> done;
    // Used twice on the same adapter, first for the failing login and then for the retry.
    auto login = [&] {
      a->Login([&done](const std::string& account, const AgentPlatUser&) { done.push_back(account); });
    };
    engine::logging::Capture cap;
    login();
    bridge_->Poll();
    ASSERT_EQ(answers_.size(), 1u);
    answers_[0](c.status, c.body);
    EXPECT_EQ(cap.Count("SdkAgentAdapter: login verify failed"), 1u);
    EXPECT_EQ(cap.Count(c.line), 1u);
    // Some of these bodies carry a session key, and it must stay out of the log even when the
    // answer is refused.
    EXPECT_EQ(cap.Count("sess-1"), 0u);
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(a->uid, "");
    EXPECT_FALSE(a->is_login_verify_ing);
    EXPECT_TRUE(floats_.empty()) << "the player sees no message";
    // Back to idle: the window's button starts a new SDK login, and it can succeed.
    login();
    EXPECT_EQ(bridge_->Calls().back().name, "login");
    bridge_->Poll();
    // A second request proves that the failure cleared the verifying flag; otherwise the retry
    // would have been turned away.
    ASSERT_EQ(answers_.size(), 2u);
    answers_[1](200, Verified("42", "aq1_42"));
    // Only the retry reports an account, so the failed attempt left no callback waiting to run.
    EXPECT_EQ(done, std::vector<std::string>{"aq1_42"});
  }
}

TEST_F(SdkAgentAdapterTest, VerifyAnswerFieldsOutOfBoundsAreRefused) {
  const std::string long_text(300, '7');
  struct Case {
    const char* what;
    json user;
    bool logged_in;
    const char* logged;  // the field the one log line names
  };
  const json base = json::parse(Verified("42", "aq1_42"))["user"];
  // Copies the good answer and changes one field, so an outcome can only be due to that field.
  auto with = [&base](const char* key, json v) {
    json u = base;
    u[key] = std::move(v);
    return u;
  };
  // Text and numbers are treated differently: an overlong uid, account or session key ends the
  // login, while a number that does not fit is dropped and the login goes on. 2^63 is one more
  // than a signed 64-bit integer can hold, so it is parsed from text.
  const Case cases[] = {
      {"a 300-byte uid", with("uid", long_text), false, "uid"},
      {"a 300-byte account", with("account", long_text), false, "account"},
      {"a 300-byte session key", with("login_sign", long_text), false, "login_sign"},
      {"account type 1e300", with("account_type", 1e300), true, "account_type"},
      {"anti-addiction flag 2^31", with("fcm_flag", 2147483648LL), true, "fcm_flag"},
      {"login time 2^63", with("login_time", json::parse("9223372036854775808")), true, "login_time"},
      {"login time 3.5", with("login_time", 3.5), true, "login_time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answers_.clear();
    auto a = Make("aq1");
    std::optional<AgentPlatUser> got;
    a->Login([&got](const std::string&, const AgentPlatUser& user) { got = user; });
    bridge_->Poll();
    ASSERT_EQ(answers_.size(), 1u);
    // Opened only after the SDK's result was delivered, so just the lines caused by the verify
    // answer are counted.
    engine::logging::Capture cap;
    answers_[0](200, json{{"ret", 0}, {"user", c.user}}.dump());
    EXPECT_EQ(got.has_value(), c.logged_in);
    EXPECT_EQ(a->uid, c.logged_in ? "42" : "");
    // One line for the refusal, naming the field.
    EXPECT_EQ(cap.Count("ignored") + cap.Count("refused"), 1u);
    EXPECT_EQ(cap.Count(c.logged), 1u);
    // The log names the field but must not repeat its overlong value.
    EXPECT_FALSE(cap.Contains(long_text));
    // A refused number is missing: the record keeps its default.
    if (got) {
      // The expected value follows from the input: a field left at its good value must arrive
      // unchanged, and a changed one must read 0. With account_type 1e300, for example, the type
      // is 0 while the flag is still 2 and the time 1700000033.
      EXPECT_EQ(got->account_type, c.user["account_type"] == 1 ? 1 : 0);
      EXPECT_EQ(got->fcm_flag, c.user["fcm_flag"] == 2 ? 2 : 0);
      EXPECT_EQ(got->login_time, c.user["login_time"] == 1700000033 ? 1700000033 : 0);
    }
  }
}

TEST_F(SdkAgentAdapterTest, SdkLoginResultOutOfBoundsSendsNoVerify) {
  struct Case {
    const char* what;
    json result;
    bool verified;
    int age;
  };
  const json base = {{"username", "u1"}, {"token", "tk"}, {"channelType", "c1"}, {"ProductCode", "p9"}, {"age", 20}};
  auto with = [&base](const char* key, json v) {
    json r = base;
    r[key] = std::move(v);
    return r;
  };
  // An age that does not fit an int falls back to 18 and the login goes on. An overlong token or
  // name stops the login before any request, though the age of 20 from the same result is still
  // taken.
  const Case cases[] = {
      {"as given", base, true, 20},
      {"age 1e300", with("age", 1e300), true, 18},
      {"age -2^31 - 1", with("age", -2147483649LL), true, 18},
      {"a 300-byte token", with("token", std::string(300, 't')), false, 20},
      {"a 300-byte user name", with("username", std::string(300, 'n')), false, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The number of braces matters: nlohmann turns a list of pairs that start with a string into
    // an object and any other list into an array. This gives an array of rules, each with an array
    // of callbacks.
    const std::string script = json{{"rules", {{{"call", "login"}, {"callbacks", {{{"json", c.result}}}}}}}}.dump();
    bridge_ = engine::ScriptedSdkBridge::FromText(script);
    ASSERT_NE(bridge_, nullptr);
    // Assigning bridge_ destroyed the bridge that Services was pointing at, so the pointer is
    // renewed before an adapter uses it.
    engine::Services::Get().bridge = bridge_.get();
    urls_.clear();
    auto a = Make("aq1");
    a->Login([](const std::string&, const AgentPlatUser&) {});
    bridge_->Poll();
    EXPECT_EQ(urls_.size(), c.verified ? 1u : 0u);
    EXPECT_EQ(a->GetUserAge(), c.age);
    // Where no verify was sent, no answer will come to clear the flag, so it must already be down
    // or later logins would be turned away.
    EXPECT_FALSE(a->is_login_verify_ing && !c.verified);
  }
}

TEST_F(SdkAgentAdapterTest, PayOrdersPerBuildAndNeverTheSameNumber) {
  AgentPayRequest req;
  req.role_id = 900;
  req.role_name = "行者;|=";
  req.amount_yuan = 6;
  req.server_id = 3;
  req.server_name = "三区";
  auto android = Make("aq1");
  // No uid has been set yet, so the purchase is refused with a floating text.
  EXPECT_FALSE(android->Pay(req));
  EXPECT_EQ(floats_.back(), "uid为空，请联系客服");
  android->uid = "42";
  // The clock stands still, so both purchases below fall into the same second.
  android->SetClock([] { return std::int64_t{1700000000}; });
  const std::size_t before = bridge_->Calls().size();
  ASSERT_TRUE(android->Pay(req));
  ASSERT_TRUE(android->Pay(req));
  ASSERT_EQ(bridge_->Calls().size(), before + 2);
  json first = json::parse(bridge_->Calls()[before].json);
  json second = json::parse(bridge_->Calls()[before + 1].json);
  EXPECT_EQ(bridge_->Calls()[before].name, "pay");
  const std::string number = first["ext"];
  // Only the server at the front and the role at the end are checked. The middle part may differ
  // from the clock's 1700000000, because order numbers also move past those handed out earlier in
  // the process.
  EXPECT_EQ(number.substr(0, 2), "3_");
  EXPECT_EQ(number.substr(number.size() - 4), "_900");
  EXPECT_EQ(first["cpOrderNum"], number);
  EXPECT_NE(second["ext"], number);  // same second, a later number
  EXPECT_EQ(first["totalFee"], 6);
  EXPECT_EQ(first["productId"], "com.rw.6");
  // The request names no guild, and the SDK gets this word instead of an empty text.
  EXPECT_EQ(first["guildName"], "无");
  EXPECT_EQ(first["roleName"], "行者;|=");
  EXPECT_FALSE(first.contains("appstoreId"));
  auto ios = Make("iq1");
  ios->uid = "42";
  req.amount_yuan = 7;
  ASSERT_TRUE(ios->Pay(req));
  json o = json::parse(bridge_->Calls().back().json);
  // iOS sends the amount and the server id as text, where Android sends the amount as a number.
  // The appstoreId, built here for an amount of 7, is present for iOS only.
  EXPECT_EQ(o["totalFee"], "7");
  EXPECT_EQ(o["serverId"], "3");
  EXPECT_EQ(o["appstoreId"], "com.7yuan.brontil");
  // A purchase without a role sends nothing.
  req.role_id = 0;
  const std::size_t calls = bridge_->Calls().size();
  EXPECT_FALSE(ios->Pay(req));
  EXPECT_EQ(bridge_->Calls().size(), calls);
}

// The last number is kept across calls and adapters, not in an instance. The first expectation
// holds only if nothing at or above 4000000000 was handed out before in this process; that value
// lies far above the clock used in the payment test.
TEST(SdkOrderNumber, MovesPastTheLastOneHandedOut) {
  const std::string a = SdkAgentAdapter::NextOrderNumber(1, 4000000000, 5);
  const std::string b = SdkAgentAdapter::NextOrderNumber(1, 4000000000, 5);
  // An earlier time cannot bring back an old number: the last one was 4000000001, so this gives
  // 4000000002, not 3999999990.
  const std::string c = SdkAgentAdapter::NextOrderNumber(1, 3999999990, 5);  // the clock went back
  EXPECT_EQ(a, "1_4000000000_5");
  EXPECT_EQ(b, "1_4000000001_5");
  EXPECT_EQ(c, "1_4000000002_5");
}

TEST_F(SdkAgentAdapterTest, RoleReportAndExit) {
  auto a = Make("aq1");
  a->uid = "42";
  AgentRoleReport r;
  r.sex = 1;
  // 1999 goes out as the text "1": the remainder is cut off, not rounded up to 2.
  r.draw_gold_count = 1999;
  a->SubmitInfo(2, r);
  EXPECT_EQ(bridge_->Calls().back().name, "send_user_info");
  json o = json::parse(bridge_->Calls().back().json);
  EXPECT_EQ(o["sex"], "女");
  EXPECT_EQ(o["drawGold"], "1");
  EXPECT_EQ(o["dataType"], 2);
  EXPECT_EQ(o["guildName"], "无");
  a->OpenExitDialog();
  EXPECT_EQ(bridge_->Calls().back().name, "exit");
  // The SDK's answer comes back under this callback name, and the exit is decided only then.
  EXPECT_EQ(bridge_->Calls().back().callback_name, "sdk_exit_result");
}

// The SDK's exit answer: "true" ends the game at once; any other answer brings up the local
// dialog on Android, whose 确定 ends the game and 取消 keeps it, and does nothing on iOS.
TEST_F(SdkAgentAdapterTest, ExitDialogAnswers) {
  struct Case {
    const char* spid;
    const char* sdk_answer;
    const char* button;  // pressed on the local dialog; nullptr: no dialog expected
    int quits;
  } cases[] = {{"aq1", "true", nullptr, 1},  {"iq1", "true", nullptr, 1},  {"aq2", "false", "取消", 0},
               {"aq1", "cancel", "确定", 1}, {"iq2", "false", nullptr, 0}, {"iq1", "", nullptr, 0}};
  std::vector<int> codes;
  // The quit handler records the exit code instead of ending the test process. It refers to the
  // local codes, so the handlers are reset before this test returns.
  Process::SetHandlers([] {}, [&codes](int code) { codes.push_back(code); });
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.spid) + " answers \"" + c.sdk_answer + "\"");
    codes.clear();
    auto bridge = engine::ScriptedSdkBridge::FromText(
        std::string(R"({"rules": [{"call": "exit", "callbacks": [{"json": ")") + c.sdk_answer + R"("}]}]})");
    ASSERT_NE(bridge, nullptr);
    engine::HeadlessDialog dialog;
    // This bridge and dialog live for one pass of the loop, so Services is pointed at the new pair
    // each time before the adapter is made.
    engine::Services::Get().bridge = bridge.get();
    engine::Services::Get().dialog = &dialog;
    auto a = Make(c.spid);
    a->OpenExitDialog();
    EXPECT_TRUE(codes.empty()) << "nothing before the SDK answers";
    bridge->Poll();
    if (c.button) {
      ASSERT_EQ(dialog.OpenDialogs().size(), 1u);
      const engine::HeadlessDialog::Shown shown = dialog.OpenDialogs().front();
      EXPECT_EQ(shown.title, "退出");
      EXPECT_EQ(shown.message, "退出游戏?");
      EXPECT_EQ(shown.buttons, (std::vector<std::string>{"确定", "取消"}));
      EXPECT_TRUE(codes.empty()) << "the dialog waits for the player";
      // The queued button press takes effect on the dialog's Poll, just as the SDK's answer did on
      // the bridge's.
      dialog.QueueAnswer(c.button);
      dialog.Poll();
      EXPECT_TRUE(dialog.OpenDialogs().empty());
    } else {
      EXPECT_TRUE(dialog.OpenDialogs().empty());
    }
    // A list of as many zeros as expected quits: one quit must carry exit code 0, and no quit
    // means an empty list.
    EXPECT_EQ(codes, std::vector<int>(static_cast<std::size_t>(c.quits), 0));
  }
  Process::SetHandlers(nullptr, nullptr);
}

TEST_F(SdkAgentAdapterTest, InitTakesTheUserBackAfterARestartOncePerRun) {
  engine::DataCache cache;
  engine::Services::Get().data_cache = &cache;
  struct Case {
    const char* spid;
    const char* stored;
    const char* uid;
  } cases[] = {{"aq1", "aq1_42", "42"}, {"iq1", "aq1_42", "42"}, {"aq2", "aq1_42", ""}, {"aq1", "", ""}};
  // The stored account is used only if it has the build's own account prefix, and the uid is what
  // follows it. aq1_42 gives 42 for aq1 and iq1, but nothing for aq2.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.spid) + " " + c.stored);
    cache.Set("PRVE_ACCOUNT_NAME", c.stored);
    auto a = Make(c.spid);
    a->Init();
    EXPECT_EQ(a->uid, c.uid);
    // If the second Init read the cache again, aq1 and iq1 would now hold 77.
    cache.Set("PRVE_ACCOUNT_NAME", "aq1_77");
    a->Init();  // once per run
    EXPECT_EQ(a->uid, c.uid);
  }
}

// A logout, asked by the login window or made on the SDK's own screens, comes back through
// "call_agent_logout": the user is forgotten and the game layer restarts. Before Init nothing
// listens.
TEST_F(SdkAgentAdapterTest, TheSdksLogoutForgetsTheUserAndRestarts) {
  engine::DataCache cache;
  engine::Services::Get().data_cache = &cache;
  int restarts = 0;
  Process::SetHandlers([&restarts] { ++restarts; }, [](int) {});
  // The callback has a name of its own, different from the logout call, so it reaches whatever is
  // bound to that name.
  auto bridge = engine::ScriptedSdkBridge::FromText(
      R"({"rules": [{"call": "logout", "callbacks": [{"name": "call_agent_logout", "json": ""}]}]})");
  ASSERT_NE(bridge, nullptr);
  engine::Services::Get().bridge = bridge.get();
  const struct {
    bool init;
    int restarts;
  } cases[] = {{false, 0}, {true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.init ? "after Init" : "before Init");
    restarts = 0;
    cache.Set("PRVE_ACCOUNT_NAME", "aq1_123");
    auto a = Make("aq1");
    a->uid = "123";
    // Init is what binds the logout callback. Without it the SDK's answer finds no listener, and
    // the uid stays 123.
    if (c.init) a->Init();
    ASSERT_TRUE(a->HasOnClickBackLogin());
    // The click only passes the request on to the SDK; forgetting the user and restarting wait for
    // the callback on Poll.
    a->OnClickBackLogin();
    EXPECT_EQ(bridge->Calls().back().name, "logout");
    EXPECT_EQ(restarts, 0) << "nothing before the SDK answers";
    bridge->Poll();
    EXPECT_EQ(restarts, c.restarts);
    EXPECT_EQ(a->uid, c.init ? "" : "123");
    // Both passes share one bridge, so the bindings made by this pass's adapter are removed before
    // the adapter is destroyed.
    bridge->UnbindAll();
  }
  Process::SetHandlers(nullptr, nullptr);
}

// What the disconnect alert, the reports and the notifications ask of an SDK build, and the
// desktop's answers.
TEST_F(SdkAgentAdapterTest, RestartLogoutOpenIdGameNameAndLocalPush) {
  engine::DataCache cache;
  cache.Set("PRVE_ACCOUNT_NAME", "aq1_123");
  engine::Services::Get().data_cache = &cache;
  auto a = Make("aq1");
  int pushes = 0;
  // Must be set before Init, which calls it; the second Init below must not plan the notifications
  // again.
  a->init_local_push = [&pushes] { ++pushes; };
  a->Init();
  a->Init();
  EXPECT_EQ(pushes, 1);
  // The open id is the uid without the account prefix, restored by Init from the stored aq1_123.
  EXPECT_EQ(a->GetOpenId(), "123");
  EXPECT_EQ(a->GetGameName(), "VarnholdBT");
  ASSERT_TRUE(a->HasOnClickRestartGame());
  // Restarting from the disconnect alert also goes through the SDK's logout.
  a->OnClickRestartGame();
  ASSERT_FALSE(bridge_->Calls().empty());
  EXPECT_EQ(bridge_->Calls().back().name, "logout");

  // The desktop build answers the same questions without an SDK: the optional operations are
  // absent, and the game name is empty until game_names is filled.
  auto dev = MakeAgentAdapter("dev");
  ASSERT_NE(dev, nullptr);
  EXPECT_FALSE(dev->HasOnClickRestartGame());
  EXPECT_FALSE(dev->HasGetPlatformDepartmentInfo());
  EXPECT_EQ(dev->GetOpenId(), "");
  EXPECT_EQ(dev->GetGameName(), "");
  dev->game_names = {"windows", "elsewhere"};
  EXPECT_EQ(dev->GetGameName(), "elsewhere");
}
