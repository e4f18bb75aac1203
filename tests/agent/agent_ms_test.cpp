/*
 * Checks how AgentMs finds the web API host and how it asks for and reads the role creation limits
 * and the notice text. Requests are compared as whole URLs, and answers are given as JSON text. An
 * answer that is unusable as a whole yields an empty optional, while a bad number inside a usable
 * limit answer only counts as 0.
 */
#include <gtest/gtest.h>

#include "agent/agent_ms.h"
#include "engine/http/sign.h"

TEST(AgentMs, WebApiHostFromTheStartUpAddress) {
  // Scheme, host and port stay; path and query are cut off. The scheme is recognised in either
  // case and returned in lower case, and an address without one gets http.
  EXPECT_EQ(AgentMs::PhpDns("https://init.test:8080/path/x?y=1", false, "http://dev"), "https://init.test:8080");
  EXPECT_EQ(AgentMs::PhpDns("HTTPS://init.test?y=1", false, "http://dev"), "https://init.test");
  EXPECT_EQ(AgentMs::PhpDns("http://init.test/p", false, "http://dev"), "http://init.test");
  EXPECT_EQ(AgentMs::PhpDns("init.test/a", false, "http://dev"), "http://init.test");
  // With the flag set, the third argument wins over the start-up address.
  EXPECT_EQ(AgentMs::PhpDns("https://init.test/", true, "http://dev"), "http://dev");
}

TEST(AgentMs, CreateRoleLimitRequestAndAnswer) {
  const std::string url = AgentMs::LimitInfoUrl("http://h", "dev", 1700000000, "KEY");
  EXPECT_EQ(url, "http://h/api/ban_register.php?spid=dev&time=1700000000&sign=" + Sign::Md5Hex("dev1700000000KEY"));
  auto table = AgentMs::ParseLimitInfo(R"({"ret": 0, "data": [
    {"server_list": [3, "4", "x"], "level": 60, "open_day": 7},
    {"level": 50, "open_day": 30}]})");
  ASSERT_TRUE(table.has_value());
  // The pair is open day first, then level. Both 3 and the text "4" are read as server ids.
  EXPECT_EQ(table->at(3), (std::pair<int, int>{7, 60}));
  EXPECT_EQ(table->at(4), (std::pair<int, int>{7, 60}));
  EXPECT_EQ(table->at(0), (std::pair<int, int>{7, 60}));  // a bad id counts as 0
  // The second entry has no server_list and is filed under the id 1000000.
  EXPECT_EQ(table->at(1000000), (std::pair<int, int>{30, 50}));
  for (const char* bad : {R"({"ret": 1, "data": []})", R"({"ret": 0})", "nope"})
    EXPECT_FALSE(AgentMs::ParseLimitInfo(bad).has_value()) << bad;
}

TEST(AgentMs, CreateRoleLimitNumbersOutOfRangeCountAsMissing) {
  struct Case {
    const char* entry;
    int server;
    std::pair<int, int> limits;  // (open day, level)
  };
  const Case cases[] = {
      {R"({"server_list": [5], "level": 2147483648, "open_day": 7})", 5, {7, 0}},
      {R"({"server_list": [5], "level": 60, "open_day": 1e300})", 5, {0, 60}},
      {R"({"server_list": [5], "level": "99999999999", "open_day": -1e300})", 5, {0, 0}},
      {R"({"server_list": [2147483648, 3.5], "level": 60, "open_day": 7})", 0, {7, 60}},
      {R"({"server_list": [2147483647], "level": 2147483647, "open_day": -2147483648})",
       2147483647,
       {-2147483648, 2147483647}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    auto table = AgentMs::ParseLimitInfo(std::string(R"({"ret": 0, "data": [)") + c.entry + "]}");
    ASSERT_TRUE(table.has_value());
    // In the fourth case both 2147483648 and 3.5 count as server 0, so two bad ids leave a single
    // row. The last case shows that the limits of int themselves are still accepted.
    ASSERT_EQ(table->size(), 1u);
    EXPECT_EQ(table->at(c.server), c.limits);
  }
}

TEST(AgentMs, NoticeText) {
  // An empty server is sent as 0.
  EXPECT_EQ(AgentMs::NoticeUrl("http://n/q", "dev", ""), "http://n/q?spid=dev&server=0&type=1&agent_param=0");
  auto text = AgentMs::ParseNotice(R"({"ret": 0, "msg": "ok", "data": [{"content": "a\\nb\r"}, {"content": "c"}]})");
  ASSERT_TRUE(text.has_value());
  // The first content holds a backslash followed by n, which becomes a line break, and a carriage
  // return, which becomes another; one more break follows each content.
  EXPECT_EQ(*text, "a\nb\n\nc\n");
  // Refused for an empty data list, and for a missing msg.
  for (const char* bad : {R"({"ret": 0, "msg": "ok", "data": []})", R"({"ret": 0, "data": [{"content": "a"}]})"})
    EXPECT_FALSE(AgentMs::ParseNotice(bad).has_value()) << bad;
}
