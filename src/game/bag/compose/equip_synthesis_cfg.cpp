#include "game/bag/compose/equip_synthesis_cfg.h"

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"

std::optional<ComposeRecipe> EquipSynthesisCfg::GetRecipe(int group, int index, int entry) {
  auto missing = [&]() -> std::optional<ComposeRecipe> {
    Log("EquipSynthesisCfg: no recipe ", group, "/", index, "/", entry);
    return std::nullopt;
  };
  TablePtr doc = NamedTables::Get(kTable);
  if (!doc || !doc->is_array()) return missing();
  const nlohmann::json* g = At1(*doc, group);
  const nlohmann::json* i = g && g->is_array() ? At1(*g, index) : nullptr;
  if (!i || !i->is_object()) return missing();
  auto lists = i->find("synthesis");
  if (lists == i->end() || !lists->is_array() || lists->empty() || !(*lists)[0].is_array()) return missing();
  const nlohmann::json* row = At1((*lists)[0], entry);
  if (!row || !row->is_object()) return missing();
  ComposeRecipe r;
  r.compose_type = group;
  r.compose_index = index;
  r.item_index = entry;
  const std::optional<int> award = FieldInt<int>(*row, "awardId");
  if (!award) return missing();
  r.award_id = *award;
  r.openday = FieldInt<int>(*row, "openday").value_or(0);
  r.combineday = FieldInt<int>(*row, "combineday").value_or(0);
  if (auto it = row->find("circle"); it != row->end()) r.circle = ReadIntPair(*it).value_or(std::pair{0, 0});
  if (auto it = row->find("level"); it != row->end()) r.level = ReadIntPair(*it);
  return r;
}
