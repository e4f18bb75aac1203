// The state sets of the national-day acts: the rocket build's result and checks, the moon
// exploration with its countdown.
#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/achieve/achieve_data.h"
#include "game/common/obj_attr.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "runtime/saturating.h"
#include "runtime/status.h"
#include "runtime/timer_quest.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// floor(sum / per) x each; a divisor of 0 or less earns nothing.
std::int64_t Earned(std::int64_t sum, std::int64_t per, std::int64_t each) {
  if (per <= 0 || sum <= 0) return 0;
  return SaturatingMul(sum / per, each);
}

// minMoney per started minute of what is left; nothing once the time is over.
std::int64_t MinutePrice(const nlohmann::json* row, double left) {
  if (!row || !(left > 0)) return 0;
  const double minutes = std::ceil(std::min(left, 9.0e15) / 60.0);
  return SaturatingMul(bs_cfg::Int(row, "minMoney"), static_cast<std::int64_t>(minutes));
}

}  // namespace

// ---- Rocket build ----

void BackStageActivityData::UpdateBuildRocketData(const BsBuildRocketUpdate& u) {
  if (!build_rocket_info) {
    LogOnce(ID::BUILD_ROCKET, "a result before the build record");
    return;
  }
  BsBuildRocketInfo& s = *build_rocket_info;
  if (u.has_buildpart()) s.set_buildpart(u.buildpart());
  if (u.has_material()) s.set_material(u.material());
  if (u.has_fuel()) s.set_fuel(u.fuel());
  if (u.has_charge_money()) s.set_charge_money(u.charge_money());
  if (u.has_spend_money()) s.set_spend_money(u.spend_money());
  if (u.has_material_state()) s.set_material_state(u.material_state());
  if (u.has_firstrocket_state()) s.set_firstrocket_state(u.firstrocket_state());
  if (u.has_rest_time()) {
    s.set_rest_time(u.rest_time());
    if (u.rest_time() != -1) {
      build_rocket_deadline = Status::NowTime + u.rest_time();
      CreateRocketTimer();
    } else {
      build_rocket_deadline.reset();
      DeleteRocketTimer();
    }
  }
  if (u.type() == 3) {
    if (u.idx() >= 1 && u.idx() <= s.part_award_state_t_size()) s.set_part_award_state_t(u.idx() - 1, u.state());
    else LogOnce(ID::BUILD_ROCKET, "a part award state outside the parts");
  }
  GlobalEventSystem::Fire(E::BUILD_ROCKET_DATA);
}

bool BackStageActivityData::IsBuildRocketNeedRemind() const {
  if (!build_rocket_info) return false;
  const BsBuildRocketInfo& s = *build_rocket_info;
  if (s.material_state() == 1) return true;
  for (int st : s.part_award_state_t())
    if (st == 1) return true;
  const AchieveData* a = AchieveData::Instance;
  if (!a) return false;
  for (int id : s.achieve_list()) {
    const AchieveAwardState st = a->GetAwardState(id);
    if (st.finish == 1 && st.reward == 0) return true;
  }
  return false;
}

void BackStageActivityData::ClearBuildRocketData() {
  DeleteRocketTimer();
  build_rocket_info.reset();
  build_rocket_deadline.reset();
}

const nlohmann::json* BackStageActivityData::GetBuildRocketCfg() const {
  const BsActCfg* cfg = GetActCfgByActID(ID::BUILD_ROCKET);
  return cfg ? &cfg->config : nullptr;
}

int BackStageActivityData::GetBuildRocketPart() const {
  return build_rocket_info ? std::clamp(build_rocket_info->buildpart() + 1, 1, 3) : 1;
}

const nlohmann::json* BackStageActivityData::GetBuildRocketPartCfg() const {
  const nlohmann::json* cfg = GetBuildRocketCfg();
  const nlohmann::json* parts = bs_cfg::Field(cfg, "buildCfg");
  return parts ? bs_cfg::At(*parts, static_cast<std::size_t>(GetBuildRocketPart())) : nullptr;
}

std::int64_t BackStageActivityData::GetBuildRocketMaterialEarned() {
  const nlohmann::json* cfg = GetBuildRocketCfg();
  if (!cfg || !build_rocket_info) return 0;
  const std::int64_t per = bs_cfg::Int(cfg, "withdraw");
  if (per <= 0) LogOnce(ID::BUILD_ROCKET, "withdraw of 0 or less");
  return Earned(build_rocket_info->charge_money(), per, bs_cfg::Int(cfg, "build"));
}

std::int64_t BackStageActivityData::GetBuildRocketFuelEarned() {
  const nlohmann::json* cfg = GetBuildRocketCfg();
  if (!cfg || !build_rocket_info) return 0;
  const std::int64_t per = bs_cfg::Int(cfg, "consume");
  if (per <= 0) LogOnce(ID::BUILD_ROCKET, "consume of 0 or less");
  return Earned(build_rocket_info->spend_money(), per, bs_cfg::Int(cfg, "fuel"));
}

std::int64_t BackStageActivityData::GetBuildRocketFinishPrice(double left) const {
  return MinutePrice(GetBuildRocketPartCfg(), left);
}

// ---- Moon explore ----

namespace {
void ValidNames(BsMoonExploreInfo& d) {
  for (BsMoonAreaName& n : *d.mutable_arearank()) n.set_name(engine::utf8::Valid(n.name()));
  for (BsMoonRocketRank& n : *d.mutable_rocketnumrank()) n.set_name(engine::utf8::Valid(n.name()));
}
}  // namespace

void BackStageActivityData::SetMoonExploreData(const BsMoonExploreInfo& d) {
  moon_explore_info = d;
  ValidNames(*moon_explore_info);
  if (d.rest_time() != -1) {
    moon_explore_deadline = Status::NowTime + d.rest_time();
    CreateMoonExploreTimer();
  } else {
    moon_explore_deadline.reset();
    DeleteMoonExploreTimer();
  }
  GlobalEventSystem::Fire(E::MOON_EXPLORE_DATA);
}

void BackStageActivityData::UpdateMoonExploreData(const BsMoonExploreUpdate& u) {
  if (u.type() <= 1) return;
  if (!moon_explore_info) {
    LogOnce(ID::MOON_EXPLORE, "a result before the exploration record");
    return;
  }
  BsMoonExploreInfo& s = *moon_explore_info;
  if (u.has_area()) s.set_area(u.area());
  if (u.has_rocket()) s.set_rocket(u.rocket());
  if (u.has_fuel()) s.set_fuel(u.fuel());
  if (u.has_explorevalue()) s.set_explorevalue(u.explorevalue());
  if (u.has_explorestate()) s.set_explorestate(u.explorestate());
  if (u.has_areastate()) s.set_areastate(u.areastate());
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

bool BackStageActivityData::IsMoonExploreNeedRemind() const {
  if (!moon_explore_info) return false;
  const BsMoonExploreInfo& s = *moon_explore_info;
  return s.explorestate() == 1 || s.areastate() == 1 || s.rocket() > 0;
}

void BackStageActivityData::ClearMoonExploreData() {
  DeleteMoonExploreTimer();
  moon_explore_info.reset();
  moon_explore_deadline.reset();
}

void BackStageActivityData::CreateMoonExploreTimer() {
  if (moon_explore_timer.Active()) return;
  moon_explore_timer = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { CheckMoonExploreCd(); }, 1));
}

void BackStageActivityData::CheckMoonExploreCd() {
  // A 1 ms allowance for the frame clock's float sums: the tick at the deadline is due.
  if (!moon_explore_info || !moon_explore_deadline || *moon_explore_deadline - Status::NowTime > 1e-3) return;
  RequestActDataThrottled(ID::MOON_EXPLORE);
}

const nlohmann::json* BackStageActivityData::GetMoonExploreCfg() const {
  const BsActCfg* cfg = GetActCfgByActID(ID::MOON_EXPLORE);
  return cfg ? &cfg->config : nullptr;
}

int BackStageActivityData::GetMoonExploreMaxArea() const {
  const nlohmann::json* areas = bs_cfg::Field(GetMoonExploreCfg(), "areaCfg");
  return areas && areas->is_array() ? static_cast<int>(std::min<std::size_t>(areas->size(), 100000)) : 0;
}

int BackStageActivityData::GetMoonExploreArea() const {
  const int explored = moon_explore_info ? moon_explore_info->area() : 0;
  const int max = GetMoonExploreMaxArea();
  const int next = explored >= max ? max : std::max(explored, 0) + 1;
  return std::max(1, next);
}

const nlohmann::json* BackStageActivityData::GetMoonExploreAreaCfg() const {
  const nlohmann::json* areas = bs_cfg::Field(GetMoonExploreCfg(), "areaCfg");
  return areas ? bs_cfg::At(*areas, static_cast<std::size_t>(GetMoonExploreArea())) : nullptr;
}

std::pair<double, std::string> BackStageActivityData::GetMoonExploreProgress() {
  const std::int64_t value = moon_explore_info ? moon_explore_info->explorevalue() : 0;
  const std::int64_t total = bs_cfg::Int(GetMoonExploreAreaCfg(), "totalExplore");
  if (total <= 0) {
    LogOnce(ID::MOON_EXPLORE, "totalExplore of 0 or less");
    return {100.0, std::to_string(value) + "/--"};
  }
  const double pct = std::clamp(static_cast<double>(value) / static_cast<double>(total) * 100.0, 0.0, 100.0);
  return {pct, std::to_string(value) + "/" + std::to_string(total)};
}

std::int64_t BackStageActivityData::GetMoonExploreFinishPrice(double left) const {
  return MinutePrice(GetMoonExploreAreaCfg(), left);
}

// ---- Star-sail gift ----

void BackStageActivityData::InitStarSailGiftData(const BsStarSailData& d) {
  starsail_gift_data = std::vector<StarSailPack>{};
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const BsActCfg* cfg = GetActCfgByActID(ID::STAR_SAIL_GIFT);
  const std::optional<nlohmann::json> packs = cfg ? bs_cfg::List(&cfg->config, "giftCfg") : std::nullopt;
  if (!packs || packs->empty() || d.awar_info().empty()) return;
  for (const BsStarSailPack& e : d.awar_info()) {
    const nlohmann::json* row = e.idx() >= 1 ? bs_cfg::At(*packs, static_cast<std::size_t>(e.idx())) : nullptr;
    const nlohmann::json* cond = bs_cfg::Field(row, "cond");
    if (!row || !cond || !cond->is_array()) continue;
    const std::optional<std::int64_t> first = bs_cfg::IntAt(*cond, 1);
    const std::optional<std::int64_t> last = bs_cfg::IntAt(*cond, 2);
    if (!first || !last || day < *first || day > *last) continue;
    StarSailPack p;
    p.idx = e.idx();
    p.rest_cnt = e.rest_cnt();
    p.now_price = bs_cfg::Int(row, "nowMoney");
    p.old_price = bs_cfg::Int(row, "preMoney");
    p.name = bs_cfg::Str(row, "giftName");
    if (p.name.empty()) p.name = "请配置giftName";
    p.awards_t = bs_cfg::Items(row, "awards", "star-sail pack");
    starsail_gift_data->push_back(std::move(p));
  }
  GlobalEventSystem::Fire(E::STARSAIL_GIFT_UPDATE_ITEM);
}

void BackStageActivityData::UpdateStarSailGiftData(const BsIdxRestResult& r) {
  if (starsail_gift_data)
    for (StarSailPack& p : *starsail_gift_data)
      if (p.idx == r.idx()) p.rest_cnt = r.rest_cnt();
  GlobalEventSystem::Fire(E::STARSAIL_GIFT_UPDATE_ITEM);
}

bool BackStageActivityData::IsStarSailGiftNeedRemind() const {
  if (!starsail_gift_data) return false;
  const std::int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  return std::any_of(starsail_gift_data->begin(), starsail_gift_data->end(), [gold](const StarSailPack& p) {
    return (p.rest_cnt == -1 || p.rest_cnt > 0) && p.now_price <= gold;
  });
}

void RegisterBsNationalSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  {
    BsHandlerSet s;
    s.update = [d](const BsActResult& r) { d->UpdateBuildRocketData(r.build_rocket_update()); };
    s.check = [d] { return d->IsBuildRocketNeedRemind(); };
    s.clear = [d] { d->ClearBuildRocketData(); };
    s.result_kind = BsActResult::kBuildRocketUpdate;
    s.fires = E::BUILD_ROCKET_DATA.name;
    data.RegisterActHandlers(ID::BUILD_ROCKET, std::move(s));
  }
  {
    BsHandlerSet s;
    s.set_data = [d](const BsActData& a) { d->SetMoonExploreData(a.moon_explore_info()); };
    s.update = [d](const BsActResult& r) { d->UpdateMoonExploreData(r.moon_explore_update()); };
    s.check = [d] { return d->IsMoonExploreNeedRemind(); };
    s.clear = [d] { d->ClearMoonExploreData(); };
    s.data_kind = BsActData::kMoonExploreInfo;
    s.result_kind = BsActResult::kMoonExploreUpdate;
    s.fires = E::MOON_EXPLORE_DATA.name;
    data.RegisterActHandlers(ID::MOON_EXPLORE, std::move(s));
  }
  {
    BsHandlerSet s;
    s.set_data = [d](const BsActData& a) { d->InitStarSailGiftData(a.starsail_gift()); };
    s.update = [d](const BsActResult& r) { d->UpdateStarSailGiftData(r.idx_rest()); };
    s.check = [d] { return d->IsStarSailGiftNeedRemind(); };
    s.clear = [d] { d->ClearStarSailGiftData(); };
    s.data_kind = BsActData::kStarsailGift;
    s.result_kind = BsActResult::kIdxRest;
    s.fires = E::STARSAIL_GIFT_UPDATE_ITEM.name;
    data.RegisterActHandlers(ID::STAR_SAIL_GIFT, std::move(s));
  }
}
