/*
 * Checks the dev server's HTTP side: JSON routes, fault knobs, required keys and signatures,
 * static folders, and the masking of secrets in the log. Tests that need a server start one from
 * an inline scenario, some with extra files laid out beside it, and compare status and body of
 * plain GET requests. Fault counters live in the server, so the order of requests within a test
 * matters. The masking rule is also checked directly on its function, without a server.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "devserver_env.h"
#include "engine/http/sign.h"

namespace devserver_test {
namespace {

struct Answer {
  int status = 0;  // 0 = no answer
  std::string body;
  std::string content_type;
};

Answer Get(int port, const std::string& target) {
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(5);
  client.set_read_timeout(5);
  const auto res = client.Get(target.c_str());
  if (!res) return {};
  return {res->status, res->body, res->get_header_value("Content-Type")};
}

TEST(DevServerWeb, PathsAnswerTheirJson) {
  // A route's file is looked up in the web folder, and placeholders are filled in file contents as
  // well as in inline json.
  Running server(R"(
now: 1700000000
route { path: "/GLOBAL_CONFIG" file: "GLOBAL_CONFIG.json" }
route { path: "/api/notice.php" json: '{"notice": "hi", "at": ${NOW}}' }
route { path: "/a-b~c_d/e" json: '[1]' }
)",
                 {{"web/GLOBAL_CONFIG.json",
                   R"({"server_list": [{"port": ${HOME_PORT}}], "cross": ${CROSS_PORT},
                      "http": ${HTTP_PORT}})"}});
  const Answer config = Get(server.http(), "/GLOBAL_CONFIG");
  EXPECT_EQ(config.status, 200);
  EXPECT_EQ(config.content_type, "application/json");
  // Parsing with exceptions off gives a discarded value for bad JSON, which the next check reports
  // together with the body.
  const json j = json::parse(config.body, nullptr, false);
  ASSERT_TRUE(j.is_object()) << config.body;
  EXPECT_EQ(j["server_list"][0]["port"], server.home());
  EXPECT_EQ(j["cross"], server.cross());
  EXPECT_EQ(j["http"], server.http());

  // The query string takes no part in choosing the route, but the path has to match as a whole, as
  // the 404 cases below show.
  const json notice = json::parse(Get(server.http(), "/api/notice.php?x=1").body, nullptr, false);
  EXPECT_EQ(notice, json({{"notice", "hi"}, {"at", 1700000000}}));

  EXPECT_EQ(Get(server.http(), "/a-b~c_d/e").body, "[1]");
  EXPECT_EQ(Get(server.http(), "/api/other.php").status, 404);
  EXPECT_EQ(Get(server.http(), "/api/notice.php/x").status, 404);
  EXPECT_EQ(Get(server.http(), "/api/noticexphp").status, 404);  // the dot is not a wildcard
}

TEST(DevServerWeb, FaultKnobs) {
  Running server(R"(
route { path: "/status" json: '{"a": 1}' fault { status: 503 } }
route { path: "/flaky" json: '{"a": 2}' fault { fail_first: 2 } }
route { path: "/flaky404" json: '{"a": 3}' fault { fail_first: 1 fail_status: 404 } }
route { path: "/raw" json: '{"a": 4}' fault { raw_body: "<html>busy</html>" } }
route { path: "/slow" json: '{"a": 5}' fault { delay: 0.3 } }
)");
  struct Case {
    const char* path;
    int status;
    const char* body;
  };
  // A fixed status keeps the route's body, while fail_first sends an empty one, with 500 unless
  // fail_status says otherwise. /flaky therefore fails twice and recovers on its third request, so
  // these rows must stay in order.
  const Case cases[] = {
      {"/status", 503, R"({"a": 1})"},
      {"/status", 503, R"({"a": 1})"},
      {"/flaky", 500, ""},
      {"/flaky", 500, ""},
      {"/flaky", 200, R"({"a": 2})"},
      {"/flaky404", 404, ""},
      {"/flaky404", 200, R"({"a": 3})"},
      {"/raw", 200, "<html>busy</html>"},
  };
  for (const Case& c : cases) {
    const Answer a = Get(server.http(), c.path);
    EXPECT_EQ(a.status, c.status) << c.path;
    EXPECT_EQ(a.body, c.body) << c.path;
  }
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Get(server.http(), "/slow").status, 200);
  // The delay is given in seconds, so 0.3 means at least 300 ms.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
}

TEST(DevServerWeb, RequiredKeysAndSign) {
  // The adjacent literals join into one string: the values in the scenario's key order, then the
  // key, here 11700000000webkey.
  const std::string sign = Sign::Md5Hex(
      "1"
      "1700000000"
      "webkey");
  // The same scheme over u71PARTNER, with the digest in upper-case hex.
  const std::string upper = Sign::Md5Hex(
      "u7"
      "1"
      "PARTNER",
      SignCase::Upper);
  Running server(R"(
route {
  path: "/api/ban_register.php"
  require: "spid"
  require: "time"
  sign { keys: "spid" keys: "time" key: "webkey" }
  json: '{"code": 0}'
}
route {
  path: "/UserCharacter/SaveUserCharacter"
  sign { keys: "user_id" keys: "type" key: "PARTNER" param: "Sign" upper: true }
  json: '{}'
}
)");
  struct Case {
    std::string target;
    int status;
  };
  // A missing or wrong signature gives 403, a missing required key 400. The request without time
  // has a signature that cannot match either, so its 400 shows that required keys are checked
  // first. The last entry is the right digest in lower case, refused because the route asks for
  // upper.
  const Case cases[] = {
      {"/api/ban_register.php?spid=1&time=1700000000&sign=" + sign, 200},
      // Order of the query does not matter, the scenario's key order does.
      {"/api/ban_register.php?sign=" + sign + "&time=1700000000&spid=1", 200},
      {"/api/ban_register.php?spid=1&time=1700000001&sign=" + sign, 403},
      {"/api/ban_register.php?spid=1&time=1700000000&sign=bad", 403},
      {"/api/ban_register.php?spid=1&time=1700000000", 403},
      {"/api/ban_register.php?spid=1&sign=" + sign, 400},
      {"/UserCharacter/SaveUserCharacter?user_id=u7&type=1&Sign=" + upper, 200},
      {"/UserCharacter/SaveUserCharacter?user_id=u7&type=1&Sign=" + Sign::Md5Hex("u7"
                                                                                 "1"
                                                                                 "PARTNER"),
       403},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Get(server.http(), c.target).status, c.status) << c.target;
  }
}

TEST(DevServerWeb, StaticFilesStayInTheirFolder) {
  Running server(R"(
static_dir { prefix: "/res/" dir: "files" }
static_dir { prefix: "/flaky/res/" dir: "files" fault { fail_first: 1 fail_status: 503 } }
route { path: "/secret.json" file: "secret.json" }
)",
                 {{"files/scene/a.bin", std::string("\x01\x02\0\x03", 4)},
                  {"web/secret.json", "{}"},
                  {"outside.txt", "not for clients"}});
  const Answer a = Get(server.http(), "/res/scene/a.bin");
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(a.body, std::string("\x01\x02\0\x03", 4));
  // Both prefixes serve the same folder, but the fault belongs to this one: its first request
  // fails and the next delivers the file.
  EXPECT_EQ(Get(server.http(), "/flaky/res/scene/a.bin").status, 503);
  EXPECT_EQ(Get(server.http(), "/flaky/res/scene/a.bin").body, a.body);
  // The link itself lies inside the served folder, so only resolving its target shows that it
  // leads out.
  std::filesystem::create_symlink(server.dir() / "outside.txt", server.dir() / "files" / "link");
  struct Case {
    const char* target;
    int status;
  };
  // What cannot be served under the folder gives 404, a path that tries to leave it 403. The
  // encoded forms must be judged after decoding. In the last entry the part after the prefix is an
  // absolute path, which would replace the folder when joined to it.
  const Case cases[] = {
      {"/res/missing.bin", 404},
      {"/res/link", 404},
      {"/res/scene", 404},
      {"/res/../outside.txt", 403},
      {"/res/%2e%2e/outside.txt", 403},
      {"/res/scene/..%2f..%2foutside.txt", 403},
      {"/res//etc/passwd", 403},
  };
  for (const Case& c : cases) {
    const Answer answer = Get(server.http(), c.target);
    EXPECT_EQ(answer.status, c.status) << c.target;
    // The status alone would not show whether the outside file's text was sent along with it.
    EXPECT_EQ(answer.body.find("not for clients"), std::string::npos) << c.target;
  }
}

TEST(DevServerWeb, LogHasMethodPathStatusAndNoSecrets) {
  Running server(R"(
route { path: "/api/verify" json: '{}' fault { status: 201 } }
)");
  // The three values to be hidden share the word SECRET, so one search covers them. spid and x
  // must stay readable.
  Get(server.http(), "/api/verify?spid=7&token=tok-SECRET&Sign=sig-SECRET&password=pw-SECRET&x=2");
  const json line = server.log().WaitFor([](const json& j) { return IsLine(j, "dir", "http"); });
  ASSERT_FALSE(line.is_null());
  EXPECT_EQ(line["method"], "GET");
  EXPECT_EQ(line["status"], 201);
  EXPECT_EQ(line["path"], "/api/verify?spid=7&token=***&Sign=***&password=***&x=2");
  for (const std::string& raw : server.log().Raw()) {
    EXPECT_EQ(raw.find("SECRET"), std::string::npos) << raw;
  }
}

TEST(DevServerWeb, MaskedTargets) {
  // Key names are compared whole and without regard to case: SIGN is masked, signed and pass are
  // not. An empty value becomes *** too, and a key without an equals sign stays as it is.
  const std::pair<const char*, const char*> cases[] = {
      {"/a", "/a"},
      {"/a?", "/a?"},
      {"/a?sign=1", "/a?sign=***"},
      {"/a?SIGN=1&b=2&token=", "/a?SIGN=***&b=2&token=***"},
      {"/a?signed=1&pass=2", "/a?signed=1&pass=2"},
      {"/a?b&password=x&c=", "/a?b&password=***&c="},
  };
  for (const auto& c : cases) EXPECT_EQ(devserver::MaskedTarget(c.first), c.second) << c.first;
}

}  // namespace
}  // namespace devserver_test
