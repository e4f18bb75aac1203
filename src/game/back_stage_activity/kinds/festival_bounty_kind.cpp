// The festival special bounty's boss: its spawn times, the countdown while it is dead and a data
// request when a spawn time passes.
#include <algorithm>

#include "game/activity/activity_data.h"
#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/festival_bounty_kind.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

}  // namespace

// Stores which boss is up and whether it lives, then keeps a repeating check running that watches
// the configured spawn times. When a spawn time passes with the boss dead, the check asks the
// server for new data, which comes back in here. Clearing drops just the boss index; the next
// check sees that and cancels the timer itself.
void BsFestivalBountyKind::SetFestivalSpecialBountyData(const BsBountyData& d) {
  festival_special_bounty_boss_idx = d.boss_idx();
  festival_bounty_boss_alive = d.is_alive();
  if (!festival_bounty_timer.Active()) {
    // A fresh timer forgets the last check, so a stale time cannot bring back old spawns. A
    // running timer keeps it, so data arriving between two checks loses no spawn.
    festival_bounty_last_check.reset();
    festival_bounty_timer = GlobalTimerQuest::AddRunQuest([this] { CheckFestivalBountyBossAlive(); }, 1);
  }
}

bool BsFestivalBountyKind::FestivalBountyTimerRunning() const { return festival_bounty_timer.Active(); }

std::optional<BsFestivalBountyKind::FestivalBountyBoss> BsFestivalBountyKind::GetFestivalSpecialBountyData() const {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::FESTIVAL_SPECIAL_BOUNTY);
  const std::optional<nlohmann::json> bosses = cfg ? bs_cfg::List(&cfg->config, "BossList") : std::nullopt;
  if (!bosses) return std::nullopt;
  // Before any data the first configured boss is shown. The max keeps a negative index from
  // becoming a huge one in the cast.
  const nlohmann::json* e =
      bs_cfg::At(*bosses, static_cast<std::size_t>(std::max(festival_special_bounty_boss_idx.value_or(1), 0)));
  if (!e) return std::nullopt;
  FestivalBountyBoss b;
  if (const std::optional<nlohmann::json> boss = bs_cfg::List(e, "boss"))
    b.boss_id = static_cast<int>(bs_cfg::Int(bs_cfg::At(*boss, 1), "monsterId"));
  b.awards = bs_cfg::Items(e, "awards", "festival bounty awards");
  if (const std::optional<nlohmann::json> times = bs_cfg::List(e, "mob_time_list"))
    for (std::size_t i = 1; i <= times->size(); ++i)
      if (const std::optional<std::int64_t> t = bs_cfg::IntAt(*times, i))
        b.mob_time_list.push_back(static_cast<int>(*t));
  return b;
}

// Takes the first time later than now, which relies on the list being ascending. With spawns at
// 36000 and 72000 and now at 40000 the answer is 32000; at 72000 itself there is none.
std::optional<int> BsFestivalBountyKind::GetFestivalBountyBossReliveCd() const {
  if (GetFestivalBountyBossAlive()) return std::nullopt;
  const std::optional<FestivalBountyBoss> b = GetFestivalSpecialBountyData();
  if (!b) return std::nullopt;
  const int now = ActivityData::GetNowShortTime();
  for (int t : b->mob_time_list)
    if (now < t) return t - now;
  return std::nullopt;
}

void BsFestivalBountyKind::CheckFestivalBountyBossAlive() {
  if (!festival_special_bounty_boss_idx) {
    festival_bounty_timer.Cancel();
    festival_bounty_last_check.reset();
    return;
  }
  const int now = ActivityData::GetNowShortTime();
  // A new day starts the watch again from midnight.
  if (festival_bounty_last_check && now < *festival_bounty_last_check) festival_bounty_last_check = -1;
  const int last = festival_bounty_last_check.value_or(now - 1);
  // Stored before the early returns below, so a spawn time that passes while the boss lives is not
  // asked for later.
  festival_bounty_last_check = now;
  if (GetFestivalBountyBossAlive()) return;
  const std::optional<FestivalBountyBoss> b = GetFestivalSpecialBountyData();
  if (!b) return;
  // A long frame may skip the very second of a spawn: any spawn since the last check counts, once.
  const bool spawned =
      std::any_of(b->mob_time_list.begin(), b->mob_time_list.end(), [&](int t) { return last < t && t <= now; });
  // With the last check at 43198 and now at 43201, a spawn at 43200 counts; the next check starts
  // from 43201 and does not count it again. After midnight the -1 lets a spawn at second 0 count.
  if (!spawned) return;
  BackStageActivityCtrl* ctrl = BackStageActivityCtrl::Instance;
  if (const std::optional<int> cmd = model_.GetOneOpenActCmdID(ID::FESTIVAL_SPECIAL_BOUNTY); cmd && ctrl)
    ctrl->ReqBackStageActData(*cmd, ID::FESTIVAL_SPECIAL_BOUNTY);
}

void RegisterBsFestivalBountySets(BackStageActivityData& data) {
  auto& k = data.Kind<BsFestivalBountyKind>();
  // No result handler: the server's next data carries the new state.
  data.RegisterRow(ID::FESTIVAL_SPECIAL_BOUNTY,
                   {.set = [&k](const BsActData& a) { k.SetFestivalSpecialBountyData(a.bounty()); },
                    .clear = [&k](int) { k.ClearFestivalSpecialBountyData(); },
                    .event = &E::FESTIVAL_SPECIAL_BOUNTY_DATA,
                    .data_kind = BsActData::kBounty});
}
