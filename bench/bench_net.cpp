// The wire layer's per-message costs against protobuf's own on the same bytes: a small server
// message decoded and dispatched to its handler, and a small request encoded and sent. The
// transport hands over the same bytes at every poll, as a socket read would, and drops what
// is written, so the figures are GameNet's alone.
#include <memory>
#include <string>

#include "bench_support.h"
#include "mainui.pb.h"
#include "net/game_net.h"
#include "net/protocol_pool.h"

namespace {

class ReplayTransport final : public net::Transport {
 public:
  std::string bytes;

  void Connect(const std::string&, std::uint16_t) override { connecting_ = true; }
  void Close() override { connecting_ = open_ = false; }
  bool Write(std::string_view) override { return open_; }
  net::TransportPoll Poll(double, std::string& received) override {
    net::TransportPoll r;
    if (connecting_) {
      connecting_ = false;
      open_ = r.connected = true;
    } else if (open_) {
      received.append(bytes);
    }
    return r;
  }

 private:
  bool connecting_ = false, open_ = false;
};

struct Connected {
  Connected() {
    auto t = std::make_unique<ReplayTransport>();
    transport = t.get();
    net = std::make_unique<net::GameNet>(std::move(t));
    pool = std::make_unique<net::ProtocolPool>(*net);
    net->SetGameServerInfo("bench", 1);
    net->AsyncConnectGameServer(5);
    net->Poll(now);
  }
  ReplayTransport* transport = nullptr;
  std::unique_ptr<net::GameNet> net;
  std::unique_ptr<net::ProtocolPool> pool;
  double now = 0;
};

// Messages per iteration on both sides.
constexpr int kRound = 256;

// Arg: messages per poll (one a frame, or a burst read at once).
void BM_DecodeAndDispatch(benchmark::State& state) {
  const int per_poll = static_cast<int>(state.range(0));
  Connected c;
  int mode = 0;
  c.net->RegisterMsgOperate(
      5001, [&](const google::protobuf::Message& m) { mode += static_cast<const SCPKModeChange&>(m).mode(); });
  SCPKModeChange msg;
  msg.set_mode(3);
  const std::string body = msg.SerializeAsString();
  const std::string frame = net::EncodeFrame(5001, body);
  for (int i = 0; i < per_poll; ++i) c.transport->bytes += frame;
  SCPKModeChange raw;
  bench::Paired pair(state, kRound);
  for (auto _ : state) {
    const double t0 = bench::Now();
    for (int i = 0; i < kRound; ++i) {
      raw.ParseFromArray(body.data(), static_cast<int>(body.size()));
      benchmark::DoNotOptimize(raw.mode());
    }
    const double t1 = bench::Now();
    for (int i = 0; i < kRound; i += per_poll) c.net->Poll(c.now += 0.016);
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
  if (mode != 3 * kRound * static_cast<int>(state.iterations()) / per_poll * per_poll)
    state.SkipWithError("messages were not all dispatched");
  state.SetItemsProcessed(state.iterations() * kRound);
}
CLIENT_BENCHMARK(BM_DecodeAndDispatch)->Arg(1)->Arg(64)->UseManualTime();

void BM_EncodeAndSend(benchmark::State& state) {
  Connected c;
  std::string raw_out;
  int n = 0;
  bench::Paired pair(state, kRound);
  for (auto _ : state) {
    const double t0 = bench::Now();
    for (int i = 0; i < kRound; ++i) {
      CSSetPKMode req;
      req.set_mode(++n & 7);
      raw_out.resize(req.ByteSizeLong());
      req.SerializeWithCachedSizesToArray(reinterpret_cast<unsigned char*>(raw_out.data()));
      benchmark::DoNotOptimize(raw_out.data());
    }
    const double t1 = bench::Now();
    for (int i = 0; i < kRound; ++i) {
      auto& req = c.pool->GetProtocol<CSSetPKMode>();
      req.set_mode(++n & 7);
      benchmark::DoNotOptimize(c.pool->EncodeAndSend(req));
    }
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
  state.SetItemsProcessed(state.iterations() * kRound);
}
CLIENT_BENCHMARK(BM_EncodeAndSend)->UseManualTime();

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
