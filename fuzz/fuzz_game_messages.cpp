// Server messages into a live game layer: the whole client headless on the in-memory server,
// every controller made, logged in along the road with its role standing in scene 1. Each input
// is a run of (id, body) records (message_records.h) for any server message, pushed as frames
// through the real decoder and dispatch, with frames stepped in between. The game lives on
// across inputs as a client does; when a message ends it (a disconnect, a restart, a quit) the
// next record meets a fresh client walked along the road again (support/message_player.h).
//
// Built as fuzz_game_windows, each message meets the windows of its feature (feature_windows.h)
// open: every one on its default tab and then on each tab before the message arrives (a message
// of the feature before it left them so), and again after it, so their refresh code runs on the
// values it brought. They close when a message of another feature comes and when the input ends.
// That costs tens of milliseconds a message, so its seeds are the number extremes alone.
//
// Ids come from the linked protocol and bodies from the descriptors (message_mutator.h), so a
// message and handler added to the game are fuzzed here without any change. The seeds include
// every server message at each extreme in id order, the mixed extremes too
// (support/message_extremes.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "feature_windows.h"
#include "fuzz_common.h"
#include "message_mutator.h"
#include "message_records.h"
#include "support/message_extremes.h"
#include "game/common/view_manager.h"
#include "support/message_player.h"
#include "support/offered_windows.h"

namespace {

#ifdef FUZZ_OPEN_WINDOWS
constexpr bool kOpenWindows = true;
constexpr const char* kName = "fuzz_game_windows";
#else
constexpr bool kOpenWindows = false;
constexpr const char* kName = "fuzz_game_messages";
#endif

test_support::MessagePlayer& Player() {
  static test_support::MessagePlayer player;
  std::string failed;
  if (!player.Ready(failed)) {
    std::fprintf(stderr, "%s: the road did not reach the game: %s\n", kName, failed.c_str());
    __builtin_trap();
  }
  static const bool summary = std::atexit([] {
                                std::fprintf(stderr, "%s: %llu clients walked into the game\n", kName,
                                             static_cast<unsigned long long>(player.Walks()));
                              }) == 0;
  (void)summary;
  return player;
}

const fuzz::FeatureWindows& Windows() {
  static const fuzz::FeatureWindows windows = fuzz::FeatureWindows::Survey();
  return windows;
}

fuzz::MessageMutator& Mutator() {
  static fuzz::MessageMutator mutator = [] {
    std::vector<fuzz::MessageMutator::Type> types;
    for (const test_support::ServerMessage& m : test_support::ServerMessages()) types.push_back({m.id, m.descriptor});
    return fuzz::MessageMutator(std::move(types));
  }();
  return mutator;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  if (Mutator().Types().empty()) __builtin_trap();
  if (kOpenWindows) {
    if (Windows().Messages() == 0) {
      std::fprintf(stderr, "fuzz_game_windows: no controller made a window while it began handling a message\n");
      __builtin_trap();
    }
    std::fprintf(stderr, "fuzz_game_windows: %zu windows, opened for %zu server messages\n", Windows().Windows(),
                 Windows().Messages());
  }
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned int seed) {
  return Mutator().Mutate(data, size, max_size, seed);
}

// Walks into the game one input may ask for: an input made of messages that each end the game
// would otherwise spend its time on the road (the extreme seeds need a few).
constexpr std::uint64_t kWalksPerInput = 8;

namespace {

// The windows the last record left open (after every tab), on the client it was played to: the
// next message of the same feature finds them open as they are, so they are not opened again.
struct Shown {
  const std::vector<std::string>* windows = nullptr;
  std::uint64_t walk = 0;
};

void CloseWindows(Shown& shown) {
  if (shown.windows && ViewManager::Instance) ViewManager::Instance->CloseAllView();
  shown.windows = nullptr;
}

void PlayWithWindows(test_support::MessagePlayer& player, Shown& shown, std::uint16_t id, std::string_view body,
                     int frames) {
  const std::vector<std::string>& windows = Windows().Of(id);
  if (shown.walk != player.Walks()) shown.windows = nullptr;
  if (&windows != shown.windows) {
    CloseWindows(shown);
    test_support::OpenEveryWindow();
    fuzz::OpenEachTab(player.harness(), windows);
  }
  player.Play(id, body, frames);
  if (windows.empty() || !player.InGame()) {
    shown.windows = nullptr;
    return;
  }
  fuzz::OpenEachTab(player.harness(), windows);
  shown = {&windows, player.Walks()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint64_t walks = Player().Walks();
  Shown shown;
  for (const fuzz::MessageRecord& r : fuzz::ParseRecords(fuzz::Text(data, size))) {
    test_support::MessagePlayer& player = Player();
    if (player.Walks() - walks > kWalksPerInput) break;
    const std::uint16_t id = Mutator().Resolve(r.id)->id;
    if (kOpenWindows) PlayWithWindows(player, shown, id, r.body, r.frames % 4);
    else player.Play(id, r.body, r.frames % 4);
  }
  // Every input starts with the windows closed, so it plays the same alone as in a run.
  if (shown.walk == Player().Walks()) CloseWindows(shown);
  Player().Settle();
  return 0;
}
