// The labour-day paid rankings: the recharge and the spend ranking, each firing its own event.
#include "engine/platform/utf8.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/laber_rank_kind.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

}  // namespace

// Shared by both rankings. Entries stay in the order the server sent them, without sorting by
// rank, and names pass through the UTF-8 helper before they are stored.
BsLaberRankKind::LaberRankState BsLaberRankKind::ReadLaberRank(const BsLaberRankData& d) {
  LaberRankState s;
  s.cur_money = d.cur_money();
  s.my_rank = d.my_rank();
  for (const BsLaberRankEntry& e : d.rank_list())
    s.rank_list.push_back({e.rank(), engine::utf8::Valid(e.name()), e.money()});
  return s;
}

// Stores before firing, so a listener that calls the getter sees the new ranking.
void BsLaberRankKind::SetLaberFuFei_Charge(const BsLaberRankData& d) {
  laberFuFei_Charge_data = ReadLaberRank(d);
  GlobalEventSystem::Fire(E::LABER_FUFEI_CHARGE_DATA);
}

// Has its own state and event, so spend data never disturbs the recharge ranking.
void BsLaberRankKind::SetLaberFuFei_Cost(const BsLaberRankData& d) {
  laberFuFei_cost_data = ReadLaberRank(d);
  GlobalEventSystem::Fire(E::LABER_FUFEI_COST_DATA);
}

void RegisterBsLaberRankSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsLaberRankKind>();
  // Both rows take the same payload kind, so the act ID alone decides which ranking a record
  // fills; mixing up the two setters would still compile.
  data.RegisterRow(ID::LABER_FUFEI_CHARGE, {.set = [&k](const BsActData& a) { k.SetLaberFuFei_Charge(a.laber_rank()); },
                                            .fires = E::LABER_FUFEI_CHARGE_DATA.name,
                                            .data_kind = BsActData::kLaberRank});
  data.RegisterRow(ID::LABER_FUFEI_COST, {.set = [&k](const BsActData& a) { k.SetLaberFuFei_Cost(a.laber_rank()); },
                                          .fires = E::LABER_FUFEI_COST_DATA.name,
                                          .data_kind = BsActData::kLaberRank});
}
