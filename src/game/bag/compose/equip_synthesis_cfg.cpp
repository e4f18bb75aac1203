/*
 * Turns the JSON compose table into ComposeRecipe and ComposeGroup records. ReadAll walks types,
 * groups and both recipe lists for the index, while GetRecipe fetches a single entry of the first
 * list. Both go through ReadRecipe, which uses ReadConditions for the fields a recipe shares with
 * its group. Addresses count from 1 and follow the position in the table, so rows that do not read
 * must not shift the numbering of the rest.
 */
#include "game/bag/compose/equip_synthesis_cfg.h"

#include <string>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"

using nlohmann::json;

namespace {

// A missing or non-array field means no inputs, and entries that are not objects are dropped
// without a log line.
std::vector<ComposeInput> ReadInputs(const json& row, std::string_view field) {
  std::vector<ComposeInput> out;
  auto it = row.find(field);
  if (it == row.end() || !it->is_array()) return out;
  for (const json& c : *it)
    if (c.is_object())
      out.push_back({LooseInt<int>(c, "type"), LooseInt<int>(c, "id"), LooseInt<std::int64_t>(c, "count")});
  return out;
}

std::optional<std::pair<int, int>> Pair(const json& row, std::string_view field) {
  auto it = row.find(field);
  return it == row.end() ? std::nullopt : ReadIntPair(*it);
}

// The visibility fields shared by a recipe and a group.
void ReadConditions(const json& row, ComposeRecipe& r) {
  r.openday = FieldInt<int>(row, "openday").value_or(0);
  r.combineday = FieldInt<int>(row, "combineday").value_or(0);
  r.circle = Pair(row, "circle").value_or(std::pair{0, 0});
  r.level = Pair(row, "level");
  r.reallevel = Pair(row, "reallevel");
  // The array is [job, from, to] with to optional: [2, 80] admits job 2 from level 80 with no
  // upper bound, [2, 80, 120] stops at 120. With fewer than two entries there is no job rule.
  if (auto it = row.find("joblevel"); it != row.end() && it->is_array() && it->size() >= 2) {
    ComposeRecipe::JobLevel jl;
    jl.job = LooseNumberAs<int>((*it)[0], "joblevel").value_or(0);
    jl.from = LooseNumberAs<int>((*it)[1], "joblevel").value_or(0);
    if (it->size() >= 3) jl.to = LooseNumberAs<int>((*it)[2], "joblevel");
    r.joblevel = jl;
  }
  // The product comes either as an award object or as a bare awardId, and the object wins when
  // both are present. With neither, award_id stays 0, which is normal for a group and makes
  // ReadRecipe reject a recipe.
  if (auto it = row.find("award"); it != row.end() && it->is_object()) {
    r.award_type = LooseInt<int>(*it, "type");
    r.award_id = LooseInt<int>(*it, "id");
    r.award_count = LooseInt<int>(*it, "count", 1);
    r.award_bind = LooseInt<int>(*it, "bind");
  } else if (auto id = FieldInt<int>(row, "awardId")) {
    r.award_id = *id;
  }
}

// Leaves page and all_consume at their defaults, since they depend on the group and type; ReadAll
// fills them in. A recipe from GetRecipe therefore has page 1 and no combined inputs.
std::optional<ComposeRecipe> ReadRecipe(const json& row, int type, int index, int entry) {
  if (!row.is_object()) return std::nullopt;
  ComposeRecipe r;
  r.compose_type = type;
  r.compose_index = index;
  r.item_index = entry;
  ReadConditions(row, r);
  if (r.award_id == 0) return std::nullopt;
  r.consume = ReadInputs(row, "consume");
  r.main_consume = ReadInputs(row, "mainConsume");
  r.rate = LooseInt<int>(row, "rate", 10000);
  r.showrate = FieldInt<int>(row, "showrate");
  r.wndId = FieldInt<int>(row, "wndId");
  auto way = row.find("needgetway");
  // Accepts true or a non-zero number; any other kind of value, a string included, counts as
  // false.
  r.needgetway =
      way != row.end() && ((way->is_boolean() && way->get<bool>()) || (way->is_number() && way->get<double>() != 0));
  if (!r.level && !r.reallevel && engine::logging::FirstTime("EquipSynthesisCfg no level " + r.TipKey()))
    Log("EquipSynthesisCfg: recipe ", type, "/", index, "/", entry,
        " has no level range; no role above level 0 sees it");
  return r;
}

}  // namespace

std::optional<ComposeRecipe> EquipSynthesisCfg::GetRecipe(int group, int index, int entry) {
  auto missing = [&]() -> std::optional<ComposeRecipe> {
    Log("EquipSynthesisCfg: no recipe ", group, "/", index, "/", entry);
    return std::nullopt;
  };
  // Holding doc keeps the table alive while g, i and row point into it.
  TablePtr doc = NamedTables::Get(kTable);
  if (!doc || !doc->is_array()) return missing();
  const json* g = At1(*doc, group);
  const json* i = g && g->is_array() ? At1(*g, index) : nullptr;
  if (!i || !i->is_object()) return missing();
  auto lists = i->find("synthesis");
  if (lists == i->end() || !lists->is_array() || lists->empty() || !(*lists)[0].is_array()) return missing();
  // Looks in the first list alone, so recipes of the world-level list cannot be fetched this way.
  const json* row = At1((*lists)[0], entry);
  std::optional<ComposeRecipe> r = row ? ReadRecipe(*row, group, index, entry) : std::nullopt;
  return r ? r : missing();
}

std::vector<std::vector<ComposeGroup>> EquipSynthesisCfg::ReadAll() {
  std::vector<std::vector<ComposeGroup>> out;
  TablePtr doc = NamedTables::Get(kTable);
  if (!doc || !doc->is_array()) {
    if (engine::logging::FirstTime("EquipSynthesisCfg missing")) Log("EquipSynthesisCfg: no table");
    return out;
  }
  for (std::size_t t = 0; t < doc->size(); ++t) {
    const int type = static_cast<int>(t + 1);
    // The slot is added before the row is checked, so a type that is not an array still takes an
    // empty place and type t stays at t - 1.
    std::vector<ComposeGroup>& groups = out.emplace_back();
    const json& type_row = (*doc)[t];
    if (!type_row.is_array()) continue;
    for (std::size_t g = 0; g < type_row.size(); ++g) {
      const json& row = type_row[g];
      ComposeGroup group;
      group.cond.compose_type = type;
      group.cond.compose_index = static_cast<int>(g + 1);
      if (row.is_object()) {
        ReadConditions(row, group.cond);
        group.cond.page = LooseInt<int>(row, "page", 1);
        group.name = LooseText(row, "name");
        if (auto ids = row.find("id"); ids != row.end() && ids->is_array())
          for (const json& id : *ids)
            if (auto v = LooseNumberAs<int>(id, "id")) group.id.push_back(*v);
        group.world_level_valid = Pair(row, "worldLevelValid");
        if (auto lists = row.find("synthesis"); lists != row.end() && lists->is_array()) {
          for (std::size_t l = 0; l < lists->size() && l < 2; ++l) {
            const json& list = (*lists)[l];
            if (!list.is_array()) continue;
            auto& into = l == 0 ? group.normal : group.world;
            for (std::size_t e = 0; e < list.size(); ++e) {
              // The entry number is the table position, not the place in the vector. If entry 2 of
              // 3 does not read, the vector holds item_index 1 and 3.
              std::optional<ComposeRecipe> r =
                  ReadRecipe(list[e], type, group.cond.compose_index, static_cast<int>(e + 1));
              if (!r) {
                Log("EquipSynthesisCfg: recipe ", type, "/", g + 1, "/", e + 1, " does not read; skipped");
                continue;
              }
              // Type 11 gets page 0, which is none of the bag's tabs, and no combined inputs.
              // Types 5 and 8 keep the group's page but also go without combined inputs.
              if (type == 11) {
                r->page = 0;
              } else {
                r->page = group.cond.page;
                // The combined inputs: consume reversed, then mainConsume reversed.
                if (type != 5 && type != 8) {
                  // With consume [A, B] and mainConsume [C, D] the result is B, A, D, C.
                  r->all_consume.assign(r->consume.rbegin(), r->consume.rend());
                  r->all_consume.insert(r->all_consume.end(), r->main_consume.rbegin(), r->main_consume.rend());
                }
              }
              // The record is const from here on, so page and all_consume have to be set before
              // this point.
              into.push_back(std::make_shared<const ComposeRecipe>(std::move(*r)));
            }
          }
        }
      } else {
        Log("EquipSynthesisCfg: group ", type, "/", g + 1, " is not a row; skipped");
      }
      // A group that is not a row is still added, with its address and no recipes, so group b
      // stays at b - 1.
      groups.push_back(std::move(group));
    }
  }
  return out;
}
