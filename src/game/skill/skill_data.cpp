/*
 * Answers what a skill is, whether it may be used now and when it is ready again. The config side
 * is static: lookups go through Table(), which parses the client table once per document and keeps
 * it in a global slot beside the armed area skill. The instance side holds the learnt skills and
 * the cooldown end times. CanUseSkill compares those end times with Status::NowTime and OnUseSkill
 * moves them forward, so no timer has to run down.
 */
#include "game/skill/skill_data.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/language.h"
#include "game/setting/setting_ctrl.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/event_system.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

using nlohmann::json;

namespace {

constexpr std::string_view kTable = "ClientSkillCfg";

struct SkillTable {
  double common_cd = 0;
  std::map<int, SkillCfg> skills;
};

// The parsed table of this run, built again only when the document changes.
struct SkillSlot {
  // Compared by pointer in Table(): a document other than this one causes a new parse.
  TablePtr source;
  std::shared_ptr<const SkillTable> table;
  // Not derived from the table, so a new parse leaves the armed skill as it is.
  int select_skill = 0;
};

// The key must carry the id, or the first bad skill would silence the message for the others.
void LogOnce(const std::string& key, std::string_view text, int id) {
  if (engine::logging::FirstTime("SkillData " + key)) Log("[SkillData] ", text, " ", id);
}

// A missing field is a silent 0, and a value that is no number is logged and read as 0. Numbers
// are clamped, so 5000 becomes 3600 and -2 becomes 0.
double ReadCd(const json& row, std::string_view field) {
  auto it = row.find(field);
  if (it == row.end()) return 0;
  auto v = NumberAs<double>(*it, field);
  if (!v) {
    Log("[SkillData] ", kTable, ": ", field, " is no number");
    return 0;
  }
  return std::clamp(*v, 0.0, SkillData::kMaxCd);
}

// The result points into the row, so it may be used only while the document lives.
const json* ListField(const json& row, std::string_view key) {
  auto it = row.find(key);
  return it != row.end() && it->is_array() ? &*it : nullptr;
}

std::vector<SkillLvAction> ReadActions(const json& lv) {
  std::vector<SkillLvAction> out;
  if (const json* list = ListField(lv, "actions"))
    for (const json& a : *list)
      if (a.is_object()) out.push_back({FieldInt<int>(a, "effect").value_or(0), FieldInt<int>(a, "act").value_or(0)});
  return out;
}

// Each range's acts[1].specialEffects[1].
std::vector<SkillActRange> ReadActRange(const json& lv) {
  // A range without an effect still adds an empty entry, so the result keeps one entry per range
  // in the table's order. The index 0 below is what the note above counts as 1.
  std::vector<SkillActRange> out;
  const json* list = ListField(lv, "actRange");
  if (!list) return out;
  for (const json& range : *list) {
    SkillActRange r;
    const json* acts = range.is_object() ? ListField(range, "acts") : nullptr;
    const json* effects =
        acts && !acts->empty() && (*acts)[0].is_object() ? ListField((*acts)[0], "specialEffects") : nullptr;
    if (effects && !effects->empty() && (*effects)[0].is_object()) {
      const json& e = (*effects)[0];
      r.specialEffect = SkillSpecialEffect{FieldInt<int>(e, "id").value_or(0), FieldInt<int>(e, "type")};
    }
    out.push_back(r);
  }
  return out;
}

std::optional<SkillCfg> ReadSkill(const json& row) {
  auto id = FieldInt<int>(row, "id");
  if (!id || *id <= 0) return std::nullopt;
  SkillCfg cfg;
  cfg.id = *id;
  cfg.job = FieldInt<int>(row, "job").value_or(0);
  cfg.name = FieldText(row, "name").value_or("");
  cfg.iconID = LooseText(row, "iconID");
  cfg.skillSpellType = FieldInt<int>(row, "skillSpellType").value_or(SKILL_SPELL_TYPE::NONE);
  cfg.clientIndex = FieldInt<int>(row, "clientIndex").value_or(0);
  cfg.desc = FieldText(row, "desc").value_or("");
  if (auto it = row.find("levels"); it != row.end() && it->is_array()) {
    for (const json& lv : *it) {
      auto level = FieldInt<int>(lv, "level");
      if (!level) {
        Log("[SkillData] ", kTable, ": skill ", cfg.id, " has a level row without a level");
        continue;
      }
      SkillLvCfg level_row;
      level_row.level = *level;
      level_row.cd = ReadCd(lv, "cd");
      level_row.desc = FieldText(lv, "desc").value_or("");
      level_row.actions = ReadActions(lv);
      level_row.actRange = ReadActRange(lv);
      cfg.levels.push_back(std::move(level_row));
    }
  }
  // GetSkillLvCfg relies on ascending levels. The stable sort keeps rows of equal level in table
  // order, and the lookup then takes the last of them.
  std::stable_sort(cfg.levels.begin(), cfg.levels.end(),
                   [](const SkillLvCfg& a, const SkillLvCfg& b) { return a.level < b.level; });
  return cfg;
}

// The result is never null, even for an unusable document. Table() can therefore cache the empty
// table instead of parsing and logging again on each call.
std::shared_ptr<const SkillTable> Parse(const json& doc) {
  auto out = std::make_shared<SkillTable>();
  if (!doc.is_object()) {
    Log("[SkillData] ", kTable, " is not an object");
    return out;
  }
  out->common_cd = ReadCd(doc, "commonCd");
  auto it = doc.find("skills");
  if (it == doc.end() || !it->is_array()) return out;
  for (const json& row : *it) {
    auto cfg = ReadSkill(row);
    if (!cfg) {
      Log("[SkillData] ", kTable, ": a row without a usable id is skipped");
      continue;
    }
    out->skills.try_emplace(cfg->id, std::move(*cfg));  // the first row of an id wins
  }
  return out;
}

// Callers get shared ownership, so a table they hold stays valid when a later call replaces the
// slot's one. Null means only that the document is not loaded.
std::shared_ptr<const SkillTable> Table() {
  SkillSlot& slot = Globals().Slot<SkillSlot>();
  TablePtr doc = NamedTables::Get(kTable);
  if (!doc) {
    if (engine::logging::FirstTime("SkillData table")) Log("[SkillData] ", kTable, " is not loaded");
    return nullptr;
  }
  if (doc != slot.source || !slot.table) {
    slot.source = doc;
    slot.table = Parse(*doc);
  }
  return slot.table;
}

}  // namespace

std::optional<SkillCfg> SkillData::GetSkillCfg(int id) {
  auto table = Table();
  if (!table) return std::nullopt;
  auto it = table->skills.find(id);
  if (it == table->skills.end()) {
    LogOnce("cfg " + std::to_string(id), "no config for skill", id);
    return std::nullopt;
  }
  return it->second;
}

std::optional<SkillLvCfg> SkillData::GetSkillLvCfg(int id, int level) {
  auto cfg = GetSkillCfg(id);
  if (!cfg) return std::nullopt;
  const SkillLvCfg* found = nullptr;
  for (const SkillLvCfg& row : cfg->levels) {
    // The last row that still fits wins: with rows 1, 5 and 10, level 7 gives row 5, level 12
    // gives row 10 and level 0 gives none.
    if (row.level <= level) found = &row;
  }
  if (!found) {
    LogOnce("level " + std::to_string(id) + " " + std::to_string(level), "no level row at or below for skill", id);
    return std::nullopt;
  }
  // Returned by value, because found points into the local copy of the config.
  return *found;
}

double SkillData::GetCommonCdCfg() {
  auto table = Table();
  return table ? table->common_cd : 0;
}

int SkillData::is_select_skill() { return Globals().Slot<SkillSlot>().select_skill; }

void SkillData::SetIsSelectSkill(int id) {
  int& current = Globals().Slot<SkillSlot>().select_skill;
  if (current == id) return;
  // Stored before the event, so a listener calling is_select_skill() sees the new id. Arming the
  // same skill again fires nothing.
  current = id;
  GlobalEventSystem::Fire(OtherEventType::AREA_SKILL_ID_CHANGE, id);
}

void SkillData::SetSkillList(const std::vector<SkillInfo>& skills) {
  // Drops skills the new list no longer names. Running cooldowns are kept apart in cd_end_ and
  // survive the reload.
  skills_.clear();
  for (const SkillInfo& s : skills) UpdateSkill(s);
}

void SkillData::UpdateSkill(const SkillInfo& skill) {
  // Level 0 is accepted, and such a skill counts as learnt in CanUseSkill.
  if (skill.skill_id <= 0 || skill.level < 0) {
    Log("[SkillData] skill ", skill.skill_id, " level ", skill.level, " ignored");
    return;
  }
  skills_[skill.skill_id] = skill;
}

// The pointer refers to the map's own entry, so it must not be kept across SetSkillList, which
// clears the map.
const SkillInfo* SkillData::GetSkill(int id) const {
  auto it = skills_.find(id);
  return it == skills_.end() ? nullptr : &it->second;
}

// The first failing check decides the reason, so a skill on both cooldowns reports CoolingDown.
// Refusals with an empty key show no text even with show_tip. A skill is usable again at the exact
// end time, since only an earlier now is refused.
SkillUseCheck SkillData::CanUseSkill(int id, bool show_tip) const {
  auto refuse = [show_tip](SkillRefusal reason, std::string_view key) {
    if (show_tip && !key.empty()) SysMsgCtrl::Float(Language::Text("Skill", key));
    return SkillUseCheck{false, reason};
  };
  if (!GetSkillCfg(id)) return refuse(SkillRefusal::NoConfig, "");
  if (!GetSkill(id)) return refuse(SkillRefusal::NotLearnt, "NotLearnt");
  const double now = Status::NowTime;
  if (now < GetSkillCD(id)) return refuse(SkillRefusal::CoolingDown, "CoolingDown");
  if (now < global_cd_end_) return refuse(SkillRefusal::CommonCooldown, "");
  return {true, SkillRefusal::None};
}

int SkillData::GetCurSkillLevel(int id) const {
  const SkillInfo* s = GetSkill(id);
  return s ? s->level : 0;
}

std::string SkillData::GetSkillIconId(int id) const {
  auto cfg = GetSkillCfg(id);
  return cfg ? cfg->iconID : std::string();
}

int SkillData::GetSkillClientIndex(int id) const {
  auto cfg = GetSkillCfg(id);
  return cfg ? cfg->clientIndex : 0;
}

void SkillData::SetSkillAuto(int id, bool on, bool send) {
  auto it = skills_.find(id);
  if (it == skills_.end()) {
    LogOnce("auto " + std::to_string(id), "SetSkillAuto: not learnt:", id);
    return;
  }
  it->second.is_auto = on;
  const int index = GetSkillClientIndex(id);
  // Only skills with a client index above 0 have a setting to send; for others the switch stays
  // local.
  if (send && index > 0 && SettingCtrl::Instance) SettingCtrl::Instance->SetAutoSkillSetting(index, on);
}

void SkillData::OnUseSkill(int id) {
  // A skill the role has not learnt (a crystal skill) cools down as at its first level.
  auto row = GetSkillLvCfg(id, std::max(1, GetCurSkillLevel(id)));
  if (!row) return;
  const double now = Status::NowTime;
  // Both ends are absolute times: used at 100 with a cooldown of 8 and a common one of 1.5, the
  // skill is ready at 108 and the others at 101.5. They are set before the events fire, so
  // listeners read the new values.
  cd_end_[id] = now + row->cd;
  global_cd_end_ = now + GetCommonCdCfg();
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_USE_SKILL, id);
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_COMMON_CD_CHANGE);
}

double SkillData::GetSkillCD(int id) const {
  auto it = cd_end_.find(id);
  return it == cd_end_.end() ? 0 : it->second;
}
