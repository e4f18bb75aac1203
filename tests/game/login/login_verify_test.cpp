/*
 * Feeds literal inputs to the login verification helpers and to the startup configuration parser,
 * without a running game. The verification tests follow a login from the decision whether to ask
 * over HTTP, through the signed request address, to the limits on the answer's fields. The parser
 * tests give JSON text to ParseGlobalConfig and read back the resulting fields, the log lines, or
 * both. Where a table loop counts log lines, the Capture is created inside the loop, so its counts
 * belong to one row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/startup_config.h"
#include "engine/http/sign.h"
#include "engine/http/url.h"
#include "engine/log.h"
#include "game/login/login_verify.h"

// A name is cut by characters: the first three are the spid, the fourth is dropped, and the rest
// is the uid. So "aq1_12345" gives "aq1" and "12345", and "abcde" gives "abc" and "e". Five
// characters is therefore the shortest name that leaves a uid to ask about.
TEST(LoginVerify, WhichLoginsAreVerifiedAndTheirRequest) {
  struct Case {
    const char* name;
    const char* token;
    bool verified_over_http;
    const char* spid;
    const char* uid;
  } cases[] = {
      {"aq1_12345", "tok", true, "aq1", "12345"},
      {"abcd", "tok", false, "", ""},  // four characters: never over HTTP
      {"abcde", "tok", true, "abc", "e"},
      {"aq1_用户名", "tok", true, "aq1", "用户名"},  // characters, not bytes
      {"用户名字", "tok", false, "", ""},
      {"aq1_12345", "", false, "", ""},                      // no token
      {"aq1_a&sign=x y", "tok", true, "aq1", "a&sign=x y"},  // one value, signed as typed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NeedsWebVerify(c.name, c.token), c.verified_over_http);
    if (!c.verified_over_http) continue;
    EXPECT_EQ(VerifyUserId(c.name), c.uid);
    // The hash covers spid, uid, token, time and key in this order with nothing between them. It
    // takes the uid as typed, while the address carries it encoded. In the row with "a&sign=x y"
    // the encoding is what stops the "&" from starting a second sign parameter.
    const std::string sign = Sign::Md5Hex(std::string(c.spid) + c.uid + c.token + "1700000123" + "KEY");
    const std::string url = BuildVerifyUrl("http://v.test/verify", c.name, c.token, 1700000123, "KEY", "dev-1");
    const std::string head =
        "http://v.test/verify?spid=" + std::string(c.spid) + "&uid=" + UrlQuery::Encode(c.uid) + "&sid=";
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(url.rfind(head, 0), 0u) << url;
    // Starts at the "sid=" where the head above ends, so the two checks together cover the address
    // without a gap, including the order of its parameters.
    EXPECT_NE(url.find("sid=tok&time=1700000123&sign=" + sign + "&device=dev-1"), std::string::npos) << url;
  }
  // Nothing follows the fourth character here, so the whole name is returned instead of an empty
  // uid. The loop can't cover this, because it skips names that are not verified over HTTP.
  EXPECT_EQ(VerifyUserId("abcd"), "abcd");
}

// Tries count from 1: odd ones take the first address and even ones the second, so try 3 is back
// at "a". Try 4 would be the second address's turn, but an empty second address falls back to the
// first.
TEST(LoginVerify, AddressPerTry) {
  EXPECT_EQ(VerifyAddress("a", "b", 1), "a");
  EXPECT_EQ(VerifyAddress("a", "b", 2), "b");
  EXPECT_EQ(VerifyAddress("a", "b", 3), "a");
  EXPECT_EQ(VerifyAddress("a", "", 4), "a");
}

TEST(GlobalConfigParse, ReadsTheRoadFieldsAndSkipsBadRows) {
  // The sample mixes the forms a field may arrive in: server_time and port are numbers written as
  // text, "addr" stands in for "ip", and the switch open_fcm is 1 instead of true. Of the three
  // server rows only the first survives, since one is a bare string and one has no id.
  auto cfg = ParseGlobalConfig(R"({
    "server_info": {"server_time": "1700000000", "last_server": 4, "server_offset": 2,
      "server_list": [{"id": 4, "name": "四区", "addr": "h", "port": "9001", "flag": 5, "open_time": 10},
                      "junk", {"name": "no id"}]},
    "package_info": {"config": {"agent_id": "7", "init_url": "http://i.test:81/x"}},
    "version_info": {"package_info": {"version": "1"}, "assets_info": {"version": "2"}},
    "param_list": {"verify_url": "http://v", "switch_list": {"open_CharacterCreation": false, "open_fcm": 1}}})",
                               100.0);
  ASSERT_TRUE(cfg.has_value());
  EXPECT_EQ(cfg->server_time, 1700000000);
  EXPECT_EQ(cfg->last_server, 4);
  ASSERT_EQ(cfg->server_list.size(), 1u);
  EXPECT_EQ(cfg->server_list[0].ip, "h");
  EXPECT_EQ(cfg->server_list[0].port, 9001);
  EXPECT_EQ(cfg->agent_id, "7");
  EXPECT_EQ(cfg->package_version + "." + cfg->assets_version, "1.2");
  EXPECT_EQ(cfg->Switch("open_CharacterCreation"), false);
  EXPECT_EQ(cfg->Switch("open_fcm"), true);
  // A switch that was not sent is nullopt, not false, so a caller can tell "off" from "unknown"
  // and choose its own default.
  EXPECT_EQ(cfg->Switch("absent"), std::nullopt);
  // The second argument of the parse call, 100.0, is the local time that belongs to server_time.
  // At local time 103.5, 3.5 seconds have passed, which gives 1700000000 + 3.5.
  EXPECT_DOUBLE_EQ(cfg->ServerNow(103.5), 1700000003.5);
  EXPECT_FALSE(ParseGlobalConfig("[1]", 0).has_value());
  EXPECT_FALSE(ParseGlobalConfig("{", 0).has_value());
}

TEST(GlobalConfigParse, OnlyWebAddressesAreKept) {
  struct Case {
    const char* url;
    bool kept;
  } cases[] = {
      {"http://h.test/a", true},
      {"https://h.test/a?x=1", true},
      {"HTTPS://h.test", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://h.test/a", false},
      {"h.test/a", false},
      {"http://", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    engine::logging::Capture cap;
    const std::string u = c.url;
    // The same address is placed in five fields: the server row's fill_pay_url, verify_url,
    // verify_url2, notice_query_url and init_url. That is where the count of 5 errors below comes
    // from.
    auto cfg = ParseGlobalConfig(R"({"server_info": {"server_list": [{"id": 1, "ip": "h", "port": 1,
                                     "fill_pay_url": ")" +
                                     u + R"("}]}, "verify_url": ")" + u + R"(", "verify_url2": ")" + u +
                                     R"(", "notice_query_url": ")" + u +
                                     R"(", "package_info": {"config": {"init_url": ")" + u + R"("}}})",
                                 0);
    ASSERT_TRUE(cfg.has_value());
    // A refused address only empties its own field; the server row and the configuration around it
    // remain.
    const std::string want = c.kept ? u : "";
    ASSERT_EQ(cfg->server_list.size(), 1u);
    EXPECT_EQ(cfg->server_list[0].fill_pay_url, want);
    EXPECT_EQ(cfg->verify_url, want);
    EXPECT_EQ(cfg->verify_url2, want);
    EXPECT_EQ(cfg->notice_query_url, want);
    EXPECT_EQ(cfg->init_url, want);
    EXPECT_EQ(cap.ErrorsContaining("not an http(s) address"), c.kept ? 0u : 5u);
  }
}

// Overlong text refuses the whole answer, while an account type that does not fit only becomes 0.
// 2147483648 is one more than a 32-bit int can hold. The last two rows also show that an answer
// without login_sign is accepted.
TEST(LoginVerify, AnswerFieldsOutOfBoundsAreRefused) {
  const std::string long_uid(300, '9');
  struct Case {
    const char* what;
    std::string user;
    bool accepted;
    // Compared only when the answer is accepted, so the 0 in the refused rows is a filler.
    int account_type;
  };
  const Case cases[] = {
      {"as sent", R"({"account": "aq1_1", "uid": "1", "account_type": 1, "login_sign": "s"})", true, 1},
      {"a 300-byte uid", R"({"account": "aq1_1", "uid": ")" + long_uid + R"(", "login_sign": "s"})", false, 0},
      {"a 300-byte session key", R"({"account": "aq1_1", "uid": "1", "login_sign": ")" + long_uid + R"("})", false, 0},
      {"account type 2^31", R"({"account": "aq1_1", "uid": "1", "account_type": 2147483648})", true, 0},
      {"account type 1e300", R"({"account": "aq1_1", "uid": "1", "account_type": 1e300})", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::logging::Capture cap;
    auto user = ParseVerifyAnswer(R"({"ret": 0, "user": )" + c.user + "}", "aq1_1");
    ASSERT_EQ(user.has_value(), c.accepted);
    if (user) {
      EXPECT_EQ(user->account_type, c.account_type);
    }
    // Even a refusal must not copy the oversized value into the log.
    EXPECT_FALSE(cap.Contains(long_uid));
  }
}

TEST(GlobalConfigParse, WrongShapesNameTheirPlace) {
  // nest(2) gives "[[]]". At 100,000 levels, code that recursed once per level could exhaust the
  // stack, so the depth has to be refused early.
  auto nest = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  struct Case {
    const char* what;
    std::string text;
    const char* names;
  };
  const Case cases[] = {
      {"not JSON", "{", "not a JSON object"},
      {"an array", "[1]", "not a JSON object"},
      {"server_info an array", R"({"server_info": [], "param_list": {}})", "server_info is not an object"},
      {"server_info missing", R"({"param_list": {}})", "server_info is missing"},
      {"server_list an object", R"({"server_info": {"server_list": {"id": 1}}})",
       "server_info.server_list is not an array"},
      {"server_list missing", R"({"server_info": {"server_time": 5}})", "server_info.server_list is missing"},
      {"100,000-deep nesting", R"({"server_info": {"server_list": [{"a": )" + nest(100000) + "}]}}",
       "server_info.server_list[0].a[0][0]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::logging::Capture cap;
    EXPECT_FALSE(ParseGlobalConfig(c.text, 0).has_value());
    // Together these two counts demand that the single error is the one naming the place, with no
    // follow-up errors from the same fault.
    EXPECT_EQ(cap.Errors(), 1u);
    EXPECT_EQ(cap.ErrorsContaining(c.names), 1u);
  }
  // The least the client needs.
  EXPECT_TRUE(ParseGlobalConfig(R"({"server_info": {"server_list": []}})", 0).has_value());
}

TEST(GlobalConfigParse, UnusableAndRepeatedServerRowsAreLeftOut) {
  struct Case {
    const char* what;
    const char* row;
    bool kept;
    // Null for rows that are kept: for them the loop checks only that no error was logged.
    const char* logged;
  };
  const Case cases[] = {
      {"usable", R"({"id": 2, "ip": "h", "port": 1})", true, nullptr},
      {"highest port", R"({"id": 2, "ip": "h", "port": 65535})", true, nullptr},
      {"port as text", R"({"id": 2, "addr": "h", "port": "9001"})", true, nullptr},
      {"empty ip", R"({"id": 2, "ip": "", "port": 9000})", false, "has no usable address"},
      {"no ip", R"({"id": 2, "port": 9000})", false, "has no usable address"},
      {"port 0", R"({"id": 2, "ip": "h", "port": 0})", false, "has no usable address"},
      {"port -1", R"({"id": 2, "ip": "h", "port": -1})", false, "has no usable address"},
      {"port 65536", R"({"id": 2, "ip": "h", "port": 65536})", false, "has no usable address"},
      {"port 1e300", R"({"id": 2, "ip": "h", "port": 1e300})", false, "has no usable address"},
      {"no port", R"({"id": 2, "ip": "h"})", false, "has no usable address"},
      {"id 1e300", R"({"id": 1e300, "ip": "h", "port": 9000})", false, "without a usable id"},
      {"the id of the first row again", R"({"id": 1, "ip": "other", "port": 9000})", false, "listed twice"},
  };
  const std::string long_name(300, 'n');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::logging::Capture cap;
    // The row under test stands between ids 1 and 3, at index 1. Dropping it must leave both
    // neighbours in place and in order, and the log must name server_list[1].
    auto cfg = ParseGlobalConfig(std::string(R"({"server_info": {"server_list": [{"id": 1, "name": "一区", "ip": "a",
        "port": 9000}, )") + c.row + R"(, {"id": 3, "ip": "c", "port": 9002}]}})",
                                 0);
    ASSERT_TRUE(cfg.has_value());
    std::vector<int> ids;
    for (const ServerEntry& e : cfg->server_list) ids.push_back(e.id);
    EXPECT_EQ(ids, c.kept ? (std::vector<int>{1, 2, 3}) : (std::vector<int>{1, 3}));
    // The first row of an id stays as it was.
    EXPECT_EQ(cfg->server_list[0].ip, "a");
    // A bad row is logged below error level, unlike a configuration that is refused as a whole.
    EXPECT_EQ(cap.Errors(), 0u);
    if (c.logged) {
      EXPECT_EQ(cap.Count(c.logged), 1u);
      EXPECT_EQ(cap.Count("server_info.server_list[1]"), 1u);
    }
  }
  // A server name longer than names may be is refused with the row.
  engine::logging::Capture cap;
  auto cfg = ParseGlobalConfig(
      R"({"server_info": {"server_list": [{"id": 1, "name": ")" + long_name + R"(", "ip": "a", "port": 9000}]}})", 0);
  ASSERT_TRUE(cfg.has_value());
  // The only row is gone, yet the configuration stands: an empty server list is valid, a missing
  // one is not.
  EXPECT_TRUE(cfg->server_list.empty());
  EXPECT_EQ(cap.Count("server_info.server_list[0] name: 300 bytes"), 1u);
}
