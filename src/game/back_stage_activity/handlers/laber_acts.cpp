// The labour-day daily sign-up, daily active and random boss: rows in configuration order, their
// states from the server, the make-up prices and the red dots.
#include <algorithm>

#include "engine/log.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/language.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace ST = SEVEN_DAYS_LOGIN_FETCH_STATE;

// The state at position pos (from 1) of a server list, 0 when the list has none.
int StateAt(const google::protobuf::RepeatedPtrField<BsPosState>& list, int pos) {
  // The first match wins when a position is listed twice.
  for (const BsPosState& s : list)
    if (s.pos() == pos) return s.state();
  return 0;
}

// Serves one day's goals and the "exAwards" list alike. A null or non-array value gives an empty
// list, so callers pass a lookup's result straight in. State and add_val are left for the caller
// to fill, by idx or position.
std::vector<BackStageActivityData::LaberActiveGoal> Goals(const nlohmann::json* day) {
  std::vector<BackStageActivityData::LaberActiveGoal> out;
  if (!day || !day->is_array()) return out;
  for (std::size_t i = 1; i <= day->size(); ++i) {
    const nlohmann::json* g = bs_cfg::At(*day, i);
    BackStageActivityData::LaberActiveGoal goal;
    goal.idx = static_cast<int>(i);
    goal.desc = bs_cfg::Str(g, "name");
    goal.cond = bs_cfg::Int(g, "needValue");
    goal.awards = bs_cfg::Items(g, "award", "daily active goal awards");
    out.push_back(std::move(goal));
  }
  return out;
}

}  // namespace

// ---- Daily sign-up ----

void BackStageActivityData::InitLaberDailySignupData() {
  // The state exists even without a configuration; it then has no rows, and later data sets only
  // the counters. Running this again drops all states taken from the server.
  laber_signup_ = LaberSignupState{};
  const BsActCfg* cfg = GetActCfgByActID(ID::LABER_DAILY_SIGNUP);
  if (!cfg) return;
  LaberSignupState& s = *laber_signup_;
  s.first_signcostnum = bs_cfg::Int(&cfg->config, "firstSignCostNum");
  s.every_signcostadd = bs_cfg::Int(&cfg->config, "everySignCostAdd");
  const std::optional<nlohmann::json> days = bs_cfg::List(&cfg->config, "Awards");
  if (!days) return;
  // The cap keeps the cast to int in range and bounds the loops over days, here and in the one-key
  // price.
  s.max_cnt = static_cast<int>(std::min<std::size_t>(days->size(), 100000));
  const std::string fmt = Language::Get("OperateActivity", "Day").value_or("%d");
  for (int i = 1; i <= s.max_cnt; ++i) {
    const nlohmann::json* d = bs_cfg::At(*days, static_cast<std::size_t>(i));
    LaberSignupDay day;
    day.idx = i;
    day.cond = bs_cfg::Int(d, "cond");
    day.desc = FormatText(fmt, day.cond);
    day.awards = bs_cfg::Items(d, "awards", "labour sign-up awards");
    s.awards_info.push_back(std::move(day));
  }
}

void BackStageActivityData::SetLaberDailySignupData(const BsAddupLoginGiftData& d) {
  // Rows are built by InitLaberDailySignupData, so data that comes first is dropped.
  if (!laber_signup_) return;
  LaberSignupState& s = *laber_signup_;
  s.makeup_flag = d.makeup_flag();
  // The floors keep the later sums sensible: at least one login day, and no negative count of days
  // made up.
  s.makeup_cnt = std::max(d.makeup_cnt(), 0);
  s.login_days = std::max(d.login_days(), 1);
  const bool open = s.makeup_flag == 1;
  // Make-up closed: the days already marked stay marked, and the first priced day stays.
  if (open) s.makeup_starti = s.login_days + 1;
  // Every row takes a new state, 0 when the server does not list it. With make-up open and 3 login
  // days, makeup_starti is 4, and any day from 4 on whose state is CANNOT needs make-up.
  for (LaberSignupDay& day : s.awards_info) {
    day.state = StateAt(d.state_t(), day.idx);
    if (open) day.need_makeup = day.idx > s.login_days && day.state == ST::CANNOT;
  }
}

// The price rises evenly from the first priced day. With a start at day 4, a first price of 10 and
// a step of 5, day 4 costs 10 and day 6 costs (6 - 4) * 5 + 10 = 20. The day is not checked
// against a range, so a day before the start comes out below the first price. Closed make-up costs
// 0.
std::int64_t BackStageActivityData::GetLaberSignupMakeupCost(int day) const {
  if (!laber_signup_ || laber_signup_->makeup_flag != 1) return 0;
  const LaberSignupState& s = *laber_signup_;
  return (static_cast<std::int64_t>(day) - s.makeup_starti) * s.every_signcostadd + s.first_signcostnum;
}

std::int64_t BackStageActivityData::GetLaberSignupOneKeyMakeupCost() const {
  if (!laber_signup_ || laber_signup_->makeup_flag != 1) return 0;
  const LaberSignupState& s = *laber_signup_;
  std::int64_t sum = 0;
  // Days already made up are skipped from the front. With a start at 4, one day made up, 7 days in
  // all and the prices 10 plus 5 a day, days 5, 6 and 7 cost 15 + 20 + 25 = 60. A start past
  // max_cnt gives 0. The counter is 64-bit so that adding the two ints cannot overflow.
  for (std::int64_t day = static_cast<std::int64_t>(s.makeup_starti) + s.makeup_cnt; day <= s.max_cnt; ++day)
    sum += GetLaberSignupMakeupCost(static_cast<int>(day));
  return sum;
}

bool BackStageActivityData::IsLaberSignupNeedRemind() const {
  if (!laber_signup_) return false;
  const auto& rows = laber_signup_->awards_info;
  // A day open for make-up lights the dot as well as a claimable one.
  return std::any_of(rows.begin(), rows.end(),
                     [](const LaberSignupDay& d) { return d.state == ST::CAN || d.need_makeup; });
}

// ---- Daily active ----

void BackStageActivityData::InitLaberDailyActiveData(const BsLaberActiveData& d) {
  // Each payload rebuilds the whole state, so nothing from the previous one survives. Without a
  // configuration an empty state remains, and later results fall outside its lists.
  laber_active_ = LaberActiveState{};
  const BsActCfg* cfg = GetActCfgByActID(ID::LABER_DAILY_ACTIVE);
  if (!cfg) return;
  LaberActiveState& s = *laber_active_;
  s.total_val = d.total_val();
  s.today_val = d.today_val();
  // Raised to at least 1 because it serves as a position counted from 1.
  s.day = std::max(d.day(), 1);
  if (const std::optional<nlohmann::json> days = bs_cfg::List(&cfg->config, "awards"); days && !days->empty()) {
    // A day past the configuration shows the last configured day's goals.
    const std::size_t day = std::min<std::size_t>(static_cast<std::size_t>(s.day), days->size());
    // With 7 configured days and s.day 9, position 7 is used here, while s.day itself stays 9.
    s.today_info = Goals(bs_cfg::At(*days, day));
    for (LaberActiveGoal& g : s.today_info) g.state = StateAt(d.today_info(), g.idx);
    // After the last day there is no next row, and Goals turns that into an empty list. These
    // goals are a preview and take no state from the server.
    s.nextday_show = Goals(bs_cfg::At(*days, day + 1));
  }
  if (const std::optional<nlohmann::json> total = bs_cfg::List(&cfg->config, "exAwards")) {
    std::vector<LaberActiveGoal> goals = Goals(&*total);
    // States and add_val must be filled before the list is reversed, while index i still matches
    // position i + 1.
    for (std::size_t i = 0; i < goals.size(); ++i) {
      goals[i].state = StateAt(d.total_info(), goals[i].idx);
      goals[i].add_val = bs_cfg::Int(bs_cfg::At(*total, i + 1), "addValue");
    }
    // Stored from last to first. With 5 goals, goal 1 is at index 4 and goal 5 at index 0;
    // UpdateLaberDailyActiveData counts on this order to find a goal.
    s.total_info.assign(goals.rbegin(), goals.rend());
  }
  if (const std::optional<nlohmann::json> packs = bs_cfg::List(&cfg->config, "buyAwards")) {
    for (std::size_t i = 1; i <= packs->size(); ++i) {
      const nlohmann::json* row = bs_cfg::At(*packs, i);
      LaberActivePack p;
      p.idx = static_cast<int>(i);
      p.state = StateAt(d.buy_info(), p.idx);
      p.cost_money = bs_cfg::Int(row, "costMoney");
      p.activity = bs_cfg::Int(row, "activity");
      // packs is a local, so each pack keeps its own copy of the row.
      if (row) p.row = *row;
      s.buy_info.push_back(std::move(p));
    }
  }
}

void BackStageActivityData::UpdateLaberDailyActiveData(const BsLaberActiveResult& r) {
  if (!laber_active_) return;
  LaberActiveState& s = *laber_active_;
  const int pos = r.pos();
  // Tests the lower bound before the cast. A position outside the chosen list is ignored, as is an
  // unknown oper_type.
  auto in = [pos](std::size_t n) { return pos >= 1 && static_cast<std::size_t>(pos) <= n; };
  switch (r.oper_type()) {
    case 1:
      if (in(s.today_info.size())) s.today_info[static_cast<std::size_t>(pos - 1)].state = r.state();
      return;
    case 2:
      // The chain runs from the last configured goal to the first: goal pos sits at n + 1 - pos,
      // whatever number of states the last payload carried.
      if (in(s.total_info.size())) s.total_info[s.total_info.size() - static_cast<std::size_t>(pos)].state = r.state();
      return;
    case 3:
      if (in(s.buy_info.size())) s.buy_info[static_cast<std::size_t>(pos - 1)].state = r.state();
      return;
    default:
      return;
  }
}

bool BackStageActivityData::IsLaberActiveNeedRemind() const {
  if (!laber_active_) return false;
  // Goals of today and of the total chain count; packs for sale do not light the dot.
  auto can = [](const LaberActiveGoal& g) { return g.state == DAILY_CHARGE_FETCH_ST::CAN; };
  return std::any_of(laber_active_->today_info.begin(), laber_active_->today_info.end(), can) ||
         std::any_of(laber_active_->total_info.begin(), laber_active_->total_info.end(), can);
}

// ---- Random boss ----

void BackStageActivityData::SetLaberRandomBossData(const BsRandomBossData& d) {
  // Created by the first data and kept afterwards; later data only replaces the number.
  if (!laber_random_boss_) laber_random_boss_ = LaberRandomBoss{};
  laber_random_boss_->num = d.num();
}

void RegisterBsLaberActSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  {
    BsHandlerSet s;
    s.init_cfg = [d] { d->InitLaberDailySignupData(); };
    s.set_data = [d](const BsActData& a) { d->SetLaberDailySignupData(a.addup_login_gift()); };
    // Every answer carries the same fields as the data.
    s.update = [d](const BsActResult& r) { d->SetLaberDailySignupData(r.addup_login_gift()); };
    s.check = [d] { return d->IsLaberSignupNeedRemind(); };
    s.clear = [d] { d->ClearLaberSignupData(); };
    s.event = &E::LABER_SIGNUP_DATA_CHANGE;
    s.data_kind = BsActData::kAddupLoginGift;
    s.result_kind = BsActResult::kAddupLoginGift;
    data.RegisterActHandlers(ID::LABER_DAILY_SIGNUP, std::move(s));
  }
  {
    BsHandlerSet s;
    // No init_cfg is needed here, because the data handler reads the configuration itself.
    s.set_data = [d](const BsActData& a) { d->InitLaberDailyActiveData(a.laber_active()); };
    s.update = [d](const BsActResult& r) { d->UpdateLaberDailyActiveData(r.laber_active()); };
    s.check = [d] { return d->IsLaberActiveNeedRemind(); };
    s.clear = [d] { d->ClearLaberActiveData(); };
    s.event = &E::LABER_ACTIVE_DATA_CHANGE;
    s.data_kind = BsActData::kLaberActive;
    s.result_kind = BsActResult::kLaberActive;
    data.RegisterActHandlers(ID::LABER_DAILY_ACTIVE, std::move(s));
  }
  BsHandlerSet s;
  s.set_data = [d](const BsActData& a) { d->SetLaberRandomBossData(a.random_boss()); };
  s.event = &E::LABER_RADOM_BOSS_DATA;
  s.data_kind = BsActData::kRandomBoss;
  data.RegisterActHandlers(ID::LABER_RANDOM_BOSS, std::move(s));
}
