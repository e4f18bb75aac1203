#include "game/guide/fun_open.h"

#include <string>

#include "config/config_manager.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "runtime/script_globals.h"

namespace {

const nlohmann::json* Row(std::string_view key) {
  if (!ConfigManager::Instance) return nullptr;
  TablePtr table = ConfigManager::Instance->GetAutoConfig(FunOpen::kTable);
  if (!table || !table->is_object()) return nullptr;
  auto it = table->find(std::string(key));
  if (it == table->end()) return nullptr;
  if (!it->is_object()) {
    if (engine::logging::FirstTime(std::string("funopen_auto row ") + std::string(key)))
      Log("FunOpen: the row ", key, " is not a record; skipped");
    return nullptr;
  }
  // The table lives in the config cache for the whole run.
  return &*it;
}

int OpenDay() {
  if (Globals().IS_ON_CROSSSERVER)
    return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::PROP_ACTOR_NSERVER_OPENDAY)) : 0;
  return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
}

std::string Filled(std::string_view key, std::int64_t n) {
  std::string t = Language::Text("Common", key);
  if (auto at = t.find("%d"); at != std::string::npos) t.replace(at, 2, std::to_string(n));
  return t;
}

// One row's refusal text, or nothing when the row allows.
std::optional<std::string> RowRefusal(const nlohmann::json& row) {
  if (FieldInt<int>(row, "trigger_type").value_or(0) == 1 && RoleData::Instance) {
    const int circle = FieldInt<int>(row, "circle").value_or(0);
    const int level = FieldInt<int>(row, "level").value_or(0);
    const auto role_circle = RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE);
    const auto role_level = RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL);
    if (role_circle < circle || (role_circle == circle && role_level < level))
      return Filled("FunOpenRoleLevelLimit", level);
  }
  const int open_day = FieldInt<int>(row, "open_day").value_or(0);
  if (open_day > 0 && OpenDay() < open_day) return Filled("FunOpenDayLimit", open_day);
  return std::nullopt;
}

}  // namespace

ViewManager::FunOpenAnswer FunOpen::CheckFunOpen(std::string_view view, std::optional<int> /*tab*/) {
  if (view.empty()) return {};
  if (Globals().IS_AUDIT_VERSION && view != ViewName::Shop && ViewManager::IsAuditByViewName(view)) return {false, {}};
  if (Globals().IS_ON_CROSSSERVER && ViewManager::IsCrossHideByViewName(view)) return {false, {}};
  if (const nlohmann::json* row = Row(view))
    if (auto refusal = RowRefusal(*row)) return {false, *refusal};
  return {};
}

bool FunOpen::CheckModalBtnShow(std::string_view view) {
  const nlohmann::json* row = Row(view);
  if (!row) return true;
  const int day2 = FieldInt<int>(*row, "openDay2").value_or(0);
  return day2 <= 0 || OpenDay() >= day2;
}

void FunOpen::RegisterAsUnlockCheck() {
  if (!ViewManager::Instance || ViewManager::Instance->HasCheckFunOpen()) return;
  ViewManager::Instance->RegisterCheckFunOpen(
      [](std::string_view view, std::optional<int> tab) { return CheckFunOpen(view, tab); });
}
