// The moon worship: results applied in place, the reset and the shop refresh as client deadlines.
#include "game/back_stage_activity/kinds/moon_worship_kind.h"

#include "engine/log.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/status.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;

// Stores the worship record and turns its two remaining times into points on the client clock,
// with -1 giving no deadline and 60 received at 1000 giving 1060. A full record replaces
// everything, while an update patches the stored one and therefore needs it to exist. Both fire
// the same event once record and deadlines agree.
std::optional<double> Deadline(int left) {
  if (left == -1) return std::nullopt;
  return Status::NowTime + left;
}

}  // namespace

void BsMoonWorshipKind::InitMoonWorshipData(const BsActData& a) {
  moonworship_info = a.moonworship_info();
  // Both deadlines are set anew, so a -1 in the new record also removes an old deadline.
  moonworship_reset_at = Deadline(moonworship_info->reset_time());
  moonworship_refresh_at = Deadline(moonworship_info->itemrefr_time());
  GlobalEventSystem::Fire(E::MOONWORSHIP_DATA_UPDATE);
}

void BsMoonWorshipKind::UpdateMoonWorshipData(const BsMoonWorshipUpdate& u) {
  if (!moonworship_info) {
    model_.LogOnce(ID::MOON_WORSHIP, "a result before the worship record");
    return;
  }
  BsMoonWorshipInfo& s = *moonworship_info;
  // Type 4 takes this branch alone; a moonworship_info carried by the same message is not read.
  if (u.type() == 4) {
    // The server addresses the shop entry by position; one outside the shop changes nothing.
    if (u.itemidx() < 1 || u.itemidx() > s.item_info_size()) {
      // The position is checked before the points are written, so a refused entry leaves no
      // half-applied result and fires no event.
      WarnLog("BackStageActivityData: moon shop entry ", u.itemidx(), " outside the shop of ", s.item_info_size());
      return;
    }
    if (u.has_mymoon_value()) s.set_mymoon_value(u.mymoon_value());
    // Positions count from 1 and the repeated field from 0, so entry 1 is index 0.
    s.mutable_item_info(u.itemidx() - 1)->set_state(u.state());
  } else if (u.has_moonworship_info()) {
    const BsMoonWorshipPatch& p = u.moonworship_info();
    // The deadline is recomputed only from a time that was just sent. Adding a stored 60 again 30
    // seconds later would move 1060 to 1090.
    if (p.has_reset_time()) {
      s.set_reset_time(p.reset_time());
      moonworship_reset_at = Deadline(p.reset_time());
    }
    if (p.has_itemrefr_time()) {
      s.set_itemrefr_time(p.itemrefr_time());
      moonworship_refresh_at = Deadline(p.itemrefr_time());
    }
    // Replaces the whole shop: an empty list that was sent empties it, an absent one keeps it.
    if (p.has_item_info()) *s.mutable_item_info() = p.item_info().entries();
    if (p.has_moon_lv()) s.set_moon_lv(p.moon_lv());
    if (p.has_cur_exp()) s.set_cur_exp(p.cur_exp());
    if (p.has_fullmoon_state()) s.set_fullmoon_state(p.fullmoon_state());
    if (p.has_mymoon_value()) s.set_mymoon_value(p.mymoon_value());
  }
  GlobalEventSystem::Fire(E::MOONWORSHIP_DATA_UPDATE);
}

bool BsMoonWorshipKind::IsMoonWorshipNeedRemind() const {
  return moonworship_info && moonworship_info->fullmoon_state() == 1;
}

// The deadlines go with the record, or the getters would still report times of a dropped one.
void BsMoonWorshipKind::ClearMoonWorshipData() {
  moonworship_info.reset();
  moonworship_reset_at.reset();
  moonworship_refresh_at.reset();
}

const nlohmann::json* BsMoonWorshipKind::GetMoonWorshipCfg() const {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::MOON_WORSHIP);
  return cfg ? &cfg->config : nullptr;
}

void RegisterBsMoonWorshipSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsMoonWorshipKind>();
  data.RegisterRow(ID::MOON_WORSHIP,
                   {.set = [&k](const BsActData& a) { k.InitMoonWorshipData(a); },
                    .update = [&k](const BsActResult& r) { k.UpdateMoonWorshipData(r.moonworship_update()); },
                    .remind = [&k](int) { return k.IsMoonWorshipNeedRemind(); },
                    .clear = [&k](int) { k.ClearMoonWorshipData(); },
                    .remind_name = RN::BackStageMoonWorship,
                    .fires = E::MOONWORSHIP_DATA_UPDATE.name,
                    .data_kind = BsActData::kMoonworshipInfo,
                    .result_kind = BsActResult::kMoonworshipUpdate});
}
