// The festival add-up login tiers and the festival special bounty's boss: its spawn times, the
// countdown while it is dead and a data request when a spawn time passes.
#include <algorithm>

#include "engine/log.h"
#include "game/activity/activity_data.h"
#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/language.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

}  // namespace

// ---- Add-up login ----

void BackStageActivityData::InitFestivalAddupLoginData(const BsFestivalLoginData& d) {
  // The list exists from here on, even when the configuration is missing: it is then empty, so
  // updates fall outside its range and the red dot stays off. That differs from the cleared state,
  // where the list itself is absent.
  festival_addup_login_data = std::vector<BsTierRec>{};
  festival_addup_login_day_num = d.login_day();
  const BsActCfg* cfg = GetActCfgByActID(ID::FESTIVAL_LOGIN);
  const std::optional<nlohmann::json> tiers = cfg ? bs_cfg::List(&cfg->config, "Awards") : std::nullopt;
  if (!tiers) return;
  // Without a language entry the bare number is shown: a cond of 3 gives "3".
  const std::string fmt = Language::Get("OperateActivity", "Day").value_or("%d");
  // Positions count from 1, as the server's pos and idx do, so idx is i and the row lies at i - 1
  // in the vector.
  for (std::size_t i = 1; i <= tiers->size(); ++i) {
    const nlohmann::json* t = bs_cfg::At(*tiers, i);
    BsTierRec r;
    r.idx = static_cast<int>(i);
    r.cond = static_cast<int>(bs_cfg::Int(t, "cond"));
    r.desc = FormatText(fmt, r.cond);
    r.awards = bs_cfg::Items(t, "awards", "festival login awards");
    // A tier the server does not list keeps the record's default state. There is no early exit, so
    // if a position comes twice the last one wins.
    for (const BsPosState& s : d.state_t())
      if (s.pos() == r.idx) r.state = s.state();
    festival_addup_login_data->push_back(std::move(r));
  }
}

void BackStageActivityData::UpdateFestivalAddupLoginData(const BsIdxStateResult& r) {
  if (!festival_addup_login_data) return;
  auto& rows = *festival_addup_login_data;
  // The lower bound must be tested as well: an idx of 0 would pass the size test and then index
  // before the first row. With 3 tiers, idx 3 writes rows[2], while 0 and 4 are dropped.
  if (r.idx() < 1 || static_cast<std::size_t>(r.idx()) > rows.size()) return;
  rows[static_cast<std::size_t>(r.idx() - 1)].state = r.state();
}

// A tier in state 1 lights the red dot; other states do not, and neither does absent data.
bool BackStageActivityData::IsFestivalAddupLoginNeedRemind() const {
  if (!festival_addup_login_data) return false;
  return std::any_of(festival_addup_login_data->begin(), festival_addup_login_data->end(),
                     [](const BsTierRec& t) { return t.state == 1; });
}

// Both fields go back to absent, so a late result is ignored until InitFestivalAddupLoginData
// builds the tiers again.
void BackStageActivityData::ClearFestivalAddupLoginData() {
  festival_addup_login_data.reset();
  festival_addup_login_day_num.reset();
}

// ---- Special bounty ----

void BackStageActivityData::SetFestivalSpecialBountyData(const BsBountyData& d) {
  festival_special_bounty_boss_idx = d.boss_idx();
  festival_bounty_boss_alive = d.is_alive();
  // Data that arrives while the timer runs must not restart it or forget the last check, or a
  // spawn between two checks could be missed. Only a fresh start drops the old check time. The
  // callback holds a raw this, so the timer must not run on after this object is gone.
  if (!festival_bounty_timer.Active()) {
    festival_bounty_last_check.reset();
    festival_bounty_timer = GlobalTimerQuest::AddRunQuest([this] { CheckFestivalBountyBossAlive(); }, 1);
  }
}

bool BackStageActivityData::FestivalBountyTimerRunning() const { return festival_bounty_timer.Active(); }

// Built from the configuration on each call; only the boss index comes from the server. Before any
// data the index falls back to 1, and a negative one is raised to 0 so that the cast cannot wrap
// to a huge position. No list or no such entry gives nullopt.
std::optional<BackStageActivityData::FestivalBountyBoss> BackStageActivityData::GetFestivalSpecialBountyData() const {
  const BsActCfg* cfg = GetActCfgByActID(ID::FESTIVAL_SPECIAL_BOUNTY);
  const std::optional<nlohmann::json> bosses = cfg ? bs_cfg::List(&cfg->config, "BossList") : std::nullopt;
  if (!bosses) return std::nullopt;
  const nlohmann::json* e =
      bs_cfg::At(*bosses, static_cast<std::size_t>(std::max(festival_special_bounty_boss_idx.value_or(1), 0)));
  if (!e) return std::nullopt;
  FestivalBountyBoss b;
  // Only the first element of "boss" gives the id; without that list boss_id keeps its default.
  if (const std::optional<nlohmann::json> boss = bs_cfg::List(e, "boss"))
    b.boss_id = static_cast<int>(bs_cfg::Int(bs_cfg::At(*boss, 1), "monsterId"));
  b.awards = bs_cfg::Items(e, "awards", "festival bounty awards");
  if (const std::optional<nlohmann::json> times = bs_cfg::List(e, "mob_time_list"))
    for (std::size_t i = 1; i <= times->size(); ++i)
      if (const std::optional<std::int64_t> t = bs_cfg::IntAt(*times, i))
        b.mob_time_list.push_back(static_cast<int>(*t));
  return b;
}

// Nothing to count down while the boss lives. Otherwise the first listed time later than now is
// taken, so the times must ascend for it to be the nearest. At 36000 with times 30000 and 43200
// the result is 7200; after the last time it is nullopt, with no wrap to the next day.
std::optional<int> BackStageActivityData::GetFestivalBountyBossReliveCd() const {
  if (GetFestivalBountyBossAlive()) return std::nullopt;
  const std::optional<FestivalBountyBoss> b = GetFestivalSpecialBountyData();
  if (!b) return std::nullopt;
  const int now = ActivityData::GetNowShortTime();
  for (int t : b->mob_time_list)
    if (now < t) return t - now;
  return std::nullopt;
}

void BackStageActivityData::CheckFestivalBountyBossAlive() {
  // With the index cleared there is nothing left to watch, so the timer ends itself from its own
  // callback.
  if (!festival_special_bounty_boss_idx) {
    festival_bounty_timer.Cancel();
    festival_bounty_last_check.reset();
    return;
  }
  const int now = ActivityData::GetNowShortTime();
  // A new day starts the watch again from midnight.
  if (festival_bounty_last_check && now < *festival_bounty_last_check) festival_bounty_last_check = -1;
  // The first check looks back one unit only, so spawns from earlier in the day ask for nothing.
  // After a day change last is -1, which lets a spawn at 0 count.
  const int last = festival_bounty_last_check.value_or(now - 1);
  // Stored before the early returns, so a spawn that passes while the boss lives or the
  // configuration is missing is used up and not reported later. With last 100 and now 103, a spawn
  // at 102 counts; the next check starts from 103 and does not see it again.
  festival_bounty_last_check = now;
  if (GetFestivalBountyBossAlive()) return;
  const std::optional<FestivalBountyBoss> b = GetFestivalSpecialBountyData();
  if (!b) return;
  // A long frame may skip the very second of a spawn: any spawn since the last check counts, once.
  const bool spawned =
      std::any_of(b->mob_time_list.begin(), b->mob_time_list.end(), [&](int t) { return last < t && t <= now; });
  if (!spawned) return;
  // The stored alive flag is not changed here: it waits for the server's next data, which comes in
  // through SetFestivalSpecialBountyData.
  BackStageActivityCtrl* ctrl = BackStageActivityCtrl::Instance;
  if (const std::optional<int> cmd = GetOneOpenActCmdID(ID::FESTIVAL_SPECIAL_BOUNTY); cmd && ctrl)
    ctrl->ReqBackStageActData(*cmd, ID::FESTIVAL_SPECIAL_BOUNTY);
}

// The handlers hold a raw pointer to the model they are registered with, so they must not be
// called once it is gone.
void RegisterBsFestivalLoginBountySets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  {
    BsHandlerSet s;
    s.set_data = [d](const BsActData& a) { d->InitFestivalAddupLoginData(a.festival_login()); };
    s.update = [d](const BsActResult& r) { d->UpdateFestivalAddupLoginData(r.idx_state()); };
    s.check = [d] { return d->IsFestivalAddupLoginNeedRemind(); };
    s.clear = [d] { d->ClearFestivalAddupLoginData(); };
    s.event = &E::FESTIVAL_LOGIN_DATA;
    s.data_kind = BsActData::kFestivalLogin;
    s.result_kind = BsActResult::kIdxState;
    data.RegisterActHandlers(ID::FESTIVAL_LOGIN, std::move(s));
  }
  // No result handler: the server's next data carries the new state.
  BsHandlerSet s;
  s.set_data = [d](const BsActData& a) { d->SetFestivalSpecialBountyData(a.bounty()); };
  s.clear = [d] { d->ClearFestivalSpecialBountyData(); };
  s.event = &E::FESTIVAL_SPECIAL_BOUNTY_DATA;
  s.data_kind = BsActData::kBounty;
  data.RegisterActHandlers(ID::FESTIVAL_SPECIAL_BOUNTY, std::move(s));
}
