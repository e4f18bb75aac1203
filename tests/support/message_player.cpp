/*
 * Keeps one headless client in the game over a run of messages and builds a new one when a message
 * has ended it. Ready has to return true before Play or Settle, which use the harness without
 * checking it.
 */
#include "support/message_player.h"

#include "app/app.h"
#include "game/scene/scene.h"
#include "net/frame.h"
#include "net/game_net.h"

namespace test_support {

bool MessagePlayer::InGame() {
  App& app = h_->app();
  return !app.QuitRequested() && app.Restarts() == restarts_ && app.Net().IsGameServerConnected() &&
         Scene::Instance != nullptr;
}

bool MessagePlayer::Ready(std::string& failed) {
  if (h_ && InGame()) return true;
  http_.clear();
  // Dropped before the new harness is built, since plain assignment would have both clients alive
  // at once.
  h_.reset();
  h_ = std::make_unique<Harness>(options_);
  failed = StartRoad(*h_, http_);
  if (failed.empty()) failed = EnterScene(*h_, RoadRole());
  if (!failed.empty()) return false;
  restarts_ = h_->app().Restarts();
  ++walks_;
  return true;
}

void MessagePlayer::Play(std::uint16_t id, std::string_view body, int frames) {
  if (body.size() > net::kMaxFrameLength - 2) body = body.substr(0, net::kMaxFrameLength - 2);
  h_->server().PushBytes(net::EncodeFrame(id, body));
  h_->Step(frames);
}

void MessagePlayer::Settle() {
  h_->Step(2);
  // What the client answered is not kept: a run is long.
  h_->server().TakeSent();
  http_.clear();
}

}  // namespace test_support
