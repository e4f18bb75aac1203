#pragma once
// A showcase model: a UI effect animation played without end inside a node that bobs up and
// down, for windows that show a growth track's look.
#include <string>

#include "engine/anim_sprite.h"
#include "engine/node.h"

class ModelDisplay : public engine::Node {
 public:
  static constexpr double kBobSeconds = 1.0;

  static engine::RefPtr<ModelDisplay> Create() { return engine::MakeRef<ModelDisplay>(); }

  // Plays the UI effect of that id; the same id again leaves the running animation alone.
  void Show(const std::string& effect_id);
  const std::string& GetShownId() const { return shown_id_; }
  // Moves by `offset` and back, for ever; a second call replaces the first.
  void StartBob(engine::Vec2 offset);
  engine::AnimSprite* GetSprite() const { return sprite_.get(); }
  const char* Kind() const override { return "ModelDisplay"; }

 private:
  engine::RefPtr<engine::AnimSprite> sprite_;
  engine::RefPtr<engine::Node> bob_;
  std::string shown_id_;
};
