// The rows of the races, the rankings, the spring charge ranking, the new charge and spend
// rankings, boss attack income and the world-cup boss.
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/boss_income_kind.h"
#include "game/back_stage_activity/kinds/new_rank_kind.h"
#include "game/back_stage_activity/kinds/sports_kind.h"
#include "game/back_stage_activity/kinds/sports_rank_kind.h"
#include "game/back_stage_activity/kinds/spring_charge_rank_kind.h"
#include "game/back_stage_activity/kinds/world_cup_boss_kind.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;
using Big = BackStageActivityData::BackStageActBigType;

}  // namespace

// Each lambda below holds a reference to a kind object obtained from data, so those objects must
// stay at the same address for as long as the rows can be called. Group rows cover a whole big
// type and pass the act id on; the rows for a single id ignore the int they receive, because the
// id is already fixed by the registration.
void RegisterBsSportsSets(BackStageActivityData& data) {
  auto& race = data.Kind<BsSportsKind>();
  data.RegisterGroupRow(Big::SPORTS_TYPE,
                        {.set =
                             [&race](const BsActData& a) {
                               // The group row names no data_kind, so the payload is checked here.
                               // A record holding another oneof case is dropped, and the whole
                               // record is passed on rather than its payload alone.
                               if (a.kind_case() == BsActData::kSportsType) race.SetOperateSportsTypeData(a);
                             },
                         .remind = [&race](int act_id) { return race.IsStandardSportsNeedRemindByActId(act_id); },
                         .clear = [&race](int act_id) { race.ClearSportsTypeActDataByActID(act_id); }});
  auto& rank = data.Kind<BsSportsRankKind>();
  // The rankings are set up and cleared per act id, so clearing one act names only that act and
  // not the whole group.
  data.RegisterGroupRow(Big::SPORTS_RANK, {.init = [&rank](int act_id) { rank.InitSportsRankCfgData(act_id); },
                                           .set =
                                               [&rank](const BsActData& a) {
                                                 // Same check as for the races: without it a record
                                                 // of another case would reach the ranking's setter.
                                                 if (a.kind_case() == BsActData::kSportsRank)
                                                   rank.SetSportsRankMyRankByActID(a);
                                               },
                                           .clear = [&rank](int act_id) { rank.ClearSportsRankDataByActID(act_id); }});
  auto& spring = data.Kind<BsSpringChargeRankKind>();
  // data_kind names the oneof case that the set lambda reads. The two must agree, because a
  // protobuf getter for a case that is not set returns an empty default message instead of
  // failing.
  data.RegisterRow(ID::SPRING_CHARGE_RANK,
                   {.init = [&spring](int) { spring.InitSpringChargeRankData(); },
                    .set = [&spring](const BsActData& a) { spring.SetSpringChargeRankData(a.spring_charge_rank()); },
                    .clear = [&spring](int) { spring.ClearSpringChargeRank(); },
                    .event = &E::SPRING_CHARGE_RANK_DATA,
                    .data_kind = BsActData::kSpringChargeRank});
  auto& ranks = data.Kind<BsNewRankKind>();
  // The charge and spend rankings share one kind object and the same payload case, new_rank, in
  // both data and results. Nothing in the payload case tells them apart: the id of the row decides
  // which setter runs, so each row must keep to its own set of methods.
  data.RegisterRow(ID::NEW_CHARGE_RANK,
                   {.init = [&ranks](int) { ranks.InitNewChargeRank(); },
                    .set = [&ranks](const BsActData& a) { ranks.SetNewChargeRankData(a.new_rank()); },
                    // A claim's answer has the data's shape: the record is set again and the data event fires.
                    .update = [&ranks](const BsActResult& r) { ranks.SetNewChargeRankData(r.new_rank()); },
                    .remind = [&ranks](int) { return ranks.IsNewChargeRankNeedRemind(); },
                    .clear = [&ranks](int) { ranks.ClearNewChargeRankData(); },
                    .remind_name = RN::BackStageActNewChargeRank,
                    .event = &E::NEW_CHARGE_RANK_DATA,
                    .data_kind = BsActData::kNewRank,
                    .result_kind = BsActResult::kNewRank});
  // The spend ranking repeats the pattern of the row above: set and update both end in
  // SetNewSpendRankData, so a result replaces the record by the same path as data.
  data.RegisterRow(ID::NEW_SPEND_RANK,
                   {.init = [&ranks](int) { ranks.InitNewSpendRank(); },
                    .set = [&ranks](const BsActData& a) { ranks.SetNewSpendRankData(a.new_rank()); },
                    .update = [&ranks](const BsActResult& r) { ranks.SetNewSpendRankData(r.new_rank()); },
                    .remind = [&ranks](int) { return ranks.IsNewSpendRankNeedRemind(); },
                    .clear = [&ranks](int) { ranks.ClearNewSpendRankData(); },
                    .remind_name = RN::BackStageActNewSpendRank,
                    .event = &E::NEW_SPEND_RANK_DATA,
                    .data_kind = BsActData::kNewRank,
                    .result_kind = BsActResult::kNewRank});
  auto& boss = data.Kind<BsBossIncomeKind>();
  // This row supplies just a clear handler; it takes no data, result or reminder for the act.
  data.RegisterRow(ID::BOSS_ATK_INCOME, {.clear = [&boss](int) { boss.ClearBossAtkIncome(); }});
  auto& cup = data.Kind<BsWorldCupBossKind>();
  // Here data and result have different shapes, world_cup_boss and idx_rest, so unlike the new
  // rankings the result needs its own update method and cannot go through the setter again.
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
