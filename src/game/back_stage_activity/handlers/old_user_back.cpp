// The returning-player state sets: the daily sign-up with make-up, the add-up recharge, the
// seven promote acts, the invest plan and the level-up boost; each data handler stores the player
// category and takes the rest only for a returning player; so does the shop. The active player's
// callback and friend-charge ladders are taken only for an active player.
#include <algorithm>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace ST = SEVEN_DAYS_LOGIN_FETCH_STATE;

using Big = BackStageActivityData::BackStageActBigType;

// These are the two values of is_backplayer that the handlers below compare with. Every handler
// here writes the same field, so a category brought by one act's data also decides what the next
// act's data may store.
constexpr int kReturning = 1;
constexpr int kActive = 2;

// Positions count from 1, as in the configuration lists. A position the server sent no state for
// gives 0: with three states, position 3 reads element 2 and position 4 gives 0.
int StateAt(const google::protobuf::RepeatedField<int>& states, std::size_t pos) {
  return pos >= 1 && pos <= static_cast<std::size_t>(states.size()) ? states.Get(static_cast<int>(pos - 1)) : 0;
}

// Ranks a row for display, higher first: state 0 gets 1, state 2 gets 0 and the rest, such as the
// claimable state 1, get 2. Claimable days therefore lead and days in state 2 come last.
int ClientRank(int state) { return state == 0 ? 1 : state == 2 ? 0 : 2; }

}  // namespace

// ---- Daily sign-up ----

void BackStageActivityData::InitOldUserBackDailySignupData() {
  // Builds the rows from the configuration alone. The server's data handler fills in the states
  // later and stores nothing while this record is missing, so this has to run first. Without a
  // configuration a record with no rows is still stored.
  OldUserSignupState s;
  if (const BsActCfg* cfg = GetActCfgByActID(ID::OLDUSERBACK_LOGIN)) {
    s.first_signcostnum = bs_cfg::Int(&cfg->config, "firstSignCostNum");
    s.every_signcostadd = bs_cfg::Int(&cfg->config, "everySignCostAdd");
    const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
    // At most 1000 rows are read, however long the configured list is. max_cnt follows that same
    // number, so the make-up sum never runs past the rows; with no readable list it is 7.
    const std::size_t n = awards ? std::min<std::size_t>(awards->size(), 1000) : 0;
    s.max_cnt = awards ? static_cast<int>(n) : 7;
    const std::string day = Language::Text("OperateActivity", "Day");
    for (std::size_t i = 1; i <= n; ++i) {
      const nlohmann::json* row = bs_cfg::At(*awards, i);
      OldUserSignupDay r;
      r.idx = static_cast<int>(i);
      r.cond = bs_cfg::Int(row, "cond");
      r.desc = FormatText(day, r.cond);
      r.awards = bs_cfg::Items(row, "awards", "returning sign-up awards");
      s.awards_info.push_back(std::move(r));
    }
  }
  olduserback_daily_signup_data = std::move(s);
}

void BackStageActivityData::SetOldUserBackDailySignupData(std::optional<int> is_back, const BsOldUserSignupData& d) {
  // An absent category keeps the one already stored. It is written before the check below, so data
  // for a player who is not returning still updates it but leaves the sign-up record as it was.
  if (is_back) is_backplayer = *is_back;
  if (is_backplayer != kReturning || !olduserback_daily_signup_data) return;
  OldUserSignupState& s = *olduserback_daily_signup_data;
  s.makeup_flag = d.makeup_flag();
  s.makeup_cnt = d.makeup_cnt();
  // The day count is at least 1, so a 0 or negative value from the server is treated as the first
  // day.
  s.login_days = d.login_days() > 0 ? d.login_days() : 1;
  const bool makeup = s.makeup_flag == 1;
  // Make-up starts on the day after the last login day: 3 login days give day 4. The largest int
  // is kept as it is, because adding 1 would overflow.
  if (makeup) s.makeup_starti = s.login_days == INT32_MAX ? s.login_days : s.login_days + 1;
  for (OldUserSignupDay& r : s.awards_info) {
    r.state = StateAt(d.state_t(), static_cast<std::size_t>(r.idx));
    // During make-up a day needs it when it lies past the login days and its state is CANNOT. With
    // 3 login days, day 3 is never marked, while days 4 and up are marked unless their state has
    // changed.
    if (makeup) r.need_makeup = r.idx > s.login_days && r.state == ST::CANNOT;
  }
}

// The price rises by a fixed step for each day after the first make-up day. With a start on day 4,
// a first price of 10 and a step of 5, day 4 costs 10 and day 6 costs (6 - 4) x 5 + 10 = 20.
// Outside make-up it is 0.
std::int64_t BackStageActivityData::GetOldUserBackSignupMakeupCost(int day) const {
  if (!olduserback_daily_signup_data || olduserback_daily_signup_data->makeup_flag != 1) return 0;
  const OldUserSignupState& s = *olduserback_daily_signup_data;
  return SaturatingAdd(SaturatingMul(std::int64_t{day} - s.makeup_starti, s.every_signcostadd), s.first_signcostnum);
}

std::int64_t BackStageActivityData::GetOldUserBackSignupOneKeyMakeupCost() const {
  if (!olduserback_daily_signup_data || olduserback_daily_signup_data->makeup_flag != 1) return 0;
  const OldUserSignupState& s = *olduserback_daily_signup_data;
  std::int64_t sum = 0;
  // Days already made up are skipped from the front. Starting on day 4 with 1 made up and 7 days
  // in all, the loop adds days 5, 6 and 7; at a first price of 10 and a step of 5 that is 15 + 20
  // + 25 = 60. The 64-bit counter keeps the start and the increment from overflowing an int.
  for (std::int64_t d = std::int64_t{s.makeup_starti} + s.makeup_cnt; d <= s.max_cnt; ++d)
    sum = SaturatingAdd(sum, GetOldUserBackSignupMakeupCost(static_cast<int>(d)));
  return sum;
}

// Both a day ready to claim and a day that can be made up call for a reminder, so the make-up
// marks must be current before this is asked.
bool BackStageActivityData::IsOldUserBackSignupNeedRemind() const {
  if (!olduserback_daily_signup_data) return false;
  const auto& rows = olduserback_daily_signup_data->awards_info;
  return std::any_of(rows.begin(), rows.end(),
                     [](const OldUserSignupDay& r) { return r.state == ST::CAN || r.need_makeup; });
}

// ---- Add-up recharge ----

void BackStageActivityData::InitOldUserBackRechargeData(std::optional<int> is_back, const BsOldUserRechargeData& d) {
  const BsActCfg* cfg = GetActCfgByActID(ID::OLDUSERBACK_ADDUPCHARGE);
  // The configuration is looked up before the category is stored, so data for an act without one
  // changes nothing, not even is_backplayer.
  if (!cfg) return;
  if (is_back) is_backplayer = *is_back;
  if (is_backplayer != kReturning) return;
  const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg->config, "Rewards");
  const std::optional<nlohmann::json> gold = bs_cfg::List(&cfg->config, "Gold");
  std::vector<OldUserRechargeRow> rows;
  // There is one row for each configured reward, whether or not the server sent a state for it.
  // Without a reward list the loop does not run and an empty list is stored, which makes later
  // results log an unknown tier.
  for (std::size_t i = 1; rewards && i <= rewards->size(); ++i) {
    OldUserRechargeRow r;
    r.idx = static_cast<int>(i);
    if (gold) r.money = bs_cfg::IntAt(*gold, i).value_or(0);
    r.awards = bs_cfg::Items(bs_cfg::At(*rewards, i), "returning recharge tier");
    r.state = StateAt(d.state_t(), i);
    rows.push_back(std::move(r));
  }
  // The rows are built aside and put in place as a whole, so no tier of the earlier data survives.
  olduserback_recharge_data = std::move(rows);
  olduserback_recharge_money = d.count();
}

void BackStageActivityData::UpdateOldUserBackRechargeData(const BsIdxStateResult& r) {
  if (!olduserback_recharge_data) return;
  // Tiers count from 1 and idx - 1 is used as the vector position. Testing for less than 1 first
  // also keeps a negative idx from turning into a huge unsigned number in the cast.
  if (r.idx() < 1 || static_cast<std::size_t>(r.idx()) > olduserback_recharge_data->size()) {
    LogOnce(ID::OLDUSERBACK_ADDUPCHARGE, "a result for an unknown tier");
    return;
  }
  (*olduserback_recharge_data)[static_cast<std::size_t>(r.idx() - 1)].state = r.state();
}

bool BackStageActivityData::IsOldUserBackRechargeNeedRemind() const {
  return olduserback_recharge_data && std::any_of(olduserback_recharge_data->begin(), olduserback_recharge_data->end(),
                                                  [](const OldUserRechargeRow& r) { return r.state == 1; });
}

// ---- Invest plan ----

void BackStageActivityData::SetOldUserInvestPlanData(std::optional<int> is_back, const BsOldUserInvestPlanData& d) {
  const BsActCfg* cfg = GetActCfgByActID(ID::OLDUSERBACK_INVESTPLAN);
  if (!cfg) return;
  if (is_back) is_backplayer = *is_back;
  if (is_backplayer != kReturning) return;
  OldUserInvestPlan p;
  p.charge_flg = d.charge_flg();
  // The price stays empty when the configuration has none. That keeps an unknown price apart from
  // 0, and the yuan conversion then returns no price.
  p.need_gold = bs_cfg::OptInt(&cfg->config, "Gold");
  const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg->config, "Rewards");
  // The rows follow the server's list, not the configured one, and idx links each row to its
  // reward. An idx below 1 keeps the row but leaves it without awards.
  for (const BsOldUserInvestRow& row : d.awards_info()) {
    OldUserInvestRow r;
    r.idx = row.idx();
    r.state = row.state();
    r.client_rank = ClientRank(r.state);
    if (rewards && r.idx >= 1)
      r.awards = bs_cfg::Items(bs_cfg::At(*rewards, static_cast<std::size_t>(r.idx)), "invest plan day");
    p.awards_info.push_back(std::move(r));
  }
  olduser_investplan_data = std::move(p);
}

void BackStageActivityData::UpdateOldUserInvestPlanData(const BsIdxStateResult& r) {
  if (!olduser_investplan_data) return;
  // Rows are found by their idx, because their place in the list is whatever order the server
  // sent.
  for (OldUserInvestRow& row : olduser_investplan_data->awards_info)
    if (row.idx == r.idx()) {
      row.state = r.state();
      // The rank is derived from the state and has to be worked out again with it, or a claimed
      // day would keep its old place in the sorted list.
      row.client_rank = ClientRank(row.state);
      return;
    }
  LogOnce(ID::OLDUSERBACK_INVESTPLAN, "a result for an unknown day");
}

// Returns a sorted copy and leaves the stored order alone. Days 1, 2 and 3 in states 2, 0 and 1
// have ranks 0, 1 and 2, so they come out as 3, 2, 1. Equal ranks are ordered by idx.
std::vector<BackStageActivityData::OldUserInvestRow> BackStageActivityData::GetOldUserInvestPlanAwardsData() const {
  if (!olduser_investplan_data) return {};
  std::vector<OldUserInvestRow> rows = olduser_investplan_data->awards_info;
  std::stable_sort(rows.begin(), rows.end(), [](const OldUserInvestRow& a, const OldUserInvestRow& b) {
    return a.client_rank != b.client_rank ? a.client_rank > b.client_rank : a.idx < b.idx;
  });
  return rows;
}

std::optional<int> BackStageActivityData::GetOldUserInvestPlanRmb() const {
  if (!olduser_investplan_data || !olduser_investplan_data->need_gold) return std::nullopt;
  const std::int64_t yuan = ItemData::DiamondToRmbYuan(*olduser_investplan_data->need_gold);
  // The yuan value is checked while still 64 bits wide. Narrowing it first could turn an oversized
  // price into a different one that looks valid.
  if (yuan < INT32_MIN || yuan > INT32_MAX) return std::nullopt;
  return static_cast<int>(yuan);
}

bool BackStageActivityData::BuyOldUserInvestPlan() const {
  if (!CheckActIsOpen(ID::OLDUSERBACK_INVESTPLAN)) return false;
  // The price comes from the server's text: only a whole-yuan price the payment accepts pays.
  return BsPurchase(olduser_investplan_data ? GetOldUserInvestPlanRmb() : std::nullopt, "充值操作失败！");
}

bool BackStageActivityData::IsOldUserInvestPlanNeedRemind() const {
  if (!olduser_investplan_data) return false;
  const auto& rows = olduser_investplan_data->awards_info;
  return std::any_of(rows.begin(), rows.end(), [](const OldUserInvestRow& r) { return r.state == 1; });
}

// ---- Promote acts ----

void BackStageActivityData::SetOldUserPromoteAbilityData(std::optional<int> is_back, const BsActData& a) {
  const BsActCfg* cfg = GetActCfgByActID(a.act_id());
  const std::optional<nlohmann::json> items = cfg ? bs_cfg::List(&cfg->config, "Items") : std::nullopt;
  // This also covers a missing configuration, since items is empty then. The code below can
  // therefore use cfg without another check.
  if (!items) return;
  if (is_back) is_backplayer = *is_back;
  if (is_backplayer != kReturning) return;
  const BsOldUserPromoteData& d = a.olduser_promote();
  OldUserPromoteRecord rec;
  rec.value = d.count();
  rec.use_item = bs_cfg::OptInt(&cfg->config, "itemId");
  rec.attr_id = bs_cfg::OptInt(&cfg->config, "attrId");
  for (std::size_t i = 1; i <= items->size(); ++i) {
    const nlohmann::json* row = bs_cfg::At(*items, i);
    OldUserPromoteRow r;
    // Each row carries its command and act id, so a row can be traced to its act even when passed
    // on without the record.
    r.cmd_id = a.cmd_id();
    r.act_id = a.act_id();
    r.idx = static_cast<int>(i);
    r.cond = bs_cfg::Int(row, "needValue");
    r.awards = bs_cfg::Items(row, "awards", "returning promote tier");
    r.state = StateAt(d.state_t(), i);
    rec.awards_info.push_back(std::move(r));
  }
  // Records are kept by act id, so the promote acts share this code without touching each other's
  // rows. New data replaces the act's whole record.
  olduserback_promote_ability_type_data_t[a.act_id()] = std::move(rec);
}

void BackStageActivityData::UpdateOldUserPromoteAbilityTypeData(int act_id, const BsIdxStateResult& r) {
  auto it = olduserback_promote_ability_type_data_t.find(act_id);
  if (it == olduserback_promote_ability_type_data_t.end()) return;
  std::vector<OldUserPromoteRow>& rows = it->second.awards_info;
  if (r.idx() < 1 || static_cast<std::size_t>(r.idx()) > rows.size()) {
    LogOnce(act_id, "a result for an unknown promote tier");
    return;
  }
  rows[static_cast<std::size_t>(r.idx() - 1)].state = r.state();
}

// The pointer leads into the stored record, or is null for an act without data. The next data for
// that act replaces the rows, so fetch it again rather than keep it.
const BackStageActivityData::OldUserPromoteRecord* BackStageActivityData::GetOldUserPromoteAbilityAllDataByActId(
    int act_id) const {
  auto it = olduserback_promote_ability_type_data_t.find(act_id);
  return it == olduserback_promote_ability_type_data_t.end() ? nullptr : &it->second;
}

const std::vector<BackStageActivityData::OldUserPromoteRow>* BackStageActivityData::GetOldUserPromoteAbilityDataByActId(
    int act_id) const {
  const OldUserPromoteRecord* rec = GetOldUserPromoteAbilityAllDataByActId(act_id);
  return rec ? &rec->awards_info : nullptr;
}

bool BackStageActivityData::IsOldUserPromoteAbilityNeedRemindByActId(int act_id) const {
  const std::vector<OldUserPromoteRow>* rows = GetOldUserPromoteAbilityDataByActId(act_id);
  return rows && std::any_of(rows->begin(), rows->end(), [](const OldUserPromoteRow& r) { return r.state == 1; });
}

// ---- Level-up boost ----

void BackStageActivityData::SetOldUserUpLevelData(std::optional<int> is_back, const BsOldUserUpLevelData& d) {
  const BsActCfg* cfg = GetActCfgByActID(ID::OLDUSERBACK_UPLEVEL);
  if (!cfg) return;
  if (is_back) is_backplayer = *is_back;
  if (is_backplayer != kReturning) return;
  const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg->config, "Rewards");
  // If the server clock is still before the act's start, the span counts as 0, which gives day 1
  // and not a negative day.
  const double span = std::max(0.0, TimeCtrl::ServerNow() - static_cast<double>(cfg->beg_time));
  const std::int64_t days = TimeUtil::Format2TableDHM(span).day;
  const std::int64_t entries = rewards ? static_cast<std::int64_t>(rewards->size()) : 0;
  OldUserUpLevel u;
  u.free_usedcnt = d.free_usedcnt();
  u.cost_usedcnt = d.cost_usedcnt();
  // The day counts from 1 and stops at the last configured entry: 2 days and 5 hours after the
  // start is day 3, and with 7 entries day 10 stays at 7. The inner max keeps the upper bound at 1
  // when there are no entries, as std::clamp needs a range that is not reversed.
  u.day = static_cast<int>(
      std::clamp<std::int64_t>(SaturatingAdd(days, std::int64_t{1}), 1, std::max<std::int64_t>(entries, 1)));
  // The day is fixed when the data arrives. It does not move on by itself at midnight; the next
  // data sets it again.
  olduser_uplevel_data = u;
}

const nlohmann::json* BackStageActivityData::GetOldUserUpLevelCurCfg() const {
  const BsActCfg* cfg = GetActCfgByActID(ID::OLDUSERBACK_UPLEVEL);
  if (!cfg || !olduser_uplevel_data) return nullptr;
  const nlohmann::json* rewards = bs_cfg::Field(&cfg->config, "Rewards");
  return rewards ? bs_cfg::At(*rewards, static_cast<std::size_t>(olduser_uplevel_data->day)) : nullptr;
}

namespace {
// The `level` list of the first band whose cond range holds the level, else of the first band.
const nlohmann::json* StepsFor(const nlohmann::json* entry, std::string_view list_key) {
  const nlohmann::json* bands = bs_cfg::Field(entry, list_key);
  if (!bands || !bands->is_array() || bands->empty()) return nullptr;
  // Without role data the level is 0, so the choice normally ends with the first band unless a
  // range includes 0.
  const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  for (const nlohmann::json& band : *bands) {
    const nlohmann::json* cond = bs_cfg::Field(&band, "cond");
    if (!cond || !cond->is_array()) continue;
    const std::optional<std::int64_t> lo = bs_cfg::IntAt(*cond, 1);
    const std::optional<std::int64_t> hi = bs_cfg::IntAt(*cond, 2);
    // Both ends of the range belong to the band. With bands 1 to 50 and 51 to 80, level 60 takes
    // the second, while level 90 fits neither and falls back to the first. Where ranges overlap,
    // the earlier band wins.
    if (lo && hi && *lo <= level && level <= *hi) return bs_cfg::Field(&band, "level");
  }
  return bs_cfg::Field(&bands->front(), "level");
}
}  // namespace

// The free and the diamond steps come from the same day's entry. Both are chosen by the player's
// level at the time of the call, so a level-up can change them without new server data.
const nlohmann::json* BackStageActivityData::GetOldUserUpLevelCurCfg1() const {
  return StepsFor(GetOldUserUpLevelCurCfg(), "freeList");
}

const nlohmann::json* BackStageActivityData::GetOldUserUpLevelCurCfg2() const {
  return StepsFor(GetOldUserUpLevelCurCfg(), "diamondList");
}

bool BackStageActivityData::IsOldUserUpLevelNeedRemind() const {
  if (!olduser_uplevel_data) return false;
  const nlohmann::json* one = GetOldUserUpLevelCurCfg1();
  const nlohmann::json* two = GetOldUserUpLevelCurCfg2();
  // Both lists must be there before either count is compared, so a day with just one of them gives
  // no reminder.
  if (!one || !two || !one->is_array() || !two->is_array()) return false;
  // A reminder stays while either kind has a step left: with 3 free steps and 2 used it is on, and
  // with all 3 used it depends on the diamond steps alone.
  return olduser_uplevel_data->free_usedcnt < static_cast<std::int64_t>(one->size()) ||
         olduser_uplevel_data->cost_usedcnt < static_cast<std::int64_t>(two->size());
}

// ---- Active players: callback and friend charge ----

namespace {
// The server's tiers with their configured awards and threshold; a reached tier of state 0 is
// held as claimable.
std::vector<BackStageActivityData::OldUserActiveTier> ActiveTiers(
    const BsActCfg& cfg, std::string_view cond_key, const google::protobuf::RepeatedPtrField<BsOldUserActiveTier>& rows,
    std::int64_t reached, std::string_view what) {
  const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg.config, "Rewards");
  const std::optional<nlohmann::json> conds = bs_cfg::List(&cfg.config, cond_key);
  std::vector<BackStageActivityData::OldUserActiveTier> out;
  for (const BsOldUserActiveTier& row : rows) {
    BackStageActivityData::OldUserActiveTier t;
    // The tiers keep the server's order, and idx picks the awards and the threshold from the
    // configured lists. An idx below 1 skips that lookup, since positions there start at 1.
    t.idx = row.idx();
    t.state = row.state();
    if (t.idx >= 1) {
      const auto pos = static_cast<std::size_t>(t.idx);
      if (rewards) t.awards = bs_cfg::Items(bs_cfg::At(*rewards, pos), what);
      if (conds) t.cond_num = bs_cfg::IntAt(*conds, pos).value_or(0);
    }
    // Only state 0 is raised, so a tier the server already marks otherwise, such as a claimed one,
    // is not opened again. Reaching the threshold exactly counts: threshold 5 with 5 reached
    // becomes state 1.
    if (t.state == 0 && t.cond_num <= reached) t.state = 1;
    out.push_back(std::move(t));
  }
  return out;
}

// This works for both ladders because reached tiers were already raised to state 1 when the data
// was stored; the totals need not be compared again.
bool AnyClaimable(const std::vector<BackStageActivityData::OldUserActiveTier>& rows) {
  return std::any_of(rows.begin(), rows.end(), [](const auto& t) { return t.state == 1; });
}
}  // namespace

void BackStageActivityData::InitOldUserCallbackFriendData(std::optional<int> is_back, const BsOldUserCallbackData& d) {
  const BsActCfg* cfg = GetActCfgByActID(ID::OLDUSERBACK_CALLBACK);
  if (!cfg) return;
  if (is_back) is_backplayer = *is_back;
  // The category test is the reverse of the one used above: a returning player's data stops here,
  // after the category has been stored.
  if (is_backplayer != kActive) return;
  OldUserCallbackRecord r;
  r.recom_num = d.recom_num();
  r.awards_info = ActiveTiers(*cfg, "PlayerNum", d.awards_info(), r.recom_num, "callback tier");
  olduser_callback_data = std::move(r);
}

void BackStageActivityData::InitOldUserBackFriendRechargeData(std::optional<int> is_back,
                                                              const BsOldUserFriendChargeData& d) {
  const BsActCfg* cfg = GetActCfgByActID(ID::OLDUSERBACK_BACKFRIENDCHARGE);
  if (!cfg) return;
  if (is_back) is_backplayer = *is_back;
  if (is_backplayer != kActive) return;
  OldUserFriendChargeRecord r;
  r.recom_num = d.recom_num();
  r.charge_money = d.charge_money();
  // The tiers here are measured against the money charged, not the number of friends, which is
  // stored beside it. The callback ladder uses the friend count.
  r.awards_info = ActiveTiers(*cfg, "Gold", d.awards_info(), r.charge_money, "friend charge tier");
  olduser_friendcharge_data = std::move(r);
}

// Both ladders share this search, and act_id picks the list. If that ladder has no data yet, rows
// stays null and the result is dropped without a log; an idx missing from a loaded ladder is
// logged.
void BackStageActivityData::UpdateOldUserActiveTier(int act_id, const BsIdxStateResult& r) {
  std::vector<OldUserActiveTier>* rows = nullptr;
  if (act_id == ID::OLDUSERBACK_CALLBACK && olduser_callback_data) rows = &olduser_callback_data->awards_info;
  if (act_id == ID::OLDUSERBACK_BACKFRIENDCHARGE && olduser_friendcharge_data)
    rows = &olduser_friendcharge_data->awards_info;
  if (!rows) return;
  for (OldUserActiveTier& t : *rows)
    if (t.idx == r.idx()) {
      t.state = r.state();
      return;
    }
  LogOnce(act_id, "a result for an unknown tier");
}

void BackStageActivityData::UpdateOldUserCallbackFriendData(const BsIdxStateResult& r) {
  UpdateOldUserActiveTier(ID::OLDUSERBACK_CALLBACK, r);
}

void BackStageActivityData::UpdateOldUserBackFriendRechargeData(const BsIdxStateResult& r) {
  UpdateOldUserActiveTier(ID::OLDUSERBACK_BACKFRIENDCHARGE, r);
}

std::int64_t BackStageActivityData::GetOldUserBackFriendRechargeMoney() const {
  return olduser_friendcharge_data ? olduser_friendcharge_data->charge_money : 0;
}

bool BackStageActivityData::IsOldUserCallbackFriendNeedRemind() const {
  return olduser_callback_data && AnyClaimable(olduser_callback_data->awards_info);
}

bool BackStageActivityData::IsOldUserBackFriendRechargeNeedRemind() const {
  return olduser_friendcharge_data && AnyClaimable(olduser_friendcharge_data->awards_info);
}

// ---- Shop ----

void BackStageActivityData::SetOldUserBackShopData(std::optional<int> is_back, const BsOldUserShopData& d) {
  // The shop stores the category before it looks for its configuration.
  if (is_back) is_backplayer = *is_back;
  if (is_backplayer != kReturning) return;
  // The remaining seconds become a point in time, and a negative value counts as 0, so the
  // deadline never lies before the moment the data arrived.
  olduserback_shop_refr_cd = Status::NowTime + std::max(0, d.refr_cd());
  olduserback_shop_hand_refr_cnt = d.hand_refr_cnt();
  const nlohmann::json* cfg = GetOldUserBackShopCfg();
  // The cooldown and the manual refresh count are already stored by now. Without a configuration
  // only the cost and the goods keep their earlier values.
  if (!cfg) return;
  const std::optional<nlohmann::json> refresh = bs_cfg::List(cfg, "refreshConsume");
  // Only the first refresh entry sets the cost; an absent or empty list makes it 0.
  olduserback_shop_refr_cost = refresh && !refresh->empty() ? bs_cfg::Int(&refresh->front(), "count") : 0;
  const std::optional<nlohmann::json> list = bs_cfg::List(cfg, "ItemList");
  std::vector<OldUserShopGood> goods;
  for (const BsOldUserShopItem& item : d.items_info()) {
    const nlohmann::json* row =
        list && item.index() >= 1 ? bs_cfg::At(*list, static_cast<std::size_t>(item.index())) : nullptr;
    if (!row) {
      LogOnce(ID::OLDUSERBACK_SHOP, "a good outside the configured list");
      // One unknown good is left out and the rest of the shop is still shown. The stored list can
      // therefore be shorter than the server's, so match goods by their index and not by their
      // place.
      continue;
    }
    goods.push_back({item.index(), item.buy_num(), *row});
  }
  olduserback_shop_items = std::move(goods);
}

const nlohmann::json* BackStageActivityData::GetOldUserBackShopCfg() const {
  const BsActCfg* cfg = GetActCfgByActID(ID::OLDUSERBACK_SHOP);
  return cfg ? &cfg->config : nullptr;
}

// With no cooldown stored this returns the current time, so a caller that subtracts the clock gets
// 0 left.
double BackStageActivityData::GetOldUserBackShopRefrCD() const {
  return olduserback_shop_refr_cd.value_or(Status::NowTime);
}

void RegisterBsOldUserBackSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  // Keeps "no category sent" apart from a category of 0. The handlers overwrite is_backplayer only
  // when there is a value, so reading the plain field would reset it to 0 for data that lacks it.
  auto flag = [](const BsActData& a) {
    return a.has_is_backplayer() ? std::optional<int>(a.is_backplayer()) : std::nullopt;
  };
  {
    BsHandlerSet s;
    s.init_cfg = [d] { d->InitOldUserBackDailySignupData(); };
    s.set_data = [d, flag](const BsActData& a) { d->SetOldUserBackDailySignupData(flag(a), a.olduser_signup()); };
    // The result carries the data's fields; the category stays as the data set it.
    s.update = [d](const BsActResult& r) { d->SetOldUserBackDailySignupData(std::nullopt, r.olduser_signup()); };
    s.check = [d] { return d->IsOldUserBackSignupNeedRemind(); };
    s.clear = [d] { d->ClearOldUserBackSignupData(); };
    s.event = &E::OLDUSERBACK_LOGIN_DATA;
    s.data_kind = BsActData::kOlduserSignup;
    s.result_kind = BsActResult::kOlduserSignup;
    data.RegisterActHandlers(ID::OLDUSERBACK_LOGIN, std::move(s));
  }
  {
    BsHandlerSet s;
    s.set_data = [d, flag](const BsActData& a) { d->InitOldUserBackRechargeData(flag(a), a.olduser_recharge()); };
    s.update = [d](const BsActResult& r) { d->UpdateOldUserBackRechargeData(r.idx_state()); };
    s.check = [d] { return d->IsOldUserBackRechargeNeedRemind(); };
    s.clear = [d] { d->ClearOldUserBackRechargeData(); };
    s.event = &E::OLDUSERBACK_ADDUPCHARGE_DATA;
    s.data_kind = BsActData::kOlduserRecharge;
    s.result_kind = BsActResult::kIdxState;
    data.RegisterActHandlers(ID::OLDUSERBACK_ADDUPCHARGE, std::move(s));
  }
  {
    BsHandlerSet s;
    s.set_data = [d, flag](const BsActData& a) { d->SetOldUserInvestPlanData(flag(a), a.olduser_investplan()); };
    s.update = [d](const BsActResult& r) { d->UpdateOldUserInvestPlanData(r.idx_state()); };
    s.check = [d] { return d->IsOldUserInvestPlanNeedRemind(); };
    s.clear = [d] { d->ClearOldUserInvestPlanData(); };
    s.event = &E::OLDUSERBACK_INVESTPLAN_DATA;
    s.data_kind = BsActData::kOlduserInvestplan;
    s.result_kind = BsActResult::kIdxState;
    data.RegisterActHandlers(ID::OLDUSERBACK_INVESTPLAN, std::move(s));
  }
  {
    BsGroupHandlerSet g;
    g.set_data = [d, flag](const BsActData& a) {
      // Unlike the single-act sets, this group set names no data_kind or result_kind, so each
      // callback tests the kind itself before it reads the payload. The act id then selects the
      // record.
      if (a.kind_case() == BsActData::kOlduserPromote) d->SetOldUserPromoteAbilityData(flag(a), a);
    };
    g.update = [d](const BsActResult& r) {
      if (r.kind_case() == BsActResult::kIdxState) d->UpdateOldUserPromoteAbilityTypeData(r.act_id(), r.idx_state());
    };
    g.check = [d](int act_id) { return d->IsOldUserPromoteAbilityNeedRemindByActId(act_id); };
    g.clear = [d](int act_id) { d->ClearOldUserPromoteAbilityDataByActID(act_id); };
    data.RegisterGroupHandlers(Big::OLDUSERBACK_PROMOTE, std::move(g));
  }
  {
    BsHandlerSet s;
    // This set has no update callback, so the used counts change only when full data arrives.
    s.set_data = [d, flag](const BsActData& a) { d->SetOldUserUpLevelData(flag(a), a.olduser_uplevel()); };
    s.check = [d] { return d->IsOldUserUpLevelNeedRemind(); };
    s.clear = [d] { d->ClearOldUserUpLevelData(); };
    s.event = &E::OLDUSERBACK_UPLEVEL_DATA;
    s.data_kind = BsActData::kOlduserUplevel;
    data.RegisterActHandlers(ID::OLDUSERBACK_UPLEVEL, std::move(s));
  }
  {
    BsHandlerSet s;
    s.set_data = [d, flag](const BsActData& a) { d->InitOldUserCallbackFriendData(flag(a), a.olduser_callback()); };
    s.update = [d](const BsActResult& r) { d->UpdateOldUserCallbackFriendData(r.idx_state()); };
    s.check = [d] { return d->IsOldUserCallbackFriendNeedRemind(); };
    // No clear: a closed act keeps its tiers until its next data replaces them.
    s.event = &E::OLDUSERBACK_CALLBACK_DATA;
    s.data_kind = BsActData::kOlduserCallback;
    s.result_kind = BsActResult::kIdxState;
    data.RegisterActHandlers(ID::OLDUSERBACK_CALLBACK, std::move(s));
  }
  {
    BsHandlerSet s;
    s.set_data = [d, flag](const BsActData& a) {
      d->InitOldUserBackFriendRechargeData(flag(a), a.olduser_friendcharge());
    };
    s.update = [d](const BsActResult& r) { d->UpdateOldUserBackFriendRechargeData(r.idx_state()); };
    s.check = [d] { return d->IsOldUserBackFriendRechargeNeedRemind(); };
    // No clear, as for the callback.
    s.event = &E::OLDUSERBACK_FRIENDCHARGE_DATA;
    s.data_kind = BsActData::kOlduserFriendcharge;
    s.result_kind = BsActResult::kIdxState;
    data.RegisterActHandlers(ID::OLDUSERBACK_BACKFRIENDCHARGE, std::move(s));
  }
  {
    BsHandlerSet s;
    s.set_data = [d, flag](const BsActData& a) { d->SetOldUserBackShopData(flag(a), a.olduser_shop()); };
    s.check = [d] { return d->IsOldUserBackShopNeedRemind(); };
    s.clear = [d] { d->ClearOldUserBackShopData(); };
    s.event = &E::OLDUSERBACK_SHOP_DATA;
    s.data_kind = BsActData::kOlduserShop;
    data.RegisterActHandlers(ID::OLDUSERBACK_SHOP, std::move(s));
  }
}
