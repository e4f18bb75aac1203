#pragma once
// A client kept in the game for runs of server messages: the whole client headless on the
// in-memory server, logged in along the road with its role standing in scene 1. Messages go in
// as frames through the real decoder and dispatch, with frames stepped in between. When one
// ends the game (a disconnect, a restart, a quit) the next one meets a fresh client walked
// along the road again, so every message of a run reaches a role in the game. The message
// fuzzer plays its inputs this way and the sanitizer build its seed sequences.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app.h"
#include "support/harness.h"
#include "support/login_road.h"

namespace test_support {

class MessagePlayer {
 public:
  // Clients on the shipped package, or on the options' (a package with other tables).
  explicit MessagePlayer(AppOptions options = {}) : options_(std::move(options)) {}

  // A client in the game (walked there when the last one left it); false, with the step of the
  // road that did not happen in `failed`, when the road does not reach it.
  bool Ready(std::string& failed);
  // One server message; its body is cut to what a frame carries.
  void Play(std::uint16_t id, std::string_view body, int frames);
  // Steps a few frames and drops what the client sent and asked the web for.
  void Settle();

  Harness& harness() { return *h_; }
  // Clients brought into the game so far.
  std::uint64_t Walks() const { return walks_; }
  // The client is still in the game (no message has ended it since it was walked there).
  bool InGame();

 private:
  AppOptions options_;
  std::unique_ptr<Harness> h_;
  std::vector<CaughtRequest> http_;
  std::uint64_t restarts_ = 0;
  std::uint64_t walks_ = 0;
};

}  // namespace test_support
