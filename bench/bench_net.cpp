// The wire layer's per-message costs: a small server message decoded and dispatched, and a
// small request encoded and sent, both over the in-memory transport.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/log.h"
#include "mainui.pb.h"
#include "net/game_net.h"
#include "net/memory_transport.h"
#include "net/protocol_pool.h"

namespace {

struct Connected {
  Connected() {
    engine::logging::SetConsoleLevel(engine::logging::Level::Error);
    net.SetGameServerInfo("bench", 1);
    net.AsyncConnectGameServer(5);
    net.Poll(now);
  }
  std::shared_ptr<net::MemoryPeer> peer = std::make_shared<net::MemoryPeer>();
  net::GameNet net{std::make_unique<net::MemoryTransport>(peer)};
  net::ProtocolPool pool{net};
  double now = 0;
};

void BM_DecodeAndDispatch(benchmark::State& state) {
  Connected c;
  int mode = 0;
  c.net.RegisterMsgOperate(5001, [&](const google::protobuf::Message& m) {
    mode = static_cast<const SCPKModeChange&>(m).mode();
  });
  SCPKModeChange msg;
  msg.set_mode(3);
  const std::string frame = net::EncodeFrame(5001, msg.SerializeAsString());
  for (auto _ : state) {
    c.peer->PushBytes(frame);
    c.net.Poll(c.now += 0.016);
    benchmark::DoNotOptimize(mode);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeAndDispatch);

void BM_EncodeAndSend(benchmark::State& state) {
  Connected c;
  int n = 0;
  for (auto _ : state) {
    auto& req = c.pool.GetProtocol<CSSetPKMode>();
    req.set_mode(++n & 7);
    benchmark::DoNotOptimize(c.pool.EncodeAndSend(req));
    if ((n & 1023) == 0) {
      c.peer->TakeSent();
      c.peer->TakeSentBytes();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncodeAndSend);

}  // namespace

BENCHMARK_MAIN();
