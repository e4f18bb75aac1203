/*
 * Turns the gem tables into lookup maps and answers questions about sockets from them. InitConfig
 * fills the maps and must run before the compose, upgrade, fit and tier lookups can find anything;
 * suit rows and unlock rows are read from the table on each call instead. The server's records
 * live apart in role_gemstone_, which InitConfig leaves as it is. IsBetterGem combines fit, tier
 * and gem id for one socket, while CheckGemstone counts gems over many slots and feeds the lines
 * of GetTaoZhuangText.
 */
#include "game/equip_forge/gemstone_data.h"

#include <algorithm>
#include <limits>
#include <string>

#include "config/server_tables.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/language.h"
#include "game/equip/equip_data.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {
// A list from 1 or an object keyed by decimal numbers.
const nlohmann::json* Entry(const nlohmann::json* v, int key) {
  // Null in gives null out, as in Field, so lookups can be nested and checked once at the end.
  if (!v) return nullptr;
  if (v->is_array()) return At1(*v, key);
  if (v->is_object()) {
    auto it = v->find(std::to_string(key));
    return it == v->end() ? nullptr : &*it;
  }
  return nullptr;
}

// Every element of a list or object, whatever its key.
template <class F>
void ForEach(const nlohmann::json* v, F&& f) {
  // The JSON library iterates a lone number or string as a single element, so scalars are turned
  // away here.
  if (!v || !(v->is_array() || v->is_object())) return;
  for (const auto& e : *v) f(e);
}

int Int(const nlohmann::json& row, const char* field) {
  auto it = row.find(field);
  // A missing field and an unreadable one both come out as 0, so callers cannot tell them from a
  // real 0.
  if (it == row.end()) return 0;
  return ReadInt(*it).value_or(0);
}

const nlohmann::json* Field(const nlohmann::json* row, const char* field) {
  if (!row || !row->is_object()) return nullptr;
  auto it = row->find(field);
  return it == row->end() ? nullptr : &*it;
}

TablePtr Table() { return GetServerTable(GemstoneData::kTable); }
}  // namespace

void GemstoneData::InitConfig() {
  all_upgrade_gemstone_.clear();
  all_compose_gemstone_.clear();
  all_gemstone_.clear();
  tier_cond_.clear();
  // t has to outlive cfg and the row pointers below, which lead into the table it holds.
  TablePtr t = Table();
  const nlohmann::json* cfg = t.get();
  // Rows sit three levels deep and the keys on the way are ignored, since lookups go by gem id
  // alone. If an id occurs in several rows, the last one read stands.
  ForEach(Field(cfg, "upgradeConsumes"), [&](const nlohmann::json& by_socket) {
    ForEach(&by_socket, [&](const nlohmann::json& by_key) {
      ForEach(&by_key, [&](const nlohmann::json& row) {
        const nlohmann::json* up = Field(&row, "upGradeConsumes");
        if (!up || !up->is_object()) return;
        GemUpgradeCfg u;
        u.id = Int(*up, "id");
        u.need = Int(*up, "count");
        if (const nlohmann::json* g = Field(&row, "upGradeGoldConsumes"); g && g->is_object())
          u.gold = Int(*g, "count");
        u.up_item_id = Int(row, "upItemId");
        all_upgrade_gemstone_[u.id] = u;
      });
    });
  });
  if (const nlohmann::json* tiers = Field(cfg, "diamondTierCond"); tiers && tiers->is_array()) {
    // The list index from 0 becomes gem level lv + 1: the first entry's value for socket 2 is
    // stored under {1, 2}. An absent or unreadable value leaves no key, and IsBetterGem then
    // refuses the gem.
    for (std::size_t lv = 0; lv < tiers->size(); ++lv)
      for (int socket = 1; socket <= kSockets; ++socket)
        if (const nlohmann::json* v = Entry(&(*tiers)[lv], socket))
          if (std::optional<int> tier = ReadInt(*v)) tier_cond_[{static_cast<int>(lv) + 1, socket}] = *tier;
  }
  if (cfg) {
    if (const nlohmann::json* one_key = Field(cfg, "diamondOneKey")) {
      for (int socket = 1; socket <= kSockets; ++socket) {
        // The groups of a socket merge into one set, so a gem listed in several of them is kept
        // once.
        ForEach(Entry(one_key, socket), [&](const nlohmann::json& group) {
          ForEach(&group, [&](const nlohmann::json& id) {
            if (std::optional<int> v = ReadInt(id)) all_gemstone_[socket].insert(*v);
          });
        });
      }
    }
  }
  TablePtr compose = GetServerTable(kComposeTable);
  // A missing step anywhere on this path gives null, and the compose map then stays empty.
  const nlohmann::json* rows = Entry(Field(Entry(Entry(compose.get(), kComposeGroup), kComposeIndex), "synthesis"), 1);
  if (rows && rows->is_array()) {
    for (std::size_t i = 0; i < rows->size(); ++i) {
      const nlohmann::json& row = (*rows)[i];
      const nlohmann::json* consume = Field(&row, "replaceConsume");
      const nlohmann::json* award = Field(&row, "award");
      if (!consume || !consume->is_object() || !award || !award->is_object()) {
        ErrorLog("[GemstoneData] compose row ", i + 1, " skipped");
        continue;
      }
      GemComposeCfg c;
      c.consume_id = Int(*consume, "id");
      c.need = Int(*consume, "count");
      if (const nlohmann::json* unit = Field(&row, "replaceUnitConsume"); unit && unit->is_object())
        c.unit_gold = Int(*unit, "count");
      c.award.type = Int(*award, "type");
      c.award.id = Int(*award, "id");
      c.award.count = Int(*award, "count");
      // Skipped rows still count: if row 2 is dropped, row 3 keeps item_index 3, its place in the
      // table.
      c.item_index = static_cast<int>(i) + 1;
      all_compose_gemstone_[c.consume_id] = c;
    }
  }
}

// The result points into the map, so it must not be kept across an InitConfig call, which clears
// the map. The same goes for GetUpGradeConfig.
const GemComposeCfg* GemstoneData::GetComposeConfig(int gem_id) const {
  auto it = all_compose_gemstone_.find(gem_id);
  return it == all_compose_gemstone_.end() ? nullptr : &it->second;
}

const GemUpgradeCfg* GemstoneData::GetUpGradeConfig(int gem_id) const {
  auto it = all_upgrade_gemstone_.find(gem_id);
  return it == all_upgrade_gemstone_.end() ? nullptr : &it->second;
}

bool GemstoneData::CheckIsMyPosGemstone(int socket, int gem_id) const {
  auto it = all_gemstone_.find(socket);
  return it != all_gemstone_.end() && it->second.count(gem_id) > 0;
}

// Returns a copy, so SetSocketGem on the result leaves the stored record unchanged.
SingleEquipDiaMondData GemstoneData::GetGemstoneByEqPos(int slot) const {
  auto it = role_gemstone_.find(slot);
  if (it != role_gemstone_.end()) return it->second;
  SingleEquipDiaMondData empty;
  empty.equipment_slots_pos = slot;
  return empty;
}

std::vector<GemSuitCfg> GemstoneData::GetConfig() const {
  std::vector<GemSuitCfg> out;
  TablePtr t = Table();
  ForEach(Field(t.get(), "diamondSuit"), [&](const nlohmann::json& row) {
    if (!row.is_object()) return;
    GemSuitCfg s;
    s.suitId = Int(row, "suitId");
    s.count = Int(row, "count");
    ForEach(Field(&row, "attrs"), [&](const nlohmann::json& a) {
      if (a.is_object()) s.attrs.push_back({Int(a, "type"), static_cast<double>(Int(a, "value"))});
    });
    out.push_back(std::move(s));
  });
  // Stable, so rows with the same suitId stay in table order.
  std::stable_sort(out.begin(), out.end(),
                   [](const GemSuitCfg& a, const GemSuitCfg& b) { return a.suitId < b.suitId; });
  return out;
}

std::pair<bool, int> GemstoneData::CheckGemstone(int level, int count) const {
  int n = 0;
  const std::vector<int>* slots = EquipData::GetTaoZhuanPosByType(1);
  if (slots) {
    for (int slot : *slots) {
      const SingleEquipDiaMondData rec = GetGemstoneByEqPos(slot);
      for (int k = 1; k <= kSockets; ++k) {
        const int id = SocketGem(rec, k);
        if (id <= 0) continue;
        ItemConfigPtr cfg = ItemData::Config(id);
        // The config's suitId serves as the gem's level. Gems of level 3, 5 and 6 checked against
        // level 5 make n 2, so a count of 3 returns {false, 2}.
        if (cfg && cfg->suitId >= level) ++n;
      }
    }
  }
  return {n >= count, n};
}

std::optional<GemOpenCond> GemstoneData::GetOpenCond(int slot) {
  // Slots come from a table; one past the 1-based rows' reach has no condition.
  if (slot < 0 || slot == std::numeric_limits<int>::max()) return std::nullopt;
  TablePtr t = Table();
  // Slots count from 0 and rows from 1, so slot 0 reads row 1. The bound above also keeps slot + 1
  // from overflowing.
  const nlohmann::json* row = Entry(Field(t.get(), "openEquipConds"), slot + 1);
  if (!row || !row->is_object()) return std::nullopt;
  return GemOpenCond{Int(*row, "circle"), Int(*row, "level")};
}

bool GemstoneData::IsSlotOpen(int slot) {
  const std::optional<GemOpenCond> c = GetOpenCond(slot);
  // A slot without an unlock row counts as closed, not as free of conditions.
  if (!c || !RoleData::Instance) return false;
  // Both values must reach the row on their own: circle 2 at level 10 does not open a slot asking
  // circle 1 and level 80.
  return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) >= c->circle &&
         RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) >= c->level;
}

std::optional<int> GemstoneData::GetTierCond(int gem_level, int socket) const {
  auto it = tier_cond_.find({gem_level, socket});
  if (it == tier_cond_.end()) return std::nullopt;
  return it->second;
}

bool GemstoneData::IsBetterGem(const ItemDataWrapper& gem, int socket, int current, const ItemDataWrapper* worn) const {
  if (!CheckIsMyPosGemstone(socket, gem.item_id)) return false;
  if (!worn) return false;
  ItemConfigPtr gem_cfg = gem.stdItem ? gem.stdItem : ItemData::Config(gem.item_id);
  ItemConfigPtr worn_cfg = worn->stdItem ? worn->stdItem : ItemData::Config(worn->item_id);
  if (!gem_cfg || !worn_cfg) return false;
  const std::optional<int> need = GetTierCond(gem_cfg->suitId, socket);
  // No tier row refuses the gem. With a least tier of 4, a worn item of tier 3 fails and one of
  // tier 4 passes.
  if (!need || worn_cfg->tier < *need) return false;
  // Ids stand for rank, so a second copy of the gem already set is not better. An empty socket
  // reads 0 and loses to a fitting gem with a positive id.
  return current < gem.item_id;
}

int GemstoneData::SocketGem(const SingleEquipDiaMondData& rec, int socket) {
  switch (socket) {
    case 1:
      return rec.slot_1;
    case 2:
      return rec.slot_2;
    case 3:
      return rec.slot_3;
    case 4:
      return rec.slot_4;
    case 5:
      return rec.slot_5;
    default:
      return 0;
  }
}

void GemstoneData::SetSocketGem(SingleEquipDiaMondData& rec, int socket, int gem_id) {
  switch (socket) {
    case 1:
      rec.slot_1 = gem_id;
      break;
    case 2:
      rec.slot_2 = gem_id;
      break;
    case 3:
      rec.slot_3 = gem_id;
      break;
    case 4:
      rec.slot_4 = gem_id;
      break;
    case 5:
      rec.slot_5 = gem_id;
      break;
    // A socket outside 1 to 5 leaves the record as it was.
    default:
      break;
  }
}

std::string GemstoneData::GetTaoZhuangText() const {
  std::string text;
  for (const GemSuitCfg& row : GetConfig()) {
    // A gem counts towards every row at or below its level: one of level 5 adds to the rows for 3,
    // 4 and 5 alike.
    const auto [met, n] = CheckGemstone(row.suitId, row.count);
    // The break goes in front of each row but the first, so the text does not end in an empty
    // line.
    if (!text.empty()) text += "\n";
    text += FormatText(Language::Text("EquipForge", "GemstoneSuitRow"), row.suitId, n, row.count);
    if (met) text += Language::Text("EquipForge", "GemstoneSuitActive");
  }
  return text;
}
