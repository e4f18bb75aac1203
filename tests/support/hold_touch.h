#pragma once
// A finger put on a node and lifted later, for what a widget shows while it is held.
#include "app/autopilot.h"
#include "engine/game_scene.h"
#include "engine/input.h"

namespace test_support {

class HoldTouch {
 public:
  // Puts the finger on the node's centre; Held() is false when nothing shown is there.
  explicit HoldTouch(engine::Node* node) {
    engine::GameScene* scene = engine::GameScene::Current();
    const auto at = node ? Autopilot::ScreenCentre(node) : std::nullopt;
    if (!scene || !at) return;
    at_ = *at;
    held_ = true;
    scene->Input().TouchBegan(kId, at_);
  }
  ~HoldTouch() { Release(); }
  HoldTouch(const HoldTouch&) = delete;
  HoldTouch& operator=(const HoldTouch&) = delete;
  bool Held() const { return held_; }
  void Release() {
    if (!held_) return;
    held_ = false;
    if (engine::GameScene* scene = engine::GameScene::Current()) scene->Input().TouchEnded(kId, at_);
  }

 private:
  static constexpr int kId = 9001;
  engine::Vec2 at_{};
  bool held_ = false;
};

}  // namespace test_support
