#pragma once
// The whole dev server: the TCP listeners "home" and "cross" on one event loop, the web API on
// its own thread, one protocol log.
#include <asio.hpp>
#include <memory>
#include <optional>
#include <string>

#include "expand.h"
#include "game_server.h"
#include "proto_log.h"
#include "scenario.h"
#include "web_server.h"

namespace devserver {

struct Ports {
  int home = 0;
  int cross = 0;
  int http = 0;
};

class DevServer {
 public:
  // `now` (from the command line) wins over the scenario's fixed time; without either the real
  // clock runs, moved by `clock_offset` seconds.
  DevServer(Scenario scenario, std::optional<std::int64_t> now, ProtoLog& log, std::int64_t clock_offset = 0);
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  // Binds every listener (0 = a free port) and starts the web thread; false with the reason.
  bool Start(const Ports& wanted, std::string& error);
  const Ports& ports() const { return ports_; }

  // The TCP loop, until Stop.
  void Run();
  // From any thread.
  void Stop();

 private:
  const Scenario scenario_;
  Environment env_;
  ProtoLog& log_;
  Ports ports_;
  asio::io_context io_;
  GameServer game_;
  WebServer web_;
};

// {"home":…, "cross":…, "http":…}
std::string PortsJson(const Ports& ports);

}  // namespace devserver
