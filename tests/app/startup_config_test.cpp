// The start-up configuration as the app fetches it: an answer of the wrong shape ends the
// client with its own exit code instead of an empty server list.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/app.h"
#include "app/exit_codes.h"
#include "app/script_layer.h"
#include "engine/http/local_server.h"
#include "engine/log.h"
#include "support/harness.h"

namespace {

// Steps frames (real time passes for the HTTP answer) until the app quits or its layer has
// made its controllers.
void RunUntilSettled(test_support::Harness& h) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!h.app().QuitRequested() && h.app().Layer()->ControllersCreated() == 0 &&
         std::chrono::steady_clock::now() < deadline)
    h.Step();
}

TEST(StartupConfig, AnUnusableAnswerEndsTheClientWithItsCode) {
  struct Case {
    const char* what;
    std::string body;
    bool quits;
    const char* error;
  };
  const Case cases[] = {
      {"server_info an array", R"({"server_info": []})", true, "server_info is not an object"},
      {"server_list an object", R"({"server_info": {"server_list": {}}})", true,
       "server_info.server_list is not an array"},
      {"server_list missing", R"({"server_info": {"server_time": 1}})", true, "server_info.server_list is missing"},
      {"deep nesting",
       R"({"server_info": {"server_list": )" + std::string(100000, '[') + std::string(100000, ']') + "}}", true,
       "server_info.server_list[0][0]"},
      {"not JSON", "<html>", true, "not a JSON object"},
      {"usable", R"({"server_info": {"server_list": [{"id": 1, "ip": "127.0.0.1", "port": 9000}]}})", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    http_test::LocalServer server;
    server.Route("/GLOBAL_CONFIG",
                 [&c](const http_test::Request&, const http_test::Send& send) { send(http_test::Reply(200, c.body)); });
    server.Start();
    engine::logging::Capture cap;
    AppOptions options;
    options.init_url = server.Url("/GLOBAL_CONFIG");
    test_support::Harness h(options);
    RunUntilSettled(h);
    EXPECT_EQ(h.app().QuitRequested(), c.quits);
    if (!c.quits) {
      EXPECT_GT(h.app().Layer()->ControllersCreated(), 0);
      EXPECT_EQ(cap.ErrorsContaining("GLOBAL_CONFIG"), 0u);
      continue;
    }
    EXPECT_EQ(h.app().ExitCode(), ExitCode::kStartupConfig);
    EXPECT_EQ(ExitCode::kStartupConfig, 3);
    // One error names the place; no controller was made on the bad configuration.
    EXPECT_EQ(cap.ErrorsContaining("GLOBAL_CONFIG"), 1u);
    EXPECT_EQ(cap.ErrorsContaining(c.error), 1u);
    EXPECT_EQ(h.app().Layer()->ControllersCreated(), 0);
  }
}

}  // namespace
