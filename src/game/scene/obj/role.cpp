/*
 * Turns a player's profession, sex and mount image into resources to draw, and counts the player
 * on the map helper's tiles. The body model is worked out from the attributes at each request,
 * while the mount's resource id is stored and changes only through UpdateMountResId.
 */
#include "game/scene/obj/role.h"

#include "config/config_manager.h"
#include "config/table.h"
#include "core/game_map_helper.h"
#include "engine/log.h"
#include "game/common/obj_attr.h"

int Role::BodyModel(int prof, int sex) {
  if (prof <= 0 || prof > 9) return 10;  // professions are single digits
  // Profession 3 gives 30 for a male and 31 for any other sex value.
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

// The first row with the id decides; if that row has no res_id the result is empty too, but
// without the log line.
std::optional<int> Role::GetMountResIdByImage(int image_id) {
  TablePtr table = ConfigManager::Instance ? ConfigManager::Instance->GetAutoConfig("mount_auto") : nullptr;
  if (table && table->is_object())
    if (auto rows = table->find("image_list"); rows != table->end() && rows->is_array())
      for (const nlohmann::json& row : *rows)
        if (row.is_object() && FieldInt<int>(row, "id") == image_id) return FieldInt<int>(row, "res_id");
  if (engine::logging::FirstTime("mount-image:" + std::to_string(image_id)))
    Log("Role: mount image ", image_id, " not in mount_auto");
  return std::nullopt;
}

// Call it after the appearance id changes, since GetMountResId returns the stored value. The id is
// read through the virtual getter, so a subclass can keep it elsewhere.
void Role::UpdateMountResId() {
  const int id = GetMountAppeId();
  mount_res_id_ = id > 0 ? GetMountResIdByImage(id).value_or(0) : 0;
}

void Role::UpdateAppearance() {
  // The version rises even when RefreshBody finds the same sheet and leaves the picture alone.
  ++appearance_version_;
  RefreshBody();
}

void Role::RefreshAnimation() { RefreshBody(); }
