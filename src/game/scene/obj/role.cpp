#include "game/scene/obj/role.h"

#include "core/game_map_helper.h"
#include "game/common/obj_attr.h"

int Role::BodyModel(int prof, int sex) {
  if (prof <= 0 || prof > 9) return 10;  // professions are single digits
  return 10 * prof + (sex == GameEnum::MALE ? 0 : 1);
}

AnimPath Role::BodyAnim(const char* action, int dir) const { return ResPath::GetRoleAnimPath(GetModel(), action, dir); }

void Role::AddPosRef(PosHandle h) {
  if (HandleGameMapHandler::Instance) HandleGameMapHandler::Instance->AddRolePosRef(h);
}

void Role::ReleasePosRef(PosHandle h) {
  if (HandleGameMapHandler::Instance) HandleGameMapHandler::Instance->ReleaseRolePosRef(h);
}

int Role::GetModel() const {
  return BodyModel(static_cast<int>(GetAttr(OBJ_ATTR::ACTOR_PROF)), static_cast<int>(GetAttr(OBJ_ATTR::ACTOR_SEX)));
}
