/*
 * Reads the void trial's offer, extra rewards and star rules from configuration tables. Each call
 * looks its table up again and touches none of the ranking fields. Missing or mistyped values
 * become zeros, empty lists or nullopt instead of errors, so callers must be ready for those.
 */
#include "game/magic_city/magic_city_data.h"

#include <algorithm>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/log.h"

std::optional<XuKongOffer> MagicCityData::GetBuyItem() {
  const TablePtr cfg = GetServerTable("SpaceTrialCfg");
  const nlohmann::json* buy = cfg && cfg->is_object() && cfg->contains("buyItem") ? &(*cfg)["buyItem"] : nullptr;
  if (!buy || !buy->is_object()) {
    if (engine::logging::FirstTime("[MagicCityData] buyItem")) Log("[MagicCityData] SpaceTrialCfg.buyItem is missing");
    return std::nullopt;
  }
  XuKongOffer o;
  // A missing id or item reads as 0, while a missing price stays unset and so cannot be mistaken
  // for a price of 0.
  o.id = buy->contains("id") ? ReadInt((*buy)["id"]).value_or(0) : 0;
  o.item = buy->contains("item") ? ReadInt((*buy)["item"]).value_or(0) : 0;
  if (auto p = buy->find("price");
      p != buy->end() && p->is_array() && !p->empty() && (*p)[0].is_object() && (*p)[0].contains("price"))
    o.price = ReadInt((*p)[0]["price"]);
  return o;
}

std::vector<MagicCityRewardInfo> MagicCityData::GetRewardInfo() {
  std::vector<MagicCityRewardInfo> out;
  const TablePtr cfg = GetServerTable("MagicCityRewardCfg");
  if (!cfg || !cfg->is_array()) return out;
  // The message is part of the once-only key, so each kind of problem is logged once however many
  // rows have it.
  auto refuse = [](const char* what) {
    if (engine::logging::FirstTime(std::string("[MagicCityData] reward ") + what))
      Log("[MagicCityData] MagicCityRewardCfg: ", what);
  };
  for (const nlohmann::json& row : *cfg) {
    const std::optional<int> layer = row.is_object() && row.contains("layer") ? ReadInt(row["layer"]) : std::nullopt;
    if (!layer) {
      refuse("a row without a whole-number layer is skipped");
      continue;
    }
    MagicCityRewardInfo info{*layer, {}};
    if (auto child = row.find("child"); child != row.end() && child->is_array()) {
      for (const nlohmann::json& list : *child) {
        // The list is added before its type is checked: a malformed entry leaves an empty list,
        // and the later ones keep their extra-reward index.
        std::vector<ServerAward>& awards = info.child.emplace_back();
        if (!list.is_array()) continue;
        for (const nlohmann::json& a : list) {
          if (std::optional<ServerAward> award = ReadAward(a)) awards.push_back(*award);
          else refuse("an award that is not one is dropped");
        }
      }
    }
    out.push_back(std::move(info));
  }
  return out;
}

namespace {
const nlohmann::json* StarRow(int page) {
  TablePtr cfg = NamedTables::Get("MagicCityStarCfg");
  if (!cfg || !cfg->is_object()) return nullptr;
  auto it = cfg->find(std::to_string(page));
  return it != cfg->end() && it->is_object() ? &*it : nullptr;
}

std::array<double, 3> Triple(const nlohmann::json* row, const char* key) {
  std::array<double, 3> out{0, 0, 0};
  if (!row) return out;
  auto it = row->find(key);
  if (it == row->end() || !it->is_array()) return out;
  // Extra values are ignored, and a missing or non-numeric one leaves 0 in its own place without
  // shifting the others.
  for (std::size_t i = 0; i < 3 && i < it->size(); ++i)
    if ((*it)[i].is_number()) out[i] = (*it)[i].get<double>();
  return out;
}
}  // namespace

std::array<double, 3> MagicCityData::GetStarPercent(int page) {
  std::array<double, 3> p = Triple(StarRow(page), "star_percent");
  // Keeps the stars within the time bar whatever the table says.
  for (double& v : p) v = std::clamp(v, 0.0, 1.0);
  return p;
}

double MagicCityData::GetTime(int page) {
  const nlohmann::json* row = StarRow(page);
  if (!row) return 0;
  auto it = row->find("time");
  return it != row->end() && it->is_number() ? it->get<double>() : 0;
}

int MagicCityData::GetstarNum(int page, double seconds_left) {
  const nlohmann::json* row = StarRow(page);
  if (!row) return 0;
  const std::array<double, 3> limits = Triple(row, "star_limits");
  int n = 0;
  for (double l : limits)
    if (seconds_left >= l && l > 0) ++n;
  return n;
}
