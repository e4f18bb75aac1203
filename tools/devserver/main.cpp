// devserver --scenario FILE [--scenario FILE...] [--home-port N] [--cross-port N] [--http-port N]
//           [--port-file FILE] [--log FILE] [--now N]
// Several scenarios act as one, in the order given: a feature's file before login.textproto
// answers first.
// Exit codes: 0 stopped by a signal, 1 a port could not be bound, 2 bad arguments or scenario.
#include <asio.hpp>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "dev_server.h"
#include "engine/log.h"

namespace {

struct Args {
  std::vector<std::filesystem::path> scenarios;
  devserver::Ports ports;
  std::string port_file;
  std::string log_file;
  std::optional<std::int64_t> now;
};

template <class T>
bool ParseInt(std::string_view s, T& out) {
  const char* end = s.data() + s.size();
  auto res = std::from_chars(s.data(), end, out);
  return !s.empty() && res.ec == std::errc() && res.ptr == end;
}

constexpr const char* kUsage =
    "usage: devserver --scenario FILE [--scenario FILE...] [--home-port N] [--cross-port N]\n"
    "                 [--http-port N] [--port-file FILE] [--log FILE] [--now SECONDS]\n";

std::optional<Args> ParseArgs(int argc, char** argv, std::string& error) {
  Args a;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (i + 1 >= argc) {
      error = "missing value after " + std::string(flag);
      return std::nullopt;
    }
    const std::string_view value = argv[++i];
    bool ok = true;
    if (flag == "--scenario") {
      a.scenarios.emplace_back(value);
    } else if (flag == "--home-port") {
      ok = ParseInt(value, a.ports.home);
    } else if (flag == "--cross-port") {
      ok = ParseInt(value, a.ports.cross);
    } else if (flag == "--http-port") {
      ok = ParseInt(value, a.ports.http);
    } else if (flag == "--port-file") {
      a.port_file = value;
    } else if (flag == "--log") {
      a.log_file = value;
    } else if (flag == "--now") {
      std::int64_t now = 0;
      ok = ParseInt(value, now);
      a.now = now;
    } else {
      error = "unknown option " + std::string(flag);
      return std::nullopt;
    }
    if (!ok) {
      error = "bad value for " + std::string(flag) + ": " + std::string(value);
      return std::nullopt;
    }
  }
  if (a.scenarios.empty()) {
    error = "--scenario is required";
    return std::nullopt;
  }
  return a;
}

// Written whole and renamed, so a reader polling for it never sees half of it.
bool WritePortFile(const std::string& path, const std::string& text) {
  const std::string part = path + ".part";
  {
    std::ofstream out(part, std::ios::trunc);
    out << text << '\n';
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(part, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto args = ParseArgs(argc, argv, error);
  if (!args) {
    ErrorLog("devserver: ", error);
    std::fputs(kUsage, stderr);
    return 2;
  }
  auto loaded = devserver::LoadScenarios(args->scenarios);
  if (const auto* bad = std::get_if<devserver::LoadError>(&loaded)) {
    ErrorLog("devserver: bad scenario ", bad->Text());
    return 2;
  }

  std::ofstream log_file;
  if (!args->log_file.empty()) {
    log_file.open(args->log_file, std::ios::trunc);
    if (!log_file) {
      ErrorLog("devserver: cannot open the log ", args->log_file);
      return 2;
    }
  }
  std::ostream& log_out = args->log_file.empty() ? std::cout : log_file;
  devserver::ProtoLog log([&log_out](const std::string& line) { log_out << line << std::endl; });

  std::signal(SIGPIPE, SIG_IGN);
  devserver::DevServer server(std::move(std::get<devserver::Scenario>(loaded)), args->now, log);
  if (!server.Start(args->ports, error)) {
    ErrorLog("devserver: ", error);
    return 1;
  }
  if (!args->port_file.empty() &&
      !WritePortFile(args->port_file, devserver::PortsJson(server.ports()))) {
    ErrorLog("devserver: cannot write ", args->port_file);
    return 1;
  }
  std::string names;
  for (const auto& s : args->scenarios) names += (names.empty() ? "" : " ") + s.string();
  Log("devserver: ", names, " on ", devserver::PortsJson(server.ports()));

  // Signals are taken on a loop of their own: the server's loop stops through Stop.
  asio::io_context signals_io;
  asio::signal_set signals(signals_io, SIGINT, SIGTERM);
  signals.async_wait([&server](const asio::error_code&, int) { server.Stop(); });
  std::thread signal_thread([&signals_io] { signals_io.run(); });
  server.Run();
  signals.cancel();
  signal_thread.join();
  return 0;
}
