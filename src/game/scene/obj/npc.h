#pragma once
// An NPC: its model is its NPC id; it stands, and always blocks walking over its tile.
#include "game/scene/obj/scene_obj.h"

class Npc final : public SceneObj {
 public:
  explicit Npc(SceneObjVo vo) : SceneObj(SceneObjType::Npc, std::move(vo)) {}

  int GetNpcId() const { return vo_.npc_id; }

 protected:
  AnimPath BodyAnim(const char*, int dir) const override { return ResPath::GetNpcAnimPath(vo_.npc_id, "stand", dir); }
  COLOR3B NameColour() const override { return COLOR3B::YELLOW; }
  void AddPosRef(PosHandle h) override;
  void ReleasePosRef(PosHandle h) override;
};
