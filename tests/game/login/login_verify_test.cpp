#include <gtest/gtest.h>

#include <string>

#include "config/startup_config.h"
#include "engine/http/sign.h"
#include "engine/http/url.h"
#include "engine/log.h"
#include "game/login/login_verify.h"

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
      {"aq1_12345", "", false, "", ""},  // no token
      {"aq1_a&sign=x y", "tok", true, "aq1", "a&sign=x y"},  // one value, signed as typed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NeedsWebVerify(c.name, c.token), c.verified_over_http);
    if (!c.verified_over_http) continue;
    EXPECT_EQ(VerifyUserId(c.name), c.uid);
    const std::string sign = Sign::Md5Hex(std::string(c.spid) + c.uid + c.token + "1700000123" + "KEY");
    const std::string url = BuildVerifyUrl("http://v.test/verify", c.name, c.token, 1700000123, "KEY", "dev-1");
    const std::string head = "http://v.test/verify?spid=" + std::string(c.spid) + "&uid=" + UrlQuery::Encode(c.uid) + "&sid=";
    EXPECT_EQ(url.rfind(head, 0), 0u) << url;
    EXPECT_NE(url.find("sid=tok&time=1700000123&sign=" + sign + "&device=dev-1"), std::string::npos) << url;
  }
  EXPECT_EQ(VerifyUserId("abcd"), "abcd");
}

TEST(LoginVerify, AddressPerTry) {
  EXPECT_EQ(VerifyAddress("a", "b", 1), "a");
  EXPECT_EQ(VerifyAddress("a", "b", 2), "b");
  EXPECT_EQ(VerifyAddress("a", "b", 3), "a");
  EXPECT_EQ(VerifyAddress("a", "", 4), "a");
}

TEST(GlobalConfigParse, ReadsTheRoadFieldsAndSkipsBadRows) {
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
  EXPECT_EQ(cfg->Switch("absent"), std::nullopt);
  EXPECT_DOUBLE_EQ(cfg->ServerNow(103.5), 1700000003.5);
  EXPECT_FALSE(ParseGlobalConfig("[1]", 0).has_value());
  EXPECT_FALSE(ParseGlobalConfig("{", 0).has_value());
}

TEST(GlobalConfigParse, OnlyWebAddressesAreKept) {
  struct Case {
    const char* url;
    bool kept;
  } cases[] = {
      {"http://h.test/a", true},   {"https://h.test/a?x=1", true}, {"HTTPS://h.test", true},
      {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"ftp://h.test/a", false},
      {"h.test/a", false},         {"http://", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    engine::logging::Capture cap;
    const std::string u = c.url;
    auto cfg = ParseGlobalConfig(R"({"server_info": {"server_list": [{"id": 1, "fill_pay_url": ")" + u +
                                     R"("}]}, "verify_url": ")" + u + R"(", "verify_url2": ")" + u +
                                     R"(", "notice_query_url": ")" + u + R"(", "package_info": {"config": {"init_url": ")" +
                                     u + R"("}}})",
                                 0);
    ASSERT_TRUE(cfg.has_value());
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
