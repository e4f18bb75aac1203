/*
 * Drives the real client frame by frame: touches and pushed server messages go in, and what the
 * client sent is read back from the in-memory peer. The constructor wires a temporary data folder,
 * silent audio and that peer into the app, and time moves only when frames are stepped. Every wait
 * is built on stepping with a frame limit, so a client that never gets there gives false instead
 * of a hang.
 */
#include "support/harness.h"

#include <algorithm>
#include <cstdint>

#include "app/autopilot.h"
#include "app/script_layer.h"
#include "engine/game_scene.h"
#include "engine/input.h"
#include "game/common/game_vo_manager.h"
#include "game/time/time_ctrl.h"
#include "net/game_net.h"
#include "time.pb.h"

namespace test_support {

Harness::Harness(AppOptions options) : peer_(std::make_shared<net::MemoryPeer>()) {
  if (options.package_root.empty()) options.package_root = CLIENT_ASSETS_DIR;
  options.data_path = data_.path();
  options.headless = true;
  engine::Audio::SetCurrent(&audio_);
  // The factory holds its own reference to the peer, so each transport the app asks for reaches
  // the same server.
  auto peer = peer_;
  options.make_transport = [peer] { return std::make_unique<net::MemoryTransport>(peer); };
  app_ = std::make_unique<App>(std::move(options));
}

// The app goes first, while the audio engine, peer and data folder it uses still exist.
Harness::~Harness() { app_.reset(); }

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) app_->Step();
}

void Harness::Advance(double seconds) {
  // The small slack absorbs rounding: sixty steps of 1/60 s may sum to just under 1 and would
  // otherwise cost a 61st frame.
  const double end = app_->Now() + seconds - 1e-9;
  while (app_->Now() < end) app_->Step();
}

void Harness::AdvanceConnected(double seconds) {
  for (; seconds > 1e-9; seconds -= 1) {
    // Counted before the slice, so only heartbeats sent during it are answered; 2.5 s runs as
    // slices of 1, 1 and 0.5.
    const std::size_t beats = Sent<CSHeartBeat>().size();
    Advance(std::min(seconds, 1.0));
    const std::vector<CSHeartBeat> sent = Sent<CSHeartBeat>();
    for (std::size_t i = beats; i < sent.size(); ++i) {
      SCHeartBeat answer;
      answer.set_client_ms(sent[i].client_ms());
      answer.set_server_time(static_cast<std::int64_t>(TimeCtrl::ServerNow()));
      Push(answer);
    }
  }
}

bool Harness::WaitStarted() {
  for (int i = 0; i < 300 && !app_->Layer()->Started(); ++i) Step();
  return app_->Layer()->Started();
}

bool Harness::Connect() {
  GameNet& net = app_->Net();
  net.SetGameServerInfo("127.0.0.1", 9000);
  net.AsyncConnectGameServer(5);
  for (int i = 0; i < 10 && !net.IsGameServerConnected(); ++i) Step();
  return net.IsGameServerConnected();
}

bool Harness::Click(const std::string& path) {
  engine::Node* node = Autopilot::FindNode(path);
  if (!node) {
    Log("Harness: no shown node ", path, " to click");
    return false;
  }
  return Click(node);
}

bool Harness::Click(engine::Node* node) {
  engine::GameScene* scene = engine::GameScene::Current();
  const auto at = Autopilot::ScreenCentre(node);
  if (!scene || !at || !node->IsVisibleInTree()) {
    Log("Harness: nothing shown to click");
    return false;
  }
  TapAt(*at);
  return true;
}

void Harness::TapAt(engine::Vec2 at) {
  engine::GameScene* scene = engine::GameScene::Current();
  if (!scene) {
    Log("Harness: no scene to tap");
    return;
  }
  // A fresh id per tap keeps its begin and end paired and apart from earlier touches.
  const int id = next_touch_++;
  scene->Input().TouchBegan(id, at);
  scene->Input().TouchEnded(id, at);
}

// Frames taken from the peer pile up here and are not dropped, so repeated queries see the whole
// history.
void Harness::Collect() {
  for (net::Frame& f : peer_->TakeSent()) sent_.push_back(std::move(f));
}

}  // namespace test_support

UserVo& User() { return GameVoManager::Instance->GetUserVo(); }
