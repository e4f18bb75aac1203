#pragma once
// A headless client for tests: the real App on the shipped assets, a fresh data folder, an
// in-memory game server and the manual clock (1/60 s a frame).
#include <google/protobuf/message.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "game/common/view_manager.h"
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
  // The silent audio engine the client plays through; it records every call.
  engine::HeadlessAudio& Audio() { return audio_; }

  void Step(int frames = 1);
  // Steps frames until `seconds` of client time have passed.
  void Advance(double seconds);
  // The same a second at a time, answering every heartbeat sent in each second as the server
  // does, so the connection outlives its 30-s silence limit.
  void AdvanceConnected(double seconds);
  // Steps until the game layer has started (its controllers are created in slices of the real
  // clock, so a loaded machine may need more frames); false when it has not after 300 frames.
  bool WaitStarted();
  // Connects to the in-memory server and steps until the result arrives.
  bool Connect();

  // A message from the server, delivered on the next frame.
  void Push(const google::protobuf::Message& msg) { peer_->Push(msg); }
  // A player's tap: a touch begun and ended at the node's centre through the scene's input
  // dispatcher, so it reaches a handler only through the node's bound listener (calling the
  // handler directly would pass with the binding broken). `path` names the node as the
  // autopilot does. False, with one log line, when no shown node answers.
  bool Click(const std::string& path);
  bool Click(engine::Node* node);
  // A tap at a point of the screen, for what lies beside a node (a touch outside a panel).
  void TapAt(engine::Vec2 at);

  // The registered window of that name as a T; null, with one log line, when there is none or
  // it is another class.
  template <class T>
  T* Window(std::string_view view) {
    XuiBaseView* v = ViewManager::Instance ? ViewManager::Instance->GetView(view) : nullptr;
    T* w = dynamic_cast<T*>(v);
    if (!w) Log("Harness: no window ", view, v ? " of the asked class" : "");
    return w;
  }

  // The ids of every message the client has sent so far, in the order sent.
  std::vector<int> SentIds() {
    Collect();
    std::vector<int> out;
    out.reserve(sent_.size());
    for (const net::Frame& f : sent_) out.push_back(f.id);
    return out;
  }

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
  engine::HeadlessAudio audio_;
  std::shared_ptr<net::MemoryPeer> peer_;
  std::unique_ptr<App> app_;
  std::vector<net::Frame> sent_;
  int next_touch_ = 1;
};

}  // namespace test_support

class UserVo;
// The account of the running game layer.
UserVo& User();
