/*
 * Turns the arguments and the environment into either a filled CommandLine or a CommandLineStop
 * holding an exit code and the text to print. Options are declared first, each bound to a field or
 * a local variable, then CLI11 parses and checks them one by one. What needs more than one source
 * is settled after the parse: the log level, window against headless, the autopilot's variables
 * and the two folders. Nothing here prints, exits or creates a folder; the caller acts on the
 * result.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "app/exit_codes.h"
#include "engine/platform/settings.h"

namespace {

constexpr const char* kUsage = "usage: client [options]   (client --help lists them)";

// Text already as wide as the column comes back uncut, so a long name pushes its own row to the
// right.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// The settings rows come from Settings::Entries, so a new setting shows up by itself. The exit
// codes are typed out by hand and have to be kept in step with exit_codes.h.
std::string Footer() {
  std::string out = "Environment:\n";
  out += "  CLIENT_DATA_DIR  the data folder (settings.json, stores); else $XDG_DATA_HOME/mmo-client,\n";
  out += "                   else ~/.local/share/mmo-client\n";
  out += "  CLIENT_LOG_LEVEL the log level when --log-level is not given\n";
  out += "  CLIENT_SETTING_<NAME> overrides the setting <name> of settings.json:\n";
  for (const engine::Settings::Entry& e : engine::Settings::Entries())
    out += "    " + Padded(e.env, 38) + std::string(e.about) + "\n";
  out += "\nExit codes:\n";
  out += "  0  the run ended as asked (window closed, script or frames done)\n";
  out += "  1  anything else\n";
  out += "  2  a bad command line, or the assets folder is missing\n";
  out += "  3  the start-up configuration is unreachable or unreadable\n";
  out += "  4  the autopilot failed: a step never saw what it waited for\n";
  return out;
}

// A CLI11 check returns an empty string to accept a value and the error text to refuse it. The
// lambda copies `what` because it runs during the parse, long after this call returned.
CLI::Validator NotEmpty(std::string what) {
  return CLI::Validator(
      [what](std::string& value) { return value.empty() ? "needs " + what + ", not an empty text" : std::string(); },
      "", "not empty");
}

// Checked on the text: an unsigned field would take "-3" as a huge number.
CLI::Validator NotNegative() {
  // Only the leading minus is looked at: "-3" is refused here, while "abc" passes and is left to
  // CLI11's conversion into the bound number.
  return CLI::Validator(
      [](std::string& value) { return value.rfind('-', 0) == 0 ? "needs a number of 0 or more" : std::string(); }, "",
      "not negative");
}

CLI::Validator AboveZero() {
  return CLI::Validator(
      [](std::string& value) {
        char* end = nullptr;
        const double v = std::strtod(value.c_str(), &end);
        // The whole text must be a number: for "12x" `end` stops at the x, and for text without a
        // number it never leaves the start. "0" parses but fails v > 0.
        return end != value.c_str() && *end == '\0' && v > 0 ? std::string() : "needs a number above 0";
      },
      "", "above zero");
}

// Each refusal goes through here, so a problem always comes with the usage line and kUsage.
CommandLineStop Bad(const std::string& problem) {
  return {ExitCode::kUsage, "client: " + problem + "\n" + kUsage + "\n"};
}

}  // namespace

std::filesystem::path DefaultDataPath(const EnvLookup& env) {
  // An unset variable and an empty one both come back as "", so the steps below fall through on
  // either.
  auto var = [&env](const char* name) -> std::string {
    const char* v = env(name);
    return v ? std::string(v) : std::string();
  };
  // Taken as it stands, relative or not, unlike XDG_DATA_HOME.
  if (std::string dir = var("CLIENT_DATA_DIR"); !dir.empty()) return dir;
  // A relative XDG_DATA_HOME is invalid and to be ignored.
  if (std::filesystem::path xdg = var("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "mmo-client";
  if (std::string home = var("HOME"); !home.empty()) return std::filesystem::path(home) / ".local/share/mmo-client";
  // The last resort is relative, so it depends on the folder the client was started in.
  return "client-data";
}

std::filesystem::path LogFilePath(const std::filesystem::path& data_path) { return data_path / "logs" / "client.log"; }

std::variant<CommandLine, CommandLineStop> ParseCommandLine(int argc, const char* const* argv, const EnvLookup& env) {
  CommandLine out;
  AppOptions& o = out.app;
  BackendArgs& b = out.backend;
  o.package_root = CLIENT_ASSETS_DIR;
  // CLI11 writes into these by reference during the parse; they are copied into the options only
  // once the parse has succeeded.
  std::string assets, data, sdk_script, autopilot, log_level;
  std::vector<std::string> vars;
  bool flag_window = false, flag_headless = false, release = false;

  CLI::App cli(
      "The desktop client of the game. Without options it opens a window when a display answers\n"
      "(else it runs headless) and stops at the login window; ./run starts the dev server and\n"
      "plays the login road (tools/walks).",
      "client");
  cli.footer(Footer());
  // As with most tools, an option given twice takes its last value.
  cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  cli.set_version_flag("--version", std::string("client ") + CLIENT_VERSION, "Print the version and exit");

  // CLI11 hands its option defaults to options as they are added, so the take-last policy has to
  // be set before the declarations that follow.
  const std::string shown = "Window and pictures";
  // The pointers of this flag and the next are kept because the bools could not tell which of the
  // two came last.
  auto* window = cli.add_flag("--window", flag_window, "Open a window (exit 1 when none opens)")->group(shown);
  auto* headless =
      cli.add_flag("--headless", flag_headless, "Run without a window (the last of the two wins)")->group(shown);
  cli.add_option("--screenshot", b.screenshot, "Write frame --after-frames as a PNG and quit")
      ->type_name("FILE")
      ->check(NotEmpty("a file"))
      ->group(shown);
  cli.add_option("--after-frames", b.after_frames, "The frame --screenshot writes (default 1)")
      ->type_name("N")
      ->check(AboveZero())
      ->group(shown);
  cli.add_option("--draw-every", b.draw_every, "Draw one frame in N in the window (default 1; walks under test)")
      ->type_name("N")
      ->check(AboveZero())
      ->group(shown);

  const std::string road_group = "Autopilot";
  cli.add_option("--autopilot", autopilot, "A script of player actions (docs/autopilot.md; ./run's walks)")
      ->type_name("FILE")
      ->group(road_group);
  // Overrides the take-last default; without TakeAll only the last NAME=VALUE would reach the
  // script.
  cli.add_option("--autopilot-var", vars, "A value the script reads as ${NAME} (repeatable)")
      ->type_name("NAME=VALUE")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->group(road_group);

  const std::string run_group = "Run";
  cli.add_option("--init-url,--config-url", o.init_url, "Address of the start-up configuration (setting init_url)")
      ->type_name("URL")
      ->check(NotEmpty("an address"))
      ->group(run_group);
  cli.add_option("--frames", o.max_frames, "Stop after N frames (0: run until the end)")
      ->type_name("N")
      ->check(NotNegative())
      ->group(run_group);
  cli.add_option("--time-scale", o.time_scale, "Client seconds per real second (default 1)")
      ->type_name("X")
      ->check(AboveZero())
      ->group(run_group);
  cli.add_option("--seed", o.seed, "Seed of the run's random numbers (default 1)")
      ->type_name("N")
      ->check(NotNegative())
      ->group(run_group);
  cli.add_flag("--release", release, "Run as a release build (no development channel)")->group(run_group);
  cli.add_option("--sdk-script", sdk_script, "A scripted stand-in for the phone SDKs (JSON)")
      ->type_name("FILE")
      ->group(run_group);

  cli.add_option("--log-level", log_level,
                 "trace, debug, info (the default), warn or error; message bodies only at trace")
      ->type_name("LEVEL")
      ->group(run_group);

  const std::string folders = "Folders";
  cli.add_option("--assets", assets, "The package root (default: the assets of the source tree)")
      ->type_name("DIR")
      ->group(folders);
  cli.add_option("--data", data, "The data folder (default: see CLIENT_DATA_DIR below)")
      ->type_name("DIR")
      ->group(folders);

  // In CLI11 the help and version calls derive from ParseError, so they have to be caught first;
  // otherwise --help would end as a bad command line.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return CommandLineStop{ExitCode::kOk, cli.help()};
  } catch (const CLI::CallForVersion& e) {
    return CommandLineStop{ExitCode::kOk, std::string(e.what()) + "\n"};
  } catch (const CLI::ParseError& e) {
    return Bad(e.what());
  }

  // An empty variable counts as unset, an empty option does not.
  const char* env_level = env("CLIENT_LOG_LEVEL");
  const bool level_given = cli.count("--log-level") > 0 || (env_level && *env_level);
  // Reached without the option only when env_level is neither null nor empty, so the assignment is
  // valid.
  if (!cli.count("--log-level") && level_given) log_level = env_level;
  if (level_given) {
    const auto level = engine::logging::ParseLevel(log_level);
    if (!level) return Bad("the log level '" + log_level + "' is not one of trace, debug, info, warn, error");
    out.log_level = *level;
  }

  // The parse order decides: `--window --headless` ends as Headless, and with neither flag `want`
  // stays Auto.
  for (const CLI::Option* opt : cli.parse_order()) {
    if (opt == window) b.want = BackendArgs::Want::Window;
    if (opt == headless) b.want = BackendArgs::Want::Headless;
  }
  // Auto counts as headless only for now: main sets this again from the backend that really
  // opened.
  o.headless = b.want != BackendArgs::Want::Window;
  if (release) o.debug = false;
  o.autopilot = autopilot;
  for (const std::string& v : vars) {
    const std::size_t eq = v.find('=');
    // The first '=' splits: "A=b=c" sets A to "b=c" and "A=" sets it to an empty value, while "=x"
    // and "A" are refused.
    if (eq == 0 || eq == std::string::npos) return Bad("--autopilot-var needs NAME=VALUE, not '" + v + "'");
    o.autopilot_vars[v.substr(0, eq)] = v.substr(eq + 1);
  }
  o.sdk_script = sdk_script;
  if (!assets.empty()) o.package_root = assets;
  std::error_code ec;
  // The error_code form does not throw; a path that cannot be examined counts as a missing folder.
  if (!std::filesystem::is_directory(o.package_root, ec))
    return Bad("the assets folder " + o.package_root.string() + " does not exist" +
               (assets.empty() ? " (the build's default; give --assets DIR)" : " (--assets)"));
  o.data_path = data.empty() ? DefaultDataPath(env) : std::filesystem::path(data);
  return out;
}
