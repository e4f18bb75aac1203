// The labour-day random boss: the count the server sends.
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/laber_random_boss_kind.h"
#include "game/events/back_stage_activity_event_type.h"

// Nothing here resets the entry, so an empty optional means no data has arrived yet, which differs
// from a count of 0.
void BsLaberRandomBossKind::SetLaberRandomBossData(const BsRandomBossData& d) {
  if (!laber_random_boss_) laber_random_boss_ = LaberRandomBoss{};
  laber_random_boss_->num = d.num();
}

// Only data is handled: with no update or clear entry, the count stands until the next record
// replaces it.
void RegisterBsLaberRandomBossSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsLaberRandomBossKind>();
  data.RegisterRow(BACK_STAGE_ACT_ID::LABER_RANDOM_BOSS,
                   {.set = [&k](const BsActData& a) { k.SetLaberRandomBossData(a.random_boss()); },
                    .event = &BackStageActivityEventType::LABER_RADOM_BOSS_DATA,
                    .data_kind = BsActData::kRandomBoss});
}
