#pragma once
// The operator web API and resource downloads on 127.0.0.1, answered from the scenario. The
// handlers run on cpp-httplib's threads: they read only the scenario and the environment,
// which do not change once the server runs, plus per-path request counters.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "expand.h"
#include "proto_log.h"
#include "scenario.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace devserver {

class WebServer {
 public:
  WebServer(const Scenario& scenario, const Environment& env, ProtoLog& log);
  ~WebServer();
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  // Binds 127.0.0.1:port (0 = a free port): the bound port, or nullopt with the reason.
  std::optional<int> Listen(int port, std::string& error);
  // Serves on a thread of its own until Stop.
  void Start();
  void Stop();

 private:
  void AddRoutes();
  void AnswerRoute(const WebRoute& route, const httplib::Request& req, httplib::Response& res) const;
  static void AnswerFile(const StaticFiles& files, const std::string& rel, httplib::Response& res);
  // The voice store: POST keeps a voice file's body by name, GET gives it back.
  void StoreVoice(const std::string& name, const httplib::Request& req, httplib::Response& res);
  void FetchVoice(const std::string& name, httplib::Response& res);

  const Scenario& scenario_;
  const Environment& env_;
  ProtoLog& log_;
  std::unique_ptr<httplib::Server> http_;
  // Requests seen per route, then per static folder: for "fail the first N".
  std::vector<std::unique_ptr<std::atomic<std::uint32_t>>> seen_;
  std::atomic<std::uint32_t> uploads_seen_{0};
  std::mutex voices_mutex_;
  std::map<std::string, std::string> voices_;
  std::thread thread_;
};

}  // namespace devserver
