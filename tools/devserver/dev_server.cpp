/*
 * Binds the listeners, puts the ports they got into the environment the servers were built with,
 * and starts the web server; the game's loop then turns on whichever thread calls Run, until Stop
 * ends both.
 */
#include "dev_server.h"

namespace devserver {

DevServer::DevServer(Scenario scenario, std::optional<std::int64_t> now, ProtoLog& log, std::int64_t clock_offset)
    : scenario_(std::move(scenario)), log_(log), game_(io_, scenario_, env_, log), web_(scenario_, env_, log) {
  env_.fixed_now = now ? now : scenario_.now;
  env_.clock_offset = clock_offset;
}

DevServer::~DevServer() { web_.Stop(); }

bool DevServer::Start(const Ports& wanted, std::string& error) {
  const auto home = game_.Listen("home", wanted.home, error);
  if (!home) return false;
  const auto cross = game_.Listen("cross", wanted.cross, error);
  if (!cross) return false;
  const auto http = web_.Listen(wanted.http, error);
  if (!http) return false;
  ports_ = {*home, *cross, *http};
  // Set before any handler can run: both servers only read it from here on.
  env_.home_port = ports_.home;
  env_.cross_port = ports_.cross;
  env_.http_port = ports_.http;
  web_.Start();
  log_.Write({{"event", "listening"},
              {"home", ports_.home},
              {"cross", ports_.cross},
              {"http", ports_.http},
              {"scenario", scenario_.files}});
  return true;
}

void DevServer::Run() {
  // After a stop, run() would return at once without this.
  io_.restart();
  io_.run();
}

void DevServer::Stop() {
  web_.Stop();
  // Closing happens on the loop's own thread, where the game's handlers run, and before
  // io_.stop(), after which no queued handler would start.
  asio::post(io_, [this] {
    game_.Close();
    io_.stop();
  });
}

std::string PortsJson(const Ports& ports) {
  return nlohmann::json{{"home", ports.home}, {"cross", ports.cross}, {"http", ports.http}}.dump();
}

}  // namespace devserver
