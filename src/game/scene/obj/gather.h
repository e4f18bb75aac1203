#pragma once
// Something to gather (ore, herbs): it stands on its tile; its picture comes with gathering.
#include "game/scene/obj/scene_obj.h"

class Gather final : public SceneObj {
 public:
  explicit Gather(SceneObjVo vo) : SceneObj(SceneObjType::Gather, std::move(vo)) {}

  int GetGatherId() const { return vo_.gather_id; }

 protected:
  AnimPath BodyAnim(const char*, int) const override { return {}; }
};
