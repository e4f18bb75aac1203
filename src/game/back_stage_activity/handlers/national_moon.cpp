// The state sets of the moon sign-up, the moon worship, the national welfare and the national
// spend ranking. Only the moon worship applies results in place; the others' results are
// followed by the server's fresh data.
#include <algorithm>

#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/status.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// Turns seconds left into a point in time, so the value need not be counted down. With the clock
// at 1000, 30 gives 1030 and 0 gives 1000, which is a deadline already reached. Only -1 gives no
// deadline at all.
std::optional<double> Deadline(int left) {
  if (left == -1) return std::nullopt;
  return Status::NowTime + left;
}

}  // namespace

// ---- Moon sign-up ----

void BackStageActivityData::InitMoonSignupData(const BsActData& a) {
  moon_signup_info = a.moon_signup_info();
  GlobalEventSystem::Fire(E::MOON_SIGNUP_DATA);
}

// A day asks for a reminder in state 1 or state 3, while the left and right rewards do so in state
// 1 only.
bool BackStageActivityData::IsMoonSignupNeedRemind() const {
  if (!moon_signup_info) return false;
  const BsMoonSignupInfo& s = *moon_signup_info;
  const bool day =
      std::any_of(s.awards_info().begin(), s.awards_info().end(), [](int st) { return st == 1 || st == 3; });
  return day || s.leftstate() == 1 || s.rightstate() == 1;
}

const nlohmann::json* BackStageActivityData::GetMoonSignupCfg() const {
  const BsActCfg* cfg = GetActCfgByActID(ID::MOON_SIGNUP);
  return cfg ? &cfg->config : nullptr;
}

// ---- Moon worship ----

void BackStageActivityData::InitMoonWorshipData(const BsActData& a) {
  // The record is replaced first, because both deadlines are computed from the stored copy. The
  // event fires last, so listeners find the record and its deadlines in step.
  moonworship_info = a.moonworship_info();
  moonworship_reset_at = Deadline(moonworship_info->reset_time());
  moonworship_refresh_at = Deadline(moonworship_info->itemrefr_time());
  GlobalEventSystem::Fire(E::MOONWORSHIP_DATA_UPDATE);
}

// A result comes in one of two forms: type 4 changes a single shop entry and perhaps the player's
// moon value, and any other type may bring a patch of the whole record. Without a stored record
// there is nothing to change, so the result is dropped and no event fires.
void BackStageActivityData::UpdateMoonWorshipData(const BsMoonWorshipUpdate& u) {
  if (!moonworship_info) {
    LogOnce(ID::MOON_WORSHIP, "a result before the worship record");
    return;
  }
  BsMoonWorshipInfo& s = *moonworship_info;
  if (u.type() == 4) {
    // The server addresses the shop entry by position; one outside the shop changes nothing.
    if (u.itemidx() < 1 || u.itemidx() > s.item_info_size()) {
      // Leaving here comes before the moon value is written, so a rejected entry changes neither
      // the value nor the shop and fires no event.
      WarnLog("BackStageActivityData: moon shop entry ", u.itemidx(), " outside the shop of ", s.item_info_size());
      return;
    }
    if (u.has_mymoon_value()) s.set_mymoon_value(u.mymoon_value());
    // Positions from the server start at 1 and the repeated field at 0: itemidx 3 changes element
    // 2.
    s.mutable_item_info(u.itemidx() - 1)->set_state(u.state());
  } else if (u.has_moonworship_info()) {
    const BsMoonWorshipPatch& p = u.moonworship_info();
    // Each field is taken only when the patch has it. The two times are also turned into new
    // deadlines in the same step, since a deadline left from the old time would disagree with the
    // record.
    if (p.has_reset_time()) {
      s.set_reset_time(p.reset_time());
      moonworship_reset_at = Deadline(p.reset_time());
    }
    if (p.has_itemrefr_time()) {
      s.set_itemrefr_time(p.itemrefr_time());
      moonworship_refresh_at = Deadline(p.itemrefr_time());
    }
    // A repeated field in protobuf cannot tell "not sent" from "sent empty", so the entries sit in
    // a message of their own. A patch without it keeps the shop; one with no entries empties it.
    if (p.has_item_info()) *s.mutable_item_info() = p.item_info().entries();
    if (p.has_moon_lv()) s.set_moon_lv(p.moon_lv());
    if (p.has_cur_exp()) s.set_cur_exp(p.cur_exp());
    if (p.has_fullmoon_state()) s.set_fullmoon_state(p.fullmoon_state());
    if (p.has_mymoon_value()) s.set_mymoon_value(p.mymoon_value());
  }
  GlobalEventSystem::Fire(E::MOONWORSHIP_DATA_UPDATE);
}

bool BackStageActivityData::IsMoonWorshipNeedRemind() const {
  return moonworship_info && moonworship_info->fullmoon_state() == 1;
}

// The deadlines go with the record. Once it is gone, the reminder is false and later results are
// dropped until new data arrives. No event is fired from here.
void BackStageActivityData::ClearMoonWorshipData() {
  moonworship_info.reset();
  moonworship_reset_at.reset();
  moonworship_refresh_at.reset();
}

// The pointer leads into the act's own configuration and is not a copy. It is null when the act
// has no configuration, so callers must check it.
const nlohmann::json* BackStageActivityData::GetMoonWorshipCfg() const {
  const BsActCfg* cfg = GetActCfgByActID(ID::MOON_WORSHIP);
  return cfg ? &cfg->config : nullptr;
}

// ---- National welfare ----

void BackStageActivityData::InitNationalWelfareData(const BsActData& a) {
  national_welfare_info = a.national_welfare_info();
  GlobalEventSystem::Fire(E::NATIONAL_WELFARE_DATA);
}

// One day in state 1 is enough for a reminder; no record or an empty list of days gives false.
bool BackStageActivityData::IsNationalWelfareNeedRemind() const {
  if (!national_welfare_info) return false;
  const auto& days = national_welfare_info->days();
  return std::any_of(days.begin(), days.end(), [](const BsNationalWelfareDay& d) { return d.state() == 1; });
}

const nlohmann::json* BackStageActivityData::GetNationalWelfareCfg() const {
  const BsActCfg* cfg = GetActCfgByActID(ID::NATIONAL_WELFARE);
  return cfg ? &cfg->config : nullptr;
}

// ---- National spend ranking ----

void BackStageActivityData::InitNationalSpendRankData(const BsActData& a) {
  nationalspendrank_info = a.rank_info();
  // The names are put through the UTF-8 check in the stored copy, as the incoming data is const.
  // This is done before the event, so a listener reading the ranking gets the checked names.
  for (BsSpendRankEntry& e : *nationalspendrank_info->mutable_rank_data()) e.set_name(engine::utf8::Valid(e.name()));
  GlobalEventSystem::Fire(E::NATIONALSPENDRANK_DATA);
}

const nlohmann::json* BackStageActivityData::GetNationalSpendRankCfg() const {
  const BsActCfg* cfg = GetActCfgByActID(ID::NATIONAL_SPENDRANK);
  return cfg ? &cfg->config : nullptr;
}

void RegisterBsNationalMoonSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  {
    BsHandlerSet s;
    // The callbacks capture a plain pointer to the data object they are registered with, so they
    // must not be called after that object is gone.
    s.set_data = [d](const BsActData& a) { d->InitMoonSignupData(a); };
    s.check = [d] { return d->IsMoonSignupNeedRemind(); };
    s.clear = [d] { d->ClearMoonSignupData(); };
    s.data_kind = BsActData::kMoonSignupInfo;
    s.fires = E::MOON_SIGNUP_DATA.name;
    data.RegisterActHandlers(ID::MOON_SIGNUP, std::move(s));
  }
  {
    BsHandlerSet s;
    s.set_data = [d](const BsActData& a) { d->InitMoonWorshipData(a); };
    // Of the four sets here this is the only one with an update callback and a result_kind. The
    // two belong together, since the callback reads the moonworship_update payload.
    s.update = [d](const BsActResult& r) { d->UpdateMoonWorshipData(r.moonworship_update()); };
    s.check = [d] { return d->IsMoonWorshipNeedRemind(); };
    s.clear = [d] { d->ClearMoonWorshipData(); };
    s.data_kind = BsActData::kMoonworshipInfo;
    s.result_kind = BsActResult::kMoonworshipUpdate;
    s.fires = E::MOONWORSHIP_DATA_UPDATE.name;
    data.RegisterActHandlers(ID::MOON_WORSHIP, std::move(s));
  }
  {
    BsHandlerSet s;
    s.set_data = [d](const BsActData& a) { d->InitNationalWelfareData(a); };
    s.check = [d] { return d->IsNationalWelfareNeedRemind(); };
    s.clear = [d] { d->ClearNationalWelfareData(); };
    s.data_kind = BsActData::kNationalWelfareInfo;
    s.fires = E::NATIONAL_WELFARE_DATA.name;
    data.RegisterActHandlers(ID::NATIONAL_WELFARE, std::move(s));
  }
  {
    // The spend ranking reads the payload named kRankInfo, so data_kind here does not follow the
    // act's name as it does in the sets above.
    BsHandlerSet s;
    s.set_data = [d](const BsActData& a) { d->InitNationalSpendRankData(a); };
    s.check = [d] { return d->IsNationalSpendRankNeedRemind(); };
    s.clear = [d] { d->ClearNationalSpendRankData(); };
    s.data_kind = BsActData::kRankInfo;
    s.fires = E::NATIONALSPENDRANK_DATA.name;
    data.RegisterActHandlers(ID::NATIONAL_SPENDRANK, std::move(s));
  }
}
