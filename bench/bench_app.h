#pragma once
// A headless client on the shipped assets for benchmarks, with a data folder of its own that
// the benchmark program's main removes at the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <memory>
#include <string_view>

#include "app/app.h"
#include "app/script_layer.h"
#include "bench_support.h"
#include "engine/log.h"
#include "net/frame.h"
#include "net/game_net.h"
#include "net/memory_transport.h"
#include "net/message_registry.h"
#include "net/protocol_pool.h"
#include "scene.pb.h"
#include "time.pb.h"

inline AppOptions BenchAppOptions(std::string_view program) {
  AppOptions o;
  o.package_root = CLIENT_ASSETS_DIR;
  o.data_path =
      std::filesystem::temp_directory_path() / ("client-" + std::string(program) + "-" + std::to_string(::getpid()));
  return o;
}

// The shared benchmark main (five rounds unless asked otherwise), then the data folder removed.
inline int RunBenchAppMain(int argc, char** argv, std::string_view program) {
  const int code = bench::Main(argc, argv);
  std::error_code ec;
  std::filesystem::remove_all(BenchAppOptions(program).data_path, ec);
  return code;
}

// The message as the server's frame on the wire.
template <class T>
std::string BenchFrame(const T& msg) {
  const int id = ProtocolPool::Instance ? ProtocolPool::Instance->Register<T>() : -1;
  return net::EncodeFrame(static_cast<std::uint16_t>(id), msg.SerializeAsString());
}

// The in-memory server's end of the connection, answering the client's heartbeats as the real
// server does. The frame clock runs a fixed step, so a long release run would otherwise pass the
// heartbeat timeout and go on measuring a client that is reconnecting.
class BenchTransport final : public net::Transport {
 public:
  explicit BenchTransport(const std::shared_ptr<net::MemoryPeer>& peer) : inner_(peer), peer_(peer) {}

  void Connect(const std::string& host, std::uint16_t port) override {
    decoder_.Reset();
    inner_.Connect(host, port);
  }
  void Close() override {
    decoder_.Reset();
    inner_.Close();
  }
  bool Write(std::string_view bytes) override {
    if (!inner_.Write(bytes)) return false;
    decoder_.Feed(bytes);
    net::Frame f;
    while (decoder_.Next(f) == net::FrameDecoder::Result::kFrame) {
      CSHeartBeat beat;
      if (f.id != BeatId() || !beat.ParseFromString(f.body)) continue;
      SCHeartBeat answer;
      answer.set_client_ms(beat.client_ms());
      peer_->Push(answer);
    }
    return true;
  }
  net::TransportPoll Poll(double now, std::string& received) override { return inner_.Poll(now, received); }

 private:
  static int BeatId() {
    static const net::MessageType* t = net::MessageRegistry::Linked().Find(CSHeartBeat::descriptor());
    return t ? t->id : -1;
  }

  net::MemoryTransport inner_;
  std::shared_ptr<net::MemoryPeer> peer_;
  net::FrameDecoder decoder_;
};

// The whole client on the in-memory server, its game layer started and the bench role entered
// into scene 1 at (60, 40).
inline std::unique_ptr<App> StartInScene(std::string_view program, const std::shared_ptr<net::MemoryPeer>& peer) {
  AppOptions o = BenchAppOptions(program);
  o.make_transport = [peer] { return std::make_unique<BenchTransport>(peer); };
  auto app = std::make_unique<App>(std::move(o));
  for (int i = 0; i < 1000 && !app->Layer()->Started(); ++i) app->Step();
  GameNet& net = app->Net();
  net.SetGameServerInfo("127.0.0.1", 9000);
  net.AsyncConnectGameServer(5);
  for (int i = 0; i < 10 && !net.IsGameServerConnected(); ++i) app->Step();
  SCMainRoleInfo role;
  role.set_role_id(20001);
  role.set_name("s1.bench");
  role.set_scene_id(1);
  role.set_pos_x(60);
  role.set_pos_y(40);
  peer->PushBytes(BenchFrame(role));
  app->Step();
  return app;
}

// `count` players around the bench role in scene 1, ids from 30001, rows of 96 from (2, 2) and
// 15 tiles apart, walking at `move_speed` tiles a second.
inline void PushPlayers(net::MemoryPeer& peer, int count, double move_speed = 0) {
  for (int i = 0; i < count; ++i) {
    SCObjEnter enter;
    ObjRoleRecord* r = enter.mutable_role();
    r->set_obj_id(30001 + i);
    r->set_name("s1.role" + std::to_string(i));
    r->set_pos_x(2 + i % 96);
    r->set_pos_y(2 + i / 96 * 15);
    r->set_move_speed(move_speed);
    r->set_prof(1 + i % 3);
    r->set_hp(100);
    r->set_max_hp(100);
    peer.PushBytes(BenchFrame(enter));
  }
}
