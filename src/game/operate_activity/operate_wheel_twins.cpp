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
  D* d = ActivitySource::OperatedData();
  if (!d) return std::nullopt;
  K& k = d->Kind<K>();
  ScoreWheelShown s;
  if (const std::optional<ScoreWheelCfg>& c = (k.*Cfg)())
    s.cfg = BsWheelCfgInfo{c->per_play_cost, c->save_count, c->icons_bag};
  s.score = (k.*Score)();
  if (const std::optional<std::vector<WinRecord>>& recs = (k.*Records)())
    for (const WinRecord& r : *recs) s.records.push_back({r.player_name, r.item_id, r.num});
  s.place = (k.*Place)();
  s.remind = (k.*Remind)();
  return s;
}
}  // namespace

// The back-stage wheels' layouts and motion.
const BsScoreWheelTraits OperateActYBWheelPage::kTraits{
    ID::YB_WHEEL,
    K::kYBWheelSectors,
    45,
    5,
    8,
    80,
    5,
    engine::EaseKind::ExponentialOut,
    false,
    false,
    &OE::YB_WHEEL_RECORD_DATA_CHANGE,
    &OE::YB_WHEEL_TURN_PLACE_CHANGE,
    &ReadOperated<&K::GetYBWheelCfgInfo, &K::GetCurOwnYBScore, &K::GetYBWheelRecordList, &K::GetYBWheelTurnPlace,
                  &K::IsYBWheelNeedRemind>,
    "layout_yuanbao_wheel",
    "img_point",
    "btn_start_turn",
    "btn_yuanbao_charge",
    "btn_yb_wheel_tip",
    "layout_cancel_animate",
    "img_hook",
    "layout_turn_10",
    "img_hook1",
    "txt_per_time_cost",
    "txt_my_yb_score",
    "txt_yuanbao_wheel_time",
    "rich_clean_tip",
    "rich_yuanbao_wheel_des",
    "ph_yuanbao_record_list",
    "ph_wheel_record_content",
    "img_wheel_sec_",
    {},
    {},
    ActFramework::Operated};

const BsScoreWheelTraits OperateActLuckTurnPage::kTraits{
    ID::LUCK_TURN_WHEEL,
    K::kLuckTurnCells,
    30,
    3,
    5,
    0,
    4,
    engine::EaseKind::SineOut,
    true,
    true,
    &OE::LUCK_TURN_WHEEL_RECORD_DATA_CHANGE,
    &OE::LUCK_TURN_WHEEL_TURN_PLACE_CHANGE,
    &ReadOperated<&K::GetLuckTurnCfgInfo, &K::GetLuckOwnYBScore, &K::GetLuckTurnRecordList, &K::GetLuckTurnPlace,
                  &K::IsLuckTurnNeedRemind>,
    "layout_luck_plate",
    "luck_turn_point",
    "btn_luck_start_turn",
    "btn_luck_charge",
    "btn_luck_plate_tip",
    "layout_luck_cancel_animate",
    "img_luck_hook",
    "layout_luck_turn_10",
    "img_luck_hook1",
    "txt_luck_per_cost",
    "txt_luck_my_score",
    "txt_luck_plate_time",
    "rich_luck_clean_tip",
    "rich_luck_plate_des",
    "ph_luck_record_list",
    "ph_luck_record_content",
    "ph_awrd_pos_",
    "ph_luck_awar_item",
    "layout_show_awar_pool",
    ActFramework::Operated};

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
