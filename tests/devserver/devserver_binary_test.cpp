// The devserver program itself: command line, port file, log file, exit codes.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "devserver_env.h"
#include "mainui.pb.h"

// POSIX leaves the declaration of environ to the program; passing it on gives the child this
// test's environment.
extern char** environ;

namespace devserver_test {
namespace {

// One run of the program with its stderr sent to a file. The object owns the process: once Wait()
// has reaped it, exit_code_ is set and the pid is not used again by the destructor.
class Child {
 public:
  explicit Child(std::vector<std::string> args, const std::filesystem::path& err) {
    args.insert(args.begin(), DEVSERVER_BINARY);
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not change from here until the
    // spawn. data() gives the writable, null-terminated text that argv needs.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Opened in the child as descriptor 2. O_TRUNC lets several children share one file name, with
    // the text of only the latest left in it.
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // posix_spawn returns the error number itself. The pid is unspecified after a failure, so it
    // goes back to -1 for started() and the destructor.
    if (posix_spawn(&pid_, DEVSERVER_BINARY, &actions, nullptr, argv.data(), environ) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Child() {
    // A test that stops early must not leave a server running. SIGKILL cannot be caught, so the
    // blocking waitpid after it comes to an end.
    if (pid_ > 0 && !exit_code_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool started() const { return pid_ > 0; }

  // The exit code, or nullopt if it is still running after the wait.
  std::optional<int> Wait() {
    // Polls, because waitpid has no time-out of its own. With an exit code already stored the loop
    // is skipped, so a second call returns the same answer at once.
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (!exit_code_ && std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // A death by signal becomes 128 plus its number: an unhandled SIGTERM (15) gives 143,
        // which the tests can tell from a clean exit with 0.
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        break;
      }
      std::this_thread::sleep_for(5ms);
    }
    return exit_code_;
  }
  // Only for a child that started and has not been reaped: kill() with pid -1 would signal every
  // process this user may signal.
  void Signal(int sig) { kill(pid_, sig); }

 private:
  pid_t pid_ = -1;
  std::optional<int> exit_code_;
};

// A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Gives null on time-out and a discarded value for text that is not JSON, so a caller's
// is_object() check covers both. The file is read once, the first time it is seen.
json WaitForJsonFile(const std::filesystem::path& p) {
  const auto deadline = std::chrono::steady_clock::now() + kWait;
  while (std::chrono::steady_clock::now() < deadline) {
    if (std::filesystem::exists(p)) return json::parse(ReadAll(p), nullptr, false);
    std::this_thread::sleep_for(5ms);
  }
  return nullptr;
}

TEST(DevServerBinary, SmokeScenarioOnFreePorts) {
  test_support::TempDir dir;
  const auto ports_file = dir.path() / "ports.json";
  const auto log_file = dir.path() / "log.jsonl";
  // Port 0 lets the system pick a free one, so the real number is known only from the port file.
  // The fixed --now is what server_time is compared with below.
  Child child({"--scenario", DEVSERVER_SCENARIOS_DIR "/smoke.textproto", "--home-port", "0", "--port-file",
               ports_file.string(), "--log", log_file.string(), "--now", "1700000000"},
              dir.path() / "stderr.txt");
  ASSERT_TRUE(child.started());
  const json ports = WaitForJsonFile(ports_file);
  ASSERT_TRUE(ports.is_object()) << ReadAll(dir.path() / "stderr.txt");
  for (const char* name : {"home", "cross", "http"}) {
    ASSERT_TRUE(ports[name].is_number_integer()) << name;
    EXPECT_GT(ports[name].get<int>(), 0) << name;
  }

  Client client(ports["home"].get<int>());
  // This frame has to be taken first, or the read after Send() would get it in place of the
  // answer.
  EXPECT_EQ(client.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), 0);  // on connect
  CSSetPKMode set;
  set.set_mode(2);
  client.Send(set);
  EXPECT_EQ(client.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), 2);

  httplib::Client http("127.0.0.1", ports["http"].get<int>());
  http.set_read_timeout(5);
  const auto config = http.Get("/GLOBAL_CONFIG");
  ASSERT_TRUE(config);
  const json j = json::parse(config->body, nullptr, false);
  ASSERT_TRUE(j.is_object()) << config->body;
  EXPECT_EQ(j["server_info"]["server_time"], 1700000000);
  EXPECT_EQ(j["server_info"]["server_list"][0]["port"], ports["home"]);

  // The log is read only after the exit, when nothing more can be added to it. Exit code 0 also
  // shows that SIGTERM was handled.
  child.Signal(SIGTERM);
  EXPECT_EQ(child.Wait(), 0);
  std::vector<json> lines;
  std::istringstream log(ReadAll(log_file));
  for (std::string line; std::getline(log, line);) {
    lines.push_back(json::parse(line, nullptr, false));
    EXPECT_TRUE(lines.back().is_object()) << line;
  }
  // True when one single line holds all the given pairs; its other keys are ignored. Pairs spread
  // over two lines do not count.
  const auto has = [&lines](const json& part) {
    return std::any_of(lines.begin(), lines.end(), [&part](const json& l) {
      return std::all_of(part.items().begin(), part.items().end(),
                         [&l](const auto& kv) { return l.contains(kv.key()) && l[kv.key()] == kv.value(); });
    });
  };
  EXPECT_TRUE(has({{"event", "listening"}, {"home", ports["home"]}}));
  EXPECT_TRUE(has({{"dir", "in"}, {"msg", "CSSetPKMode"}, {"fields", "mode: 2"}}));
  EXPECT_TRUE(has({{"dir", "out"}, {"msg", "SCPKModeChange"}, {"fields", "mode: 2"}}));
  EXPECT_TRUE(has({{"dir", "http"}, {"path", "/GLOBAL_CONFIG"}, {"status", 200}}));
}

TEST(DevServerBinary, BadScenarioExitsWithTwoNamingTheLine) {
  test_support::TempDir dir;
  const auto scenario = dir.path() / "bad.textproto";
  // The unknown type stands after two line breaks, hence the ":3:" expected in the message.
  std::ofstream(scenario) << "rule {\n  on: \"CSSetPKMode\"\n  action { send { type: \"SCNope\" } }\n}\n";
  const auto ports_file = dir.path() / "ports.json";
  Child child({"--scenario", scenario.string(), "--port-file", ports_file.string()}, dir.path() / "stderr.txt");
  ASSERT_TRUE(child.started());
  EXPECT_EQ(child.Wait(), 2);
  const std::string err = ReadAll(dir.path() / "stderr.txt");
  EXPECT_NE(err.find(scenario.string() + ":3: unknown message type \"SCNope\""), std::string::npos) << err;
  // Tests take the port file as the sign that the server is up, so a failed start must not leave
  // one.
  EXPECT_FALSE(std::filesystem::exists(ports_file));
}

TEST(DevServerBinary, ScenariosGivenSeveralTimesActAsOneAndClashesExitWithTwo) {
  test_support::TempDir dir;
  const auto feature = dir.path() / "feature.textproto";
  std::ofstream(feature) << "rule {\n  on: \"CSSetPKMode\"\n  where { field: \"mode\" value: \"5\" }\n"
                            "  action { send { type: \"SCPKModeChange\" body: \"mode: 6\" } }\n}\n";
  const auto ports_file = dir.path() / "ports.json";
  {
    Child child({"--scenario", feature.string(), "--scenario", DEVSERVER_SCENARIOS_DIR "/smoke.textproto",
                 "--port-file", ports_file.string()},
                dir.path() / "stderr.txt");
    ASSERT_TRUE(child.started());
    const json ports = WaitForJsonFile(ports_file);
    ASSERT_TRUE(ports.is_object()) << ReadAll(dir.path() / "stderr.txt");
    Client client(ports["home"].get<int>());
    EXPECT_EQ(client.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(),
              0);  // the second file's push
    // 5 is answered with 6 by the feature file's rule and 2 with 2 by the smoke file, so both
    // files are at work in one server.
    for (const auto& [sent, answer] : {std::pair{5, 6}, std::pair{2, 2}}) {
      CSSetPKMode set;
      set.set_mode(sent);
      client.Send(set);
      EXPECT_EQ(client.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), answer) << sent;
    }
    child.Signal(SIGTERM);
    EXPECT_EQ(child.Wait(), 0);
  }
  // The first run wrote this file; left in place, it would fail the last check of this test.
  std::filesystem::remove(ports_file);
  std::ofstream(feature, std::ios::trunc) << "route { path: \"/GLOBAL_CONFIG\" json: '{}' }\n";
  Child clash({"--scenario", DEVSERVER_SCENARIOS_DIR "/smoke.textproto", "--scenario", feature.string(), "--port-file",
               ports_file.string()},
              dir.path() / "stderr.txt");
  ASSERT_TRUE(clash.started());
  EXPECT_EQ(clash.Wait(), 2);
  const std::string err = ReadAll(dir.path() / "stderr.txt");
  // The expected text stops before the smoke file's line number, so edits to that file do not
  // break the test.
  EXPECT_NE(err.find(feature.string() + ":1: route /GLOBAL_CONFIG is already defined at " DEVSERVER_SCENARIOS_DIR
                                        "/smoke.textproto:"),
            std::string::npos)
      << err;
  EXPECT_FALSE(std::filesystem::exists(ports_file));
}

TEST(DevServerBinary, CommandLineErrorsExitWithTwo) {
  test_support::TempDir dir;
  // In order: no arguments, an option without its value, a port that is no number, an unknown
  // option, a missing file and an hour past the end of the day.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--scenario"},
      {"--scenario", DEVSERVER_SCENARIOS_DIR "/smoke.textproto", "--home-port", "x"},
      {"--scenario", DEVSERVER_SCENARIOS_DIR "/smoke.textproto", "--bogus", "1"},
      {"--scenario", (dir.path() / "missing.textproto").string()},
      {"--scenario", DEVSERVER_SCENARIOS_DIR "/smoke.textproto", "--time-of-day", "25:00"},
  };
  for (const auto& args : cases) {
    Child child(args, dir.path() / "stderr.txt");
    ASSERT_TRUE(child.started());
    // back() on an empty vector is undefined, so the case without arguments prints an empty text.
    EXPECT_EQ(child.Wait(), 2) << (args.empty() ? "" : args.back());
  }
}

TEST(DevServerBinary, TakenPortExitsWithOne) {
  test_support::TempDir dir;
  asio::io_context io;
  // Binds and listens on a port the system picks. The acceptor stays in scope to the end of the
  // test, so the port is still taken when the child tries it.
  asio::ip::tcp::acceptor taken(io, {asio::ip::address_v4::loopback(), 0});
  Child child({"--scenario", DEVSERVER_SCENARIOS_DIR "/smoke.textproto", "--cross-port",
               std::to_string(taken.local_endpoint().port())},
              dir.path() / "stderr.txt");
  ASSERT_TRUE(child.started());
  // A port that cannot be opened gives 1, apart from the 2 of command line and scenario errors.
  EXPECT_EQ(child.Wait(), 1);
  EXPECT_NE(ReadAll(dir.path() / "stderr.txt").find("cross listener"), std::string::npos);
}

}  // namespace
}  // namespace devserver_test

namespace devserver_test {
namespace {

TEST(DevServerBinary, HelpAndVersionPrintAndExitZero) {
  test_support::TempDir dir;
  const auto out = dir.path() / "out.txt";
  for (const char* flag : {"--help", "-h", "--version"}) {
    // Child redirects only stderr, so a shell is used here to catch both streams; the quotes keep
    // paths with spaces whole.
    const std::string cmd = std::string("'") + DEVSERVER_BINARY + "' " + flag + " >'" + out.string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << flag;
    EXPECT_EQ(WEXITSTATUS(status), 0) << flag;
    const std::string text = ReadAll(out);
    if (std::string_view(flag) == "--version") {
      // rfind with position 0 can match only at the start, so this tests a prefix.
      EXPECT_EQ(text.rfind("devserver ", 0), 0u) << text;
      continue;
    }
    for (const char* part : {"--scenario", "--home-port", "--cross-port", "--http-port", "--port-file", "--log",
                             "--now", "--time-of-day", "Exit codes:"})
      EXPECT_NE(text.find(part), std::string::npos) << flag << ": " << part;
  }
}

}  // namespace
}  // namespace devserver_test
