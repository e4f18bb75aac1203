#pragma once
// A loopback voice store for the voice tests: the small HTTP server of the engine's tests taking
// every POST under /upload/sound/ with one status, the start-up configuration pointed at it,
// and frames stepped until the client's HTTP answers arrive.
#include <atomic>
#include <chrono>
#include <functional>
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
