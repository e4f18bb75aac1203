/*
 * Supplies the traits for two wheel pages and one charge page. Each wheel starts from a copy of
 * its back-stage counterpart's traits, in which OperatedWheel replaces the act id, events,
 * framework and reader. The reader is an instantiation of ReadOperated, reached through a plain
 * function pointer, and it gathers one wheel's config, score, records, place and remind flag from
 * the shared operated model into a fresh ScoreWheelShown.
 */
#include "game/operate_activity/operate_wheel_twins.h"

#include "game/back_stage_activity/activity_source.h"
#include "game/operate_activity/kinds/score_wheel_kind.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace {
namespace ID = OPERATE_ACTIVITY_ID;
namespace OE = OperateActivityEventType;
using D = OperateActivityData;
using K = OpScoreWheelKind;

// The operated wheel state in the shape the page reads.
template <auto Cfg, auto Score, auto Records, auto Place, auto Remind>
std::optional<ScoreWheelShown> ReadOperated() {
  // The model is looked up on each call, so nothing is cached here; without a model the result is
  // nullopt rather than an empty state.
  D* d = ActivitySource::OperatedData();
  if (!d) return std::nullopt;
  K& k = d->Kind<K>();
  ScoreWheelShown s;
  // A missing config leaves s.cfg unset, yet the score, records, place and remind flag are still
  // filled in.
  if (const std::optional<ScoreWheelCfg>& c = (k.*Cfg)())
    s.cfg = BsWheelCfgInfo{c->per_play_cost, c->save_count, c->icons_bag};
  s.score = (k.*Score)();
  // Missing records and an empty record list both end as an empty s.records; otherwise the model's
  // order is kept.
  if (const std::optional<std::vector<WinRecord>>& recs = (k.*Records)())
    for (const WinRecord& r : *recs) s.records.push_back({r.player_name, r.item_id, r.num});
  s.place = (k.*Place)();
  s.remind = (k.*Remind)();
  return s;
}

// The back-stage wheel's traits (its layout, motion and nodes) with the operated act, events and state.
BsScoreWheelTraits OperatedWheel(BsScoreWheelTraits t, int act_id, const EventId<>* records, const EventId<>* place,
                                 std::optional<ScoreWheelShown> (*read)()) {
  // The traits arrive by value, so these assignments leave the back-stage page's own kTraits
  // unchanged.
  t.act_id = act_id;
  // The two event pointers share one type, so the compiler will not notice if a caller swaps them.
  t.records_event = records;
  t.place_event = place;
  t.read = read;
  t.framework = ActFramework::Operated;
  return t;
}

}  // namespace

const BsScoreWheelTraits OperateActYBWheelPage::kTraits = OperatedWheel(
    BackStageActYBWheelPage::kTraits, ID::YB_WHEEL, &OE::YB_WHEEL_RECORD_DATA_CHANGE, &OE::YB_WHEEL_TURN_PLACE_CHANGE,
    &ReadOperated<&K::GetYBWheelCfgInfo, &K::GetCurOwnYBScore, &K::GetYBWheelRecordList, &K::GetYBWheelTurnPlace,
                  &K::IsYBWheelNeedRemind>);

const BsScoreWheelTraits OperateActLuckTurnPage::kTraits =
    OperatedWheel(BackStageActLuckTurnPage::kTraits, ID::LUCK_TURN_WHEEL, &OE::LUCK_TURN_WHEEL_RECORD_DATA_CHANGE,
                  &OE::LUCK_TURN_WHEEL_TURN_PLACE_CHANGE,
                  &ReadOperated<&K::GetLuckTurnCfgInfo, &K::GetLuckOwnYBScore, &K::GetLuckTurnRecordList,
                                &K::GetLuckTurnPlace, &K::IsLuckTurnNeedRemind>);

// Built outright instead of copied from a back-stage page; the values go by position, so their
// order matters.
const BsPackPageTraits OperateActTimeLimitOnceCharge::kTraits{ID::TIME_LIMIT_ONCE_CHARGE,
                                                              "layout_time_limit_once_charge",
                                                              "ph_discount2_list_1",
                                                              "ph_discount2_item_1",
                                                              "",
                                                              "text_discount2_time_1",
                                                              "rich_discount2_des_1",
                                                              3,
                                                              ActFramework::Operated,
                                                              false};
