#pragma once
// The client's command line: every option, its help (the settings' environment variables and
// the exit codes included) and the checks that stop a run before it starts.
#include <filesystem>
#include <functional>
#include <string>
#include <variant>

#include "app/app.h"
#include "app/backend_choice.h"
#include "engine/log.h"

struct CommandLine {
  AppOptions app;
  BackendArgs backend;
  // --log-level, else $CLIENT_LOG_LEVEL, else info: for the console and the log file.
  engine::logging::Level log_level = engine::logging::Level::Info;
};

// The run stops at once: --help and --version print `text` and exit 0; a bad command line
// prints it (the problem and the usage line) and exits ExitCode::kUsage.
struct CommandLineStop {
  int code = 0;
  std::string text;
};

using EnvLookup = std::function<const char*(const char* name)>;

// Options over the defaults: the assets of the build, the data folder from DefaultDataPath.
std::variant<CommandLine, CommandLineStop> ParseCommandLine(int argc, const char* const* argv,
                                                            const EnvLookup& env = std::getenv);

// $CLIENT_DATA_DIR, else $XDG_DATA_HOME/mmo-client (when absolute), else
// $HOME/.local/share/mmo-client, else ./client-data.
std::filesystem::path DefaultDataPath(const EnvLookup& env);

// The client's log file in a data folder.
std::filesystem::path LogFilePath(const std::filesystem::path& data_path);
