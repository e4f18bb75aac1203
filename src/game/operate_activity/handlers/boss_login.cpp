// Boss, login and reputation acts: the boss hunter, the dream-dragon boss's red dot, the defend
// city's boss lines, the login send gift (with its online timer) and the legendry reputation.
#include <algorithm>
#include <cmath>

#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"
#include "runtime/status.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;
namespace ST = DAILY_CHARGE_FETCH_ST;

namespace {

// A null or non-array list gives an empty vector, so callers can pass an optional config field
// straight in; `what` goes along to the award reader.
std::vector<ItemDataWrapper> ItemsOf(const nlohmann::json* list, std::string_view what) {
  return list && list->is_array() ? ItemData::AwardsToItems(ReadAwardRecords(*list, what))
                                  : std::vector<ItemDataWrapper>{};
}

}  // namespace

// ---- Boss hunter ----

void OperateActivityData::SetBossHunterData(const OperateActData& d) {
  // Another message kind leaves the stored state untouched. A matching one replaces the whole
  // state, so a group missing from the new message is gone afterwards.
  if (d.kind_case() != OperateActData::kBossHunter) return;
  const OperateBossHunterData& s = d.boss_hunter();
  BossHunterState st;
  // The message carries the seconds left; adding the current time stores a moment instead. With
  // 300 left at NowTime 1000 the field holds 1300 and needs no counting down.
  st.refresh_time = s.refresh_time() + Status::NowTime;
  st.type = s.type();
  // The groups are keyed by group_idx, and a repeated index keeps the later entry. The braces fill
  // BossHunterGroup by position, so their order has to follow its fields.
  for (const auto& g : s.info_list())
    st.info_list[g.group_idx()] = {g.idx(), g.state_1(), g.state_2(), g.normal_i(), g.extra_i(), g.extra_j()};
  boss_hunter_data = std::move(st);
}

// Patches one group in place after an action. It needs the full data from SetBossHunterData first;
// until then a result is dropped.
void OperateActivityData::UpdateBossHunterData(const OperateActResult& r) {
  if (!boss_hunter_data || r.kind_case() != OperateActResult::kBossHunter) return;
  const OperateBossHunterResult& b = r.boss_hunter();
  // The type is stored before the group lookup, so it changes even when the group is unknown and
  // the rest is skipped.
  boss_hunter_data->type = b.type();
  auto it = boss_hunter_data->info_list.find(b.group_idx());
  if (it == boss_hunter_data->info_list.end()) return;
  BossHunterGroup& g = it->second;
  // Types 1 and 2 carry new values for the two states alone; the group keeps its boss index and
  // its counters.
  if (b.type() == 1 || b.type() == 2) {
    g.state_1 = b.state_1();
    g.state_2 = b.state_2();
  } else if (b.type() == 4) {
    // Type 4 rewrites all six fields, since the group may now stand at another boss. Any other
    // type leaves the group as it was.
    g.idx = b.bossindex();
    g.state_1 = b.state_1();
    g.state_2 = b.state_2();
    g.normal_i = b.normal_i();
    g.extra_i = b.extra_i();
    g.extra_j = b.extra_j();
  }
}

// One group with state_1 equal to 1 is enough for the red dot; state_2 plays no part, and without
// data there is no dot.
bool OperateActivityData::IsBossHunterRemind() {
  return boss_hunter_data && std::any_of(boss_hunter_data->info_list.begin(), boss_hunter_data->info_list.end(),
                                         [](const auto& g) { return g.second.state_1 == 1; });
}

// Gives a moment on the Status::NowTime clock, not a duration: a countdown has to subtract the
// current time. Empty until the first data arrives.
std::optional<double> OperateActivityData::GetBossHunterRefreshTime() const {
  if (!boss_hunter_data) return std::nullopt;
  return boss_hunter_data->refresh_time;
}

// The pointer leads into the stored map, and the next SetBossHunterData replaces that map, so look
// the group up again instead of keeping it. Null for no data or an unknown group.
const BossHunterGroup* OperateActivityData::GetBossHunterInfo(int group) const {
  if (!boss_hunter_data) return nullptr;
  auto it = boss_hunter_data->info_list.find(group);
  return it == boss_hunter_data->info_list.end() ? nullptr : &it->second;
}

// Depends on the clock alone, which is why this activity registers no setter for server data.
bool OperateActivityData::IsDreamDragonBossRemind() { return IsDreamDragonTime(ShortTime()); }

// ---- Login send gift ----

void OperateActivityData::InitLoginSendGiftData() {
  // Builds the schedule from the config with fresh stage states. It has to run before
  // SetLoginSendGiftData, which fills in existing days and adds none. Without a config or a reward
  // list the schedule stays empty and day lookups find nothing.
  online_time = 0;
  fix_server_time = 0;
  login_send_gift_data = {};
  const OperateActCfg* cfg = GetActCfgByActID(ID::LOGIN_SEND_GIFT);
  if (!cfg) return;
  const nlohmann::json* rewards = operact::List(cfg->config.get(), "Rewards");
  const nlohmann::json* shows = operact::List(cfg->config.get(), "showReward");
  if (!rewards) return;
  login_send_gift_data.total_day = static_cast<int>(rewards->size());
  // operact::At counts from 1 here, as do the day and stage numbers, while the vectors count from
  // 0; hence the `- 1` wherever a day or stage is looked up.
  for (std::size_t i = 1; i <= rewards->size(); ++i) {
    const nlohmann::json* stages = operact::At(rewards, i);
    LoginSendGiftDay day;
    day.day = static_cast<int>(i);
    // Days beyond the end of the show list reuse its last entry: with 5 shows, day 7 takes show 5.
    // Index 0, outside the 1-based range, stands for a missing or empty list.
    const std::size_t show = shows && !shows->empty() ? std::min(i, shows->size()) : 0;
    day.show_id = static_cast<int>(operact::Int(operact::At(shows, show), "id"));
    for (std::size_t k = 1; stages && stages->is_array() && k <= stages->size(); ++k) {
      const nlohmann::json* s = operact::At(stages, k);
      LoginSendGiftStage st;
      st.online = static_cast<int>(operact::Int(s, "online"));
      // The price is the count of the first consume record; further records are not read.
      st.cost_money = operact::Int(operact::At(operact::List(s, "goldGetConsumes"), 1), "count");
      st.awards = ItemsOf(operact::List(s, "awards"), "login send gift awards");
      st.idx = static_cast<int>(k);
      st.day = day.day;
      day.awar_info.push_back(std::move(st));
    }
    // award_stage stays the number of stages, while check_num is the number still neither
    // claimable nor fetched. Nothing is reached yet, so both start equal.
    day.award_stage = day.check_num = static_cast<int>(day.awar_info.size());
    login_send_gift_data.info_list.push_back(std::move(day));
  }
}

void OperateActivityData::SetLoginSendGiftData(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kLoginSendGift) return;
  const OperateLoginSendGiftData& s = d.login_send_gift();
  // Notes when the online seconds were received. GetOnlineTime adds the time passed since, so this
  // must be renewed together with online_time.
  fix_server_time = ServerNow();
  login_send_gift_data.cur_day = s.cur_day();
  // Sorts the days by number and lets a later duplicate win. The ascending order matters below,
  // where several days may write the shared online_time. The pointers refer into the message,
  // which outlives this call.
  std::map<int, const OperateLoginSendGiftData::Day*> by_day;
  for (const auto& e : s.award_info()) by_day[e.day()] = &e;
  for (const auto& [n, e] : by_day) {
    // The server may name a day that the local schedule lacks; skipping it keeps the index below
    // in range and the other days are still applied.
    if (n < 1 || n > static_cast<int>(login_send_gift_data.info_list.size())) {
      Log("[OperateActivityData] login send gift: day ", n, " is not in the schedule");
      continue;
    }
    LoginSendGiftDay& day = login_send_gift_data.info_list[static_cast<std::size_t>(n - 1)];
    day.online_time = e->online_time();
    // Restarts the count from the full number of stages, so that repeated replies don't subtract
    // the same stage twice. Three stages, one FETCHED and one CAN, leave 1.
    day.check_num = day.award_stage;
    // A negative value does not touch the shared counter. Among the others the highest day number
    // is written last and stays.
    if (e->online_time() >= 0) online_time = e->online_time();
    int fetched = 0;
    const std::vector<int> states = operact::StatesByIdx(e->state_t(), "login send gift state_t");
    // Stops at the shorter of the two lists, so surplus states are ignored and stages without a
    // state keep what they had.
    for (std::size_t k = 0; k < day.awar_info.size() && k < states.size(); ++k) {
      LoginSendGiftStage& st = day.awar_info[k];
      st.state = states[k];
      if (st.state == ST::FETCHED) ++fetched;
      if (st.state == ST::FETCHED || st.state == ST::CAN) --day.check_num;
      // UpdateLoginSendGift derives client_rank by the same rule; change both together or a
      // stage's rank will depend on which message came last.
      st.client_rank = st.state == 0 ? 1 : st.state == ST::FETCHED ? 0 : 2;
    }
    // The day counts as fetched when all its stages are. The second test keeps a day without
    // stages from passing as 0 >= 0.
    if (fetched >= day.award_stage && day.award_stage > 0) day.state = ST::FETCHED;
  }
  const LoginSendGiftDay* today = GetLoginSendGiftDataByDay(login_send_gift_data.cur_day);
  // Replies arrive repeatedly, also at the timer's own request, so a running timer is kept rather
  // than doubled. It starts only if today is in the schedule and has a stage pending. The callback
  // holds `this`, so the timer must not outlive this object.
  if (!daily_online_timer.Active() && today && today->check_num > 0)
    daily_online_timer = GlobalTimerQuest::AddRunQuest([this] { UpdateLoginSendOnlineAwarInfo(); }, 1);
}

void OperateActivityData::UpdateLoginSendGift(const OperateActResult& r) {
  if (r.kind_case() != OperateActResult::kLoginSendGift) return;
  // Both numbers come from the server and count from 1; they are checked against the schedule
  // before either is used as an index.
  const int n = r.login_send_gift().day(), k = r.login_send_gift().awar_idx();
  if (n < 1 || n > static_cast<int>(login_send_gift_data.info_list.size())) return;
  LoginSendGiftDay& day = login_send_gift_data.info_list[static_cast<std::size_t>(n - 1)];
  if (k < 1 || k > static_cast<int>(day.awar_info.size())) return;
  LoginSendGiftStage& st = day.awar_info[static_cast<std::size_t>(k - 1)];
  // check_num is not adjusted here: IsLoginSendNeedReqAwarInfo counts it afresh from the states.
  st.state = r.state();
  st.client_rank = st.state == 0 ? 1 : st.state == ST::FETCHED ? 0 : 2;
  // The index check above guarantees at least one stage, so all_of can't succeed on an empty list.
  if (std::all_of(day.awar_info.begin(), day.awar_info.end(),
                  [](const LoginSendGiftStage& s) { return s.state == ST::FETCHED; }))
    day.state = ST::FETCHED;
}

// Turns a 1-based day into a pointer, or null outside the schedule. InitLoginSendGiftData rebuilds
// the list, so the pointer should not be kept across it.
const LoginSendGiftDay* OperateActivityData::GetLoginSendGiftDataByDay(int day) const {
  if (day < 1 || day > static_cast<int>(login_send_gift_data.info_list.size())) return nullptr;
  return &login_send_gift_data.info_list[static_cast<std::size_t>(day - 1)];
}

// Extrapolates between replies: 100 seconds received, asked 30 seconds later, gives 130.
// Meaningful once SetLoginSendGiftData has stored both values.
double OperateActivityData::GetOnlineTime() const { return online_time + (ServerNow() - fix_server_time); }

void OperateActivityData::ClientSetOnlinAwarRestTime(double seconds) {
  const int n = login_send_gift_data.cur_day;
  if (n < 1 || n > static_cast<int>(login_send_gift_data.info_list.size())) return;
  // Affects today's stages alone. The remainder is cut to whole seconds and stops at 0: online 600
  // at 590.5 seconds gives 9, at 700 gives 0.
  for (LoginSendGiftStage& st : login_send_gift_data.info_list[static_cast<std::size_t>(n - 1)].awar_info)
    st.rest_time = static_cast<int>(std::max(st.online - seconds, 0.0));
}

// The timer's tick. The client doesn't mark a stage claimable itself; when one falls due it asks
// for the data again and the reply brings the new states.
void OperateActivityData::UpdateLoginSendOnlineAwarInfo() {
  if (online_time < 0) return;
  if (IsLoginSendNeedReqAwarInfo(GetOnlineTime())) ReqActData(ID::LOGIN_SEND_GIFT);
}

// More than a query, despite returning bool: it recounts check_num, may stop the timer and marks
// the stage it reports. An extra call can therefore use up a request the timer would have made.
bool OperateActivityData::IsLoginSendNeedReqAwarInfo(double seconds) {
  const int n = login_send_gift_data.cur_day;
  if (n < 1 || n > static_cast<int>(login_send_gift_data.info_list.size())) return false;
  LoginSendGiftDay& day = login_send_gift_data.info_list[static_cast<std::size_t>(n - 1)];
  day.check_num = day.award_stage - static_cast<int>(std::count_if(
                                        day.awar_info.begin(), day.awar_info.end(), [](const LoginSendGiftStage& s) {
                                          return s.state == ST::CAN || s.state == ST::FETCHED;
                                        }));
  // With no stage pending there is nothing to wait for. A later SetLoginSendGiftData can start the
  // timer again, for instance when a new day has begun.
  if (day.check_num <= 0) daily_online_timer.Cancel();
  for (LoginSendGiftStage& st : day.awar_info) {
    // has_checked keeps a due stage from causing a request on each tick. One stage is reported per
    // call: with stages at 300 and 600 both unmarked, 700 seconds gives true on two calls running.
    if (st.online <= seconds && st.state != ST::FETCHED && !st.has_checked) {
      st.has_checked = true;
      return true;
    }
  }
  return false;
}

bool OperateActivityData::GetLoginSendGiftOneDayIsRemind(int n) const {
  const LoginSendGiftDay* day = GetLoginSendGiftDataByDay(n);
  if (!day) return false;
  // On a past day any unfetched stage counts, even one in state 0; today and later days need a
  // stage in state CAN. With cur_day 4, a state 0 stage reminds on day 2 but not on day 4.
  const bool earlier = n < login_send_gift_data.cur_day;
  return std::any_of(day->awar_info.begin(), day->awar_info.end(), [earlier](const LoginSendGiftStage& s) {
    return s.state == ST::CAN || (earlier && s.state != ST::FETCHED);
  });
}

bool OperateActivityData::IsLoginSendGiftNeedRemind() {
  for (std::size_t i = 1; i <= login_send_gift_data.info_list.size(); ++i)
    if (GetLoginSendGiftOneDayIsRemind(static_cast<int>(i))) return true;
  return false;
}

// Finds the first and last page with something to collect. {1, 1} means there is no schedule, {0,
// 0} that no day qualifies, so a caller must handle page 0.
std::pair<int, int> OperateActivityData::GetLoginSendGiftMinMaxRemindPage() const {
  if (login_send_gift_data.info_list.empty()) return {1, 1};
  // Days after today are left out, and the limit also holds when cur_day has run past the
  // schedule.
  const int last = std::min(login_send_gift_data.cur_day, login_send_gift_data.total_day);
  int first_day = 0, last_day = 0;
  for (int n = 1; n <= last; ++n) {
    const LoginSendGiftDay* day = GetLoginSendGiftDataByDay(n);
    if (!day) continue;
    const bool counts = std::any_of(day->awar_info.begin(), day->awar_info.end(), [&](const LoginSendGiftStage& s) {
      return n == last ? s.state == ST::CAN : s.state != ST::FETCHED;
    });
    if (!counts) continue;
    if (first_day == 0) first_day = n;
    last_day = n;
  }
  if (first_day == 0) return {0, 0};
  // Rounds up to a 1-based page. If a page held 7 days, day 7 would give 13 / 7 = 1 and day 8
  // would give 14 / 7 = 2.
  auto page = [](int d) { return (d + LoginSendGiftPerPageCnt - 1) / LoginSendGiftPerPageCnt; };
  return {page(first_day), page(last_day)};
}

// ---- Legendry reputation ----

void OperateActivityData::InitLegendryReputationCfgInfo() {
  // Clears everything first, so without a config the rank list stays empty, and
  // SetLegendryReputationData takes that as a sign to ignore server data.
  legendry = {};
  const OperateActCfg* cfg = GetActCfgByActID(ID::LEGENDRY_REPUTATION);
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  const nlohmann::json* rewards = operact::List(row, "Rewards");
  const nlohmann::json* gold = operact::List(row, "Gold");
  for (std::size_t i = 1; rewards && i <= rewards->size(); ++i) {
    LegendryReputationState::Personal p;
    p.idx = static_cast<int>(i);
    // Rewards beyond the end of the gold list share its last threshold: with 3 values, rewards 4
    // and 5 use the third. Index 0 stands for no list.
    p.gold_cond = operact::IntAt(gold, gold ? std::min(i, gold->size()) : 0);
    p.awards = ItemsOf(operact::At(rewards, i), "legendry personal awards");
    legendry.personal.push_back(std::move(p));
  }
  const nlohmann::json* ranks = operact::List(row, "Awards");
  for (std::size_t i = 1; ranks && i <= ranks->size(); ++i) {
    const nlohmann::json* e = operact::At(ranks, i);
    // A rank entry comes in two shapes: the award array itself, or an object holding it under
    // "awards".
    const nlohmann::json* a = e && e->is_array() ? e : operact::List(e, "awards");
    legendry.allserver_rank.push_back({ItemsOf(a, "legendry rank awards"), {}});
  }
  legendry.rank_max_cnt = static_cast<int>(legendry.allserver_rank.size());
  // 5000 applies when the config row gives no needMinValue.
  legendry.need_min_value = operact::Int(row, "needMinValue", 5000);
}

void OperateActivityData::SetLegendryReputationData(const OperateActData& d) {
  // Needs the ranks built by InitLegendryReputationCfgInfo; without them, or with another message
  // kind, it returns before the event is fired.
  if (legendry.allserver_rank.empty() || d.kind_case() != OperateActData::kLegendryReputation) return;
  const OperateLegendryReputationData& s = d.legendry_reputation();
  legendry.my_money = s.my_money();
  legendry.my_rank = s.my_rank();
  const std::vector<int> states = operact::StatesByIdx(s.state_t(), "legendry state_t");
  // A reward the message has no state for falls back to 0, so no state survives from an earlier
  // reply.
  for (std::size_t i = 0; i < legendry.personal.size(); ++i)
    legendry.personal[i].state = i < states.size() ? states[i] : 0;
  // The message may name fewer ranks than the table has. Clearing first keeps a player who dropped
  // out from staying on a rank nobody holds now.
  for (auto& r : legendry.allserver_rank) r.player_name.clear();
  for (const auto& e : s.allserver_rank())
    if (e.rank() >= 1 && e.rank() <= static_cast<int>(legendry.allserver_rank.size()))
      legendry.allserver_rank[static_cast<std::size_t>(e.rank() - 1)].player_name = e.name();
  GlobalEventSystem::Fire(E::LEGENDRY_REPUTATION_ALLDATA);
}

void OperateActivityData::UpdateLegendryReputationData(const OperateActResult& r) {
  // An index outside the personal rewards changes nothing, yet the event below is fired either
  // way.
  if (r.idx() >= 1 && r.idx() <= static_cast<int>(legendry.personal.size()))
    legendry.personal[static_cast<std::size_t>(r.idx() - 1)].state = r.state();
  GlobalEventSystem::Fire(E::LEGENDRY_REPUTATION_PERSONAL_DATA);
}

bool OperateActivityData::IsLegendryReputationNeedRemind() {
  // Looks at the personal rewards alone; the server-wide ranking raises no red dot.
  return std::any_of(legendry.personal.begin(), legendry.personal.end(),
                     [](const LegendryReputationState::Personal& p) { return p.state == 1; });
}

std::string OperateActivityData::GetLegendryReputationNeddMinCond() const {
  return FormatText(Language::Get("OperateActivity", "LegendryReputation", 1).value_or(""), legendry.need_min_value);
}
std::string OperateActivityData::GetLegendryReputationMyMoney() const {
  return FormatText(Language::Get("OperateActivity", "LegendryReputation", 2).value_or(""), legendry.my_money);
}
std::string OperateActivityData::GetLegendryReputationMyRank() const {
  // Ranks run from 1 to the number of configured rank awards. With 10 of them, both 0 and 11 show
  // the not-in-rank text.
  if (legendry.my_rank > 0 && legendry.my_rank <= legendry.rank_max_cnt)
    return FormatText(Language::Get("OperateActivity", "LegendryReputation", 3).value_or(""), legendry.my_rank);
  return Language::Text("OperateActivity", "NotInRank");
}

// ---- Defend city ----

std::optional<std::vector<DefendCityLine>> OperateActivityData::GetDefendCityData() const {
  // No config gives nullopt, whereas a config without a BossList gives an empty list. The lines
  // are built anew on each call, so the caller owns them.
  const OperateActCfg* cfg = GetActCfgByActID(ID::DEFEND_CITY);
  if (!cfg) return std::nullopt;
  std::vector<DefendCityLine> lines;
  const nlohmann::json* list = operact::List(cfg->config.get(), "BossList");
  for (std::size_t i = 1; list && i <= list->size(); ++i) {
    const nlohmann::json* e = operact::At(list, i);
    DefendCityLine line;
    line.desc = operact::Str(e, "desc");
    if (const nlohmann::json* times = operact::Field(e, "mob_time_list")) line.mob_time_list = *times;
    // A line takes its name and icon from the first boss entry, even if the list holds more.
    const int monster = static_cast<int>(operact::Int(operact::At(operact::List(e, "boss"), 1), "monsterId"));
    // Without a monster record, name and icon keep their defaults and the line is still added with
    // its description, times and awards. An icon of 0 or less is likewise not taken over.
    if (const std::optional<MonsterRecord> m = BossData::GetMosterRecord(monster)) {
      line.name = m->name;
      if (m->icon > 0) line.icon = m->icon;
    }
    line.awards = ItemsOf(operact::List(e, "awards"), "defend city awards");
    lines.push_back(std::move(line));
  }
  return lines;
}

void RegisterBossLoginSets(OperateActivityData& data) {
  using D = OperateActivityData;
  // Ties the member functions to the activity id, so that the shared code can call them without
  // knowing the activity.
  data.RegisterSet(ID::BOSS_HUNTER, {.set = &D::SetBossHunterData,
                                     .update = &D::UpdateBossHunterData,
                                     .remind = &D::IsBossHunterRemind,
                                     .event = &E::BOSS_HUNTER_DATA,
                                     .remind_name = RemindName::OpActBossHunter,
                                     .names = "boss hunter"});
  data.RegisterSet(ID::DREAM_DRAGON_BOSS, {.remind = &D::IsDreamDragonBossRemind,
                                           .remind_name = RemindName::OpActDreamDragonBoss,
                                           .names = "dream dragon boss"});
  // Only read: its lines come from the schedule, nothing from the server.
  data.RegisterSet(ID::DEFEND_CITY, {.names = "defend city"});
  // init and set belong together: set writes into the days that init lays out from the config.
  data.RegisterSet(ID::LOGIN_SEND_GIFT, {.init = &D::InitLoginSendGiftData,
                                         .set = &D::SetLoginSendGiftData,
                                         .update = &D::UpdateLoginSendGift,
                                         .clear = &D::ClearLoginSendGiftData,
                                         .remind = &D::IsLoginSendGiftNeedRemind,
                                         .event = &E::LOGIN_SEND_GIFT_DATA,
                                         .remind_name = RemindName::OpActLoginSendGift,
                                         .names = "login send gift"});
  // No .event is given, unlike for the boss hunter and the login gift: the set and update
  // functions here fire their own, one for all the data and one for the personal rewards.
  data.RegisterSet(ID::LEGENDRY_REPUTATION, {.init = &D::InitLegendryReputationCfgInfo,
                                             .set = &D::SetLegendryReputationData,
                                             .update = &D::UpdateLegendryReputationData,
                                             .remind = &D::IsLegendryReputationNeedRemind,
                                             .remind_name = RemindName::OpActLegendryReputation,
                                             .names = "legendry reputation"});
}
