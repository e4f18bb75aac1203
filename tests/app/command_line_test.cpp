/*
 * Checks how the client's arguments and environment become either a CommandLine to run with or a
 * CommandLineStop holding an exit code and a text to print. The tests call the local Parse, which
 * puts a program name in front, builds argv and passes an environment made by Env. The result is a
 * variant, so a test checks which of the two it holds before reading it. The last test carries the
 * parsed level and data folder on into the logger, whose state is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/exit_codes.h"
#include "engine/log.h"
#include "engine/platform/settings.h"
#include "support/temp_dir.h"

namespace {

// An environment of its own, so the machine's HOME or CLIENT_DATA_DIR change nothing.
EnvLookup Env(std::map<std::string, std::string> vars) {
  // The returned function owns the map, so the pointers it hands out stay valid as long as that
  // function lives. An unset variable gives nullptr and an empty one gives "", which lets the
  // parser tell them apart.
  return [vars = std::move(vars)](const char* name) -> const char* {
    auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}

std::variant<CommandLine, CommandLineStop> Parse(std::vector<std::string> args,
                                                 const EnvLookup& env = Env({{"HOME", "/home/p"}})) {
  // Real arguments start at index 1, so a name has to stand in front. It is inserted before any
  // pointer is taken, because argv points into these strings and a later change could leave the
  // pointers dangling.
  args.insert(args.begin(), "client");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  // The array has no closing nullptr, so the count is its only bound.
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), env);
}

std::string Joined(const std::vector<std::string>& args) {
  std::string out;
  for (const std::string& a : args) out += (out.empty() ? "" : " ") + a;
  return out;
}

}  // namespace

TEST(CommandLine, OptionsReachTheAppAndTheBackend) {
  // A folder that exists, because --assets refuses one that does not.
  test_support::TempDir assets;
  using Want = BackendArgs::Want;
  // When parsing stops unexpectedly, a default CommandLine is returned after the failure is noted,
  // so the test goes on without std::get throwing.
  auto run = [](std::vector<std::string> args) {
    auto parsed = Parse(args);
    EXPECT_TRUE(std::holds_alternative<CommandLine>(parsed)) << Joined(args);
    return std::holds_alternative<CommandLine>(parsed) ? std::get<CommandLine>(parsed) : CommandLine{};
  };

  const CommandLine plain = run({});
  EXPECT_EQ(plain.backend.want, Want::Auto);
  EXPECT_TRUE(plain.app.autopilot_vars.empty());
  EXPECT_EQ(plain.app.package_root, CLIENT_ASSETS_DIR);
  // Comes from the HOME of /home/p that Parse supplies by default.
  EXPECT_EQ(plain.app.data_path, "/home/p/.local/share/mmo-client");
  EXPECT_TRUE(plain.app.debug);

  // The last of --window and --headless wins, as does the last value of a repeated option.
  EXPECT_EQ(run({"--window", "--headless"}).backend.want, Want::Headless);
  const CommandLine window = run({"--headless", "--window"});
  EXPECT_EQ(window.backend.want, Want::Window);
  // The app keeps a headless flag of its own beside the backend's choice, and both must follow the
  // last option given.
  EXPECT_FALSE(window.app.headless);
  EXPECT_EQ(run({"--frames", "3", "--frames", "40"}).app.max_frames, 40u);

  // A script's variables, each NAME=VALUE (the value may hold '=' and blanks); the last of a name wins.
  const CommandLine vars = run({"--autopilot-var", "ACCOUNT=张三 x", "--autopilot-var", "NOTE=a=b", "--autopilot-var",
                                "ACCOUNT=e2e_boss", "--autopilot-var", "EMPTY="});
  // NOTE=a=b is cut at its first '=', so the value keeps the second. EMPTY= is accepted and gives
  // an empty value, while a missing name, as in "=x", is refused in the next test.
  EXPECT_EQ(vars.app.autopilot_vars,
            (std::map<std::string, std::string>{{"ACCOUNT", "e2e_boss"}, {"NOTE", "a=b"}, {"EMPTY", ""}}));

  // Every option here takes the argument after it as its value, except --release, which stands
  // alone and turns debug off.
  const CommandLine full = run({"--init-url",     "http://h:1/GLOBAL_CONFIG",
                                "--time-scale",   "2.5",
                                "--seed",         "77",
                                "--assets",       assets.path().string(),
                                "--data",         "/tmp/d",
                                "--sdk-script",   "sdk.json",
                                "--autopilot",    "walk.txt",
                                "--screenshot",   "shot.png",
                                "--after-frames", "12",
                                "--draw-every",   "4",
                                "--release"});
  EXPECT_EQ(full.app.init_url, "http://h:1/GLOBAL_CONFIG");
  EXPECT_DOUBLE_EQ(full.app.time_scale, 2.5);
  EXPECT_EQ(full.app.seed, 77u);
  EXPECT_EQ(full.app.package_root, assets.path());
  EXPECT_EQ(full.app.data_path, "/tmp/d");
  EXPECT_EQ(full.app.sdk_script, "sdk.json");
  EXPECT_EQ(full.app.autopilot, "walk.txt");
  EXPECT_EQ(full.backend.screenshot, "shot.png");
  EXPECT_EQ(full.backend.after_frames, 12u);
  EXPECT_EQ(full.backend.draw_every, 4u);
  EXPECT_EQ(plain.backend.draw_every, 1u);
  EXPECT_FALSE(full.app.debug);
  // --config-url fills the same field as --init-url.
  EXPECT_EQ(run({"--config-url", "http://h:2/c"}).app.init_url, "http://h:2/c");
}

TEST(CommandLine, ABadCommandLineExitsTwoWithTheProblemAndTheUsage) {
  // Besides unknown options and stray words, these cover the edges of the ranges: a time scale,
  // --after-frames and --draw-every must be above 0, counts and seeds may not be negative, and a
  // number with anything after it, such as "2x", is refused.
  const struct {
    std::vector<std::string> args;
    const char* names;  // the text must name this
  } cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"stray"}, "stray"},
      {{"--frames", "-3"}, "--frames"},
      {{"--frames", "many"}, "--frames"},
      {{"--seed", "-1"}, "--seed"},
      {{"--autopilot-var", "ACCOUNT"}, "--autopilot-var needs NAME=VALUE, not 'ACCOUNT'"},
      {{"--autopilot-var", "=x"}, "--autopilot-var"},
      {{"--time-scale", "0"}, "--time-scale"},
      {{"--time-scale", "2x"}, "--time-scale"},
      {{"--after-frames", "0"}, "--after-frames"},
      {{"--draw-every", "0"}, "--draw-every"},
      {{"--init-url", ""}, "--init-url"},
      {{"--screenshot", ""}, "--screenshot"},
      {{"--account", "x"}, "--account"},
      {{"--assets", "/no/such/assets"}, "/no/such/assets"},
  };
  for (const auto& c : cases) {
    auto parsed = Parse(c.args);
    ASSERT_TRUE(std::holds_alternative<CommandLineStop>(parsed)) << Joined(c.args);
    const CommandLineStop& stop = std::get<CommandLineStop>(parsed);
    EXPECT_EQ(stop.code, ExitCode::kUsage) << Joined(c.args);
    // The text has to hold both the offending option or value and the usage, so that one message
    // is enough to correct the call.
    EXPECT_NE(stop.text.find(c.names), std::string::npos) << stop.text;
    EXPECT_NE(stop.text.find("usage: client"), std::string::npos) << stop.text;
  }
}

TEST(CommandLine, HelpListsTheOptionsTheSettingsAndTheExitCodes) {
  for (const char* flag : {"--help", "-h"}) {
    auto parsed = Parse({flag});
    ASSERT_TRUE(std::holds_alternative<CommandLineStop>(parsed)) << flag;
    const CommandLineStop& help = std::get<CommandLineStop>(parsed);
    EXPECT_EQ(help.code, ExitCode::kOk);
    for (const char* option :
         {"--window", "--headless", "--screenshot", "--after-frames", "--draw-every", "--autopilot-var", "--autopilot",
          "--init-url", "--frames", "--time-scale", "--seed", "--release", "--sdk-script", "--assets", "--data",
          "--version", "CLIENT_DATA_DIR", "XDG_DATA_HOME"})
      EXPECT_NE(help.text.find(option), std::string::npos) << option;
    // Goes through the engine's own table of settings, so a setting added there without a line in
    // the help fails this test.
    for (const engine::Settings::Entry& e : engine::Settings::Entries()) {
      const auto at = help.text.find(e.env);
      // Has to hold before the next check, which cuts the help text from this position to the end
      // of its line.
      ASSERT_NE(at, std::string::npos) << e.env;
      // The variable's line says what the setting is for.
      EXPECT_NE(help.text.substr(at, help.text.find('\n', at) - at).find(e.about), std::string::npos) << e.env;
    }
    // The digit must open an indented line and be followed by two blanks, so a number elsewhere in
    // the text does not pass for an exit code.
    for (const char* code : {"0  ", "1  ", "2  ", "3  ", "4  "})
      EXPECT_NE(help.text.find(std::string("\n  ") + code), std::string::npos) << code;
  }
  auto version = Parse({"--version"});
  ASSERT_TRUE(std::holds_alternative<CommandLineStop>(version));
  EXPECT_EQ(std::get<CommandLineStop>(version).code, ExitCode::kOk);
  EXPECT_EQ(std::get<CommandLineStop>(version).text.rfind("client ", 0), 0u);
}

// The order is CLIENT_DATA_DIR, taken as it stands, then XDG_DATA_HOME with /mmo-client added,
// then HOME with /.local/share/mmo-client, and last the relative folder client-data. An empty
// variable counts as unset: with CLIENT_DATA_DIR empty and XDG_DATA_HOME at /x the result is
// /x/mmo-client.
TEST(CommandLine, DataFolderFollowsTheEnvironment) {
  const struct {
    std::map<std::string, std::string> env;
    const char* want;
  } cases[] = {
      {{{"CLIENT_DATA_DIR", "/d"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/d"},
      {{{"XDG_DATA_HOME", "/x/share"}, {"HOME", "/h"}}, "/x/share/mmo-client"},
      {{{"CLIENT_DATA_DIR", ""}, {"XDG_DATA_HOME", "/x"}}, "/x/mmo-client"},
      // A relative XDG_DATA_HOME is not valid and is passed over.
      {{{"XDG_DATA_HOME", "share"}, {"HOME", "/h"}}, "/h/.local/share/mmo-client"},
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, "/h/.local/share/mmo-client"},
      {{}, "client-data"},
  };
  for (const auto& c : cases) {
    // Checked on its own and again through the parser, so that a parser which stopped using this
    // default would be noticed.
    EXPECT_EQ(DefaultDataPath(Env(c.env)), c.want) << c.want;
    auto parsed = Parse({}, Env(c.env));
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
    EXPECT_EQ(std::get<CommandLine>(parsed).app.data_path, c.want);
  }
  // --data wins over every variable.
  auto given = Parse({"--data", "/given"}, Env({{"CLIENT_DATA_DIR", "/d"}, {"XDG_DATA_HOME", "/x"}}));
  ASSERT_TRUE(std::holds_alternative<CommandLine>(given));
  EXPECT_EQ(std::get<CommandLine>(given).app.data_path, "/given");
}

// --log-level wins over CLIENT_LOG_LEVEL; any name but the five stops the run with exit 2.
TEST(CommandLine, TheLogLevelComesFromTheOptionElseTheEnvironment) {
  using engine::logging::Level;
  // Names must match exactly: "INFO", "warning" and "info " with its blank are all refused. An
  // empty variable counts as unset and gives Info, but an empty option value is an error. The
  // variable is not judged when the option is given, so "bogus" beside --log-level debug still
  // runs.
  const struct {
    std::vector<std::string> args;
    const char* env;             // CLIENT_LOG_LEVEL, nullptr for unset
    std::optional<Level> level;  // nothing: exit 2
  } cases[] = {
      {{}, nullptr, Level::Info},
      {{}, "", Level::Info},
      {{"--log-level", "trace"}, nullptr, Level::Trace},
      {{"--log-level", "debug"}, nullptr, Level::Debug},
      {{"--log-level", "info"}, nullptr, Level::Info},
      {{"--log-level", "warn"}, nullptr, Level::Warn},
      {{"--log-level", "error"}, nullptr, Level::Error},
      {{}, "trace", Level::Trace},
      {{}, "warn", Level::Warn},
      {{"--log-level", "error"}, "trace", Level::Error},
      {{"--log-level", "debug"}, "bogus", Level::Debug},
      {{"--log-level", "verbose"}, nullptr, std::nullopt},
      {{"--log-level", "INFO"}, nullptr, std::nullopt},
      {{"--log-level", "warning"}, nullptr, std::nullopt},
      {{"--log-level", ""}, nullptr, std::nullopt},
      {{"--log-level", "info "}, nullptr, std::nullopt},
      {{}, "loud", std::nullopt},
      {{"--log-level"}, nullptr, std::nullopt},
  };
  for (const auto& c : cases) {
    std::map<std::string, std::string> vars{{"HOME", "/home/p"}};
    // Set only when the case has a value, which keeps an unset variable apart from an empty one.
    if (c.env) vars["CLIENT_LOG_LEVEL"] = c.env;
    const std::string what = Joined(c.args) + " env=" + (c.env ? c.env : "(unset)");
    auto parsed = Parse(c.args, Env(vars));
    // A case without a level expects a stop, and the `continue` keeps the empty optional from
    // being read below.
    if (!c.level) {
      ASSERT_TRUE(std::holds_alternative<CommandLineStop>(parsed)) << what;
      const CommandLineStop& stop = std::get<CommandLineStop>(parsed);
      EXPECT_EQ(stop.code, ExitCode::kUsage) << what;
      EXPECT_NE(stop.text.find("usage: client"), std::string::npos) << stop.text;
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << what;
    EXPECT_EQ(std::get<CommandLine>(parsed).log_level, *c.level) << what;
  }
}

TEST(CommandLine, TheLogFileIsWrittenUnderTheDataFolderFromItsLevel) {
  test_support::TempDir data;
  auto parsed = Parse({"--data", data.path().string(), "--log-level", "info"});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
  const CommandLine& cl = std::get<CommandLine>(parsed);
  const std::filesystem::path file = LogFilePath(cl.app.data_path);
  // The log lies exactly one folder below the data folder.
  EXPECT_EQ(file.parent_path().parent_path(), data.path());

  // The level belongs to the whole process, so it is remembered here and put back once the log
  // lines are written.
  const engine::logging::Level before = engine::logging::ConsoleLevel();
  engine::logging::SetConsoleLevel(cl.log_level);
  // OpenFile answers with an error text, and an empty one means that the file is open.
  ASSERT_EQ(engine::logging::OpenFile(file), "");
  // Debug is below the Info level set above, so this line must not reach the file, while the next
  // two must.
  DebugLog("file test: below the level");
  Log("file test: written");
  ErrorLog("file test: also written");
  // Closed before the file is read back, so all its lines are on disk. The line logged after this
  // must go to the console alone.
  engine::logging::CloseFile();
  Log("file test: after the close");
  engine::logging::SetConsoleLevel(before);

  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("file test: written"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("file test: also written"), std::string::npos) << text.str();
  EXPECT_EQ(text.str().find("below the level"), std::string::npos) << text.str();
  EXPECT_EQ(text.str().find("after the close"), std::string::npos) << text.str();

  // A file that cannot be opened is an error text, and the console goes on.
  data.Write("blocker", "a file where a folder should be");
  // "blocker" is a plain file, so no folder can be made beneath it and opening has to fail.
  EXPECT_NE(engine::logging::OpenFile(data / "blocker/logs/client.log"), "");
}
