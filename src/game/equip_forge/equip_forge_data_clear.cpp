// The re-roll tables of EquipForgeData: refining and special rows per suit family, the colour
// grades of each attribute type, the element-extraction thresholds and the refining libraries.
#include <string>

#include "config/config_manager.h"
#include "config/named_tables.h"
#include "engine/log.h"
#include "game/equip_forge/equip_forge_data.h"
#include "config/table.h"

using nlohmann::json;

namespace {

constexpr std::string_view kElementTable = "EquipElementAttrSmithCfg";
constexpr std::string_view kSmithPath = "item/smith/smith";

// The fields type, attrNum and color must all be present and well formed, and one bad band or
// colour rejects the whole row. maxNum is optional, and an entry in it that can't be read is left
// out without failing the row.
std::optional<EquipForgeData::ClearColorRow> ReadColorRow(const json& v) {
  EquipForgeData::ClearColorRow row;
  const json* type = FindMember(v, "type");
  const json* bands = FindMember(v, "attrNum");
  const json* colours = FindMember(v, "color");
  std::optional<int> t = type ? ReadInt(*type) : std::nullopt;
  if (!t || !bands || !bands->is_array() || !colours || !colours->is_array()) return std::nullopt;
  row.type = *t;
  for (const json& b : *bands) {
    auto p = ReadIntPair(b);
    if (!p) return std::nullopt;
    row.attrNum.push_back({p->first, p->second});
  }
  for (const json& c : *colours) {
    if (!c.is_string()) return std::nullopt;
    row.color.push_back(c.get<std::string>());
  }
  // Both shapes end up in the same map: the list [5, 8] and the object {"1": 5, "2": 8} each give
  // maxNum[1] = 5 and maxNum[2] = 8.
  if (const json* max = FindMember(v, "maxNum")) {
    // Library ids as decimal keys, or a list counted from 1.
    if (max->is_object()) {
      for (const auto& [key, value] : max->items()) {
        auto id = IntKey(key);
        auto n = ReadReal(value);
        if (id && n) row.maxNum[static_cast<int>(*id)] = *n;
      }
    } else if (max->is_array()) {
      for (std::size_t i = 0; i < max->size(); ++i)
        if (auto n = ReadReal((*max)[i])) row.maxNum[static_cast<int>(i) + 1] = *n;
    }
  }
  return row;
}

std::string_view ColorTableName(int family) {
  if (family == 1 || family == 12) return "EquipClearColorCfg";
  if (family == 4) return "HorcruxEquipClearColorCfg";
  return {};
}

}  // namespace

// Both ends of a band belong to it and the first match wins, so with bands 1-10 and 10-20 a value
// of 10 takes the first colour. Bands beyond the end of the colour list are never tested, and a
// value outside the tested bands comes out white.
std::string EquipForgeData::ClearColorRow::ColourOf(double value) const {
  for (std::size_t i = 0; i < attrNum.size() && i < color.size(); ++i)
    if (attrNum[i].from <= value && value <= attrNum[i].to) return color[i];
  return "0xffffff";
}

// A library without an entry yields 0, which a caller can't tell apart from a stored 0.
double EquipForgeData::ClearColorRow::MaxOf(int smith_id) const {
  auto it = maxNum.find(smith_id);
  return it == maxNum.end() ? 0 : it->second;
}

// The family split here has to match ColorTableName, or a family would get re-roll rows without
// their colours. An unlisted family gets a default-constructed config.
EquipSmithCfg EquipForgeData::GetEqClearCfg(int family) {
  if (family == 1 || family == 12) return EquipSmithCfg::Read();
  if (family == 4) return EquipSmithCfg::Read("HorcruxNonsuchAttrSmithCfg", "HorcruxSpecialAttrSmithCfg");
  return {};
}

std::optional<EquipForgeData::ClearColorRow> EquipForgeData::GetEqClearColorRow(int family, int attr_type) {
  const std::string_view name = ColorTableName(family);
  TablePtr table = name.empty() ? nullptr : NamedTables::Get(name);
  if (!table || !table->is_array()) return std::nullopt;
  for (const json& v : *table) {
    const json* type = FindMember(v, "type");
    // ReadInt gives an empty optional for an unreadable type, and that compares unequal to
    // attr_type, so such a row is passed over.
    if (!type || ReadInt(*type) != attr_type) continue;
    std::optional<ClearColorRow> row = ReadColorRow(v);
    // The first row of the type decides: if it is malformed it is logged and nullopt is returned,
    // without trying a later row of the same type.
    if (!row) ErrorLog("[EquipForgeData] ", name, " row of type ", attr_type, " skipped: ", v.dump());
    return row;
  }
  return std::nullopt;
}

std::optional<std::int64_t> EquipForgeData::GetElementNeedSmithCount(int tier) {
  TablePtr table = NamedTables::Get(kElementTable);
  if (!table || !table->is_array()) return std::nullopt;
  for (const json& v : *table) {
    const json* band = FindMember(v, "equipTier");
    auto p = band ? ReadIntPair(*band) : std::nullopt;
    auto need = FieldInt<std::int64_t>(v, "needSmithCount");
    // A row lacking its tier band or its count is skipped, so the search can still end on a later
    // row that covers the tier.
    if (!p || !need) continue;
    if (p->first <= tier && tier <= p->second) return need;
  }
  return std::nullopt;
}

std::vector<EquipForgeData::SmithEntry> EquipForgeData::GetSmithConfig(int lib) {
  std::vector<SmithEntry> out;
  if (!ConfigManager::Instance) return out;
  // The library number is appended to the path, so library 3 is read from "item/smith/smith3".
  TablePtr doc = ConfigManager::Instance->GetServerConfig(std::string(kSmithPath) + std::to_string(lib));
  const json* list = doc ? At1(*doc, 1) : nullptr;
  if (!list || !list->is_array()) {
    Log("[EquipForgeData] no refining library ", lib);
    return out;
  }
  for (const json& v : *list) {
    auto pos = FieldInt<int>(v, "equipPos");
    auto type = FieldInt<int>(v, "type");
    if (pos && type) out.push_back({*pos, *type});
  }
  return out;
}
