/*
 * Turns the KungFuBossConfig table into floors with their buffs and looks them up by level,
 * parsing again only when the table pointer changes.
 */
#include "game/wudaochang/wu_dao_chang_data.h"

#include <string>

#include "config/server_tables.h"
#include "engine/log.h"

namespace {

using json = nlohmann::json;

// A malformed floor still takes its place, as one without buffs, so the floors after it keep
// matching their level.
std::vector<KungFuFloor> ReadFloors(const json& cfg) {
  std::vector<KungFuFloor> out;
  auto it = cfg.is_object() ? cfg.find("floors") : cfg.end();
  if (!cfg.is_object() || it == cfg.end() || !it->is_array()) return out;
  for (const json& f : *it) {
    KungFuFloor floor;
    auto b = f.is_object() ? f.find("buffs") : f.end();
    if (f.is_object() && b != f.end() && b->is_array())
      for (const json& e : *b) {
        KungFuBuff buff;
        if (e.is_object()) {
          buff.type = e.contains("type") ? ReadInt(e["type"]).value_or(0) : 0;
          buff.value = e.contains("value") ? ReadReal(e["value"]).value_or(0) : 0;
        }
        floor.buffs.push_back(buff);
      }
    out.push_back(std::move(floor));
  }
  return out;
}

}  // namespace

WuDaoChangData::WuDaoChangData() = default;
WuDaoChangData::~WuDaoChangData() = default;

// The result points into a static list that is rebuilt when the table changes, so use it at once
// and do not keep it.
const KungFuFloor* WuDaoChangData::GetFloor(int level) {
  static TablePtr seen;
  static std::vector<KungFuFloor> floors;
  TablePtr now = GetServerTable("KungFuBossConfig");
  if (now != seen) {
    seen = now;
    floors = now ? ReadFloors(*now) : std::vector<KungFuFloor>{};
  }
  // Levels count from 1: with 3 floors, level 1 is floors[0] and level 4 gives null.
  if (level >= 1 && static_cast<std::size_t>(level) <= floors.size())
    return &floors[static_cast<std::size_t>(level - 1)];
  if (engine::logging::FirstTime("[WuDaoChangData] floor " + std::to_string(level)))
    Log("[WuDaoChangData] no KungFuBossConfig floor ", level);
  return nullptr;
}
