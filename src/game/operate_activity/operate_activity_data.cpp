/*
 * Keeps the operated acts' schedules, the latest record of each act's data and the row of handlers
 * registered for each act id, and answers which acts are open, listed, timed or marked with a red
 * dot. The constructor registers the handlers, the server's list of open acts triggers schedule
 * requests through hooks, and a loaded schedule is stored, filed by kind of span and followed by a
 * data request. An arriving data message passes through the act's handler, the raw record, the red
 * dot and then the event, in that order. Races and rankings are classed by id and share big-type
 * rows for most steps. The window lists are snapshots that have to be rebuilt after schedules,
 * days or open acts change.
 */
#include "game/operate_activity/operate_activity_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "config/config_manager.h"
#include "engine/log.h"
#include "game/activity/activity_data.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/race_icons.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/operate_activity/handlers/handler_sets.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/give_gift_kind.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/other/other_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/event_system.h"
#include "runtime/saturating.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace ID = OPERATE_ACTIVITY_ID;
using operact::Field;
using operact::List;

namespace {

constexpr double kDaySeconds = 86400;

// Takes the first and last elements of the list (IntAt counts from 1), so a one-element list [5]
// gives {5, 5}, a span of one day. A missing or empty list gives nullopt, which leaves that span
// unset in the schedule.
std::optional<std::pair<int, int>> ReadPair(const nlohmann::json* row, std::string_view key) {
  const nlohmann::json* l = operact::List(row, key);
  if (!l || l->empty()) return std::nullopt;
  return std::pair<int, int>{static_cast<int>(operact::IntAt(l, 1)), static_cast<int>(operact::IntAt(l, l->size()))};
}

// Accepts a JSON boolean or a number, nonzero being true. A string, a list or a missing key reads
// as false, so a flag written as text does not switch anything on.
bool ReadBool(const nlohmann::json* row, std::string_view key) {
  const nlohmann::json* f = Field(row, key);
  if (!f) return false;
  if (f->is_boolean()) return f->get<bool>();
  if (f->is_number()) return f->get<double>() != 0;
  return false;
}

// Being in this list makes an act a race: its data, event, clear and red dot steps then come from
// the big-type rows instead of its own. An id added here reaches KindOf by itself, because the
// table size and contents are built from these lists at compile time.
constexpr std::array kRaces = {
    ID::EXP_SPORTS,           ID::BOSS_SPORTS,         ID::BLOOD_SPORTS,         ID::SHIELD_SPORTS,
    ID::DIAMOND_SPORTS,       ID::SEALBEAD_SPORTS,     ID::INJECT_SPORTS,        ID::SWING_SPORTS,
    ID::DOUBLE_WEAPON_SPORTS, ID::GEM_STONE_SPORTS,    ID::DAILY_EXP_SPORTS,     ID::DAILY_BOSS_SPORTS,
    ID::DAILY_BLOOD_SPORTS,   ID::DAILY_SHIELD_SPORTS, ID::DAILY_DIAMOND_SPORTS, ID::DAILY_SEALBEAD_SPORTS,
    ID::DAILY_INJECT_SPORTS,  ID::DAILY_SWING_SPORTS,  ID::SOUL_STONE_SPORTS,    ID::DAILY_SOUL_STONE_SPORTS,
    ID::COURAGE_SHILD_SPORTS, ID::SCARE_RING_SPORTS};
constexpr std::array kRankLayout1 = {
    ID::EXP_SPORTS_RANK,           ID::BOSS_SPORTS_RANK,           ID::BLOOD_SPORTS_RANK,
    ID::SHIELD_SPORTS_RANK,        ID::DIAMOND_SPORTS_RANK,        ID::SEALBEAD_SPORTS_RANK,
    ID::INJECT_SPORTS_RANK,        ID::SWING_SPORTS_RANK,          ID::DAILY_EXP_SPORTS_RANK,
    ID::DAILY_BOSS_SPORTS_RANK,    ID::DAILY_BLOOD_SPORTS_RANK,    ID::DAILY_SHIELD_SPORTS_RANK,
    ID::DAILY_DIAMOND_SPORTS_RANK, ID::DAILY_SEALBEAD_SPORTS_RANK, ID::DAILY_INJECT_SPORTS_RANK,
    ID::DAILY_SWING_SPORTS_RANK,   ID::SOUL_STONE_SPORTS_RANK,     ID::DAILY_SOUL_STONE_SPORTS_RANK};
constexpr std::array kRankLayout2 = {ID::RECHARGE_RANK, ID::SPEND_RANK, ID::GREATE_RECHARGE_RANK,
                                     ID::GREATE_SPEND_RANK};
constexpr std::array kRankLayout3 = {ID::BLOOD_SPORTS_RANK_2,   ID::SHIELD_SPORTS_RANK_2,
                                     ID::DIAMOND_SPORTS_RANK_2, ID::SEALBEAD_SPORTS_RANK_2,
                                     ID::INJECT_SPORTS_RANK_2,  ID::SOUL_STONE_SPORTS_RANK_2};

template <class A>
bool In(const A& a, int id) {
  return std::find(a.begin(), a.end(), id) != a.end();
}

// The race and ranking kinds by act id, asked several times per data message: 1 a race, 10 + n
// a ranking of layout n, 0 anything else.
constexpr int kKindIds = 1 + std::max({*std::max_element(kRaces.begin(), kRaces.end()),
                                       *std::max_element(kRankLayout1.begin(), kRankLayout1.end()),
                                       *std::max_element(kRankLayout2.begin(), kRankLayout2.end()),
                                       *std::max_element(kRankLayout3.begin(), kRankLayout3.end())});
// Filled during compilation, so an id outside the table's range stops the build instead of writing
// out of bounds at run time. The codes 11 to 13 leave room to tell a race (1) from a ranking
// (above 10) with one comparison.
constexpr std::array<std::uint8_t, kKindIds> kKindOf = [] {
  std::array<std::uint8_t, kKindIds> t{};
  // The earlier lists win where an id stands in two.
  for (int id : kRankLayout3) t[static_cast<std::size_t>(id)] = 13;
  for (int id : kRankLayout2) t[static_cast<std::size_t>(id)] = 12;
  // Written after layouts 2 and 3, so an id standing in both layout 1 and layout 3 ends as 11 and
  // reports layout 1.
  for (int id : kRankLayout1) t[static_cast<std::size_t>(id)] = 11;
  for (int id : kRaces) t[static_cast<std::size_t>(id)] = 1;
  return t;
}();
// Ids come from server messages and may be negative or beyond the largest listed one; the range
// test turns those into 0, an ordinary act, before the table is indexed.
int KindOf(int act_id) { return act_id >= 0 && act_id < kKindIds ? kKindOf[static_cast<std::size_t>(act_id)] : 0; }

constexpr std::array<std::string_view, 22> kRaceRemindNames = {
    "OpActExpSports",         "OpActBossSports",          "OpActBloodSports",         "OpActShieldSports",
    "OpActDiamondSports",     "OpActSealBeadSports",      "OpActInjectSports",        "OpActSwingSports",
    "OpActSoulStoneSports",   "OpActDoubleWeaponSports",  "OpActGemStoneSports",      "OpActCourageShildSports",
    "OpActScareRingSports",   "OpActDailyExpSports",      "OpActDailyBossSports",     "OpActDailyBloodSports",
    "OpActDailyShieldSports", "OpActDailyDiamondSports",  "OpActDailySealBeadSports", "OpActDailyInjectSports",
    "OpActDailySwingSports",  "OpActDailySoulStoneSports"};

std::vector<int> StatesOf(const google::protobuf::RepeatedPtrField<OperateIdxState>& l, std::string_view what) {
  return operact::StatesByIdx(l, what);
}

// The raw record's fields, from whichever kind carries them.
void FillRaw(OperateActRawRecord* r, const OperateActData& d) {
  r->act_id = d.act_id();
  r->cmd_id = d.cmd_id();
  if (d.has_opened_day()) r->opened_day = d.opened_day();
  if (d.has_standard_flag()) r->standard_flag = d.standard_flag();
  switch (d.kind_case()) {
    case OperateActData::kSprintCharge:
      r->cellState = StatesOf(d.sprint_charge().cellstate(), "cellState");
      r->curNum = d.sprint_charge().curnum();
      break;
    case OperateActData::kDailyCharge:
      r->cellState = StatesOf(d.daily_charge().cellstate(), "cellState");
      r->curNum = d.daily_charge().curnum();
      break;
    case OperateActData::kSprintTarget:
      r->nowNum = d.sprint_target().nownum();
      r->initialNum = d.sprint_target().initialnum();
      r->sprintArr = StatesOf(d.sprint_target().sprintarr(), "sprintArr");
      break;
    case OperateActData::kSprintGift:
      r->awar_info = operact::ByPosition(
          d.sprint_gift().awar_info(), [](const OperateIdxRest& e) { return e.idx(); },
          [](const OperateIdxRest& e) { return e.rest_cnt(); }, "awar_info");
      break;
    case OperateActData::kSprintShop:
      r->cur_day = d.sprint_shop().cur_day();
      for (const auto& e : d.sprint_shop().shoplist()) r->shopList.push_back({e.index(), e.leftnum()});
      break;
    case OperateActData::kLimitedTimeGift:
      for (const auto& g : d.limited_time_gift().info_list()) {
        // idx1 is a position counted from 1 and decides how far info_list grows, so it is bounded
        // before the resize; a value outside the range is logged and that group alone is dropped.
        if (g.idx1() < 1 || g.idx1() > operact::kMaxServerPositions) {
          Log("[OperateActivityData] info_list: bad group ", g.idx1());
          continue;
        }
        // Groups may come in any order. With idx1 3 first and 1 second, the list grows to three
        // slots at once, slot 1 is filled later and slot 2 stays empty. A repeated idx1 replaces
        // the earlier states.
        if (static_cast<std::size_t>(g.idx1()) > r->info_list.size()) r->info_list.resize(g.idx1());
        r->info_list[g.idx1() - 1] = StatesOf(g.goods(), "info_list");
      }
      break;
    case OperateActData::kFirstChargePayback:
      r->fetch_state = d.first_charge_payback().fetch_state();
      break;
    default:
      break;
  }
}

}  // namespace

// The map lives in the shared globals, not in OperateActivityData; callers get a live reference
// and their writes are seen by everyone who asks again.
std::map<int, int>& OperateClickedNoRemind() { return Globals().Slot<OperateActGlobals>().OPERATE_CLICKED_NO_REMIND; }

bool WeekSpan::Contains(int today) const {
  // The single-day case has to come first: {3, 3} must match day 3 alone, while the test below
  // would also let days 4 to 6 through.
  if (first == last) return today == last;
  // Handles a span that runs past the end of the week to day 0. For {5, 0}, days 5 and 6 pass by
  // the first test and day 0 by the second, while 1 to 4 fail.
  if (first != 0) return today >= first || today == last;
  return today <= last;
}

OperateActivityData::OperateActivityData() : ActivityModelCore(*this) {
  // An object that did not become the singleton stops here, without alert views or registered
  // handlers.
  if (Instance != this) return;
  alert_view = MakeView<Alert>();
  alert_view->SetShowCheckBox(true);
  alert_view2 = MakeView<Alert>();
  OperateActHandlerSets::RegisterAll(*this);
}

// Destroys the kinds in the destructor's body, while this object's own members still exist for
// them to use.
OperateActivityData::~OperateActivityData() { DestroyKinds(); }

// ---- Registration ----

namespace {

// A row with just a name or an event does not count as having handlers, so such a row can share an
// act id without being reported as a double registration.
bool HasHandlers(const OperateKindRow& r) { return r.init || r.set || r.update || r.remind || r.clear; }

}  // namespace

void OperateActivityData::RegisterRow(int act_id, OperateKindRow row) {
  // A second kind's handlers would replace the first's without a word.
  if (auto old = sets_.find(act_id); old != sets_.end() && HasHandlers(old->second) && HasHandlers(row)) {
    // The clash is reported and remembered in rows_twice_, but registration goes on and the later
    // row takes effect.
    ErrorLog("[OperateActivityData] act ", act_id, " registered by ", old->second.names, " and ", row.names);
    rows_twice_.push_back(act_id);
  }
  // Keeps the two name maps inverse to each other: the act's former name is dropped first, or a
  // lookup by it would still lead to this act. The version goes up so that whoever has cached name
  // lookups can tell they are stale. All of this reads row, so it must stay ahead of the move
  // below.
  if (!row.remind_name.empty()) {
    if (auto old = act_remind_name_.find(act_id); old != act_remind_name_.end()) remind_name_act_.erase(old->second);
    act_remind_name_[act_id] = row.remind_name;
    remind_name_act_[row.remind_name] = act_id;
    ++remind_names_version_;
  }
  sets_[act_id] = std::move(row);
}

// Replaces an earlier row under the same key without any report, unlike RegisterRow.
void OperateActivityData::RegisterBigTypeRow(BigTypeKey key, OperateKindRow row) { big_sets_[key] = std::move(row); }

const OperateKindRow* OperateActivityData::GetSet(int act_id) const {
  auto it = sets_.find(act_id);
  return it == sets_.end() ? nullptr : &it->second;
}

const OperateKindRow* OperateActivityData::GetBigTypeSet(BigTypeKey key) const {
  auto it = big_sets_.find(key);
  return it == big_sets_.end() ? nullptr : &it->second;
}

std::optional<EventId<>> OperateActivityData::EventOf(int act_id) const {
  // Act id 0 stands for the races as a whole and shares their event. Rankings are not handled
  // here: although their data goes through a big-type row, their event is taken from the row of
  // the act itself.
  if (act_id == 0 || GetOperateActBigType(act_id) == OperateActBigType::SPORTS_TYPE) {
    const OperateKindRow* s = GetBigTypeSet(BigTypeKey::SportsType);
    return s && s->event ? std::optional<EventId<>>(*s->event) : std::nullopt;
  }
  const OperateKindRow* s = GetSet(act_id);
  return s && s->event ? std::optional<EventId<>>(*s->event) : std::nullopt;
}

// The set whose data step serves the act: the big type's for races and rankings.
const OperateKindRow* OperateActivityData::SetFor(int act_id, BigTypeKey race_key) const {
  // race_key chooses between the races' two rows: SportsType carries the data, event and clear
  // steps, SportsTypeActs the red dot check. It has no effect on rankings or other acts. The
  // result is null when nothing is registered, so callers test it.
  switch (GetOperateActBigType(act_id)) {
    case OperateActBigType::SPORTS_TYPE:
      return GetBigTypeSet(race_key);
    case OperateActBigType::SPORTS_RANK:
      return GetBigTypeSet(BigTypeKey::SportsRank);
    default:
      return GetSet(act_id);
  }
}

// ---- Classification ----

OperateActivityData::OperateActBigType OperateActivityData::GetOperateActBigType(int act_id) {
  const int kind = KindOf(act_id);
  if (kind == 1) return OperateActBigType::SPORTS_TYPE;
  if (kind > 10) return OperateActBigType::SPORTS_RANK;
  return OperateActBigType::OTHER;
}

// Undoes the coding of the kind table: 13 gives layout 3. Races and ordinary acts give nullopt.
std::optional<int> OperateActivityData::GetSportsRankType(int act_id) {
  const int kind = KindOf(act_id);
  if (kind > 10) return kind - 10;
  return std::nullopt;
}

bool OperateActivityData::IsDailySports(int act_id) {
  static constexpr std::array kDaily = {ID::DAILY_EXP_SPORTS,    ID::DAILY_BOSS_SPORTS,    ID::DAILY_BLOOD_SPORTS,
                                        ID::DAILY_SHIELD_SPORTS, ID::DAILY_DIAMOND_SPORTS, ID::DAILY_SEALBEAD_SPORTS,
                                        ID::DAILY_INJECT_SPORTS, ID::DAILY_SWING_SPORTS,   ID::DAILY_SOUL_STONE_SPORTS};
  return In(kDaily, act_id);
}

// These races share one tab in the open-day list. SetOpenDayActsList folds them together, and
// FireEventOf lets their events through whichever tab is selected.
bool OperateActivityData::IsStandardGroupAct(int act_id) {
  return act_id == ID::GEM_STONE_SPORTS || act_id == ID::COURAGE_SHILD_SPORTS || act_id == ID::SCARE_RING_SPORTS;
}

// Decides which red dot path a name takes: a name in this list is checked by the races' common
// row, any other by the act's own row.
bool OperateActivityData::IsStandardSprotsRemindName(std::string_view name) {
  return std::find(kRaceRemindNames.begin(), kRaceRemindNames.end(), name) != kRaceRemindNames.end();
}

// The layout 3 rankings use the recharge wording too. An act that is neither a recharge nor a
// spending ranking gets an empty string, as does a text missing from the language table.
std::string OperateActivityData::GetChargeOrSpendStr(int act_id) {
  if (act_id == ID::RECHARGE_RANK || act_id == ID::GREATE_RECHARGE_RANK || In(kRankLayout3, act_id))
    return Language::Get("OperateActivity", "RechargeOrSpend", 1).value_or("");
  if (act_id == ID::SPEND_RANK || act_id == ID::GREATE_SPEND_RANK)
    return Language::Get("OperateActivity", "RechargeOrSpend", 2).value_or("");
  return {};
}

// Maps an act to the index of its attribute name in the language table; a race, its daily version
// and its layout 3 ranking share one index. For example, BLOOD_SPORTS, DAILY_BLOOD_SPORTS and
// BLOOD_SPORTS_RANK_2 all give 3.
std::optional<int> OperateActivityData::GetAttrNameIndexByActID(int act_id) {
  struct Row {
    int n;
    std::array<int, 3> ids;
  };
  static constexpr std::array<Row, 12> kRows = {{
      {1, {ID::EXP_SPORTS, ID::DAILY_EXP_SPORTS, 0}},
      {2, {ID::BOSS_SPORTS, ID::DAILY_BOSS_SPORTS, 0}},
      {3, {ID::BLOOD_SPORTS, ID::DAILY_BLOOD_SPORTS, ID::BLOOD_SPORTS_RANK_2}},
      {4, {ID::SHIELD_SPORTS, ID::DAILY_SHIELD_SPORTS, ID::SHIELD_SPORTS_RANK_2}},
      {5, {ID::DIAMOND_SPORTS, ID::DAILY_DIAMOND_SPORTS, ID::DIAMOND_SPORTS_RANK_2}},
      {6, {ID::SEALBEAD_SPORTS, ID::DAILY_SEALBEAD_SPORTS, ID::SEALBEAD_SPORTS_RANK_2}},
      {7, {ID::INJECT_SPORTS, ID::DAILY_INJECT_SPORTS, ID::INJECT_SPORTS_RANK_2}},
      {8, {ID::SWING_SPORTS, ID::DAILY_SWING_SPORTS, 0}},
      {9, {ID::SOUL_STONE_SPORTS, ID::DAILY_SOUL_STONE_SPORTS, ID::SOUL_STONE_SPORTS_RANK_2}},
      {10, {ID::DOUBLE_WEAPON_SPORTS, 0, 0}},
      {11, {ID::GEM_STONE_SPORTS, 0, 0}},
      {12, {ID::COURAGE_SHILD_SPORTS, ID::SCARE_RING_SPORTS, 0}},
  }};
  // Zero pads the unused places in the rows, so without this test act id 0 would match the first
  // row and return 1.
  if (act_id == 0) return std::nullopt;
  for (const Row& r : kRows)
    if (In(r.ids, act_id)) return r.n;
  return std::nullopt;
}

std::string OperateActivityData::GetAttrNameByActID(int act_id) {
  const std::optional<int> n = GetAttrNameIndexByActID(act_id);
  return n ? Language::Get("OperateActivity", "AttrName", *n).value_or("") : std::string();
}

int OperateActivityData::GetSportsAndRankIconIDByActID(int act_id) {
  // The rows come from a shared include that expects both macros to be defined. Here each expands
  // to an icon and its trailing arguments, and RACE_ICON's back_stage_icon is dropped.
  static constexpr RaceIconRow kRows[] = {
#define RACE_ICON(icon, back_stage_icon, ...) {icon, {__VA_ARGS__}},
#define RACE_ICON_OPERATED(icon, ...) {icon, {__VA_ARGS__}},
#include "game/common/race_icon_rows.inc"
#undef RACE_ICON
#undef RACE_ICON_OPERATED
  };
  return RaceIconOf(kRows, act_id);
}

bool OperateActivityData::IsSpringFestival(int act_id) const {
  if (act_id == ID::ADDUP_LOGIN_GET_GIFT || act_id == ID::YB_SEND_GIFT || act_id == ID::PROSPERY_RED_EVEV ||
      act_id == ID::ADDUP_CHARGE_PAYBACK)
    return true;
  // The two gift acts belong to the festival only while their own state says so, so the answer for
  // them can change with each data message.
  if (act_id == ID::CHARGE_GIVE_GIFT || act_id == ID::CONSUME_GIVE_GIFT) return IsShowChargeConsumeGiveAct(act_id);
  return false;
}

// ---- Clock seams ----

int OperateActivityData::OpenServerDay() const {
  // Each clock reader prefers its hook in clock_, which lets the day, weekday and time be set from
  // outside. Without a hook and before OtherData exists the open day is 0, which lies ahead of any
  // span starting at day 1.
  if (clock_.open_server_day) return clock_.open_server_day();
  return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
}
int OperateActivityData::WeekDay() const {
  if (clock_.week_day) return clock_.week_day();
  // Before TimeCtrl exists, the weekday is worked out from the server's seconds instead of
  // failing.
  return TimeCtrl::Instance ? TimeCtrl::Instance->GetWeekDay() : TimeCtrl::WeekDayOf(TimeCtrl::ServerNowSeconds());
}
int OperateActivityData::ShortTime() const {
  if (clock_.short_time) return clock_.short_time();
  return ActivityData::GetNowShortTime();
}
double OperateActivityData::ServerNow() const {
  return clock_.server_now ? clock_.server_now() : TimeCtrl::ServerNow();
}
std::int64_t OperateActivityData::TodayZero() const {
  if (clock_.today_zero) return clock_.today_zero();
  return TimeCtrl::ZeroTimeOf(TimeCtrl::ServerNowSeconds());
}

// The hook may be unset, in which case the call does nothing; the same holds for the request
// hooks.
void OperateActivityData::DoRemindByActID(int act_id) {
  if (do_remind) do_remind(act_id);
}
void OperateActivityData::ReqActData(int act_id) {
  if (req_act_data) req_act_data(GetOneOpenActCmdID(act_id), act_id);
}

// ---- Schedules ----

std::optional<OperateActCfg> OperateActivityData::GetConfigByActId(int act_id) {
  // Builds the schedule from row 1 of the act's own table, whose name is the prefix, the id and
  // "_Config". It stores nothing, so it also serves callers that only want to look. A missing
  // table gives nullopt silently, a table without a usable first row is logged as well.
  if (!ConfigManager::Instance) return std::nullopt;
  TablePtr list =
      ConfigManager::Instance->GetServerConfigEx(std::string(kTablePrefix) + std::to_string(act_id) + "_Config");
  if (!list) return std::nullopt;
  TablePtr row = At1(list, 1);
  if (!row || !row->is_object()) {
    Log("[OperateActivityData] schedule of act ", act_id, " has no row 1");
    return std::nullopt;
  }
  OperateActCfg c;
  c.act_id = act_id;
  c.act_name = operact::Str(row.get(), "act_name");
  c.act_desc = operact::Str(row.get(), "act_desc");
  if (auto w = ReadPair(row.get(), "week")) c.week = WeekSpan{w->first, w->second};
  c.openday = ReadPair(row.get(), "openday");
  c.justShow = ReadBool(row.get(), "justShow");
  c.del = ReadBool(row.get(), "delete");
  c.config = row;
  return c;
}

// Loads one schedule and makes it current: stores it, files the id under its span, runs the kind's
// init and finally asks for the act's data. If the table cannot be read, nothing changes and an
// earlier schedule stays in force.
void OperateActivityData::SetOperateActCfg(int act_id) {
  std::optional<OperateActCfg> c = GetConfigByActId(act_id);
  if (!c) return;
  // These flags are read before *c is moved into the map, since the moved-from schedule may no
  // longer hold its values.
  const bool week = c->week.has_value(), openday = c->openday.has_value();
  const bool ask = !c->justShow && !c->del;
  operate_acts_configs[act_id] = std::move(*c);
  // A schedule loaded again keeps its id once, at its first place.
  auto file = [act_id](std::vector<int>& ids) {
    if (std::find(ids.begin(), ids.end(), act_id) == ids.end()) ids.push_back(act_id);
  };
  // A schedule with both spans is filed by week alone, matching CheckActIsOpen, where week also
  // comes first. One with neither span is stored but appears in no list.
  if (week) {
    file(weekends_acts_id_map);
  } else if (openday) {
    file(open_day_acts_id_map);
  }
  // Rankings are initialised by their common row. Races are not: they fall to the second branch
  // and use the init of their own act's row, if there is one.
  if (GetOperateActBigType(act_id) == OperateActBigType::SPORTS_RANK) {
    if (const OperateKindRow* s = GetBigTypeSet(BigTypeKey::SportsRank); s && s->init) s->init(act_id);
  } else if (const OperateKindRow* s = GetSet(act_id); s && s->init) {
    s->init(act_id);
  }
  // Sent last, so the schedule and the kind's state are in place before an answer can arrive. Acts
  // marked justShow or delete are not asked for.
  if (ask && req_act_data) req_act_data(0, act_id);
}

// The pointer leads into operate_acts_configs and dies when ClearActDataByActID erases the act;
// use it at once and do not keep it.
const OperateActCfg* OperateActivityData::GetActCfgByActID(int act_id) const {
  auto it = operate_acts_configs.find(act_id);
  return it == operate_acts_configs.end() ? nullptr : &it->second;
}

// The bound itself is excluded. The ids are sorted so that the result does not depend on the
// container's order.
std::vector<int> OperateActivityData::ScheduledActIdsAbove(int above) const {
  std::vector<int> out;
  for (const auto& [id, cfg] : operate_acts_configs)
    if (id > above) out.push_back(id);
  std::sort(out.begin(), out.end());
  return out;
}

// Reads the table afresh instead of the stored schedule, so it also answers for an act whose
// schedule was never loaded or has been cleared.
bool OperateActivityData::IsJustShowAct(int act_id) const {
  const std::optional<OperateActCfg> c = GetConfigByActId(act_id);
  return c && c->justShow;
}

// Asked on every red dot: the global table is parsed again only when the table cache changed.
const std::optional<OperateActivityData::DaySpan>& OperateActivityData::NotOpenDays() const {
  const std::uint64_t generation = ConfigManager::Generation();
  if (not_open_days_.read && not_open_days_.generation == generation) return not_open_days_.days;
  // Marked as read before the table is looked up, so a missing table or key is remembered as "no
  // closed days" and not searched for again until the generation changes. The generation was taken
  // before the load; if loading raises it, the next call simply reads once more.
  not_open_days_ = {generation, true, std::nullopt};
  if (ConfigManager::Instance) {
    if (TablePtr g = ConfigManager::Instance->GetServerConfigEx(kGlobalTable)) {
      // The table may be a list, whose first row counts, or the row itself.
      const nlohmann::json* row = g->is_array() ? At1(*g, 1) : g.get();
      const nlohmann::json* not_open = List(row, "notOpenDay");
      if (not_open && !not_open->empty())
        not_open_days_.days = DaySpan{operact::IntAt(not_open, 1), operact::IntAt(not_open, not_open->size())};
    }
  }
  return not_open_days_.days;
}

// The server-wide closed days outrank every schedule: with notOpenDay [1, 3], nothing is open on
// day 2. After that an act needs a stored schedule not marked delete, and week decides before
// openday. Both ends of openday count, so [3, 5] is open on days 3, 4 and 5.
bool OperateActivityData::CheckActIsOpen(int act_id) const {
  const int day = OpenServerDay();
  if (const std::optional<DaySpan>& off = NotOpenDays(); off && off->first <= day && day <= off->second) return false;
  const OperateActCfg* c = GetActCfgByActID(act_id);
  if (!c || c->del) return false;
  if (c->week) return c->week->Contains(WeekDay());
  if (c->openday) return c->openday->first <= day && day <= c->openday->second;
  return false;
}

// Rebuilds the week-day window's list from scratch, in the order in which the schedules were first
// loaded. The result reflects the day of the call and has to be rebuilt when the day or a schedule
// changes.
void OperateActivityData::SetWeekendsActsList() {
  weekends_acts_list.clear();
  weekends_show_actid_to_idx.clear();
  for (int id : weekends_acts_id_map) {
    const OperateActCfg* c = GetActCfgByActID(id);
    // Clearing an act erases its schedule but leaves its id in the filing list, so ids without a
    // schedule are expected here and skipped.
    if (!c || !CheckActIsOpen(id)) continue;
    weekends_acts_list.push_back({c->act_id, c->act_name});
    // The size after the push is the entry's position counted from 1: the first act listed gets 1,
    // not 0.
    weekends_show_actid_to_idx[c->act_id] = static_cast<int>(weekends_acts_list.size());
  }
}

// Does the same for the open-day window, but folds the standard-group races into one entry placed
// where the first open one stands. With open acts A, GEM_STONE_SPORTS, B, SCARE_RING_SPORTS the
// window lists A, the group, B at positions 1, 2, 3, and the standard list holds the two races.
void OperateActivityData::SetOpenDayActsList() {
  openday_acts_list.clear();
  openday_show_actid_to_idx.clear();
  openday_standard_acts_list.clear();
  bool group_listed = false;
  for (int id : open_day_acts_id_map) {
    const OperateActCfg* c = GetActCfgByActID(id);
    // The limited-time gift is left out of this window even when its schedule is open.
    if (!c || id == ID::XQTH_LIMITED_TIME_GIFT || !CheckActIsOpen(id)) continue;
    if (!IsStandardGroupAct(id)) {
      openday_acts_list.push_back({c->act_id, c->act_name});
      openday_show_actid_to_idx[c->act_id] = static_cast<int>(openday_acts_list.size());
      continue;
    }
    if (!group_listed) {
      group_listed = true;
      openday_acts_list.push_back({TabIndex::operact_standard_group, std::string(kStandardGroupName)});
      openday_show_actid_to_idx[TabIndex::operact_standard_group] = static_cast<int>(openday_acts_list.size());
    }
    openday_standard_acts_list.push_back({c->act_id, c->act_name});
  }
}

// Replaces the whole list and asks for every act's schedule. The hook runs while the list is being
// walked, so it must not change open_acts_list itself.
void OperateActivityData::SetOpenActsList(std::vector<OperateActRef> list) {
  open_acts_list = std::move(list);
  if (req_act_cfg)
    for (const OperateActRef& e : open_acts_list) req_act_cfg(e.cmd_id(), e.act_id());
}

bool OperateActivityData::IsInOpenActsList(int act_id) const {
  return std::any_of(open_acts_list.begin(), open_acts_list.end(),
                     [act_id](const OperateActRef& e) { return e.act_id() == act_id; });
}

bool OperateActivityData::IsShowChargeConsumeGiveAct(int act_id) const {
  const GiveGiftState* s = act_id == ID::CHARGE_GIVE_GIFT    ? &Kind<OpGiveGiftKind>().GetChargeGiveState()
                           : act_id == ID::CONSUME_GIVE_GIFT ? &Kind<OpGiveGiftKind>().GetConsumeGiveState()
                                                             : nullptr;
  // Shown below day 2, or on any day when standard_flag is 1: opened_day 5 with flag 0 hides the
  // act, with flag 1 shows it. Ids other than the two gift acts leave s null and give false.
  return s && (s->open_info.opened_day < 2 || s->open_info.standard_flag == 1);
}

std::vector<OperateActRef> OperateActivityData::GetSpringFestivalActList() const {
  std::vector<OperateActRef> out;
  for (const OperateActRef& e : open_acts_list)
    if (IsSpringFestival(e.act_id())) out.push_back(e);
  return out;
}

// ---- Store and dispatch ----

void OperateActivityData::SetOperateActData(const OperateActData& act_data) {
  // The kind's handler runs first, so that the red dot check and the event's listeners below
  // already see its updated state. An act without a handler still gets its raw record, red dot and
  // event.
  const int act_id = act_data.act_id();
  const OperateKindRow* s = SetFor(act_id, BigTypeKey::SportsType);
  if (s && s->set) s->set(act_data);
  // Stored before the red dot and the event, so checks and listeners that read the raw record
  // (the pre-merge sprint's) see this message.
  std::shared_ptr<OperateActRawRecord>& raw = operate_dataById[act_id];
  // A record nobody else holds is refilled where it is: one allocation less per message.
  if (raw && raw.use_count() == 1) raw->Reset();
  else raw = std::make_shared<OperateActRawRecord>();
  FillRaw(raw.get(), act_data);
  DoRemindByActID(act_id);
  FireEventOf(act_id, s);
}

// Handles the answer to an operation. It looks up the act's own row even for races and rankings,
// and it leaves the raw record as the last data message set it.
void OperateActivityData::UpdateOperateActData(const OperateActResult& result) {
  const int act_id = result.act_id();
  if (const OperateKindRow* s = GetSet(act_id); s && s->update) s->update(result);
  DoRemindByActID(act_id);
  FireEventByActId(act_id);
}

// The caller shares ownership. While it holds the pointer, the next data message makes a new
// record instead of refilling this one, so the values held do not change; ask again to see newer
// ones.
std::shared_ptr<OperateActRawRecord> OperateActivityData::GetOperateActData(int act_id) const {
  auto it = operate_dataById.find(act_id);
  return it == operate_dataById.end() ? nullptr : it->second;
}

// Being open needs a stored schedule, so an act whose schedule has not been loaded passes this
// test and gets requested and listed. UpdateActConfig is the counterpart that refreshes acts
// already open and leaves the list alone.
void OperateActivityData::AddOpenAct(const OperateActRef& info) {
  if (CheckActIsOpen(info.act_id())) return;
  if (req_act_cfg) req_act_cfg(info.cmd_id(), info.act_id());
  open_acts_list.push_back(info);
}

void OperateActivityData::UpdateActConfig(const OperateActRef& info) {
  if (CheckActIsOpen(info.act_id()) && req_act_cfg) req_act_cfg(info.cmd_id(), info.act_id());
}

// A positive act_id removes that one act; otherwise cmd_id selects, and all acts listed under that
// command go. State is cleared only for acts that were in the list, but the closing event fires
// either way.
void OperateActivityData::DeleteAct(const OperateActRef& info) {
  if (info.act_id() > 0) {
    auto it = std::find_if(open_acts_list.begin(), open_acts_list.end(),
                           [&](const OperateActRef& e) { return e.act_id() == info.act_id(); });
    if (it != open_acts_list.end()) {
      open_acts_list.erase(it);
      ClearActDataByActID(info.act_id());
    }
  } else {
    // The index stays put after an erase, because the next entry has moved into that place. With
    // commands 7, 7, 3 and target 7, index 0 is erased twice and then 3 is stepped over.
    for (std::size_t i = 0; i < open_acts_list.size();) {
      if (open_acts_list[i].cmd_id() != info.cmd_id()) {
        ++i;
        continue;
      }
      // Copied before the erase, which destroys the entry holding it.
      const int id = open_acts_list[i].act_id();
      open_acts_list.erase(open_acts_list.begin() + static_cast<std::ptrdiff_t>(i));
      ClearActDataByActID(id);
    }
  }
  GlobalEventSystem::Fire(OperateActivityEventType::DELETE_CLOSE_ACT);
}

// The schedule goes before the red dot is refreshed, so a check made from that refresh finds the
// act closed, returns 0 and does not put the act back into remind_list. The window lists still
// show the act until they are rebuilt.
void OperateActivityData::ClearActDataByActID(int act_id) {
  remind_list.erase(act_id);
  operate_acts_configs.erase(act_id);
  DoRemindByActID(act_id);
  switch (GetOperateActBigType(act_id)) {
    case OperateActBigType::SPORTS_TYPE:
      if (const OperateKindRow* s = GetBigTypeSet(BigTypeKey::SportsType); s && s->clear) s->clear(act_id);
      break;
    case OperateActBigType::SPORTS_RANK:
      if (const OperateKindRow* s = GetBigTypeSet(BigTypeKey::SportsRank); s && s->clear) s->clear(act_id);
      break;
    default:
      if (const OperateKindRow* s = GetSet(act_id); s && s->clear) s->clear(act_id);
      break;
  }
}

void OperateActivityData::FireEventByActId(int act_id) { FireEventOf(act_id, SetFor(act_id, BigTypeKey::SportsType)); }

// `s` is the act's set as SetFor finds it with the races' data key: for other acts the set of
// the act itself, whose event EventOf would look up again.
void OperateActivityData::FireEventOf(int act_id, const OperateKindRow* s) {
  const OperateActBigType big = GetOperateActBigType(act_id);
  if (big == OperateActBigType::SPORTS_TYPE) {
    // A race's event fires only while the open-day window reports a selected tab, and that tab
    // must be the race's own unless it is a standard-group race. With EXP_SPORTS selected,
    // BOSS_SPORTS data is stored but its event is dropped.
    const std::optional<int> tab = open_day_window_tab ? open_day_window_tab() : std::nullopt;
    if (!tab || (*tab != act_id && !IsStandardGroupAct(act_id))) return;
  }
  // Only ordinary acts can reuse s. For rankings it is the common row, whose event is not the
  // act's own, and id 0 stands for the races, so both go through EventOf.
  const std::optional<EventId<>> e = big == OperateActBigType::OTHER && act_id != 0
                                         ? (s && s->event ? std::optional<EventId<>>(*s->event) : std::nullopt)
                                         : EventOf(act_id);
  if (e) GlobalEventSystem::Fire(*e);
}

// ---- Time texts ----

std::optional<double> OperateActivityData::GetActRemainSeconds(int act_id) {
  const OperateActCfg* c = GetActCfgByActID(act_id);
  if (!c || (!c->week && !c->openday)) return std::nullopt;
  const double now = Status::NowTime;
  auto it = act_end_time_stamp_t.find(act_id);
  // An end that passed while the act still tests open belongs to an earlier span.
  if (it == act_end_time_stamp_t.end() || (it->second <= now && CheckActIsOpen(act_id))) {
    // Counts the days left including today, then takes off the part of today already gone. For
    // openday [3, 5] on day 4 that is 5 - 4 + 1 = 2 days; with ShortTime 36000 the end lies 2 *
    // 86400 - 36000 = 136800 seconds ahead. The end is kept, so later calls just subtract the
    // clock.
    const int days = c->week ? c->week->DaysLeft(WeekDay()) : c->openday->second - OpenServerDay() + 1;
    it = act_end_time_stamp_t.insert_or_assign(act_id, now + days * kDaySeconds - ShortTime()).first;
  }
  // A span already over gives a negative distance, for example on day 7 of [3, 5]; it is reported
  // as 0, while nullopt is kept for acts without a span.
  return std::max(0.0, it->second - now);
}

std::string OperateActivityData::GetActRemainTimeStrByActId(int act_id) {
  const std::optional<double> left = GetActRemainSeconds(act_id);
  return left ? TimeUtil::FormatSecond2Str(*left) : std::string();
}

std::optional<OperateActivityData::DateSpan> OperateActivityData::GetActTimeByActId(int act_id) const {
  // The group's tab has no schedule of its own, so GEM_STONE_SPORTS stands in for its members;
  // IsOneDayAct does the same.
  if (act_id == TabIndex::operact_standard_group) act_id = ID::GEM_STONE_SPORTS;
  const OperateActCfg* c = GetActCfgByActID(act_id);
  if (!c) return std::nullopt;
  const std::int64_t zero = TodayZero();
  // Day n counted from `from` (day 1); a clock or open time near the 64-bit ends stays there.
  const auto on_day = [](std::int64_t from, std::int64_t n) {
    return SaturatingAdd(from, SaturatingMul(SaturatingSub(n, 1), static_cast<std::int64_t>(kDaySeconds)));
  };
  if (c->week) {
    const int today = WeekDay();
    // Both ends are midnights counted from today's. With DayIndex 3 and DaysLeft 2, the first is
    // on_day(zero, -1), two days back, and the second on_day(zero, 2), tomorrow.
    return DateSpan{on_day(zero, 2 - std::int64_t{c->week->DayIndex(today)}), on_day(zero, c->week->DaysLeft(today))};
  }
  if (c->openday) {
    // Local midnight of the server's open day; counted back from today while the open time is
    // not known yet.
    const std::optional<std::int64_t> opened = OpenServiceAcitivityData::Instance
                                                   ? OpenServiceAcitivityData::Instance->GetOpenSerTimeWithZeroClock()
                                                   : std::nullopt;
    // On server day 4 the base is on_day(zero, -2), three days back, which is day 1. The floor of
    // 1 covers a day count still at 0, which would otherwise put the opening tomorrow.
    const std::int64_t base = opened ? *opened : on_day(zero, 2 - std::int64_t{std::max(OpenServerDay(), 1)});
    // The second value is the start of the last day, not its end: [3, 5] gives the base plus 2
    // days and plus 4 days.
    return DateSpan{on_day(base, c->openday->first), on_day(base, c->openday->second)};
  }
  return std::nullopt;
}

bool OperateActivityData::IsOneDayAct(int act_id) const {
  if (act_id == TabIndex::operact_standard_group) act_id = ID::GEM_STONE_SPORTS;
  const OperateActCfg* c = GetActCfgByActID(act_id);
  // An act without a schedule or without a span counts as a one-day act, so callers get no sign
  // that it is unknown.
  if (!c) return true;
  if (c->openday) return c->openday->first == c->openday->second;
  if (c->week) return c->week->first == c->week->last;
  return true;
}

// ---- Red dots and icons ----

std::optional<int> OperateActivityData::RemindNum(std::string_view name) {
  // An unregistered name gives nullopt, which differs from the 0 of a known act with nothing to
  // show.
  const std::optional<int> act_id = RemindNameActID(name);
  if (!act_id) return std::nullopt;
  return RemindNumOfAct(*act_id, name);
}

int OperateActivityData::RemindNumOfAct(int act_id, std::string_view name) {
  return RemindNumOfAct(act_id, IsStandardSprotsRemindName(name));
}

int OperateActivityData::RemindNumOfAct(int act_id, bool race_name) {
  // An open act has its schedule.
  if (!CheckActIsOpen(act_id)) return 0;
  bool on = false;
  if (race_name) {
    if (const OperateKindRow* s = GetBigTypeSet(BigTypeKey::SportsTypeActs); s && s->remind) on = s->remind(act_id);
  } else if (const OperateKindRow* s = GetSet(act_id); s && s->remind) {
    on = s->remind(act_id);
  }
  // Records the result of this check for the act. A closed act returns earlier and leaves its
  // entry as it was.
  remind_list[act_id] = on;
  return on ? 1 : 0;
}

// Depends on the open-day list as last built by SetOpenDayActsList, so that has to run before the
// icon is refreshed. An audit build hides the icon whatever the list holds.
bool OperateActivityData::IsMainuiActivityIconShow() const {
  return !Globals().IS_AUDIT_VERSION && !openday_acts_list.empty();
}

// Goes by the server's list of open acts alone and does not consult the schedules.
bool OperateActivityData::IsShowSpringFestival() const {
  return std::any_of(open_acts_list.begin(), open_acts_list.end(),
                     [this](const OperateActRef& e) { return IsSpringFestival(e.act_id()); });
}
