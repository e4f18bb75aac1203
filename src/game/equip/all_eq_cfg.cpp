/*
 * Turns the loaded configuration documents into typed slot tables, held once per run. The first
 * Get calls Read, which fills the base tables and then derives the god-to-normal and
 * item-type-to-slots lookups from them. Small readers check each JSON value and log and skip the
 * bad ones, so one wrong row does not cost the rest of the table.
 */
#include "game/equip/all_eq_cfg.h"

#include <optional>
#include <utility>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "runtime/script_globals.h"

namespace {

void Bad(std::string_view what, std::string_view key) {
  ErrorLog("[AllEqCfg] ", AllEqCfg::kPath, ": bad entry ", what, " ", key, ", skipped");
}

// Only JSON integers pass: 3 is accepted, while 3.0, "3" and true are not.
std::optional<int> Int(const nlohmann::json& v) {
  if (!v.is_number_integer()) return std::nullopt;
  return NumberAs<int>(v, "AllEqCfg");
}

// Bad elements are left out and the later ones move up, so [1, "x", 3] becomes [1, 3]. Null counts
// as an empty list and is not logged; any other non-list is.
std::vector<int> IntList(const nlohmann::json& v, std::string_view what) {
  std::vector<int> out;
  if (!v.is_array()) {
    if (!v.is_null()) Bad(what, "(not a list)");
    return out;
  }
  for (const auto& e : v) {
    if (auto n = Int(e)) out.push_back(*n);
    else Bad(what, e.dump());
  }
  return out;
}

// {"<int>": value} read through `fn(key, value)`; a key that is no number is skipped.
template <class Fn>
void IntKeyed(const nlohmann::json& obj, std::string_view what, Fn&& fn) {
  if (!obj.is_object()) return;
  for (const auto& [k, v] : obj.items()) {
    std::optional<std::int64_t> key = IntKey(k);
    // fn runs only if the key parsed, and its false result means the value was unusable. Both
    // cases are logged under the same key.
    if (!key || !fn(static_cast<int>(*key), v)) Bad(what, k);
  }
}

}  // namespace

namespace AllEqCfg {

void AddEqItemTypeToPos(AllEqTable& t) {
  // Clearing first lets this run again without listing slots twice. The map is walked in ascending
  // slot order, so each list comes out ascending: slots 4 and 5 sharing one type give [4, 5].
  t.AllEqItemTypeToPos.clear();
  for (const auto& [slot, row] : t.eqPos) t.AllEqItemTypeToPos[row.itemType].push_back(slot);
}

void Read(AllEqTable& t) {
  t = AllEqTable{};
  // Set before the document is checked, so a missing document is reported once and Get does not
  // try again on every call.
  t.loaded = true;
  TablePtr doc = NamedTables::Get("AllEqCfg");
  if (!doc || !doc->is_object()) {
    ErrorLog("[AllEqCfg] ", kPath, " is not loaded: no equipment slots");
    return;
  }
  const nlohmann::json& j = *doc;
  IntKeyed(j.value("eqPos", nlohmann::json::object()), "eqPos", [&](int slot, const nlohmann::json& v) {
    // The item type is required. The other two fields fall back to 0.
    auto type = FieldInt<int>(v, "itemType");
    if (!type) return false;
    t.eqPos[slot] = {FieldInt<int>(v, "hand_pos").value_or(0), *type, FieldInt<int>(v, "taoZhuanType").value_or(0)};
    return true;
  });
  IntKeyed(j.value("taoZhuanEqPos", nlohmann::json::object()), "taoZhuanEqPos",
           [&](int family, const nlohmann::json& v) {
             t.taoZhuanEqPos[family] = IntList(v, "taoZhuanEqPos");
             // IntList passes over null silently, so this result is what gets a null row logged.
             return v.is_array();
           });
  for (const auto& [k, v] : j.items()) {
    // Matches by prefix, so numbered variants such as "roleEqPos9" are stored under their full
    // key.
    if (k.rfind("roleEqPos", 0) == 0) t.role_eq_pos[k] = IntList(v, k);
  }
  auto set_of = [&](std::string_view name, std::set<int>& out) {
    IntKeyed(j.value(std::string(name), nlohmann::json::object()), name, [&](int key, const nlohmann::json& v) {
      if (!v.is_boolean()) return false;
      // An entry of false is valid and simply leaves the key out of the set.
      if (v.get<bool>()) out.insert(key);
      return true;
    });
  };
  auto map_of = [&](std::string_view name, const nlohmann::json& obj, std::map<int, int>& out) {
    IntKeyed(obj, name, [&](int key, const nlohmann::json& v) {
      auto n = Int(v);
      if (n) out[key] = *n;
      return n.has_value();
    });
  };
  set_of("specialRingEqPosMap", t.specialRingEqPosMap);
  set_of("cannotTakeOffEqpType", t.cannotTakeOffEqpType);
  set_of("godEqpType", t.godEqpType);
  map_of("roleNormalToGod", j.value("roleNormalToGod", nlohmann::json::object()), t.roleNormalToGod);
  map_of("HunJiEqTypeByOpenPos", j.value("HunJiEqTypeByOpenPos", nlohmann::json::object()), t.HunJiEqTypeByOpenPos);
  t.equipForgeType = IntList(j.value("equipForgeType", nlohmann::json::array()), "equipForgeType");
  // If several normal types share one god type, the highest normal type wins, because the map is
  // walked in ascending order.
  for (const auto& [normal, god] : t.roleNormalToGod) t.roleGodToNormal[god] = normal;
  // Here the whole document is the map, which is why map_of takes the object and not just a name.
  if (TablePtr min_ids = NamedTables::Get("EqPosToMinEqpIdMap"))
    map_of("EqPosToMinEqpIdMap", *min_ids, t.EqPosToMinEqpIdMap);
  AddEqItemTypeToPos(t);
}

const AllEqTable& Get() {
  AllEqTable& t = Globals().Slot<AllEqTable>();
  if (!t.loaded) Read(t);
  return t;
}

}  // namespace AllEqCfg
