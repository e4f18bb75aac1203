// The boss activities: the boss attack income's lines and refresh texts, the world-cup boss's
// place and goods, the treasure boss's red dot, and the rows the ancient temple reads.
#include <algorithm>

#include "engine/log.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "config/config_manager.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

namespace {

std::vector<ItemDataWrapper> ItemsOf(const nlohmann::json* list, std::string_view what) {
  return list && list->is_array() ? ItemData::AwardsToItems(ReadAwardRecords(*list, what))
                                  : std::vector<ItemDataWrapper>{};
}

std::string Entry(int n) {
  return Language::Get("OperateActivity", "BossAtkIncomeRefrTime", n).value_or(std::string());
}

}  // namespace

// ---- Boss attack income ----

std::optional<std::vector<DefendCityLine>> OperateActivityData::GetBossAtkIncomeData() const {
  const OperateActCfg* cfg = GetActCfgByActID(ID::BOSS_ATK_INCOME);
  if (!cfg) return std::nullopt;
  std::vector<DefendCityLine> lines;
  const nlohmann::json* list = operact::List(cfg->config.get(), "BossList");
  for (std::size_t i = 1; list && i <= list->size(); ++i) {
    const nlohmann::json* e = operact::At(list, i);
    DefendCityLine line;
    line.desc = operact::Str(e, "desc");
    if (const nlohmann::json* times = operact::Field(e, "mob_time_list")) line.mob_time_list = *times;
    const int monster = static_cast<int>(operact::Int(operact::At(operact::List(e, "boss"), 1), "monsterId"));
    if (const std::optional<MonsterRecord> m = BossData::GetMosterRecord(monster)) line.name = m->name;
    line.awards = ItemsOf(operact::List(e, "awards"), "boss attack awards");
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string OperateActivityData::GetBossAtkIncomeRefreshTime(const nlohmann::json& times) {
  if (!times.is_array()) return {};
  const int now = ShortTime();
  for (const nlohmann::json& t : times) {
    if (!t.is_number()) continue;
    const double at = t.get<double>();
    // A refresh at this very second has happened: only a later one is next.
    if (at > now) return Entry(1) + FormatText(Entry(2), TimeUtil::FormatSecond(at, 1));
  }
  const std::optional<double> left = GetActRemainSeconds(ID::BOSS_ATK_INCOME);
  if (left && *left > TimeUtil::CONST_ONE_DAY_SEC) {
    const nlohmann::json* first = operact::At(&times, 1);
    const double at = first && first->is_number() ? first->get<double>() : 0;
    return Entry(1) + FormatText(Entry(3), TimeUtil::FormatSecond(at, 1));
  }
  return Entry(1) + Entry(4);
}

// ---- World-cup boss ----

namespace {
// A goods' purchases left never go below none.
int GoodsRest(int rest) {
  if (rest >= 0) return rest;
  Log("[OperateActivityData] world cup boss: ", rest, " purchases left, shown as 0");
  return 0;
}
}  // namespace

void OperateActivityData::SetWorldCupBossData(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kWorldCupBoss) return;
  const OpWorldCupBossData& s = d.world_cup_boss();
  WorldCupBossPlace place;
  place.pos_x = s.pos_x();
  place.pos_y = s.pos_y();
  if (ConfigManager::Instance)
    if (TablePtr scene = ConfigManager::Instance->GetSceneConfig(s.scene_id()))
      if (const nlohmann::json* name = operact::Field(scene.get(), "name"); name && name->is_string())
        place.name = name->get<std::string>();
  world_cup_boss_scene_info = std::move(place);
  auto rest_of = [&s](int idx) -> std::optional<int> {
    auto it = s.items_info().find(idx);
    return it == s.items_info().end() ? std::nullopt : std::optional<int>(GoodsRest(it->second));
  };
  if (!world_cup_boss_items) {
    world_cup_boss_items.emplace();
    const OperateActCfg* cfg = GetActCfgByActID(ID::WORLD_CUP_BOSS);
    if (!cfg) return;
    const nlohmann::json* list = operact::List(cfg->config.get(), "itemList");
    for (std::size_t i = 1; list && i <= list->size(); ++i) {
      const nlohmann::json* e = operact::At(list, i);
      WorldCupBossGoods g;
      g.idx = static_cast<int>(i);
      if (const nlohmann::json* c = operact::At(operact::List(e, "consumes"), 1)) g.consume = *c;
      const std::vector<ItemDataWrapper> items = ItemsOf(operact::List(e, "awards"), "world cup goods");
      if (!items.empty()) g.award = items.front();
      g.rest_cnt = rest_of(g.idx).value_or(3);
      world_cup_boss_items->push_back(std::move(g));
    }
    return;
  }
  for (WorldCupBossGoods& g : *world_cup_boss_items)
    if (const std::optional<int> rest = rest_of(g.idx)) g.rest_cnt = *rest;
}

void OperateActivityData::UpdateWorldCupBossData(const OperateActResult& r) {
  if (!world_cup_boss_items) return;
  for (WorldCupBossGoods& g : *world_cup_boss_items)
    if (g.idx == r.idx()) g.rest_cnt = GoodsRest(r.rest_cnt());
}

bool OperateActivityData::IsWorldCupBossNeedRemind() {
  return world_cup_boss_items && std::any_of(world_cup_boss_items->begin(), world_cup_boss_items->end(),
                                             [](const WorldCupBossGoods& g) { return g.rest_cnt > 0; });
}

// ---- Treasure boss ----

bool OperateActivityData::IsOpActTreasureBossActive() {
  if (!ActivityCtrl::Instance) return false;
  const std::vector<ActivityBtnStateEntry>& list = ActivityCtrl::Instance->GetActivityBtnStateList();
  return list.size() >= 3 && list[2].state == 1;
}

// ---- Boss hunter ----

const nlohmann::json* OperateActivityData::GetBossHunterBossCfg(int group) const {
  const OperateActCfg* cfg = GetActCfgByActID(ID::BOSS_HUNTER);
  if (!cfg || group < 1) return nullptr;
  return operact::At(operact::List(cfg->config.get(), "Monsters"), static_cast<std::size_t>(group));
}

void RegisterBossKindSets(OperateActivityData& data) {
  using D = OperateActivityData;
  // Read from its schedule only: nothing comes from the server.
  data.RegisterSet(ID::BOSS_ATK_INCOME, {.clear = &D::ClearBossAtkIncome, .names = "boss attack income"});
  // Its rows stay until the client restarts: the kind has no clear step.
  data.RegisterSet(ID::WORLD_CUP_BOSS, {.set = &D::SetWorldCupBossData,
                                        .update = &D::UpdateWorldCupBossData,
                                        .remind = &D::IsWorldCupBossNeedRemind,
                                        .event = &E::WORLD_CUP_BOSS_DATA,
                                        .remind_name = RemindName::OpActWorldCupBoss,
                                        .names = "world cup boss"});
  data.RegisterSet(ID::TREASURE_BOSS, {.remind = &D::IsOpActTreasureBossActive,
                                       .remind_name = RemindName::OpActTreasureBoss,
                                       .names = "treasure boss"});
  // Its counts are the spend score's.
  data.RegisterSet(ID::ACIENT_TEMPLE, {.names = "ancient temple"});
}
