#include <gtest/gtest.h>

#include <string>

#include "engine/http/base64.h"
#include "engine/http/sign.h"
#include "engine/http/url.h"

namespace {

TEST(UrlQuery, KeepsOrderAndEncodesEveryValue) {
  engine::UrlQuery q;
  q.Add("spid", "a&server_id=2").Add("server_id", 2).Add("role_name", "张 三+").Add("n", -5LL);
  EXPECT_EQ(q.Build(), "spid=a%26server_id%3D2&server_id=2&role_name=%E5%BC%A0%20%E4%B8%89%2B&n=-5");
  EXPECT_EQ(engine::UrlQuery().Build(), "");

  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"AZaz09-._~", "AZaz09-._~"}, {" ", "%20"},    {"/?#[]@", "%2F%3F%23%5B%5D%40"}, {"%", "%25"},
      {"a=b&c", "a%3Db%26c"},       {"\xff", "%FF"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::UrlQuery::Encode(c.in), c.out) << c.in;
}

TEST(Url, ForLogDropsQueryFragmentAndUserInfo) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"https://Api.example.com:8443/a/b.php?token=x&sign=y", "https://Api.example.com:8443/a/b.php"},
      {"HTTP://h/p#frag?x", "http://h/p"},
      {"http://user:pw@h/p?q=1", "http://h/p"},
      {"http://h?token=x", "http://h"},
      {"no scheme/path?token=x", "<bad url>"},
      {"http://?token=x", "<bad url>"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::ForLog(c.in), c.out) << c.in;

  const auto parts = engine::UrlParts::Parse("http://h:80/p/q?a=1&b=2");
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->host, "h:80");
  EXPECT_EQ(parts->path, "/p/q");
  EXPECT_EQ(parts->query, "a=1&b=2");
}

TEST(Sign, Md5HexKnownDigestsInBothCases) {
  using engine::SignCase;
  EXPECT_EQ(Sign::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Sign::Md5Hex("abc", SignCase::Lower), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Sign::Md5Hex("abc", SignCase::Upper), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(Sign::Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(Sign, PartsAreJoinedRawWithTheKeyLast) {
  using engine::SignCase;
  const std::string token = "t&k=1 2";
  const long long time = 1700000000;
  EXPECT_EQ(Sign::Md5Hex({"aq1", "aq1_42", token, time}, "KEY"), Sign::Md5Hex("aq1aq1_42t&k=1 21700000000KEY"));
  EXPECT_EQ(Sign::Md5Hex({"a", "b"}, "c", SignCase::Upper), Sign::Md5Hex("abc", SignCase::Upper));
  EXPECT_EQ(Sign::Md5Hex({}, "abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Base64, EncodesAndDecodesStandardVectors) {
  struct Case {
    const char* plain;
    const char* coded;
  };
  const Case cases[] = {{"", ""},
                        {"f", "Zg=="},
                        {"fo", "Zm8="},
                        {"foo", "Zm9v"},
                        {"foob", "Zm9vYg=="},
                        {"fooba", "Zm9vYmE="},
                        {"foobar", "Zm9vYmFy"},
                        {"\xff\xfe\xfd", "//79"}};
  for (const Case& c : cases) {
    EXPECT_EQ(engine::Base64::Encode(c.plain), c.coded);
    EXPECT_EQ(engine::Base64::Decode(c.coded), c.plain) << c.coded;
  }
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  EXPECT_EQ(engine::Base64::Decode(engine::Base64::Encode(all)), all);
}

TEST(Base64, RejectsMalformedText) {
  const char* bad[] = {
      "Zg", "Zg=", "Z===", "====", "Zm9v!A==", "Zh==", "Zm9=", "Zm=v", "Zg==Zm9v", " Zg=", "Zm9v\n", "Zm-_"};
  for (const char* text : bad) EXPECT_FALSE(engine::Base64::Decode(text)) << text;
}

}  // namespace
