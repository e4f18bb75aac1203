#pragma once
// A scene object with HP: it can die (its HP falls to 0 or less) and come back.
#include "game/scene/obj/scene_obj.h"

class Character : public SceneObj {
 public:
  using SceneObj::SceneObj;

  bool IsDead() const override { return GetHp() <= 0; }
  // The body lies down and fades while dead.
  void ShowDead(bool dead);
  bool IsShownDead() const { return shown_dead_; }

 private:
  bool shown_dead_ = false;
};
