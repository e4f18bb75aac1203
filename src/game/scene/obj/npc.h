#pragma once
// An NPC: its model is its NPC id; it stands, and always blocks walking over its tile.
#include "game/scene/obj/scene_obj.h"

namespace GameEnum {
inline constexpr int TASK_STATUS_NONE = -1;
}  // namespace GameEnum

class Npc final : public SceneObj {
 public:
  explicit Npc(SceneObjVo vo) : SceneObj(SceneObjType::Npc, std::move(vo)) {}

  int GetNpcId() const { return vo_.npc_id; }

 protected:
  AnimPath BodyAnim(const char*, int dir) const override { return ResPath::GetNpcAnimPath(vo_.npc_id, "stand", dir); }
  COLOR3B NameColour() const override { return COLOR3B::YELLOW; }
  void AddPosRef(PosHandle h) override;
  void ReleasePosRef(PosHandle h) override;

 public:
  // The task mark over its head (a TaskState, or TASK_STATUS_NONE for none).
  void SetTaskState(int state) { task_state_ = state; }
  int GetTaskState() const { return task_state_; }

 private:
  int task_state_ = GameEnum::TASK_STATUS_NONE;
};
