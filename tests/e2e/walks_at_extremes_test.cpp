// A few feature walks against a hostile server: the walk's own scenarios send every number at one
// end of its type (or -1, or 0), ids and types aside (DEVSERVER_EXTREME), while the road's stay
// as they are, so the walk still opens its windows and they meet the numbers. The walk's own
// steps may fail on what the windows then show; the client must neither crash nor make the
// sanitizers report. A fixed seed picks the walks, so a red run replays.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct ExtremeWalk {
  std::string walk;
  std::string extreme;
};

void PrintTo(const ExtremeWalk& c, std::ostream* out) { *out << c.walk << " at " << c.extreme; }

// The walks with scenarios of their own, by name.
std::vector<std::string> WalksWithScenarios() {
  std::vector<std::string> out;
  for (const fs::directory_entry& e : fs::directory_iterator(fs::path(CLIENT_SOURCE_DIR) / "tools/walks")) {
    if (e.path().extension() != ".walk" || e.path().stem() == "road") continue;
    std::ifstream in(e.path());
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("#! scenarios:", 0) == 0 && line.find_first_not_of(' ', 13) != std::string::npos) {
        out.push_back(e.path().stem().string());
        break;
      }
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Four walks, one per end; the seed is fixed, the walk list is the tree's.
std::vector<ExtremeWalk> Picked() {
  std::vector<std::string> walks = WalksWithScenarios();
  std::mt19937 rng(75);
  std::shuffle(walks.begin(), walks.end(), rng);
  const char* const ends[] = {"max", "min", "minus-one", "zero"};
  std::vector<ExtremeWalk> out;
  for (std::size_t i = 0; i < std::size(ends) && i < walks.size(); ++i) out.push_back({walks[i], ends[i]});
  return out;
}

// What the sanitizers print when they stop a program.
bool SanitizerReported(const std::string& log) {
  for (const char* mark : {"runtime error:", "ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "SUMMARY: "})
    if (log.find(mark) != std::string::npos) return true;
  return false;
}

// How the server's log writes a number at that end, for each width.
const std::vector<std::string>& EndsInLog(const std::string& extreme) {
  static const std::vector<std::string> max = {": 2147483647", ": 4294967295", ": 9223372036854775807",
                                               ": 18446744073709551615"};
  static const std::vector<std::string> min = {": -2147483648", ": -9223372036854775808"};
  static const std::vector<std::string> minus_one = {": -1", ": 4294967295", ": 18446744073709551615"};
  static const std::vector<std::string> none;
  if (extreme == "max") return max;
  if (extreme == "min") return min;
  if (extreme == "minus-one") return minus_one;
  return none;
}

class WalkAtExtreme : public ::testing::TestWithParam<ExtremeWalk> {};

TEST_P(WalkAtExtreme, NeitherCrashesNorMakesTheSanitizersReport) {
  const ExtremeWalk& c = GetParam();
  test_support::TempDir dir;
  // Played as e2e::PlayRoad does, without its missing-art check: a number at an end may name a
  // picture no package has, which the window then draws as a labelled box.
  const std::string cmd =
      "cd " + e2e::Quote(CLIENT_SOURCE_DIR) + " && CLIENT_DATA_DIR=" + e2e::Quote(dir.path() / "data") +
      " DEVSERVER_LOG=" + e2e::Quote(dir.path() / "devserver.log") + " DEVSERVER_EXTREME=" + c.extreme +
      " timeout 300 scripts/play-road " + e2e::Quote(CLIENT_BUILD_DIR) + " --headless --time-scale 4 --walk " + c.walk +
      " >" + e2e::Quote(dir.path() / "client.log") + " 2>&1";
  const int status = std::system(cmd.c_str());
  const std::string client = e2e::ReadAll(dir.path() / "client.log");
  ASSERT_TRUE(WIFEXITED(status)) << client;
  // 0: the walk played to its end; 4: one of its steps gave up waiting.
  const int code = WEXITSTATUS(status);
  EXPECT_TRUE(code == 0 || code == 4) << "exit code " << code << "\n" << client;
  EXPECT_FALSE(SanitizerReported(client)) << client;
  // The walk's answers did go out at the end (a 0 is not written in the server's log).
  const std::string server = e2e::ReadAll(dir.path() / "devserver.log");
  const std::vector<std::string>& marks = EndsInLog(c.extreme);
  EXPECT_TRUE(marks.empty() ||
              std::any_of(marks.begin(), marks.end(),
                          [&server](const std::string& m) { return server.find(m) != std::string::npos; }))
      << "no number at the end in the server's log";
}

INSTANTIATE_TEST_SUITE_P(Sampled, WalkAtExtreme, ::testing::ValuesIn(Picked()),
                         [](const ::testing::TestParamInfo<ExtremeWalk>& param_info) {
                           std::string name = param_info.param.walk + "_" + param_info.param.extreme;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
