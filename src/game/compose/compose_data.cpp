#include "game/compose/compose_data.h"

#include <string>

#include "config/config_manager.h"
#include "config/table.h"
#include "engine/log.h"

using nlohmann::json;

std::optional<ComposeTrackState> ComposeData::GetComposeDataByType(int type) const {
  if (!has_data_) return std::nullopt;
  auto it = tracks_.find(type);
  if (it == tracks_.end()) return ComposeTrackState{};
  return it->second;
}

std::vector<ComposeAttr> ComposeData::GetLvPropertyAttrs(int type, int step, int star) {
  std::vector<ComposeAttr> out;
  const std::string path = "attr/PropUpgrade" + std::to_string(type) + "AttrsConfig";
  const std::string key = path + " " + std::to_string(step) + " " + std::to_string(star);
  TablePtr doc = ConfigManager::Instance ? ConfigManager::Instance->GetServerConfig(path) : nullptr;
  // The record: step -> star -> list of attributes.
  TablePtr record = doc ? At1(doc, 1) : nullptr;
  const json* steps = record && record->is_object() ? record.get() : nullptr;
  const json* stars = nullptr;
  const json* list = nullptr;
  if (steps) {
    if (auto it = steps->find(std::to_string(step)); it != steps->end() && it->is_object()) stars = &*it;
  }
  if (stars) {
    if (auto it = stars->find(std::to_string(star)); it != stars->end() && it->is_array()) list = &*it;
  }
  if (!list) {
    if (engine::logging::FirstTime("ComposeData " + key)) Log("[ComposeData] no attributes for ", key);
    return out;
  }
  for (const json& a : *list) {
    auto t = FieldInt<int>(a, "type");
    auto v = FieldInt<std::int64_t>(a, "value");
    if (!t || !v) {
      if (engine::logging::FirstTime("ComposeData bad " + key))
        Log("[ComposeData] a bad attribute in ", key, " skipped");
      continue;
    }
    auto add = a.find("add");
    out.push_back({*t, *v, add != a.end() && add->is_boolean() && add->get<bool>()});
  }
  return out;
}

void ComposeData::SetGodPotData(const SlotForgeReport& report) {
  if (report.type < 17 || report.type > 26) return;
  god_pot_[report.type] = report.entries;
}

const std::vector<SlotForgeEntry>* ComposeData::GetGodPotLayer(int type) const {
  auto it = god_pot_.find(type);
  return it == god_pot_.end() ? nullptr : &it->second;
}
