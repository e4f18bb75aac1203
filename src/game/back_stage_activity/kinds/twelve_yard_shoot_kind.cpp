// The penalty shoot: the record, its capped kick list, the obstacle and ball entries of the
// configuration, and the refresh price.
#include "engine/platform/utf8.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/twelve_yard_shoot_kind.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/saturating.h"
#include "runtime/status.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// Any count, negative ones too, is a deadline: one already passed makes the page ask again.
std::optional<double> Deadline(int rest_time) { return Status::NowTime + rest_time; }

// Copies each message row into the list, passing the name through engine::utf8::Valid first. With
// cap set, a list grown past kTwelveYardRecordCap has its excess handed to DelListOverFloodCnt2:
// 48 kicks held and 5 arriving make 53, so over is 3.
template <class Rows>
void AppendCapped(std::vector<BsTwelveYardRow>& list, const Rows& rows, bool cap) {
  for (const BsTwelveYardRec& r : rows) list.push_back({engine::utf8::Valid(r.name()), r.obstacle_h(), r.get_n()});
  // The size is made signed before the subtraction. In unsigned arithmetic a list shorter than the
  // cap would wrap to a huge number instead of going negative.
  const long over = static_cast<long>(list.size()) - BsTwelveYardShootKind::kTwelveYardRecordCap;
  if (cap && over > 0) BackStageActivityData::DelListOverFloodCnt2(list, static_cast<int>(over));
}

}  // namespace

// Builds the record from the first data and merges later data into it. Kicks accumulate across
// calls, while the other fields taken are overwritten with the newest values.
void BsTwelveYardShootKind::SetTwelveYardShootData(const BsTwelveYardShootData& d) {
  if (!twelveyard_shoot_info_) {
    BsTwelveYardShootRec r;
    r.awardpool_n = d.awardpool_n();
    r.obstacle_h = d.obstacle_h();
    r.ball_lv = d.ball_lv();
    r.rest_at = Deadline(d.rest_time());
    r.today_charge = d.today_charge();
    r.refr_n = d.refr_n();
    r.get_n = 0;
    // The first list is taken whole.
    AppendCapped(r.record_list, d.record_list(), false);
    twelveyard_shoot_info_ = std::move(r);
  } else {
    // A merge leaves refr_n and get_n alone; after the first data these change only through
    // UpdateTwelveYardShootData.
    BsTwelveYardShootRec& r = *twelveyard_shoot_info_;
    r.awardpool_n = d.awardpool_n();
    r.obstacle_h = d.obstacle_h();
    r.ball_lv = d.ball_lv();
    r.rest_at = Deadline(d.rest_time());
    r.today_charge = d.today_charge();
    AppendCapped(r.record_list, d.record_list(), true);
  }
  // Copied before the event goes out, so a listener finds the record and the level copy in
  // agreement.
  twelveyard_shoot_ball_lv = d.ball_lv();
  GlobalEventSystem::Fire(E::TWELVEYARD_SHOOT_DATA);
}

// Applies a result to the stored record according to its oper_type. A result never creates the
// record, so one that arrives before the first data is logged and dropped.
void BsTwelveYardShootKind::UpdateTwelveYardShootData(const BsTwelveYardShootResult& r) {
  if (!twelveyard_shoot_info_) {
    model_.LogOnce(ID::TWELVE_YARD_SHOOT, "a result before the first record");
    return;
  }
  BsTwelveYardShootRec& s = *twelveyard_shoot_info_;
  switch (r.oper_type()) {
    case 1:
      // The presence checks let a result carry only what changed: an absent field keeps its stored
      // value instead of being overwritten by the message's default.
      if (r.has_ball_lv()) s.ball_lv = r.ball_lv();
      if (r.has_awardpool_n()) s.awardpool_n = r.awardpool_n();
      twelveyard_shoot_ball_lv = s.ball_lv;
      GlobalEventSystem::Fire(E::TWELVEYARD_SHOOT_DATA);
      return;
    case 2:
      if (r.has_awardpool_n()) s.awardpool_n = r.awardpool_n();
      if (r.has_obstacle_h()) s.obstacle_h = r.obstacle_h();
      if (r.has_ball_lv()) s.ball_lv = r.ball_lv();
      if (r.has_rest_time()) s.rest_at = Deadline(r.rest_time());
      // Unlike its neighbours, get_n is taken without a presence check, so it describes this
      // result alone and no earlier count lingers.
      s.get_n = r.get_n();
      AppendCapped(s.record_list, r.record_list(), true);
      // The level copy stays: the flight reads the level kicked with.
      GlobalEventSystem::Fire(E::TWELVEYARD_SHOOT_PLAY);
      return;
    case 4:
      if (r.has_awardpool_n()) s.awardpool_n = r.awardpool_n();
      if (r.has_obstacle_h()) s.obstacle_h = r.obstacle_h();
      if (r.has_ball_lv()) s.ball_lv = r.ball_lv();
      if (r.has_rest_time()) s.rest_at = Deadline(r.rest_time());
      // This is the one operation that moves refr_n, and so the price GetTwelveYardShootRefrCost
      // returns.
      if (r.has_refr_n()) s.refr_n = r.refr_n();
      twelveyard_shoot_ball_lv = s.ball_lv;
      GlobalEventSystem::Fire(E::TWELVEYARD_SHOOT_DATA);
      return;
    default:
      return;  // 3, after a goal: nothing to take
  }
}

// Returns a pointer into the model's own config entry, or null when the act has none. Callers
// borrow it and must test it.
const nlohmann::json* BsTwelveYardShootKind::GetTwelveYardShootCfg() const {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::TWELVE_YARD_SHOOT);
  return cfg ? &cfg->config : nullptr;
}

// Finds the first "Awards" entry whose "high" equals the record's obstacle height, then picks the
// ball entry in its "ballList". Both pointers are null without a config, a record or a matching
// height. A matching height with no usable ball entry still returns the height entry, so the two
// need separate tests.
std::pair<const nlohmann::json*, const nlohmann::json*> BsTwelveYardShootKind::GetTwelYardShootOneCfg() const {
  const nlohmann::json* cfg = GetTwelveYardShootCfg();
  if (!cfg || !twelveyard_shoot_info_) return {nullptr, nullptr};
  const nlohmann::json* awards = bs_cfg::Field(cfg, "Awards");
  if (!awards || !awards->is_array()) return {nullptr, nullptr};
  for (const nlohmann::json& e : *awards) {
    // An entry for which OptInt gives no value compares unequal to the record's height and is
    // passed over.
    if (bs_cfg::OptInt(&e, "high") != std::optional<std::int64_t>(twelveyard_shoot_info_->obstacle_h)) continue;
    const nlohmann::json* balls = bs_cfg::Field(&e, "ballList");
    const int lv = twelveyard_shoot_info_->ball_lv.value_or(1);
    // Levels below 1 stop here, because a negative level cast to size_t would become an enormous
    // index.
    const nlohmann::json* ball = balls && lv >= 1 ? bs_cfg::At(*balls, static_cast<std::size_t>(lv)) : nullptr;
    return {&e, ball};
  }
  return {nullptr, nullptr};
}

// The price rises by a fixed step per refresh: with refreshCost 10, refreshCostAdd 5 and refr_n 3
// it is 10 + 3 * 5 = 25. It is 0 without a config and the base price before the first data. The
// saturating calls keep extreme values from overflowing.
std::int64_t BsTwelveYardShootKind::GetTwelveYardShootRefrCost() const {
  const nlohmann::json* cfg = GetTwelveYardShootCfg();
  if (!cfg) return 0;
  const std::int64_t base = bs_cfg::Int(cfg, "refreshCost");
  if (!twelveyard_shoot_info_) return base;
  return SaturatingAdd(base, SaturatingMul(std::int64_t{twelveyard_shoot_info_->refr_n.value_or(0)},
                                           bs_cfg::Int(cfg, "refreshCostAdd")));
}

// The handlers capture the kind by reference, so it must stay at the same address for as long as
// the row can be called.
void RegisterBsTwelveYardShootSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsTwelveYardShootKind>();
  data.RegisterRow(ID::TWELVE_YARD_SHOOT,
                   {.set = [&k](const BsActData& a) { k.SetTwelveYardShootData(a.twelveyard_shoot_info()); },
                    .update = [&k](const BsActResult& r) { k.UpdateTwelveYardShootData(r.twelveyard_shoot()); },
                    .remind = [&k](int) { return k.IsTwelveYardShootNeedRemind(); },
                    .clear = [&k](int) { k.ClearTwelveYardShootData(); },
                    .data_kind = BsActData::kTwelveyardShootInfo,
                    .result_kind = BsActResult::kTwelveyardShoot});
}
