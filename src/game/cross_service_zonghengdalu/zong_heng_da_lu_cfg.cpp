/*
 * Reads the land war's configuration tables into plain structs and works out a hit-point
 * percentage. Nothing is cached here: each call fetches its table again, and the small JSON
 * helpers absorb missing or odd values. A reader gives nothing when the part it cannot do without
 * is absent, while lesser fields fall back to 0. Camp lookups first turn camp 0 into 1 and then
 * pick the row through CampRow.
 */
#include "game/cross_service_zonghengdalu/zong_heng_da_lu_cfg.h"

#include <string>

#include "config/config_manager.h"
#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/log.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"

namespace zhdl_cfg {
namespace {

using nlohmann::json;

// The text itself is the key, so a message that names camp 3 and one that names camp 4 are each
// logged once, however often the windows ask.
void LogOnce(const std::string& what) {
  if (engine::logging::FirstTime("zhdl_cfg " + what)) Log("[ZongHengDaLu] ", what);
}

// A missing key, an unreadable value and a non-object all give 0, so callers cannot tell them from
// a real 0.
int IntOf(const json& o, const char* key) {
  if (!o.is_object()) return 0;
  auto it = o.find(key);
  return it == o.end() ? 0 : ReadInt(*it).value_or(0);
}

// A list of camp rows by camp id from 1, or an object keyed by it.
const json* CampRow(const json& rows, std::int64_t camp) {
  // The range check comes before the index is formed. Camp 3 reads rows[2] of a list or key "3" of
  // an object; camp 5 in a list of four rows gives null. The result points into the caller's
  // table, so the caller must hold its TablePtr while reading the row.
  if (camp < 1 || camp > 8) return nullptr;
  if (rows.is_array()) return static_cast<std::size_t>(camp) <= rows.size() ? &rows[camp - 1] : nullptr;
  if (rows.is_object()) {
    auto it = rows.find(std::to_string(camp));
    return it == rows.end() ? nullptr : &*it;
  }
  return nullptr;
}

// [12, 40, 55] becomes scene 12, tile (40, 55). Entries past the third are ignored; fewer than
// three give nothing.
std::optional<ScenePos> PosOf(const json& v) {
  const std::optional<std::vector<int>> p = ReadIntList(v);
  if (!p || p->size() < 3) return std::nullopt;
  return ScenePos{(*p)[0], (*p)[1], (*p)[2]};
}

// Only 0 is replaced. A negative camp passes through and is turned down by CampRow.
std::int64_t CampOrOne(std::int64_t camp) { return camp == 0 ? 1 : camp; }

}  // namespace

std::int64_t PlayerCamp() {
  return CampOrOne(RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CAMP) : 0);
}

// Only a missing row fails. Absent parts of a found row keep their zeros, so callers must be ready
// for an id or position of 0.
std::optional<Floor> FloorOf(std::int64_t camp) {
  camp = CampOrOne(camp);
  TablePtr cfg = NamedTables::Get("CrossCampBattleConfig");
  const json* f = cfg && cfg->is_object() && cfg->contains("floors") ? CampRow((*cfg)["floors"], camp) : nullptr;
  if (!f || !f->is_object()) {
    LogOnce("no floor for camp " + std::to_string(camp));
    return std::nullopt;
  }
  Floor r;
  r.sceneId = IntOf(*f, "sceneId");
  if (auto it = f->find("backCity"); it != f->end()) {
    if (const std::optional<std::pair<int, int>> p = ReadIntPair(*it)) {
      r.backX = p->first;
      r.backY = p->second;
    }
  }
  r.gateBossId = IntOf(*f, "gateBossId");
  // Only the first boss entry counts.
  if (auto it = f->find("boss"); it != f->end() && it->is_array() && !it->empty())
    r.generalId = IntOf((*it)[0], "monsterId");
  if (auto it = f->find("npc"); it != f->end() && it->is_object()) {
    r.npcX = IntOf(*it, "posx");
    r.npcY = IntOf(*it, "posy");
    r.npcId = IntOf(*it, "id");
  }
  return r;
}

std::optional<std::array<int, 4>> SiegeWindow() {
  TablePtr cfg = NamedTables::Get("CrossCampBattleConfig");
  if (!cfg || !cfg->is_object() || !cfg->contains("validTime")) {
    LogOnce("no siege hours");
    return std::nullopt;
  }
  const json& v = (*cfg)["validTime"];
  if (!v.is_array() || v.size() < 2) return std::nullopt;
  // [[20, 0], [21, 30]] becomes {20, 0, 21, 30}; if either pair is unreadable the whole window is
  // dropped.
  const std::optional<std::pair<int, int>> a = ReadIntPair(v[0]), b = ReadIntPair(v[1]);
  if (!a || !b) return std::nullopt;
  return std::array<int, 4>{a->first, a->second, b->first, b->second};
}

std::optional<Treasure> TreasureCfg() {
  TablePtr cfg = NamedTables::Get("CrossTreasureCfg");
  if (!cfg || !cfg->is_object()) {
    LogOnce("no treasure table");
    return std::nullopt;
  }
  Treasure t;
  t.sceneId = IntOf(*cfg, "sceneId");
  if (auto it = cfg->find("sceneIdList"); it != cfg->end())
    t.sceneIdList = ReadIntList(*it).value_or(std::vector<int>{});
  if (auto it = cfg->find("openTime"); it != cfg->end()) {
    if (const std::optional<std::pair<int, int>> p = ReadIntPair(*it)) {
      t.openHour = p->first;
      t.openMinute = p->second;
    }
  }
  if (auto it = cfg->find("boss"); it != cfg->end() && it->is_array() && !it->empty() && (*it)[0].is_object()) {
    const json& first = (*it)[0];
    if (auto m = first.find("monster"); m != first.end()) {
      // The monster may be a list or a single object: [{"monsterId": 7}] and {"monsterId": 7} both
      // give 7, and an empty list gives 0.
      t.monsterId = m->is_array() && !m->empty() ? IntOf((*m)[0], "monsterId") : IntOf(*m, "monsterId");
    }
  }
  if (auto it = cfg->find("npcPos"); it != cfg->end())
    if (const std::optional<ScenePos> pos = PosOf(*it)) t.npcPos = *pos;
  t.npcId = IntOf(*cfg, "npcId");
  return t;
}

std::optional<Mining> MiningCfg() {
  TablePtr cfg = NamedTables::Get("CrossMiningCfg");
  if (!cfg || !cfg->is_object() || !cfg->contains("minePos")) {
    LogOnce("no mine");
    return std::nullopt;
  }
  const std::optional<ScenePos> pos = PosOf((*cfg)["minePos"]);
  if (!pos) return std::nullopt;
  // The position is required, but the monster id stays 0 when the mine list is missing or empty.
  Mining m{*pos, 0};
  if (auto it = cfg->find("mine"); it != cfg->end() && it->is_array() && !it->empty())
    m.mineMonsterId = IntOf((*it)[0], "monsterId");
  return m;
}

std::optional<MiningNpc> MiningNpcOf(std::int64_t camp) {
  camp = CampOrOne(camp);
  TablePtr cfg = NamedTables::Get("CrossMiningCfg");
  const json* row = cfg && cfg->is_object() && cfg->contains("npcInfo") ? CampRow((*cfg)["npcInfo"], camp) : nullptr;
  const std::optional<ScenePos> pos =
      row && row->is_object() && row->contains("npcPos") ? PosOf((*row)["npcPos"]) : std::nullopt;
  if (!pos) {
    LogOnce("no delivery NPC for camp " + std::to_string(camp));
    return std::nullopt;
  }
  // A position can only have come from a non-null row, so the dereference holds here.
  return MiningNpc{*pos, IntOf(*row, "npcId")};
}

SoulLimits CrazySoulLimits() {
  TablePtr cfg = NamedTables::Get("CrossCrazySoulConfig");
  SoulLimits l;
  if (!cfg || !cfg->is_object()) return l;
  if (auto it = cfg->find("singleExchange"); it != cfg->end()) l.single = IntOf(*it, "dailyMaxTimes");
  if (auto it = cfg->find("batchExchange"); it != cfg->end()) l.batch = IntOf(*it, "dailyMaxTimes");
  return l;
}

std::optional<std::int64_t> MonsterMaxHp(int monster_id) {
  if (!ConfigManager::Instance || monster_id <= 0) return std::nullopt;
  TablePtr m = ConfigManager::Instance->GetMonsterConfig(monster_id);
  if (!m || !m->is_object()) return std::nullopt;
  auto it = m->find("staticAttrs");
  if (it == m->end() || !it->is_array()) return std::nullopt;
  for (const json& a : *it) {
    // A type-5 entry without a readable value does not end the search; a later one may still
    // supply it. The value is read as 64 bits, since hit points may exceed an int.
    if (IntOf(a, "type") != 5 || !a.contains("value")) continue;
    if (const std::optional<std::int64_t> v = FieldInt<std::int64_t>(a, "value")) return v;
  }
  return std::nullopt;
}

// 999 of 1000 gives 99, and 1 of 1000 gives 0 although the monster still lives. With no maximum,
// 37 hit points read as 37. The product is taken in long double because hp * 100 could overflow 64
// bits.
int HpPercent(std::int64_t hp, std::optional<std::int64_t> max) {
  const std::int64_t m = max && *max > 0 ? *max : 100;
  if (hp <= 0) return 0;
  if (hp >= m) return 100;
  // hp < m here, so hp * 100 stays below m * 100 and m came from a table of int64.
  const long double p = static_cast<long double>(hp) * 100.0L / static_cast<long double>(m);
  return static_cast<int>(p);
}

}  // namespace zhdl_cfg
