/*
 * Keeps the boss's scene and a table of goods keyed by position, and registers the handlers that
 * feed them. The first data joins the configured goods with the counts sent by the server; later
 * data and purchase results change only the places left. The reminder is derived from those same
 * rows, so it holds while at least one item has places left. Clearing drops both scene and rows,
 * after which the next data builds them anew.
 */
#include "game/back_stage_activity/kinds/world_cup_boss_kind.h"

#include <algorithm>
#include <charconv>

#include "config/config_manager.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/back_stage_activity/handlers/handler_sets.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
using bs_cfg::Field;
using bs_cfg::Int;

}  // namespace

void BsWorldCupBossKind::SetWorldCupBossData(const BsWorldCupBossData& data) {
  // The scene is built afresh for each data message, so a coordinate missing from the new message
  // is left unset and not carried over from the old one.
  BsWorldCupScene scene;
  if (data.has_pos_x()) scene.pos_x = data.pos_x();
  if (data.has_pos_y()) scene.pos_y = data.pos_y();
  if (ConfigManager::Instance)
    if (TablePtr s = ConfigManager::Instance->GetSceneConfig(data.scene_id()))
      if (const nlohmann::json* n = Field(s.get(), "name"); n && n->is_string()) scene.name = n->get<std::string>();
  world_cup_boss_scene_info = std::move(scene);
  std::map<int, int> counts;
  // Negative counts become 0, and if a position is repeated the last entry wins.
  for (const BsWorldCupGoods& g : data.items_info()) counts[g.pos()] = std::max(g.rest_cnt(), 0);
  if (!world_cup_boss_items) {
    world_cup_boss_items.emplace();
    const BsActCfg* cfg = model_.GetActCfgByActID(ID::WORLD_CUP_BOSS);
    if (!cfg) return;
    const nlohmann::json* items = Field(&cfg->config, "itemList");
    if (!items || !(items->is_array() || items->is_object())) return;
    auto add = [&](int idx, const nlohmann::json& e) {
      BsWorldCupGoodsRow row;
      row.idx = idx;
      // Only the first entry of "consumes" becomes the price; a negative count is raised to 0.
      // Without entries the row keeps its default cost.
      if (const std::optional<nlohmann::json> c = bs_cfg::List(&e, "consumes"); c && !c->empty()) {
        row.consume_type = static_cast<int>(Int(&(*c)[0], "type"));
        row.consume_count = std::max<std::int64_t>(Int(&(*c)[0], "count"), 0);
      }
      const std::vector<ItemDataWrapper> awards = bs_cfg::Items(&e, "awards", "world-cup goods");
      if (!awards.empty()) row.award = awards.front();
      auto it = counts.find(idx);
      // An item the server sent no count for starts with 3 places left. An explicit 0 is found in
      // the map and stays 0.
      row.rest_cnt = it != counts.end() ? it->second : 3;
      (*world_cup_boss_items)[idx] = std::move(row);
    };
    if (items->is_array()) {
      // Array goods are numbered from 1, so element 0 becomes position 1. These numbers are what
      // the server's positions are matched against.
      for (std::size_t i = 0; i < items->size(); ++i) add(static_cast<int>(i + 1), (*items)[i]);
    } else {
      for (auto it = items->begin(); it != items->end(); ++it) {
        int idx = 0;
        const auto [p, ec] = std::from_chars(it.key().data(), it.key().data() + it.key().size(), idx);
        // The whole key must be a number that fits an int: "12" gives 12, while "12a" stops early
        // and is skipped, as is an empty key. from_chars reports failure through ec and does not
        // throw.
        if (ec != std::errc() || p != it.key().data() + it.key().size()) continue;
        add(idx, it.value());
      }
    }
    return;
  }
  // Positions missing from the message keep their count, and positions without a row are ignored,
  // so later data never adds goods.
  for (auto& [idx, row] : *world_cup_boss_items)
    if (auto it = counts.find(idx); it != counts.end()) row.rest_cnt = it->second;
}

// Changes the count of one existing row. A result before the first data, or for an unknown
// position, does nothing.
void BsWorldCupBossKind::UpdateWorldCupBossData(const BsIdxRestResult& result) {
  if (!world_cup_boss_items) return;
  auto it = world_cup_boss_items->find(result.idx());
  if (it == world_cup_boss_items->end()) return;
  it->second.rest_cnt = std::max(result.rest_cnt(), 0);
}

bool BsWorldCupBossKind::IsWorldCupBossNeedRemind() const {
  if (!world_cup_boss_items) return false;
  for (const auto& [idx, row] : *world_cup_boss_items)
    if (row.rest_cnt > 0) return true;
  return false;
}

void BsWorldCupBossKind::ClearWorldCupBoss() {
  // A later instance may sell other goods: its first data builds the rows again.
  world_cup_boss_items.reset();
  world_cup_boss_scene_info.reset();
}

namespace {

namespace E = BackStageActivityEventType;
namespace RN = RemindName;

}  // namespace

// Neither handler fires an event itself, so the row carries WORLD_CUP_BOSS_DATA.
void RegisterBsWorldCupBossSets(BackStageActivityData& data) {
  auto& cup = data.Kind<BsWorldCupBossKind>();
  data.RegisterRow(ID::WORLD_CUP_BOSS,
                   {.set = [&cup](const BsActData& a) { cup.SetWorldCupBossData(a.world_cup_boss()); },
                    .update = [&cup](const BsActResult& r) { cup.UpdateWorldCupBossData(r.idx_rest()); },
                    .remind = [&cup](int) { return cup.IsWorldCupBossNeedRemind(); },
                    .clear = [&cup](int) { cup.ClearWorldCupBoss(); },
                    .remind_name = RN::BackStageActWorldCupBoss,
                    .event = &E::WORLD_CUP_BOSS_DATA,
                    .data_kind = BsActData::kWorldCupBoss,
                    .result_kind = BsActResult::kIdxRest});
}
