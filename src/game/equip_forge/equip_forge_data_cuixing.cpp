// The star tables, star and set attribute tables and the element refining table that the
// star-quench and element extraction pages read.
#include <algorithm>

#include "config/named_tables.h"
#include "engine/log.h"
#include "game/equip_forge/equip_forge_data.h"

using nlohmann::json;

namespace {

// The step, recover and transfer lookups all choose their table here, so a new star table needs
// adding in this one place.
TablePtr StarCfg(int item_type) {
  return NamedTables::Get(EquipForgeData::IsSuperSoulType(item_type) ? "EquipStar2Cfg" : "EquipStarCfg");
}

// A consume record whose id may be left out (money kinds carry none).
std::optional<ServerConsume> LooseConsume(const json& v) {
  // Type and count are required. A missing id becomes 0, so money costs still count as valid.
  auto type = FieldInt<int>(v, "type");
  auto count = FieldInt<int>(v, "count");
  if (!type || !count) return std::nullopt;
  return ServerConsume{*type, FieldInt<int>(v, "id").value_or(0), *count};
}

// Walks table, part and key, and gives nullptr as soon as one of them is absent. FirstConsume
// accepts that nullptr and turns it into "no cost", which is why the cost getters need no checks
// of their own.
const json* Part(const TablePtr& cfg, std::string_view part, std::int64_t key) {
  if (!cfg || !cfg->is_object()) return nullptr;
  auto it = cfg->find(part);
  return it == cfg->end() ? nullptr : TableAt(*it, key);
}

// The first record of a list of consume records.
std::optional<ServerConsume> FirstConsume(const json* list) {
  const json* first = list && list->is_array() ? At1(*list, 1) : nullptr;
  return first ? LooseConsume(*first) : std::nullopt;
}

std::optional<ServerConsume> FirstConsumeOf(const json& row, std::string_view field) {
  auto it = row.find(field);
  return it == row.end() ? std::nullopt : FirstConsume(&*it);
}

// [1][key][lv] of a record-form attribute table.
std::vector<CfgAttr> RecordAttrs(std::string_view path, std::int64_t key, std::int64_t lv) {
  // The key is looked up before the level, and a miss at either step gives an empty list, the same
  // result as a level that has no attributes.
  TablePtr rec = GetServerRecord(path);
  const json* by_key = rec ? TableAt(*rec, key) : nullptr;
  const json* list = by_key ? TableAt(*by_key, lv) : nullptr;
  return list ? EquipForgeData::ReadAttrList(*list, path) : std::vector<CfgAttr>{};
}

// The set table's list of levels: element [1] of element [1].
TablePtr SetTable(int family) {
  // Only family 12 has a set table of its own; every other value reads the body table.
  TablePtr rec =
      GetServerRecord(family == 12 ? "attr/BodySuperSoulEquipStarLevelAttrsConfig" : "attr/BodyStarLevelAttrsConfig");
  return rec ? At1(rec, 1) : nullptr;
}

std::optional<std::pair<int, int>> Range(const json& row, std::string_view field) {
  auto it = row.find(field);
  return it == row.end() ? std::nullopt : ReadIntPair(*it);
}

}  // namespace

// Returns nullopt only when the star has no row. Within a row, a missing starRate reads as 0,
// while a missing showStarRate stays empty so that the caller can tell the two cases apart.
std::optional<EquipForgeData::StarStep> EquipForgeData::GetStarStep(int item_type, int star) {
  const json* row = Part(StarCfg(item_type), "starConsume", star);
  if (!row || !row->is_object()) return std::nullopt;
  StarStep step;
  step.starRate = FieldInt<int>(*row, "starRate").value_or(0);
  step.showStarRate = FieldInt<int>(*row, "showStarRate");
  // Only the count of the first record is kept for the added rate and for a failure, whereas the
  // cost keeps the record's type and id too.
  if (auto add = FirstConsumeOf(*row, "addRateConsumes")) step.addRateCount = add->count;
  step.cost = FirstConsumeOf(*row, "starConsumes");
  if (auto fail = FirstConsumeOf(*row, "failStarConsumes")) step.failCount = fail->count;
  return step;
}

std::optional<ServerConsume> EquipForgeData::GetStarRecoverCost(int item_type, int pos) {
  return FirstConsume(Part(StarCfg(item_type), "recoverConsume", pos));
}

std::optional<ServerConsume> EquipForgeData::GetStarTransferCost(int item_type, int star_lv) {
  return FirstConsume(Part(StarCfg(item_type), "transferConsume", star_lv));
}

std::vector<CfgAttr> EquipForgeData::GetStarAttrs(int item_type, int lv) {
  // This record is keyed by the item type less 91, so type 92 would read key 1. The other record
  // uses the item type unchanged.
  if (IsSuperSoulType(item_type)) return RecordAttrs("attr/SuperSoulEquipStarAttrsConfig", item_type - 91, lv);
  return RecordAttrs("attr/EquipStarAttrsConfig", item_type, lv);
}

// Levels count from 1, so level 0 or below gives no attributes without touching the table.
std::vector<CfgAttr> EquipForgeData::GetBodyStarLevelAttrs(int family, int lv) {
  TablePtr levels = SetTable(family);
  const json* list = levels && lv > 0 ? TableAt(*levels, lv) : nullptr;
  return list ? ReadAttrList(*list, "BodyStarLevelAttrsConfig") : std::vector<CfgAttr>{};
}

// Finds the lowest level that grants anything: if the first two lists are empty and the third is
// not, the result is 3. A result of 0 means there is no table or no level with attributes, and
// GetBodyStarLevelAttrs answers 0 with an empty list.
int EquipForgeData::GetBodyStarFirstLevel(int family) {
  TablePtr levels = SetTable(family);
  if (!levels || !levels->is_array()) return 0;
  for (std::size_t i = 0; i < levels->size(); ++i)
    if (!ReadAttrList((*levels)[i], "BodyStarLevelAttrsConfig").empty()) return static_cast<int>(i) + 1;
  return 0;
}

// Searches the same table as GetElementNeedSmithCount, with both ends of the tier band included
// and the first match taken. The two differ on a row without needSmithCount: that method moves on
// to the next row, while this one returns the row with a count of 0.
std::optional<EquipForgeData::ElementSmithRow> EquipForgeData::GetElementSmithRow(int tier) {
  TablePtr rows = NamedTables::Get("EquipElementAttrSmithCfg");
  if (!rows || !rows->is_array()) return std::nullopt;
  for (const json& r : *rows) {
    if (!r.is_object()) continue;
    auto tiers = Range(r, "equipTier");
    if (!tiers || tier < tiers->first || tier > tiers->second) continue;
    ElementSmithRow row;
    row.tier_low = tiers->first;
    row.tier_high = tiers->second;
    row.needSmithCount = FieldInt<int>(r, "needSmithCount").value_or(0);
    if (auto it = r.find("activateConsume"); it != r.end()) row.activateConsume = LooseConsume(*it);
    // An unreadable cost is pushed as an empty optional, so the later costs keep their positions
    // in the list.
    if (auto it = r.find("smithConsumes"); it != r.end() && it->is_array())
      for (const json& c : *it) row.smithConsumes.push_back(LooseConsume(c));
    // Library entries need both an id and a count band. Incomplete ones are dropped, so an index
    // here need not match the index in the table.
    if (auto it = r.find("smithLib"); it != r.end() && it->is_array())
      for (const json& b : *it) {
        auto id = FieldInt<int>(b, "smithId");
        auto band = Range(b, "smithCount");
        if (id && band) row.smithLib.push_back({*id, band->first, band->second});
      }
    return row;
  }
  return std::nullopt;
}
