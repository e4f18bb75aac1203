#pragma once
// Loopback voice stores for the voice tests, on the small HTTP server of the engine's tests: one
// taking every POST under /upload/sound/ with one status, one serving files to download, and
// frames stepped until the client's HTTP answers arrive.
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "config/startup_config.h"
#include "engine/http/local_server.h"
#include "support/harness.h"

namespace test_support {

class VoiceStore {
 public:
  explicit VoiceStore(int status = 200) : status_(status) {
    server_.Route("/upload/sound/*", [this](const http_test::Request& req, const http_test::Send& send) {
      {
        std::lock_guard lock(mutex_);
        paths_.push_back(req.path);
      }
      send(http_test::Reply(status_.load(), "{}"));
    });
    server_.Start();
  }
  // Points the running layer's upload address here.
  void Use() { GLOBAL_CONFIG().upload_url = server_.Url("/upload/"); }
  void SetStatus(int status) { status_ = status; }
  std::vector<std::string> Paths() {
    std::lock_guard lock(mutex_);
    return paths_;
  }

 private:
  std::atomic<int> status_;
  std::mutex mutex_;
  std::vector<std::string> paths_;
  http_test::LocalServer server_;  // stops first: its threads use the fields above
};

// A voice store that serves each file with the size its name asks for, counting requests; the
// start-up configuration points at it from its construction.
class VoiceFiles {
 public:
  VoiceFiles() {
    server_.Route("/upload/sound/*", [this](const http_test::Request& req, const http_test::Send& send) {
      std::lock_guard lock(mutex_);
      paths_.push_back(req.path);
      auto it = sizes_.find(req.path.substr(req.path.rfind('/') + 1));
      if (it == sizes_.end()) send(http_test::Reply(404, ""));
      else send(http_test::Reply(200, std::string(it->second, 'a')));
    });
    server_.Start();
    Use();
  }
  // Points the running layer's upload address here (again, after a login replaced it).
  void Use() { GLOBAL_CONFIG().upload_url = server_.Url("/upload/"); }
  void Serve(const std::string& name, std::size_t bytes) {
    std::lock_guard lock(mutex_);
    sizes_[name] = bytes;
  }
  std::vector<std::string> Paths() {
    std::lock_guard lock(mutex_);
    return paths_;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::size_t> sizes_;
  std::vector<std::string> paths_;
  http_test::LocalServer server_;
};

// Steps frames (with real time passing for the sockets) until done() holds; false after 5 s.
inline bool StepUntil(Harness& h, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    h.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace test_support
