// Server messages into a live game layer: the whole client headless on the in-memory server,
// every controller made, logged in along the road with its role standing in scene 1. Each input
// is a run of (id, body) records (message_records.h) for any server message, pushed as frames
// through the real decoder and dispatch, with frames stepped in between. The game lives on
// across inputs as a client does; when a message ends it (a disconnect, a restart, a quit) the
// next input starts on a fresh client walked along the road again.
//
// Ids come from the linked protocol and bodies from the descriptors (message_mutator.h), so a
// message and handler added to the game are fuzzed here without any change.
#include <google/protobuf/descriptor.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "fuzz_common.h"
#include "game/scene/scene.h"
#include "message_mutator.h"
#include "message_records.h"
#include "net/frame.h"
#include "net/game_net.h"
#include "net/message_registry.h"
#include "proto_files.h"
#include "support/harness.h"
#include "support/login_road.h"

namespace {

struct Game {
  std::unique_ptr<test_support::Harness> h;
  std::vector<test_support::CaughtRequest> http;
  std::uint64_t restarts = 0;
  std::uint64_t walks = 0;  // clients brought into the game, for the run's summary

  bool InGame() {
    App& app = h->app();
    return !app.QuitRequested() && app.Restarts() == restarts && app.Net().IsGameServerConnected() &&
           Scene::Instance != nullptr;
  }
};

Game& Live() {
  static Game game;
  if (game.h && game.InGame()) return game;
  game.http.clear();
  game.h.reset();
  game.h = std::make_unique<test_support::Harness>();
  std::string failed = test_support::StartRoad(*game.h, game.http);
  if (failed.empty()) failed = test_support::EnterScene(*game.h, test_support::RoadRole());
  if (!failed.empty()) {
    std::fprintf(stderr, "fuzz_game_messages: the road did not reach the game: %s\n", failed.c_str());
    __builtin_trap();
  }
  game.restarts = game.h->app().Restarts();
  if (game.walks++ == 0) {
    std::atexit([] {
      std::fprintf(stderr, "fuzz_game_messages: %llu clients walked into the game\n",
                   static_cast<unsigned long long>(game.walks));
    });
  }
  return game;
}

fuzz::MessageMutator& Mutator() {
  static fuzz::MessageMutator mutator = [] {
    std::vector<fuzz::MessageMutator::Type> types;
    for (const google::protobuf::FileDescriptor* file : proto_files::All()) {
      for (int i = 0; i < file->message_type_count(); ++i) {
        const net::MessageType* t = net::MessageRegistry::Linked().Find(file->message_type(i));
        if (t && t->direction == net::Direction::kServerToClient)
          types.push_back({static_cast<std::uint16_t>(t->id), t->descriptor});
      }
    }
    return fuzz::MessageMutator(std::move(types));
  }();
  return mutator;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  if (Mutator().Types().empty()) __builtin_trap();
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned int seed) {
  return Mutator().Mutate(data, size, max_size, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Game& game = Live();
  test_support::Harness& h = *game.h;
  for (const fuzz::MessageRecord& r : fuzz::ParseRecords(fuzz::Text(data, size))) {
    const fuzz::MessageMutator::Type* t = Mutator().Resolve(r.id);
    std::string body = r.body;
    if (body.size() > net::kMaxFrameLength - 2) body.resize(net::kMaxFrameLength - 2);
    h.server().PushBytes(net::EncodeFrame(t->id, body));
    h.Step(r.frames % 4);
  }
  h.Step(2);
  // What the client answered is not kept: the run is long.
  h.server().TakeSent();
  game.http.clear();
  return 0;
}
