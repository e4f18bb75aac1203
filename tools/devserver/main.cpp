// The dev server's program: scenarios on loopback ports until SIGINT or SIGTERM
// (devserver --help lists the options and the exit codes). Several scenarios act as one, in the
// order given: a feature's file before login.textproto answers first.
#include <CLI/CLI.hpp>
#include <asio.hpp>
#include <csignal>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "dev_server.h"
#include "engine/log.h"

namespace {

// The outcome of a good command line, with the paired options already checked: extreme is set only
// when extreme_scenarios has at least one entry. now and clock_offset may both be filled, and main
// hands both on to the server.
struct Args {
  std::vector<std::string> scenarios;
  devserver::Ports ports;
  std::string port_file;
  std::string log_file;
  std::optional<std::int64_t> now;
  std::int64_t clock_offset = 0;
  std::optional<devserver::NumberExtreme> extreme;
  std::vector<std::string> extreme_scenarios;
};

constexpr const char* kUsage =
    "usage: devserver --scenario FILE [--scenario FILE...] [options]   (devserver --help lists them)\n";

constexpr const char* kFooter =
    "Ports of 0 (the default) are chosen free; --port-file tells which were taken.\n"
    "\n"
    "Exit codes:\n"
    "  0  stopped by SIGINT or SIGTERM (or --help, --version)\n"
    "  1  a port could not be bound, or the port file could not be written\n"
    "  2  a bad command line, scenario or log file\n";

// Nothing, with the exit code and the text to print in `stop`, when the run ends here.
std::optional<Args> ParseArgs(int argc, char** argv, int& stop_code, std::string& stop_text) {
  Args a;
  std::int64_t now = 0;
  CLI::App cli("A scripted stand-in for the game server and the operator web API, on 127.0.0.1.", "devserver");
  cli.footer(kFooter);
  cli.set_version_flag("--version", std::string("devserver ") + CLIENT_VERSION, "Print the version and exit");
  cli.add_option("--scenario", a.scenarios,
                 "A scenario (protobuf text format); repeat it to compose several, tried in the order given")
      ->type_name("FILE")
      ->required();
  cli.add_option("--home-port", a.ports.home, "Port of the home game server")->type_name("N");
  cli.add_option("--cross-port", a.ports.cross, "Port of the cross-server game server")->type_name("N");
  cli.add_option("--http-port", a.ports.http, "Port of the web API")->type_name("N");
  cli.add_option("--port-file", a.port_file, "Write the ports taken as JSON to FILE")->type_name("FILE");
  cli.add_option("--log", a.log_file, "One JSON line per message or request (default: stdout)")->type_name("FILE");
  std::string extreme;
  cli.add_option("--extreme", extreme,
                 "Send the numbers of the --extreme-scenario files' messages at an end: max, min, minus-one or zero "
                 "(ids and types stay)")
      ->type_name("END");
  cli.add_option("--extreme-scenario", a.extreme_scenarios,
                 "A --scenario FILE, named as given there, whose messages --extreme changes")
      ->type_name("FILE");
  auto* now_opt = cli.add_option("--now", now, "Fixed server time in Unix seconds")->type_name("SECONDS");
  std::string time_of_day;
  cli.add_option("--time-of-day", time_of_day, "The server clock runs from this local time of day, today (--now wins)")
      ->type_name("HH:MM");
  // The order of the catches matters: in CLI11 the help and version signals derive from
  // ParseError, so with ParseError first, --help would end with code 2 and a usage error.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    stop_code = 0;
    stop_text = cli.help();
    return std::nullopt;
  } catch (const CLI::CallForVersion& e) {
    stop_code = 0;
    stop_text = std::string(e.what()) + "\n";
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    stop_code = 2;
    stop_text = "devserver: " + std::string(e.what()) + "\n" + kUsage;
    return std::nullopt;
  }
  // The count tells whether the option was given, which the number itself cannot: --now 0 is a
  // fixed time of 0, while without the option a.now stays empty.
  if (now_opt->count()) a.now = now;
  // Either option alone leads in here, so --extreme max without an --extreme-scenario is refused
  // with code 2 and not quietly ignored.
  if (!extreme.empty() || !a.extreme_scenarios.empty()) {
    a.extreme = devserver::ParseExtreme(extreme);
    if (!a.extreme || a.extreme_scenarios.empty()) {
      stop_code = 2;
      stop_text = "devserver: --extreme wants max, min, minus-one or zero, with --extreme-scenario FILE\n" +
                  std::string(kUsage);
      return std::nullopt;
    }
  }
  if (!time_of_day.empty()) {
    // The wall clock is read once, here, and only the distance to the wanted time is kept, so the
    // server's clock can go on running from there.
    const auto offset = devserver::OffsetToTimeOfDay(time_of_day, static_cast<std::int64_t>(std::time(nullptr)));
    if (!offset) {
      stop_code = 2;
      stop_text = "devserver: --time-of-day wants HH:MM, not \"" + time_of_day + "\"\n" + kUsage;
      return std::nullopt;
    }
    a.clock_offset = *offset;
  }
  return a;
}

// Written whole and renamed, so a reader polling for it never sees half of it.
bool WritePortFile(const std::string& path, const std::string& text) {
  // The part file lies beside the target, hence on the same file system, where a rename replaces
  // the target in one step.
  const std::string part = path + ".part";
  {
    // The inner block closes the stream before the rename below.
    std::ofstream out(part, std::ios::trunc);
    out << text << '\n';
    // A failed open or write leaves the stream in a failed state that flush does not clear, so
    // this one test covers opening, writing and flushing.
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(part, path, ec);
  return !ec;
}

}  // namespace

// The steps build on each other: arguments, scenarios, log, server, port file, then signals and
// the loop. A step that fails prints its reason and returns its exit code before the next one
// starts.
int main(int argc, char** argv) {
  int stop_code = 0;
  std::string stop_text;
  const auto args = ParseArgs(argc, argv, stop_code, stop_text);
  if (!args) {
    // Help and version were asked for and go to stdout; a refused command line goes to stderr, so
    // it cannot mix with log lines that a caller reads from stdout.
    std::fputs(stop_text.c_str(), stop_code == 0 ? stdout : stderr);
    return stop_code;
  }
  std::string error;
  auto loaded = devserver::LoadScenarios({args->scenarios.begin(), args->scenarios.end()});
  if (const auto* bad = std::get_if<devserver::LoadError>(&loaded)) {
    ErrorLog("devserver: bad scenario ", bad->Text());
    return 2;
  }

  if (args->extreme) {
    std::string unknown;
    // Names are compared as text with those loaded, so ./a.textproto does not match a.textproto.
    // The scenario is changed in place, which has to happen before it is moved into the server
    // below.
    if (!devserver::SendAtExtreme(std::get<devserver::Scenario>(loaded), args->extreme_scenarios, *args->extreme,
                                  unknown)) {
      ErrorLog("devserver: --extreme-scenario ", unknown, " is not one of the --scenario files");
      return 2;
    }
  }

  // Declared before the log and the server because the sink writes to it by reference: locals are
  // destroyed in reverse order, so the stream outlives both.
  std::ofstream log_file;
  if (!args->log_file.empty()) {
    log_file.open(args->log_file, std::ios::trunc);
    if (!log_file) {
      ErrorLog("devserver: cannot open the log ", args->log_file);
      return 2;
    }
  }
  std::ostream& log_out = args->log_file.empty() ? std::cout : log_file;
  // std::endl flushes after each line, so someone following the log sees a message as soon as it
  // is written.
  devserver::ProtoLog log([&log_out](const std::string& line) { log_out << line << std::endl; });

  // A write to a socket or pipe whose reader has gone now returns an error; the default action of
  // SIGPIPE would end the process.
  std::signal(SIGPIPE, SIG_IGN);
  devserver::DevServer server(std::move(std::get<devserver::Scenario>(loaded)), args->now, log, args->clock_offset);
  if (!server.Start(args->ports, error)) {
    ErrorLog("devserver: ", error);
    return 1;
  }
  // This waits for Start because a port given as 0 has no number until it is bound.
  if (!args->port_file.empty() && !WritePortFile(args->port_file, devserver::PortsJson(server.ports()))) {
    ErrorLog("devserver: cannot write ", args->port_file);
    return 1;
  }
  std::string names;
  for (const auto& s : args->scenarios) names += (names.empty() ? "" : " ") + s;
  Log("devserver: ", names, " on ", devserver::PortsJson(server.ports()));

  // Signals are taken on a loop of their own: the server's loop stops through Stop.
  asio::io_context signals_io;
  asio::signal_set signals(signals_io, SIGINT, SIGTERM);
  // The handler runs on signal_thread while Run holds the main thread. It does not look at the
  // error code, so the cancel below also leads to Stop when no signal came; Stop has to bear a
  // call after Run has returned.
  signals.async_wait([&server](const asio::error_code&, int) { server.Stop(); });
  std::thread signal_thread([&signals_io] { signals_io.run(); });
  server.Run();
  // If Run ended without a signal, the wait is still pending and would keep signals_io.run going,
  // and the join would hang. The join comes before main returns because the handler refers to the
  // server.
  signals.cancel();
  signal_thread.join();
  return 0;
}
