// The model's core: tables, the open-day window of every tab, which tabs show, the dates of
// open-server days and the red-dot counts of the window.
#include "game/openserviceacitivity/open_service_acitivity_data.h"

#include <string>

#include <nlohmann/json.hpp>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/remind_manager.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/other/other_data.h"
#include "game/time/time_ctrl.h"
#include "openserviceacitivity.pb.h"
#include "runtime/event_system.h"
#include "runtime/saturating.h"
#include "runtime/time_util.h"

namespace {
// A missing entry and one that can't be read as an integer give the same empty result, so each
// caller decides whether to fall back to a default or to give up the whole window.
std::optional<int> IntAt(const nlohmann::json& list, int n) {
  const nlohmann::json* v = At1(list, n);
  return v ? ReadInt(*v) : std::nullopt;
}

// Both ends must be present and readable. One end alone gives no window, so a race tab with half a
// row counts as closed and not as open without a limit. A null row is accepted, which lets callers
// pass in a failed lookup directly.
std::optional<OpenDayWindow> WindowOf(const nlohmann::json* row, std::string_view first, std::string_view last) {
  if (!row) return std::nullopt;
  const nlohmann::json* a = FindSetMember(*row, first);
  const nlohmann::json* b = FindSetMember(*row, last);
  const std::optional<int> f = a ? ReadInt(*a) : std::nullopt;
  const std::optional<int> l = b ? ReadInt(*b) : std::nullopt;
  if (!f || !l) return std::nullopt;
  return OpenDayWindow{*f, *l};
}
}  // namespace

OpenServiceAcitivityData::OpenServiceAcitivityData() {
  // An object that doesn't hold the singleton slot stops here and keeps its member defaults: no
  // descriptions, and none of the Init calls below.
  if (Instance != this) return;
  // Descriptions under the tabs.
  if (TablePtr cfg = OpenServerCfg())
    if (const nlohmann::json* gs = FindMember(*cfg, "GuildSiege"))
      OPEN_SERVER_ACTS_INTERPS[TabIndex::openserviceacitivity_lc_zb] = LooseText(*gs, "activityDesc");
  // Fetched once for the seven races, so a missing table is logged once. Construction then goes
  // on, and the race tabs get empty descriptions.
  TablePtr races = GetServerCfgAt(kRaceTable);
  if (!races)
    ErrorLog("[OpenServiceAcitivityData] the race table ", OPEN_SERVER_CFGS_NAME[kRaceTable - 1], " is missing");
  for (const TabRace& r : TabIndexToAthleticActType) {
    const nlohmann::json* row = races ? At1(*races, r.type) : nullptr;
    OPEN_SERVER_ACTS_INTERPS[r.tab] = row ? LooseText(*row, "activityDesc") : std::string();
  }
  if (TablePtr dmkj = NamedTables::Get("DmkjActivityConfig"))
    OPEN_SERVER_ACTS_INTERPS[TabIndex::openserviceacitivity_xunbao] = LooseText(*dmkj, "DmkjActivityDesc");
  OPEN_SERVER_ACTS_INTERPS[TabIndex::openserviceacitivity_athletic_rank] =
      Language::Get("OpenServiceAcitivity", "DailyRankDesc").value_or("");
  OPEN_SERVER_ACTS_INTERPS[TabIndex::openserveract_redbag_rain] =
      Language::Get("OpenServiceAcitivity", "RedBagRainExplain").value_or("");
  if (TablePtr invest = NamedTables::Get("OpenServerInvestConfig"))
    OPEN_SERVER_ACTS_INTERPS[TabIndex::openserviceacitivity_charge_invest] = LooseText(*invest, "activityDesc");

  InitOpenSerAthleticData();
  InitBossData();
  InitOpenSerAllSrvConsumeCfgInfo();
  InitXQTHGiftBagData();
  SetAthleticRankTabName();
}

OpenServiceAcitivityData::~OpenServiceAcitivityData() { open_server_athletic_data_t.clear(); }

TablePtr OpenServiceAcitivityData::GetServerCfg(std::string_view name) {
  return GetServerRecord("activityconfig/OpenServer/" + std::string(name));
}

TablePtr OpenServiceAcitivityData::GetServerCfgAt(int position) {
  // Positions start at 1 and the array at 0, so kRaceTable, 7, reads index 6,
  // "OpenServerSevenDayConfig". The check has to come before the cast, because position 0 would
  // become a huge unsigned index. Reordering the names changes which table a position loads.
  if (position < 1 || position > static_cast<int>(OPEN_SERVER_CFGS_NAME.size())) return nullptr;
  return GetServerCfg(OPEN_SERVER_CFGS_NAME[static_cast<std::size_t>(position - 1)]);
}

TablePtr OpenServiceAcitivityData::OpenServerCfg() { return NamedTables::Get("OpenServerCfg"); }

int OpenServiceAcitivityData::OpenServerDay() {
  TablePtr cfg = OpenServerCfg();
  // The result is also the closing day of the tabs that take their end from it in
  // GetTabbarOpenTime, so without the table those tabs close after day 7.
  return cfg ? LooseInt<int>(*cfg, "OpenServerDay", 7) : 7;
}

int OpenServiceAcitivityData::TodayOpenDay() {
  return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
}

bool OpenServiceAcitivityData::IsRaceTab(int tab) { return RaceTypeOfTab(tab) != 0; }

// The race types run from 1 to 7, which leaves 0 free to mean "no race" and lets callers use the
// result directly as a condition.
int OpenServiceAcitivityData::RaceTypeOfTab(int tab) {
  for (const TabRace& r : TabIndexToAthleticActType)
    if (r.tab == tab) return r.type;
  return 0;
}

int OpenServiceAcitivityData::RaceTabOfType(int type) {
  for (const TabRace& r : TabIndexToAthleticActType)
    if (r.type == type) return r.tab;
  return 0;
}

// Chooses the window by tab: fixed days, days from a table, or nothing for a tab that isn't
// listed. Both ends are inclusive. The rank type matters for the daily ranking tab and is ignored
// for the others.
std::optional<OpenDayWindow> OpenServiceAcitivityData::GetTabbarOpenTime(int tab, std::optional<int> rank_type) const {
  namespace T = TabIndex;
  const int last = OpenServerDay();
  if (tab == T::openserviceacitivity_boss || tab == T::openserviceacitivity_gift ||
      tab == T::openserviceacitivity_charge || tab == T::openserviceacitivity_charge_rank ||
      tab == T::openserviceacitivity_bossranking || tab == T::openserviceacitivity_guild_pack)
    return OpenDayWindow{1, last};
  if (tab == T::openserviceacitivity_lc_zb) {
    TablePtr cfg = OpenServerCfg();
    const nlohmann::json* gs = cfg ? FindMember(*cfg, "GuildSiege") : nullptr;
    return OpenDayWindow{gs ? LooseInt<int>(*gs, "day", 1) : 1, last};
  }
  if (const int type = RaceTypeOfTab(tab)) {
    TablePtr races = GetServerCfgAt(kRaceTable);
    return WindowOf(races ? At1(*races, type) : nullptr, "openDay", "endDay");
  }
  if (tab == T::openserviceacitivity_fashion) return OpenDayWindow{1, 3};
  if (tab == T::openserviceacitivity_jvbao_pen) {
    TablePtr bowl = GetServerCfgAt(4);
    const nlohmann::json* open = bowl ? FindSetMember(*bowl, "opentime") : nullptr;
    // Each end falls back on its own, unlike in WindowOf: with an opentime list that holds just 3
    // the window is days 3 to 7, and without the table it is 1 to 7.
    return OpenDayWindow{open ? IntAt(*open, 1).value_or(1) : 1, open ? IntAt(*open, 2).value_or(7) : 7};
  }
  if (tab == T::openserviceacitivity_xunbao) {
    TablePtr dmkj = NamedTables::Get("DmkjActivityConfig");
    const int f = dmkj ? LooseInt<int>(*dmkj, "openActFirstEndDay", 0) : 0;
    // The hunt runs in two phases and the window returned is the one today belongs to. With a
    // first end day of 3 and a last day of 7, day 3 gives 1 to 3 and day 4 gives 4 to 7. Without
    // the table f is 0, so from day 1 on there is a single phase from 1 to the last day.
    if (TodayOpenDay() <= f) return OpenDayWindow{1, f};
    return OpenDayWindow{SaturatingInt(static_cast<std::int64_t>(f) + 1), last};
  }
  if (tab == T::openserveract_redbag_rain) return OpenDayWindow{2, last};
  if (tab == T::openserviceacitivity_athletic_rank) {
    // Without a rank type the question is about the tab as a whole; with one, the days come from
    // that ranking's own row and may be missing.
    if (!rank_type) return OpenDayWindow{1, last};
    TablePtr row = GetAthleticRankCfg(*rank_type);
    return WindowOf(row.get(), "openDay", "endDay");
  }
  if (tab == T::openserviceacitivity_charge_invest) {
    TablePtr invest = NamedTables::Get("OpenServerInvestConfig");
    const nlohmann::json* days = invest ? FindSetMember(*invest, "openDay") : nullptr;
    const std::optional<int> f = days ? IntAt(*days, 1) : std::nullopt;
    const std::optional<int> l = days ? IntAt(*days, 2) : std::nullopt;
    if (!f || !l) return std::nullopt;
    return OpenDayWindow{*f, *l};
  }
  return std::nullopt;
}

bool OpenServiceAcitivityData::GetTabIndexTimeVisible(int tab) const {
  const std::optional<OpenDayWindow> w = GetTabbarOpenTime(tab);
  if (!w) return tab == TabIndex::openserviceacitivity_gift;
  // The day is 0 until the server has told it, which lies before any window starting on day 1, so
  // those tabs stay closed until then. A window whose last day is below its first, such as 1 to 0,
  // matches no day.
  const int d = TodayOpenDay();
  return w->first <= d && d <= w->last;
}

bool OpenServiceAcitivityData::GetTabIndexVisible(int tab) const {
  // Tested ahead of the dates because GetTabbarOpenTime does give this tab a window, day 1 to the
  // last day, and would otherwise show it.
  if (tab == TabIndex::openserviceacitivity_gift) return false;
  // Decided without the tab's window: it shows from day 1 until a winning guild's name is stored,
  // even after the window's last day.
  if (tab == TabIndex::openserviceacitivity_lc_zb) return TodayOpenDay() >= 1 && lc_zb_first_win_name.empty();
  // Something must be left to use before the dates are asked: a count of 3 with 3 used hides the
  // tab, while 4 with 3 used goes on to the window test.
  if (tab == TabIndex::openserviceacitivity_jvbao_pen && GetChargeMoneyCnt() <= used_cnt) return false;
  return GetTabIndexTimeVisible(tab);
}

// Gathers the differences of the whole list first and reports them in one call, so listeners get
// one event and find every listed tab already updated when they read the kept states.
void OpenServiceAcitivityData::SetAllActsOpenStateInfo() {
  std::map<int, bool> changes;
  for (int tab : kTabIndexList) {
    const bool vis = GetTabIndexVisible(tab);
    auto it = all_acts_open_state_t.find(tab);
    // A tab without a kept state counts as changed even when it is hidden, so the first run
    // reports all 15 tabs.
    if (it == all_acts_open_state_t.end() || it->second != vis) changes[tab] = vis;
    all_acts_open_state_t[tab] = vis;
  }
  NotifyTabVisChange(changes);
}

// Also accepts a tab outside kTabIndexList, such as the treasure bowl, and keeps a state for it.
// SetAllActsOpenStateInfo doesn't refresh such a tab, so it must be decided again through this
// method.
void OpenServiceAcitivityData::SetOneActOpenStateByTabIndex(int tab) {
  std::map<int, bool> changes;
  const bool vis = GetTabIndexVisible(tab);
  auto it = all_acts_open_state_t.find(tab);
  if (it == all_acts_open_state_t.end() || it->second != vis) {
    all_acts_open_state_t[tab] = vis;
    changes[tab] = vis;
  }
  NotifyTabVisChange(changes);
}

void OpenServiceAcitivityData::NotifyTabVisChange(const std::map<int, bool>& changes) {
  // Without this return, each daily recheck would fire the event and recheck the icon even when
  // nothing had changed.
  if (changes.empty()) return;
  GlobalEventSystem::Fire(OpenServerActivityEventType::OPENSERVER_ACT_OPEN_CHANGE, changes);
  if (OpenServiceAcitivityCtrl::Instance) OpenServiceAcitivityCtrl::Instance->CheckIconOpen();
}

// Nothing means the tab has not been decided yet, which is not the same as false, decided and
// hidden. Callers that compare with true treat both as closed.
std::optional<bool> OpenServiceAcitivityData::GetOneActOpenState(int tab) const {
  auto it = all_acts_open_state_t.find(tab);
  if (it == all_acts_open_state_t.end()) return std::nullopt;
  return it->second;
}

// Also true before the first decision, when no states are kept.
bool OpenServiceAcitivityData::GetIsAllTabNoVisible() const {
  for (const auto& [tab, open] : all_acts_open_state_t)
    if (open) return false;
  return true;
}

// Stores the name and nothing else. A non-empty name hides the siege tab, but its kept state
// changes when SetOneActOpenStateByTabIndex or SetAllActsOpenStateInfo next runs.
void OpenServiceAcitivityData::SetSbkFirstWinGuild(const SCSbkFirstWinGuildIss& msg) {
  lc_zb_first_win_name = engine::utf8::Valid(msg.guild_name());
}

std::array<std::vector<AwardRecord>, 3> OpenServiceAcitivityData::GetGCData() const {
  std::array<std::vector<AwardRecord>, 3> out;
  TablePtr cfg = OpenServerCfg();
  const nlohmann::json* gs = cfg ? FindMember(*cfg, "GuildSiege") : nullptr;
  if (!gs) return out;
  // The order here is the order of the result, which callers read by index. A missing list leaves
  // its slot empty and the others in place.
  const std::array<std::string_view, 3> keys = {"joinAwards", "leaderAwards", "memberAwards"};
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (const nlohmann::json* list = FindSetMember(*gs, keys[i])) out[i] = ReadAwardRecords(*list, keys[i]);
  return out;
}

std::optional<std::int64_t> OpenServiceAcitivityData::GetOpenSerTimeWithZeroClock() {
  const std::int64_t open = OtherData::Instance ? OtherData::Instance->GetOpenServerTime() : 0;
  if (open <= 0) return std::nullopt;
  if (!open_ser_time || open_ser_time_source != open) {
    open_ser_time = TimeUtil::LocalMidnight(open);
    open_ser_time_source = open;
  }
  return open_ser_time;
}

DateTable OpenServiceAcitivityData::GetDateTable(std::int64_t base, int days) {
  // Day counts can come from tables, so the product and the sum saturate where plain arithmetic
  // could overflow.
  const TimeUtil::LocalDate d =
      TimeUtil::LocalDateOf(SaturatingAdd(base, SaturatingMul(days, TimeUtil::CONST_ONE_DAY_SEC)));
  return {d.year, d.month, d.day, d.hour, d.min, d.sec};
}

std::optional<std::pair<DateTable, DateTable>> OpenServiceAcitivityData::GetActivityTime(int tab,
                                                                                         std::optional<int> rank_type) {
  const std::optional<OpenDayWindow> w = GetTabbarOpenTime(tab, rank_type);
  if (!w) return std::nullopt;
  const std::optional<std::int64_t> midnight = GetOpenSerTimeWithZeroClock();
  if (!midnight) return std::nullopt;
  // Day N starts N - 1 days after the first midnight: a window of 2 to 7 gives offsets 1 and 6.
  // The second date is therefore the midnight that opens the last day, not the moment the event
  // ends.
  return std::pair{GetDateTable(*midnight, w->first - 1), GetDateTable(*midnight, w->last - 1)};
}

std::optional<std::pair<DateTable, DateTable>> OpenServiceAcitivityData::GetServerFashionTime() {
  const std::optional<OpenDayWindow> w = GetTabbarOpenTime(TabIndex::openserviceacitivity_fashion);
  const std::optional<std::int64_t> midnight = GetOpenSerTimeWithZeroClock();
  if (!w || !midnight) return std::nullopt;
  // The end is counted from the first day: with the fixed window 1 to 3 the offsets are 0 and 2,
  // the starts of days 1 and 3. A change to the window's last day would not move this date.
  return std::pair{GetDateTable(*midnight, w->first - 1), GetDateTable(*midnight, w->first + 1)};
}

std::optional<std::int64_t> OpenServiceAcitivityData::GetOpenServerTime(bool from_midnight) {
  if (from_midnight) return GetOpenSerTimeWithZeroClock();
  const std::int64_t open = OtherData::Instance ? OtherData::Instance->GetOpenServerTime() : 0;
  if (open <= 0) return std::nullopt;
  return open;
}

// Seconds pass through unchanged, and the larger units saturate: 2 hours give 7200.
std::int64_t OpenServiceAcitivityData::GetSecByTime(std::int64_t count, TimeType unit) {
  switch (unit) {
    case TimeType::Day:
      return SaturatingMul(count, 86400);
    case TimeType::Hour:
      return SaturatingMul(count, 3600);
    case TimeType::Min:
      return SaturatingMul(count, 60);
    case TimeType::Sec:
      break;
  }
  return count;
}

std::optional<bool> OpenServiceAcitivityData::GetTabbarVisibleByOpenServerTime(int tab,
                                                                               std::optional<OpenDayWindow> window,
                                                                               TimeType unit, bool from_midnight) {
  // Nothing means the question can't be answered: no valid tab, no window, or an open time not yet
  // known. False is kept for a known time outside the window.
  if (tab <= 0 || !window) return std::nullopt;
  const std::optional<std::int64_t> base = GetOpenServerTime(from_midnight);
  if (!base) return std::nullopt;
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  // The window counts elapsed units from the base and excludes its end, unlike the inclusive day
  // numbers used elsewhere. With {0, 3} in days it is open from the base until just before base +
  // 259200 seconds.
  return SaturatingAdd(*base, GetSecByTime(window->first, unit)) <= now &&
         now < SaturatingAdd(*base, GetSecByTime(window->last, unit));
}

std::optional<int> OpenServiceAcitivityData::GetTabIndexByRemindName(std::string_view remind_name) {
  for (const TabRemind& r : TabIndexToRemindName)
    if (r.remind == remind_name) return r.tab;
  return std::nullopt;
}

std::optional<std::string_view> OpenServiceAcitivityData::GetRemindNameByTabIndex(int tab) {
  for (const TabRemind& r : TabIndexToRemindName)
    if (r.tab == tab) return r.remind;
  return std::nullopt;
}

std::string OpenServiceAcitivityData::GetActInterp(int tab) const {
  auto it = OPEN_SERVER_ACTS_INTERPS.find(tab);
  return it == OPEN_SERVER_ACTS_INTERPS.end() ? std::string() : it->second;
}

int OpenServiceAcitivityData::GetRemindNumByType(std::string_view name) const {
  const std::optional<int> tab = GetTabIndexByRemindName(name);
  // A tab that is hidden or not yet decided shows no red dot, whatever rewards it holds. The kept
  // state is read here, so it must be brought up to date before the counts are asked for.
  if (!tab || GetOneActOpenState(*tab) != true) return 0;
  if (name == "OpenServiceGift") return 0;
  // Races report how many rewards can be fetched: states 1, 2 and 1 give 2. The reward tiers
  // further down stop at the first match and report 1 at most.
  if (const int type = RaceTypeOfTab(*tab)) {
    const std::vector<AthleticReward>* list = GetOpenSerOneAthleticData(type);
    int n = 0;
    if (list)
      for (const AthleticReward& r : *list) n += r.state == OPEN_ATHLETICS_FETCH_STATE::CAN_FETCH ? 1 : 0;
    return n;
  }
  if (name == "OpenServiceCharge") {
    for (const RewardTier& t : charge_reward_data)
      if (t.state == 1) return 1;
    return 0;
  }
  if (name == "OpenServiceFashion") return GetOpenServiceFashionRemindNum();
  if (name == "OpenServiceAllSerConsume") return GetOpenSerAllSerConsumeRemindNum();
  if (name == "OpenServiceJvBaoPen") return IsJvBaoPenNeedRemind();
  if (name == "OpenServiceXunBao") {
    // This cut-off is fixed at day 8 and doesn't follow OpenServerDay, so a longer event still
    // loses this dot from day 8 on.
    if (TodayOpenDay() >= 8) return 0;
    for (const RewardTier& t : xunbao_reward_data)
      if (t.state == 1) return 1;
    return 0;
  }
  // The tip flag starts at 1, so an open investment tab shows its dot even with nothing to
  // collect, until SetOpenServerChargeInvestTip stores another value. After that the dot depends
  // on today's amount.
  if (name == "OpenServiceChargeInvest") return charge_invest_today_get > 0 || OpenServerChargeInvestTips == 1 ? 1 : 0;
  return 0;
}
