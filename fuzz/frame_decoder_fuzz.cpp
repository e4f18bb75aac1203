// Server bytes, cut into chunks of a size the input chooses, through GameNet's frame decoder
// into registered handlers. A connection reports its end at most once.
#include <google/protobuf/stubs/common.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_common.h"
#include "login.pb.h"
#include "mainui.pb.h"
#include "net/game_net.h"
#include "net/memory_transport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte sets the chunk size, so an empty input has nothing to read.
  if (size == 0) return 0;
  auto peer = std::make_shared<net::MemoryPeer>();
  net::GameNet net(std::make_unique<net::MemoryTransport>(peer));
  int ends = 0;
  net.SetListener({nullptr, [&](std::optional<net::DisconnectReason>, const std::string&) { ++ends; }});
  std::size_t seen = 0;
  net.RegisterMsgOperate(3002, [&](const google::protobuf::Message& m) {
    // Adding up the name lengths makes the handler read the decoded fields rather than merely
    // receive the message.
    for (const auto& r : static_cast<const SCRoleListAck&>(m).role_list()) {
      seen += r.role_name().size() + r.guild_name().size();
    }
  });
  net.RegisterMsgOperate(5001, [&](const google::protobuf::Message& m) {
    const auto& change = static_cast<const SCPKModeChange&>(m);
    if (change.has_mode()) seen += static_cast<std::size_t>(change.mode() & 1);
  });
  net.SetGameServerInfo("fuzz", 1);
  net.AsyncConnectGameServer(5);
  double now = 0;
  // The connection must be up after this first poll, before any bytes are pushed.
  net.Poll(now);
  if (!net.IsGameServerConnected()) __builtin_trap();

  // Gives 1 to 64 bytes: a first byte of 0 gives 1, 63 gives 64, and 64 wraps round to 1.
  const std::size_t chunk = data[0] % 64 + 1;
  for (std::size_t at = 1; at < size; at += chunk) {
    // The last chunk may be short: a 10-byte input with chunks of 4 sends 4, 4 and 1 after the
    // first byte.
    const std::size_t n = std::min(chunk, size - at);
    peer->PushBytes(std::string(reinterpret_cast<const char*>(data + at), n));
    net.Poll(now += 0.016);
  }
  net.Poll(now += 0.016);
  // Just two outcomes pass: no end reported and still connected, or one end reported and no longer
  // connected.
  if (ends > 1 || (ends == 1) == net.IsGameServerConnected()) __builtin_trap();
  return 0;
}
