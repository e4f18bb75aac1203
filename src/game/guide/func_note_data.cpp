/*
 * Reads the notice table and works out, from the role's attributes, the open-server day and the
 * achievement data, how far each entry has come. The table is parsed again on every call and
 * nothing is kept between calls, so results follow the live data. The tip record is built on top
 * of the other two checks: it walks the table, asks whether an entry is reached, and only then
 * looks at its achievement.
 */
#include "game/guide/func_note_data.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/obj_attr.h"
#include "game/guide/guide_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {
// Reads 0 while there is no role data, so a level or circle condition above 0 then fails.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

std::optional<std::string> MapText(std::string_view table, int key) {
  TablePtr doc = NamedTables::Get(table);
  if (!doc || !doc->is_object()) return std::nullopt;
  auto it = doc->find(std::to_string(key));
  if (it == doc->end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}
}  // namespace

std::vector<FuncNoteCfg> FuncNoteData::GetFuncNoteCfg() {
  std::vector<FuncNoteCfg> out;
  TablePtr doc = NamedTables::Get("ClientFuncNoteCfg");
  if (!doc || !doc->is_array()) return out;
  for (const auto& r : *doc) {
    auto id = FieldInt<int>(r, "id");
    if (!id) {
      // The table is read again on each refresh, so without this guard one bad row would fill the
      // log.
      if (engine::logging::FirstTime("ClientFuncNoteCfg:row")) Log("FuncNoteData: a notice row without id is skipped");
      continue;
    }
    FuncNoteCfg c;
    c.id = *id;
    c.open_level = FieldInt<int>(r, "open_level").value_or(0);
    c.open_circle = FieldInt<int>(r, "open_circle").value_or(0);
    c.openDay = FieldInt<int>(r, "openDay");
    c.icon = FieldInt<int>(r, "icon").value_or(0);
    c.funcPic = FieldInt<int>(r, "funcPic").value_or(0);
    c.desc = FieldText(r, "desc").value_or("");
    c.desc2 = FieldText(r, "desc2").value_or("");
    c.teleId = FieldInt<int>(r, "teleId").value_or(0);
    // Values NumberAs refuses are dropped and the rest keep their order; the first one kept is the
    // achievement the entry is judged by.
    if (auto a = r.find("achieve"); a != r.end() && a->is_array())
      for (const auto& v : *a)
        if (auto n = NumberAs<int>(v, "achieve")) c.achieve.push_back(*n);
    c.saveIndex = FieldInt<int>(r, "saveIndex").value_or(0);
    c.type = FieldInt<int>(r, "type").value_or(0);
    c.isMap = FieldInt<int>(r, "isMap").value_or(0);
    c.isShowOpenEff = FieldInt<int>(r, "isShowOpenEff").value_or(0);
    c.targetBtn = FieldText(r, "targetBtn").value_or("");
    c.mainui_desc = FieldText(r, "mainui_desc");
    out.push_back(std::move(c));
  }
  return out;
}

// The three conditions are checked separately, so a surplus in one does not make up for another:
// level 100 at circle 0 fails an entry asking for level 80 and circle 1.
bool FuncNoteData::IsReached(const FuncNoteCfg& cfg) {
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  return Attr(OBJ_ATTR::CREATURE_LEVEL) >= cfg.open_level && Attr(OBJ_ATTR::ACTOR_CIRCLE) >= cfg.open_circle &&
         day >= cfg.openDay.value_or(1);
}

std::optional<FuncNoteAchieveState> FuncNoteData::GetAchieveState(const FuncNoteCfg& cfg) {
  if (cfg.achieve.empty()) return std::nullopt;
  const int id = cfg.achieve.front();
  FuncNoteAchieveState s;
  if (AchieveData::Instance) s.award = AchieveData::Instance->GetAwardState(id);
  s.config = AchieveData::GetAchieveConfig(id);
  if (s.config && !s.config->conds.empty()) {
    s.need = s.config->conds.front().count;
    if (AchieveData::Instance)
      s.progress = AchieveData::Instance->GetAchieveFinishCount(s.config->conds.front().eventId);
  }
  // Needs a real condition: without this test a missing config would compare 0 >= 0 and pass as
  // done. With a need of 10, a progress of 10 is done even while the finish flag is still 0.
  const bool counted = s.config && !s.config->conds.empty() && s.progress >= s.need;
  s.done = s.award.finish == 1 || counted;
  s.claimable = s.done && s.award.reward == 0 && s.config && !s.config->awards.empty();
  return s;
}

FuncNoteTipRecord FuncNoteData::GetNowFuncNoteTipData() {
  FuncNoteTipRecord rec;
  const std::vector<FuncNoteCfg> table = GetFuncNoteCfg();
  for (const FuncNoteCfg& cfg : table) {
    // The first unreached entry in table order becomes the next notice and ends the walk, so later
    // rows add nothing to the red dot.
    if (!IsReached(cfg)) {
      rec.config = cfg;
      rec.isEnd = false;
      break;
    }
    const std::optional<FuncNoteAchieveState> a = GetAchieveState(cfg);
    if (!a) continue;
    const bool has_awards = a->config && !a->config->awards.empty();
    if (a->award.finish == 0) {
      rec.isEnd = false;
      if (a->config && !a->config->conds.empty() && a->progress >= a->need && a->award.reward == 0 && has_awards)
        rec.isShowRedPos = true;
    } else if (a->award.finish == 1 && a->award.reward == 0) {
      rec.isEnd = false;
      if (has_awards) rec.isShowRedPos = true;
    }
  }
  // Everything is reached but some achievement is unfinished or unfetched: the last row stands in
  // as the entry to show, and haveSoonOpen tells the window that nothing is left to announce.
  if (!rec.isEnd && !rec.config && !table.empty()) {
    rec.haveSoonOpen = false;
    rec.config = table.back();
  }
  return rec;
}

FuncNoteTipRecord GuideData::GetNowFuncNoteTipData() { return FuncNoteData::GetNowFuncNoteTipData(); }

std::optional<std::string> FuncNoteData::GetLevelTip(int level) { return MapText("ClientLevelTipCfg", level); }

std::string FuncNoteData::IconName(int icon, std::string_view suffix) {
  return FormatText("icon_%02d_", icon) + std::string(suffix);
}
