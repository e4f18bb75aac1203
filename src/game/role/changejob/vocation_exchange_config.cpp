/*
 * Reads the job exchange table into a plain struct and answers questions built on it: whether the
 * role may choose a job yet, and how one achievement stands. Missing or malformed parts become
 * zeros, empty lists or empty texts; only a missing table gives no config at all. The struct is
 * built anew on each call and holds copies, so callers may keep it, but repeated calls repeat the
 * parsing.
 */
#include "game/role/changejob/vocation_exchange_config.h"

#include <nlohmann/json.hpp>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/obj_attr.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"

namespace {

using json = nlohmann::json;

// The result points into j and is good only while that document lives. A non-object and a missing
// key both give null, which the list readers below accept.
const json* Child(const json& j, std::string_view key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

std::vector<int> Ints(const json* list) {
  std::vector<int> out;
  if (!list || !list->is_array()) return out;
  // An unreadable element is left out and the later ones move up: if the second of three is bad,
  // the third lands at index 1.
  for (const json& v : *list)
    if (auto n = NumberAs<int>(v, "VocationExchangeConfig")) out.push_back(*n);
  return out;
}

std::vector<std::string> Texts(const json* list) {
  std::vector<std::string> out;
  if (!list || !list->is_array()) return out;
  // A non-string becomes an empty text instead of being skipped, because replace_name is looked up
  // by position and the later names must keep theirs.
  for (const json& v : *list) out.push_back(v.is_string() ? v.get<std::string>() : std::string());
  return out;
}

std::vector<AttrRecord> Attrs(const json* list) {
  std::vector<AttrRecord> out;
  if (!list || !list->is_array()) return out;
  for (const json& v : *list) {
    auto type = v.is_object() ? FieldInt<int>(v, "type") : std::nullopt;
    const json* value = Child(v, "value");
    auto n = value ? NumberAs<double>(*value, "VocationExchangeConfig.attr_list") : std::nullopt;
    // A row needs both parts, so half a row is dropped and logged instead of being filled with a
    // zero.
    if (!type || !n) {
      Log("VocationExchangeConfig: an attribute row without type or value is left out");
      continue;
    }
    out.push_back({*type, *n});
  }
  return out;
}

int Int(const json& j, std::string_view key) { return j.is_object() ? FieldInt<int>(j, key).value_or(0) : 0; }

}  // namespace

std::optional<VocationExchangeCfg> GetVocationExchangeCfg() {
  TablePtr doc = NamedTables::Get("VocationExchangeConfig");
  if (!doc || !doc->is_object()) {
    if (engine::logging::FirstTime("VocationExchangeConfig missing")) Log("VocationExchangeConfig: no table");
    return std::nullopt;
  }
  const json& t = *doc;
  VocationExchangeCfg cfg;
  cfg.openDay = Int(t, "openDay");
  cfg.openLevel = Int(t, "openLevel");
  cfg.openCircle = Int(t, "openCircle");
  // Stands in for a missing panel, so the reads below find nothing and give empty values. It is
  // static and const, which lets the references bind either to it or to the table itself without a
  // copy.
  static const json kEmpty = json::object();
  const json* preview = Child(t, "PreviewPanel");
  const json& p1 = preview && Child(*preview, "Panel_1") ? *Child(*preview, "Panel_1") : kEmpty;
  const json& p2 = preview && Child(*preview, "Panel_2") ? *Child(*preview, "Panel_2") : kEmpty;
  const json& p3 = preview && Child(*preview, "Panel_3") ? *Child(*preview, "Panel_3") : kEmpty;
  cfg.item = Ints(Child(p1, "item"));
  cfg.attr_list = Attrs(Child(p1, "attr_list"));
  cfg.skill_list_1 = Ints(Child(p1, "skill_list_1"));
  cfg.warrior_list = Ints(Child(p2, "warrior_list"));
  cfg.mage_list = Ints(Child(p2, "mage_list"));
  cfg.taoist_list = Ints(Child(p2, "taoist_list"));
  cfg.new_skill_list = Ints(Child(p2, "new_skill_list"));
  cfg.forget_list = Ints(Child(p2, "forget_list"));
  cfg.achieve_list = Ints(Child(p3, "achieve_list"));
  cfg.replace_name = Texts(Child(p3, "replace_name"));
  // The keys count from 1 and achieve_list sets how many are read: three ids read desc1 to desc3.
  // A missing text still adds an empty one, so desc[p - 1] belongs to entry p.
  for (std::size_t p = 1; p <= cfg.achieve_list.size(); ++p) {
    const json* d = Child(p3, "desc" + std::to_string(p));
    cfg.desc.push_back(d && d->is_string() ? d->get<std::string>() : std::string());
  }
  if (const json* list = Child(t, "vocationSkillList"); list && list->is_array()) {
    for (const json& entry : *list) {
      // Only the first element of each entry is used, as a list of ids. An empty or non-array
      // entry adds an empty list, so the outer positions still match the table.
      const json* first = entry.is_array() && !entry.empty() ? &entry.front() : nullptr;
      cfg.vocationSkillList.push_back(Ints(first));
    }
  }
  const json& pre = Child(t, "preVocation") ? *Child(t, "preVocation") : kEmpty;
  cfg.achieveList = Ints(Child(pre, "achieveList"));
  cfg.openLinkList = Ints(Child(pre, "openLinkList"));
  cfg.totalProgress = Int(pre, "totalProgress");
  return cfg;
}

int ChangeJobOpenServerDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

// All three limits are inclusive: an openDay of 3 is met on day 3. A limit missing from the table
// reads as 0. Without role data the answer is no, and without OtherData the day counts as 0, so
// any positive openDay fails.
bool CanChooseJob(const VocationExchangeCfg& cfg) {
  const RoleData* role = RoleData::Instance;
  if (!role) return false;
  return ChangeJobOpenServerDay() >= cfg.openDay && role->GetAttr(OBJ_ATTR::CREATURE_LEVEL) >= cfg.openLevel &&
         role->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) >= cfg.openCircle;
}

// The config is looked up even without an AchieveData instance; state and count then keep their
// defaults. The count follows the event of the first condition only, so an entry with no config or
// no conditions keeps the default count.
ChangeJobAchieveEntry MakeChangeJobAchieveEntry(int index, int achieve_id) {
  ChangeJobAchieveEntry e;
  e.index = index;
  e.achieve_id = achieve_id;
  e.config = AchieveData::GetAchieveConfig(achieve_id);
  if (AchieveData::Instance) {
    e.state = AchieveData::Instance->GetAwardState(achieve_id);
    if (e.config && !e.config->conds.empty())
      e.count = AchieveData::Instance->GetAchieveFinishCount(e.config->conds.front().eventId);
  }
  return e;
}
