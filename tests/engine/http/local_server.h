#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (a free port) with a thread per connection, for
// driving HttpClient against real sockets; plus bounded poll loops.
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/http/http_client.h"

namespace http_test {

struct Request {
  std::string method;
  std::string path;
  std::string query;  // raw, without "?"
  std::string headers;
  std::string body;
};

// Writes raw bytes to the client; handlers may send in several writes, stall, or stop early.
using Send = std::function<void(std::string_view bytes)>;
using Handler = std::function<void(const Request&, const Send&)>;

// A complete answer with Content-Length; extra_headers end with "\r\n" each.
std::string Reply(int status, std::string_view body, std::string_view extra_headers = "");

// The decoded query parameters, in order, as "k=v;" pairs.
std::string DecodedParams(std::string_view query);

class LocalServer {
 public:
  LocalServer();
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Routes are set before Start; a path without a route answers 404. A route ending in "*"
  // takes the paths that start with the rest of it (when no route names them exactly).
  void Route(const std::string& path, Handler handler) { routes_[path] = std::move(handler); }
  void Start();
  void Stop();

  int Port() const { return port_; }
  std::string Url(const std::string& path_and_query) const;
  // Requests seen for a path.
  int Hits(const std::string& path) const;

  // For slow handlers: waits up to d, ending early once the server stops.
  void Stall(std::chrono::milliseconds d) const;

 private:
  void AcceptLoop();
  void Serve(int fd);

  int listen_fd_ = -1;
  int port_ = 0;
  std::map<std::string, Handler> routes_;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  mutable std::mutex mutex_;
  std::vector<std::thread> connections_;
  std::map<std::string, int> hits_;
};

// Polls until done() or the deadline; true when done() held.
bool PollUntil(engine::HttpClient& http, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(5));

// Polls for a while regardless, to show that nothing arrives.
void PollFor(engine::HttpClient& http, std::chrono::milliseconds span);

}  // namespace http_test
