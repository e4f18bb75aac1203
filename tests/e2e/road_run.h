#pragma once
// Running the real client binary and the dev server from a test: scripts/play-road as ./run plays
// it, with the data folder, the dev server's log and the client's output in a test folder.
#include <sys/wait.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace e2e {

inline std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// Occurrences of `what` in the text, overlapping ones included.
inline std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Whether the dev server's log has a line of message `msg` that holds every one of `fields`.
inline bool ServerSaw(const std::string& log, std::string_view msg, const std::vector<std::string_view>& fields = {}) {
  const std::string key = "\"msg\":\"" + std::string(msg) + "\"";
  for (std::size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1)) {
    const std::size_t begin = log.rfind('\n', at) + 1;
    const std::string_view line = std::string_view(log).substr(begin, log.find('\n', at) - begin);
    if (std::all_of(fields.begin(), fields.end(),
                    [line](std::string_view f) { return line.find(f) != std::string_view::npos; }))
      return true;
  }
  return false;
}

inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The pictures a client's log says it drew as labelled boxes (the package lacks them), each once,
// in the order the log first names them.
inline std::vector<std::string> LabelledBoxes(const std::string& log) {
  static const std::string kOpen = "image \"", kClose = "\" is neither a frame nor a file; drawn as a labelled box";
  std::vector<std::string> out;
  for (std::size_t end = log.find(kClose); end != std::string::npos; end = log.find(kClose, end + 1)) {
    const std::size_t line = log.rfind('\n', end);
    const std::size_t open = log.rfind(kOpen, end);
    if (open == std::string::npos || (line != std::string::npos && open < line)) continue;
    std::string path = log.substr(open + kOpen.size(), end - open - kOpen.size());
    bool seen = false;
    for (const std::string& p : out) seen = seen || p == path;
    if (!seen) out.push_back(std::move(path));
  }
  return out;
}

// Runs the road script: data in dir/data, the dev server's log in dir/devserver.log, the client's
// output, at debug for the scene's events, in dir/client.log. Answers the exit code (-1 when it
// did not exit normally). A picture drawn as a labelled box fails the test: every picture the
// road or a walk shows has a placeholder.
inline int PlayRoad(const test_support::TempDir& dir, const std::string& given, const std::string& prefix = {}) {
  // In a window the client draws one frame in four (a screenshot draws its own): software GL is
  // most of a windowed walk's time, and the game steps every frame all the same.
  const bool windowed = given.find("--window") != std::string::npos && given.find("--draw-every") == std::string::npos;
  const std::string args = windowed ? given + " --draw-every 4" : given;
  const std::string cmd = "cd " + Quote(CLIENT_SOURCE_DIR) + " && CLIENT_DATA_DIR=" + Quote(dir.path() / "data") +
                          " DEVSERVER_LOG=" + Quote(dir.path() / "devserver.log") + " CLIENT_LOG_LEVEL=debug " +
                          prefix + " timeout 300 scripts/play-road " + Quote(CLIENT_BUILD_DIR) + " " + args + " >" +
                          Quote(dir.path() / "client.log") + " 2>&1";
  const int status = std::system(cmd.c_str());
  const std::vector<std::string> boxes = LabelledBoxes(ReadAll(dir.path() / "client.log"));
  if (!boxes.empty()) {
    std::string names;
    for (const std::string& p : boxes) names += "\n  " + p;
    ADD_FAILURE() << boxes.size() << " pictures drawn as labelled boxes:" << names;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The prefix that runs the client in a window under an X server of its own (scripts/under-xvfb:
// walks and screenshot shards run side by side). Leak checks stay on: the system libraries' own
// leaks are suppressed (scripts/lsan.supp). Software GL runs without threads of its own (no draw
// workers, no shader disk cache): they outlive the window, and the leak checker, which stops every
// thread at exit, now and then crashes on them under load.
inline std::string UnderXvfb() {
  return "env LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true " +
         Quote(std::filesystem::path(CLIENT_SOURCE_DIR) / "scripts/under-xvfb") + " ";
}

// The operator's notice opens by itself after the verify, above the server choice.
inline constexpr const char* kCloseNotice = "wait scroll_content\nclose Notice\n";

// Autopilot steps from the channel login to a new role entering the game: the typed account, the
// first-login panel's server, role creation with the name.
inline std::string NewRoleSteps(const std::string& account, const std::string& role_name) {
  return "wait edit_user_name\ntype edit_user_name " + account + "\nclick layout_btn_login\n" +
         std::string(kCloseNotice) +
         "wait btn_enter_game\nclick btn_enter_game\nwait "
         "edit_name_1\n"
         // The black after the door takes every touch until it clears.
         "wait-hidden login_door_cover\n"
         "type edit_name_1 " +
         role_name + "\nclick btn_enter\n";
}

// The road's role enters at level 1 and the HUD scenario lifts it to 260 at once: that rise
// through level 80 pops the first-charge advert, which a touch on its picture closes.
#define E2E_CLOSE_FIRST_CHARGE_ADVERT                                                   \
  "wait layout_first_charge_adverts/img_bg\nclick layout_first_charge_adverts/img_bg\n" \
  "wait-hidden layout_first_charge_adverts\n"
inline constexpr const char* kCloseFirstChargeAdvert = E2E_CLOSE_FIRST_CHARGE_ADVERT;

// What stands between the new role and a walk's own steps: the role in the first scene with the
// loading screen gone and the advert of its rise closed.
inline constexpr const char* kInFirstScene =
    "wait scene_main_role\nwait-hidden layout_loading\n" E2E_CLOSE_FIRST_CHARGE_ADVERT;
// The same, waiting for the road role's entry line.
inline constexpr const char* kRoadRoleInSceneOne =
    "wait-log Scene: role 20001 in scene 1\nwait-hidden layout_loading\n" E2E_CLOSE_FIRST_CHARGE_ADVERT;
#undef E2E_CLOSE_FIRST_CHARGE_ADVERT

struct WalkOptions {
  // A walked feature's scenario file, answered before the road's; empty: the road's alone.
  std::string scenario;
  // In a window under Xvfb instead of headless.
  bool window = false;
  // The steps after the role's creation and before the walk's own.
  std::string entered = kInFirstScene;
};

// A new role plays `steps` once it has entered (as the options say), against the road's scenarios
// and the walk's own; answers the exit code (the client's log is dir/client.log, the dev
// server's dir/devserver.log).
inline int PlayInFirstScene(const test_support::TempDir& dir, const std::string& account, const std::string& role_name,
                            const std::string& steps, const WalkOptions& options = {}) {
  const auto script = dir.path() / "walk.txt";
  {
    std::ofstream out(script);
    out << NewRoleSteps(account, role_name) << options.entered << steps;
  }
  std::string args = options.window ? "--window" : "--headless";
  if (!options.scenario.empty()) args += " --scenario " + Quote(options.scenario);
  args += " --autopilot " + Quote(script);
  return options.window ? PlayRoad(dir, args, UnderXvfb()) : PlayRoad(dir, args);
}

struct WalkRun {
  // In a window under Xvfb instead of headless.
  bool window = false;
  // Where the walk's screenshots go (${SHOTS}); its data folder when empty.
  std::filesystem::path shots = {};
  // Scenario files (from the source folder) loaded before the walk's own.
  std::vector<std::string> scenarios = {};
};

// A walk of tools/walks (a name) or a walk file of the test's (a path), as `./run --walk` plays
// it: against the road's scenarios and those its header names, logged in as its account. Answers
// the exit code (the client's log is dir/client.log, the dev server's dir/devserver.log).
inline int PlayWalk(const test_support::TempDir& dir, const std::string& walk, const WalkRun& run = {}) {
  std::string args = run.window ? "--window" : "--headless";
  for (const std::string& s : run.scenarios) args += " --scenario " + Quote(s);
  args += " --walk " + Quote(walk);
  std::string prefix = run.shots.empty() ? std::string() : "WALK_SHOTS=" + Quote(run.shots) + " ";
  if (run.window) prefix += UnderXvfb();
  return PlayRoad(dir, args, prefix);
}

// The walk file of tools/walks with steps of the test's after its own: a file in the test's
// folder with the walk's header, including the walk.
inline std::string WalkWithSteps(const test_support::TempDir& dir, const std::string& walk, const std::string& steps) {
  const std::filesystem::path source = std::filesystem::path(CLIENT_SOURCE_DIR) / "tools/walks" / (walk + ".walk");
  const std::filesystem::path file = dir.path() / (walk + "_and_more.walk");
  std::ifstream in(source);
  std::ofstream out(file);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("#!", 0) == 0) out << line << "\n";
  }
  out << "include " << source.string() << "\n" << steps;
  return file.string();
}

inline bool NoXvfb() { return std::system("command -v Xvfb >/dev/null 2>&1") != 0; }

// build/<preset>/screenshots/<name>, which stays after the test; an older picture is removed.
inline std::filesystem::path KeptScreenshot(const std::string& name) {
  const std::filesystem::path shots = std::filesystem::path(CLIENT_BUILD_DIR) / "screenshots";
  std::filesystem::create_directories(shots);
  std::filesystem::remove(shots / name);
  return shots / name;
}

// A walk that played to its end and whose server saw `request`.
inline void ExpectWalkedAndSent(const test_support::TempDir& dir, int code, std::string_view request) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_TRUE(ServerSaw(server, request)) << server;
}

// The walk in a window under Xvfb: it plays to its end, sends `request`, keeps every named
// screenshot and draws no missing-art box.
inline void ExpectWindowWalk(const std::string& walk, std::string_view request, const std::vector<std::string>& shots) {
  test_support::TempDir dir;
  std::vector<std::filesystem::path> kept;
  for (const std::string& name : shots) kept.push_back(KeptScreenshot(name));
  ExpectWalkedAndSent(dir, PlayWalk(dir, walk, {.window = true, .shots = kept.front().parent_path()}), request);
  for (const std::filesystem::path& shot : kept) EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
  EXPECT_TRUE(LabelledBoxes(ReadAll(dir.path() / "client.log")).empty());
}

}  // namespace e2e
