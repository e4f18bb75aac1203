// The client binary's exit codes and what it says with each: the command line, the start-up
// configuration, the autopilot, and a bare run that stops at the login window.
#include <gtest/gtest.h>
#include <httplib.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/exit_codes.h"
#include "support/temp_dir.h"

namespace {

std::string Quote(const std::string& s) { return "'" + s + "'"; }

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Result {
  int code = -1;
  std::string out;  // stdout and stderr
};

Result RunClient(const test_support::TempDir& dir, const std::string& args) {
  const auto log = dir.path() / "client.log";
  const std::string cmd = "timeout 120 " + Quote(CLIENT_BINARY) + " --data " + Quote((dir.path() / "data").string()) +
                          " " + args + " >" + Quote(log.string()) + " 2>&1";
  const int status = std::system(cmd.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(log)};
}

// A loopback web server that answers the start-up query wrongly, on a port of its own.
class BadConfigServer {
 public:
  BadConfigServer() {
    server_.Get("/GLOBAL_CONFIG_TEXT", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html>maintenance</html>", "text/html");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    // Bound is listening: the client's request waits in the queue until the loop runs.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~BadConfigServer() {
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// A port nothing listens on: taken from the system, then let go.
int ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
    port = ntohs(addr.sin_port);
  ::close(fd);
  return port;
}

}  // namespace

TEST(ClientExitCodes, EachEndSaysWhy) {
  BadConfigServer web;
  const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/GLOBAL_CONFIG";
  test_support::TempDir scripts;
  scripts.Write("missing_server.txt", "on-fail server 99 is not in the list\nwait server_item_99\n");
  const struct {
    std::string args;
    int code;
    std::vector<std::string> says;
  } cases[] = {
      {"--help", ExitCode::kOk, {"Usage: client", "--init-url", "CLIENT_SETTING_INIT_URL", "Exit codes:"}},
      {"--version", ExitCode::kOk, {"client "}},
      {"--headless --bogus", ExitCode::kUsage, {"--bogus", "usage: client"}},
      {"--headless --assets /no/such/assets", ExitCode::kUsage, {"the assets folder /no/such/assets does not exist"}},
      {"--headless --init-url " + Quote(refused + "?token=secret"),
       ExitCode::kStartupConfig,
       {refused + " is unreachable (status "}},
      {"--headless --init-url " + web.Url("/GLOBAL_CONFIG_GONE"),
       ExitCode::kStartupConfig,
       {web.Url("/GLOBAL_CONFIG_GONE") + " answered status 404"}},
      {"--headless --init-url " + web.Url("/GLOBAL_CONFIG_TEXT"),
       ExitCode::kStartupConfig,
       {web.Url("/GLOBAL_CONFIG_TEXT") + " answered status 200 with no readable configuration"}},
      {"--headless --time-scale 30 --autopilot " + Quote((scripts.path() / "missing_server.txt").string()),
       ExitCode::kAutopilot,
       {"server_item_99 never showed: server 99 is not in the list", "exit 4"}},
      {"--headless", ExitCode::kOk, {"exit 0", "stopped at the login window", "./run"}},
  };
  for (const auto& c : cases) {
    test_support::TempDir dir;
    const Result r = RunClient(dir, c.args);
    EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.out;
    for (const std::string& text : c.says) EXPECT_NE(r.out.find(text), std::string::npos) << c.args << ": " << text;
    // The start-up address is logged without its query (it may carry tokens).
    EXPECT_EQ(r.out.find("token=secret"), std::string::npos) << c.args;
  }
}
