/*
 * Keeps the world-cup boss act's state in step with the server and answers whether goods have
 * purchases left. A full message goes to SetWorldCupBossData, which builds the goods from the
 * act's config the first time and afterwards changes only their counts. A result goes to
 * UpdateWorldCupBossData, which changes one goods' count. RegisterWorldCupBossSets ties both, and
 * the remind check, to the act's row in the model.
 */
#include "game/operate_activity/kinds/world_cup_boss_kind.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/config_manager.h"
#include "engine/log.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/boss_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

namespace {
// A goods' purchases left never go below none.
int GoodsRest(int rest) {
  if (rest >= 0) return rest;
  Log("[OperateActivityData] world cup boss: ", rest, " purchases left, shown as 0");
  return 0;
}
}  // namespace

void OpWorldCupBossKind::SetWorldCupBossData(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kWorldCupBoss) return;
  const OpWorldCupBossData& s = d.world_cup_boss();
  // The place is built anew on each message, so a scene whose config has no string name leaves the
  // name at its default and not at the previous scene's.
  WorldCupBossPlace place;
  place.pos_x = s.pos_x();
  place.pos_y = s.pos_y();
  if (ConfigManager::Instance)
    if (TablePtr scene = ConfigManager::Instance->GetSceneConfig(s.scene_id()))
      if (const nlohmann::json* name = operact::Field(scene.get(), "name"); name && name->is_string())
        place.name = name->get<std::string>();
  world_cup_boss_scene_info = std::move(place);
  // Counts are keyed by the goods' 1-based index. An empty result means the message leaves the
  // goods out, which is not the same as 0 left.
  auto rest_of = [&s](int idx) -> std::optional<int> {
    auto it = s.items_info().find(idx);
    return it == s.items_info().end() ? std::nullopt : std::optional<int>(GoodsRest(it->second));
  };
  if (!world_cup_boss_items) {
    world_cup_boss_items.emplace();
    const OperateActCfg* cfg = model_.GetActCfgByActID(ID::WORLD_CUP_BOSS);
    if (!cfg) return;
    const nlohmann::json* list = operact::List(cfg->config.get(), "itemList");
    for (std::size_t i = 1; list && i <= list->size(); ++i) {
      const nlohmann::json* e = operact::At(list, i);
      WorldCupBossGoods g;
      g.idx = static_cast<int>(i);
      if (const nlohmann::json* c = operact::At(operact::List(e, "consumes"), 1)) g.consume = *c;
      const std::vector<ItemDataWrapper> items = opboss::ItemsOf(operact::List(e, "awards"), "world cup goods");
      if (!items.empty()) g.award = items.front();
      // Goods the message leaves out start with 3 purchases. With two goods and items_info holding
      // only 2 -> -1, goods 1 gets 3 and goods 2 gets 0.
      g.rest_cnt = rest_of(g.idx).value_or(3);
      world_cup_boss_items->push_back(std::move(g));
    }
    return;
  }
  // On later messages, goods left out keep the count they have and do not go back to 3.
  for (WorldCupBossGoods& g : *world_cup_boss_items)
    if (const std::optional<int> rest = rest_of(g.idx)) g.rest_cnt = *rest;
}

void OpWorldCupBossKind::UpdateWorldCupBossData(const OperateActResult& r) {
  if (!world_cup_boss_items) return;
  for (WorldCupBossGoods& g : *world_cup_boss_items)
    if (g.idx == r.idx()) g.rest_cnt = GoodsRest(r.rest_cnt());
}

bool OpWorldCupBossKind::IsWorldCupBossNeedRemind() {
  return world_cup_boss_items && std::any_of(world_cup_boss_items->begin(), world_cup_boss_items->end(),
                                             [](const WorldCupBossGoods& g) { return g.rest_cnt > 0; });
}

// The callbacks hold a reference to the kind, so it must live as long as the row.
void RegisterWorldCupBossSets(OperateActivityData& data) {
  auto& k = data.Kind<OpWorldCupBossKind>();
  // Its rows stay until the client restarts: the kind has no clear step.
  data.RegisterRow(ID::WORLD_CUP_BOSS, {.set = [&k](const OperateActData& a) { k.SetWorldCupBossData(a); },
                                        .update = [&k](const OperateActResult& r) { k.UpdateWorldCupBossData(r); },
                                        .remind = [&k](int) { return k.IsWorldCupBossNeedRemind(); },
                                        .remind_name = RemindName::OpActWorldCupBoss,
                                        .event = &E::WORLD_CUP_BOSS_DATA,
                                        .names = "world cup boss"});
}
