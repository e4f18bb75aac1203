// The moon exploration: the record with its names made valid, and the countdown that asks for
// the act's data again when it runs out.
#include "game/back_stage_activity/kinds/moon_explore_kind.h"

#include <algorithm>

#include "engine/platform/utf8.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/minute_price.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/status.h"
#include "runtime/timer_quest.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;

// Keeps the exploration record together with a client-clock deadline, and runs a timer quest that
// asks for fresh data once that deadline has passed. A full record replaces the state while a
// result patches single fields; both set or drop the countdown by the same rule and then fire the
// data event. The area in work, its progress and its finish price are derived on demand from the
// record and the configuration.
void ValidNames(BsMoonExploreInfo& d) {
  for (BsMoonAreaName& n : *d.mutable_arearank()) n.set_name(engine::utf8::Valid(n.name()));
  for (BsMoonRocketRank& n : *d.mutable_rocketnumrank()) n.set_name(engine::utf8::Valid(n.name()));
}
}  // namespace

void BsMoonExploreKind::SetMoonExploreData(const BsMoonExploreInfo& d) {
  moon_explore_info = d;
  ValidNames(*moon_explore_info);
  // A rest time of -1 means no countdown, so deadline and timer both go. Otherwise 30 received at
  // NowTime 100 gives the deadline 130.
  if (d.rest_time() != -1) {
    moon_explore_deadline = Status::NowTime + d.rest_time();
    CreateMoonExploreTimer();
  } else {
    moon_explore_deadline.reset();
    DeleteMoonExploreTimer();
  }
  GlobalEventSystem::Fire(E::MOON_EXPLORE_DATA);
}

void BsMoonExploreKind::UpdateMoonExploreData(const BsMoonExploreUpdate& u) {
  if (u.type() <= 1) return;
  if (!moon_explore_info) {
    model_.LogOnce(ID::MOON_EXPLORE, "a result before the exploration record");
    return;
  }
  BsMoonExploreInfo& s = *moon_explore_info;
  // Each field is tested for presence, so a 0 that was sent is stored while an absent field keeps
  // its old value.
  if (u.has_area()) s.set_area(u.area());
  if (u.has_rocket()) s.set_rocket(u.rocket());
  if (u.has_fuel()) s.set_fuel(u.fuel());
  if (u.has_explorevalue()) s.set_explorevalue(u.explorevalue());
  if (u.has_explorestate()) s.set_explorestate(u.explorestate());
  if (u.has_areastate()) s.set_areastate(u.areastate());
  // A result without a rest time leaves the running countdown as it is.
  if (u.has_rest_time()) {
    s.set_rest_time(u.rest_time());
    if (u.rest_time() != -1) {
      moon_explore_deadline = Status::NowTime + u.rest_time();
      CreateMoonExploreTimer();
    } else {
      moon_explore_deadline.reset();
      DeleteMoonExploreTimer();
    }
  }
  GlobalEventSystem::Fire(E::MOON_EXPLORE_DATA);
}

bool BsMoonExploreKind::IsMoonExploreNeedRemind() const {
  if (!moon_explore_info) return false;
  const BsMoonExploreInfo& s = *moon_explore_info;
  // Any one of the three is enough; a rocket count above 0 reminds even when both states are
  // something else.
  return s.explorestate() == 1 || s.areastate() == 1 || s.rocket() > 0;
}

void BsMoonExploreKind::ClearMoonExploreData() {
  DeleteMoonExploreTimer();
  moon_explore_info.reset();
  moon_explore_deadline.reset();
}

void BsMoonExploreKind::CreateMoonExploreTimer() {
  // A running quest is kept: CheckMoonExploreCd reads the deadline anew on each tick, so a changed
  // deadline needs no new quest.
  if (moon_explore_timer.Active()) return;
  // The callback captures this, so the kind has to live as long as the quest runs.
  moon_explore_timer = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { CheckMoonExploreCd(); }, 1));
}

// Does not stop the quest. Past the deadline each tick asks again until a new record moves or
// removes the deadline, which is why the request is the throttled one.
void BsMoonExploreKind::CheckMoonExploreCd() {
  // A 1 ms allowance for the frame clock's float sums: the tick at the deadline is due.
  if (!moon_explore_info || !moon_explore_deadline || *moon_explore_deadline - Status::NowTime > 1e-3) return;
  model_.RequestActDataThrottled(ID::MOON_EXPLORE);
}

const nlohmann::json* BsMoonExploreKind::GetMoonExploreCfg() const {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::MOON_EXPLORE);
  return cfg ? &cfg->config : nullptr;
}

int BsMoonExploreKind::GetMoonExploreMaxArea() const {
  const nlohmann::json* areas = bs_cfg::Field(GetMoonExploreCfg(), "areaCfg");
  // The cap keeps the size within int; a value that is not an array counts as no areas.
  return areas && areas->is_array() ? static_cast<int>(std::min<std::size_t>(areas->size(), 100000)) : 0;
}

int BsMoonExploreKind::GetMoonExploreArea() const {
  const int explored = moon_explore_info ? moon_explore_info->area() : 0;
  const int max = GetMoonExploreMaxArea();
  // The comparison comes before the + 1, so a huge explored count cannot overflow. With 5 areas, 2
  // explored gives 3, 5 gives 5 and -3 gives 1.
  const int next = explored >= max ? max : std::max(explored, 0) + 1;
  // Without configured areas next is 0, and this lifts it to 1.
  return std::max(1, next);
}

const nlohmann::json* BsMoonExploreKind::GetMoonExploreAreaCfg() const {
  const nlohmann::json* areas = bs_cfg::Field(GetMoonExploreCfg(), "areaCfg");
  return areas ? bs_cfg::At(*areas, static_cast<std::size_t>(GetMoonExploreArea())) : nullptr;
}

std::pair<double, std::string> BsMoonExploreKind::GetMoonExploreProgress() {
  const std::int64_t value = moon_explore_info ? moon_explore_info->explorevalue() : 0;
  const std::int64_t total = bs_cfg::Int(GetMoonExploreAreaCfg(), "totalExplore");
  if (total <= 0) {
    model_.LogOnce(ID::MOON_EXPLORE, "totalExplore of 0 or less");
    return {100.0, std::to_string(value) + "/--"};
  }
  // Only the bar is clamped: 30 of 120 gives 25.0, while 150 of 120 gives 100.0 beside the text
  // "150/120".
  const double pct = std::clamp(static_cast<double>(value) / static_cast<double>(total) * 100.0, 0.0, 100.0);
  return {pct, std::to_string(value) + "/" + std::to_string(total)};
}

// The price follows the area in work: with 61 seconds left it is twice that area's minMoney, with
// 0 or less it is 0.
std::int64_t BsMoonExploreKind::GetMoonExploreFinishPrice(double left) const {
  return national::MinutePrice(GetMoonExploreAreaCfg(), left);
}

void RegisterBsMoonExploreSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsMoonExploreKind>();
  data.RegisterRow(ID::MOON_EXPLORE,
                   {.set = [&k](const BsActData& a) { k.SetMoonExploreData(a.moon_explore_info()); },
                    .update = [&k](const BsActResult& r) { k.UpdateMoonExploreData(r.moon_explore_update()); },
                    .remind = [&k](int) { return k.IsMoonExploreNeedRemind(); },
                    .clear = [&k](int) { k.ClearMoonExploreData(); },
                    .remind_name = RN::BackStageMoonExplore,
                    .fires = E::MOON_EXPLORE_DATA.name,
                    .data_kind = BsActData::kMoonExploreInfo,
                    .result_kind = BsActResult::kMoonExploreUpdate});
}
