#pragma once
// A headless client for tests: the real App on the shipped assets, a fresh data folder, an
// in-memory game server and the manual clock (1/60 s a frame).
#include <google/protobuf/message.h>

#include <memory>
#include <vector>

#include "app/app.h"
#include "net/memory_transport.h"
#include "net/protocol_pool.h"
#include "support/temp_dir.h"

namespace test_support {

class Harness {
 public:
  explicit Harness(AppOptions options = {});
  ~Harness();

  App& app() { return *app_; }
  net::MemoryPeer& server() { return *peer_; }

  void Step(int frames = 1);
  // Steps frames until `seconds` of client time have passed.
  void Advance(double seconds);
  // Connects to the in-memory server and steps until the result arrives.
  bool Connect();

  // A message from the server, delivered on the next frame.
  void Push(const google::protobuf::Message& msg) { peer_->Push(msg); }
  // Every message of type T the client has sent so far.
  template <class T>
  std::vector<T> Sent() {
    Collect();
    std::vector<T> out;
    const int id = ProtocolPool::Instance ? ProtocolPool::Instance->Register<T>() : -1;
    for (const net::Frame& f : sent_) {
      T msg;
      if (f.id == id && msg.ParseFromString(f.body)) out.push_back(std::move(msg));
    }
    return out;
  }

 private:
  void Collect();

  TempDir data_;
  std::shared_ptr<net::MemoryPeer> peer_;
  std::unique_ptr<App> app_;
  std::vector<net::Frame> sent_;
};

}  // namespace test_support
