#include "game/role/role_data.h"

#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/events/object_event_type.h"
#include "runtime/event_system.h"

std::int64_t RoleData::GetAttr(int key) const {
  if (!GameVoManager::Instance) return 0;
  const auto& attrs = GameVoManager::Instance->GetMainRoleVo().attrs;
  auto it = attrs.find(key);
  return it == attrs.end() ? 0 : it->second;
}

void RoleData::SetAttr(int key, std::int64_t value) {
  if (!GameVoManager::Instance) return;
  auto& attrs = GameVoManager::Instance->GetMainRoleVo().attrs;
  auto it = attrs.find(key);
  const std::int64_t old = it == attrs.end() ? 0 : it->second;
  const bool had = it != attrs.end();
  attrs[key] = value;
  if (had && old == value) return;
  attr_listeners_.Notify(key, value, old);
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, key, value, old);
}

std::int64_t RoleData::GetBattle() const { return GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER); }

std::int64_t RoleData::GetRoleDrawGoldCount() const { return GetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT); }

std::string RoleData::ToStringByNumber(std::int64_t n) {
  constexpr std::int64_t kWan = 10000;
  constexpr std::int64_t kYi = 100000000;
  const std::int64_t mag = n < 0 ? -n : n;
  // Without the unit word a shortened number would read wrong, so it stays whole.
  if (mag >= kYi) {
    if (auto unit = Language::Get("Common", "UnitYi")) return std::to_string(n / kYi) + *unit;
  } else if (mag >= 10 * kWan) {
    if (auto unit = Language::Get("Common", "UnitWan")) return std::to_string(n / kWan) + *unit;
  }
  return std::to_string(n);
}
