#pragma once
// A sprite that walks about the scene (a pet, a spirit), drawn from its sprite sheets.
#include "game/scene/obj/scene_obj.h"

class SpriteObj final : public SceneObj {
 public:
  explicit SpriteObj(SceneObjVo vo) : SceneObj(SceneObjType::SpriteObj, std::move(vo)) {}

  int GetSpriteId() const { return vo_.sprite_id; }

 protected:
  AnimPath BodyAnim(const char* action, int dir) const override {
    return ResPath::GetSpriteAnimPath(vo_.sprite_id, action, dir);
  }
};
