/*
 * Stores the server's use counts and logs, and turns the JSON config into typed buy-back sections.
 * Counts are held by type and id, logs by a pair of types; both getters return copies and leave
 * the maps unchanged when nothing is found. GetConfig builds a fresh result on each call with the
 * helpers above it, which skip or zero malformed values, so one bad field does not reject the
 * whole config.
 */
#include "game/diamonds_recovery/diamonds_recovery_data.h"

#include <algorithm>
#include <charconv>

#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"

namespace {

using json = nlohmann::json;

// Reads the second number of the section's day range: [1, 3] gives 3, and the first day is not
// used. A missing or malformed range gives 0, the value for a section without a period.
int LastDay(const json& section) {
  auto cond = section.find("cond");
  if (cond == section.end() || !cond->is_object()) return 0;
  auto range = cond->find("openServerDayRange");
  if (range == cond->end() || !range->is_array() || range->size() < 2 || !(*range)[1].is_number_integer()) return 0;
  return NumberAs<int>((*range)[1], "openServerDayRange").value_or(0);
}

std::vector<AwardRecord> Awards(const json& record) {
  std::vector<AwardRecord> out;
  auto it = record.find("awards");
  if (it == record.end() || !it->is_array()) return out;
  for (const json& a : *it) {
    if (!a.is_object()) continue;
    AwardRecord r;
    r.type = FieldInt<int>(a, "type").value_or(0);
    r.id = FieldInt<int>(a, "id").value_or(0);
    r.count = FieldInt<int>(a, "count").value_or(0);
    r.bind = FieldInt<int>(a, "bind").value_or(0);
    out.push_back(r);
  }
  return out;
}

std::optional<int> ParseKey(const std::string& key) {
  int n = 0;
  const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
  // The whole key must be a number that fits an int: "12" passes, while "12a", an empty key or an
  // overflowing one is refused. Without the end test "12a" would be taken as 12.
  if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
  return n;
}

// The pointer leads into doc, so it is valid only while the caller keeps the document alive.
const json* Section(const json& doc, const char* name) {
  auto it = doc.find(name);
  return it != doc.end() && it->is_object() ? &*it : nullptr;
}

}  // namespace

void DiamondsRecoveryData::SetServerUseTime(int type, const std::map<int, UseTimeInfo>& records) {
  auto& held = serverUseTime[type];
  for (const auto& [id, r] : records) held[id] = r;
}

UseTimeInfo DiamondsRecoveryData::GetServerUseTime(int type, int id) const {
  auto t = serverUseTime.find(type);
  if (t != serverUseTime.end())
    if (auto r = t->second.find(id); r != t->second.end()) return r->second;
  // serverNum 0 makes an unknown entry fail the red dot checks, which need both counts above 0.
  return UseTimeInfo{id, 1, 0};
}

void DiamondsRecoveryData::SetServerUseLog(int type1, int type2, std::vector<UseLogInfo> entries) {
  auto& held = serverUseLog[{type1, type2}];
  held.insert(held.end(), entries.begin(), entries.end());
}

std::vector<UseLogInfo> DiamondsRecoveryData::GetServerUseLog(int type1, int type2) const {
  auto it = serverUseLog.find({type1, type2});
  return it == serverUseLog.end() ? std::vector<UseLogInfo>{} : it->second;
}

// A positive merge day decides alone: open day 30 with merge day 3 shows the icon, open day 3 with
// merge day 9 does not. Day 7 is the last one shown in either case.
bool DiamondsRecoveryData::IsShowEntryIcon(int open_day, int merge_day) {
  return merge_day > 0 ? merge_day < 8 : open_day < 8;
}

std::optional<YuanBaoRecycleCfg> DiamondsRecoveryData::GetConfig() {
  // Held until the end of the method because the section pointers below point into this document.
  TablePtr doc = GetServerRecord(kConfigPath);
  if (!doc || !doc->is_object()) return std::nullopt;
  YuanBaoRecycleCfg cfg;
  if (const json* s = Section(*doc, "firstDrop")) {
    cfg.firstDropDay = LastDay(*s);
    if (auto items = s->find("items"); items != s->end() && items->is_array())
      for (const json& id : *items)
        if (id.is_number_integer()) cfg.firstDropItems.push_back(NumberAs<int>(id, "items").value_or(0));
    if (auto awards = s->find("awards"); awards != s->end() && awards->is_object())
      for (const auto& [key, rec] : awards->items()) {
        const std::optional<int> id = ParseKey(key);
        if (id && rec.is_object()) cfg.firstDropAwards[*id] = Awards(rec);
      }
  }
  if (const json* s = Section(*doc, "itemRecycle")) cfg.itemRecycleDay = LastDay(*s);
  if (const json* s = Section(*doc, "itemRecycle2")) cfg.itemRecycle2Day = LastDay(*s);
  if (const json* s = Section(*doc, "suitRecycle")) {
    cfg.suitRecycleDay = LastDay(*s);
    if (auto suits = s->find("suits"); suits != s->end() && suits->is_array())
      for (const json& suit : *suits) {
        if (!suit.is_object()) continue;
        RecoverySuit r;
        r.suitId = FieldInt<int>(suit, "suitId").value_or(0);
        r.suitName = FieldText(suit, "suitName").value_or("");
        if (auto items = suit.find("items"); items != suit.end() && items->is_array())
          for (const json& id : *items)
            if (id.is_number_integer()) r.items.push_back(NumberAs<int>(id, "items").value_or(0));
        // File order must be kept: GetSuitRows matches suits to recycle entries by position, so
        // sorting here would pair them with other entries.
        cfg.suits.push_back(std::move(r));
      }
  }
  if (const json* s = Section(*doc, "firstKill")) {
    cfg.firstKillDay = LastDay(*s);
    if (auto awards = s->find("awards"); awards != s->end() && awards->is_object())
      for (const auto& [key, rec] : awards->items()) {
        const std::optional<int> id = ParseKey(key);
        if (!id || !rec.is_object()) continue;
        RecoveryBoss b;
        b.bossId = *id;
        b.awards = Awards(rec);
        if (auto del = rec.find("isDelete"); del != rec.end() && del->is_boolean()) b.isDelete = del->get<bool>();
        // Stays optional, so a boss without a scene name can be told from one whose name is empty.
        b.sceneName = FieldText(rec, "sceneName");
        cfg.bosses.push_back(std::move(b));
      }
    // JSON object keys come out in text order, where "10" stands before "9"; sorting by the parsed
    // id restores the ascending order the header promises.
    std::sort(cfg.bosses.begin(), cfg.bosses.end(),
              [](const RecoveryBoss& a, const RecoveryBoss& b) { return a.bossId < b.bossId; });
  }
  return cfg;
}
