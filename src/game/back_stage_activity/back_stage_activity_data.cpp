/*
 * Keeps the open activities in two views, an ordered list and a map by act id, and routes
 * configurations, data, results and closings to registered handler rows. Handler rows are merged
 * during construction, then frozen. An open act triggers a configuration request; its reply is
 * parsed and stored, runs the handler's init and requests the act's data. Display fields reach the
 * map at once but the list lazily, so code that depends on list order or those fields goes through
 * SettleOrder first. Window lists, icons and reminder names are derived from this state through
 * fixed id sets.
 */
#include "game/back_stage_activity/back_stage_activity_data.h"

#include <algorithm>
#include <cmath>

#include "config/server_tables.h"
#include "config/table_literal.h"
#include "engine/log.h"
#include "game/back_stage_activity/back_stage_remind_rows.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/give_gift_kind.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/time/time_ctrl.h"
#include "runtime/saturating.h"
#include "runtime/status.h"
#include "runtime/script_globals.h"
#include "runtime/time_util.h"

namespace ID = BACK_STAGE_ACT_ID;
using Big = BackStageActivityData::BackStageActBigType;

// Hands out a reference into the run-wide globals, so a write through it changes the counters for
// every other user of the slot.
std::map<int, int>& BackStageClickedNoRemind() {
  return Globals().Slot<BackStageGlobals>().BACKSTAGE_ACT_CLICKED_NO_REMIND;
}

namespace {

// A linear search, adequate for the short constant lists below; an id missing from the list simply
// yields false.
template <std::size_t N>
bool In(const std::array<int, N>& list, int act_id) {
  return std::find(list.begin(), list.end(), act_id) != list.end();
}

// The array size must equal the number of ids. Too small a size fails to compile, while too large
// a one fills the tail with zeros, and act id 0 would then count as a member.
constexpr std::array<int, 13> kSpring{
    ID::ADDUP_LOGIN_GET_GIFT,       ID::YB_SEND_GIFT,        ID::PROSPERY_RED_EVEV,
    ID::ADDUP_LOGIN_GET_GIFT2,      ID::TREASURE_DROP2,      ID::MONEY_SEND_GOD_COME,
    ID::FIREWORK_RED_ENVELOP,       ID::SPRING_CHARGE_RANK,  ID::SPRING_SPEND_STANDARD,
    ID::SPRING_PRETTY_GIFT,         ID::SPRING_EXPLORE_GIFT, ID::SPRING_ADDUP_CHARGE_PAYBACK,
    ID::CONTINUOUS_ADDUP_CHARGE_NEW};
// WISH_METEOR belongs here, which keeps it off the common panel, yet the list and icon functions
// for this set filter it out; it has an icon check of its own in the header.
constexpr std::array<int, 11> kNational{
    ID::MULTITIME_CHARGE, ID::NATIONAL_SPENDRANK, ID::BUILD_ROCKET,           ID::MOON_EXPLORE,
    ID::STAR_SAIL_GIFT,   ID::DRAGON_HAUL,        ID::MOON_WORSHIP,           ID::MOON_SIGNUP,
    ID::NATIONAL_WELFARE, ID::WISH_METEOR,        ID::NATIONAL_REDENVELOPRAIN};
// The SPRING_MONSTER_COME and FESTIVAL_* ids sit in this set, so they are listed with the LABER
// acts and not in the spring or common lists.
constexpr std::array<int, 21> kLaber{ID::LABER_FUFEI_CHARGE,    ID::LABER_FUFEI_SHOP,     ID::LABER_FUFEI_LOTTERY,
                                     ID::LABER_DAILY_SIGNUP,    ID::LABER_DAILY_ACTIVE,   ID::LABER_FUFEI_COST,
                                     ID::LABER_ONTIME_BOSS,     ID::LABER_STARSTONE_PROM, ID::LABER_WING_PROM,
                                     ID::LABER_DRGONPULSE_PROM, ID::LABER_WASHUP_PROM,    ID::LABER_MOUNT_PROM,
                                     ID::LABER_METASPRITE_PROM, ID::LABER_WASHRUNE_PROM,  ID::LABER_IDENTIFYRUNE_PROM,
                                     ID::SPRING_MONSTER_COME,   ID::FESTIVAL_LOGIN,       ID::FESTIVAL_CHARGE,
                                     ID::FESTIVAL_LIMIT_BUY,    ID::FESTIVAL_LUCK_TURN,   ID::FESTIVAL_SPECIAL_BOUNTY};
// The icon for this set also needs is_backplayer to be 1, and the one for the next set needs it to
// be 2, so the two icons cannot show together.
constexpr std::array<int, 13> kOldUserBack{
    ID::OLDUSERBACK_LOGIN,    ID::OLDUSERBACK_ADDUPCHARGE, ID::OLDUSERBACK_PROMOTE1, ID::OLDUSERBACK_PROMOTE2,
    ID::OLDUSERBACK_PROMOTE3, ID::OLDUSERBACK_PROMOTE4,    ID::OLDUSERBACK_PROMOTE5, ID::OLDUSERBACK_PROMOTE6,
    ID::OLDUSERBACK_PROMOTE7, ID::OLDUSERBACK_INVESTPLAN,  ID::OLDUSERBACK_UPLEVEL,  ID::OLDUSERBACK_SHOP,
    ID::OLDUSERBACK_RECOMMEND};
constexpr std::array<int, 2> kOldUserActive{ID::OLDUSERBACK_CALLBACK, ID::OLDUSERBACK_BACKFRIENDCHARGE};

// Null covers three cases alike: no view manager yet, no view of that name, and a view that exists
// but is closed. Callers need a single null check.
XuiBaseView* OpenView(std::string_view name) {
  if (!ViewManager::Instance) return nullptr;
  XuiBaseView* v = ViewManager::Instance->GetView(name);
  return v && v->IsOpen() ? v : nullptr;
}

}  // namespace

// The null argument becomes an empty std::function, which the other constructor tests before
// calling.
BackStageActivityData::BackStageActivityData() : BackStageActivityData(nullptr) {}

// The order matters: the standard handler sets register first, then `more` can add to or replace
// their handlers, and FinishTables comes last because it indexes reminder names from the finished
// rows and closes registration.
BackStageActivityData::BackStageActivityData(const std::function<void(BackStageActivityData&)>& more)
    : ActivityModelCore(*this) {
  alert_view = MakeView<Alert>();
  alert_view->SetShowCheckBox(true);
  alert_view2 = MakeView<Alert>();
  BackStageHandlerSets::RegisterAll(*this);
  if (more) more(*this);
  FinishTables();
}

// Runs in the destructor body, before this class's members are destroyed, so a kind being torn
// down still finds the model's lists and tables alive.
BackStageActivityData::~BackStageActivityData() { DestroyKinds(); }

// ---- Registration ----

void BackStageActivityData::RegisterRow(int act_id, BsKindRow row) {
  // Rows are refused once the tables are fixed: the reminder name indexes are built a single time
  // and would not learn of a late row.
  if (tables_fixed_) {
    ErrorLog("[BackStageActivityData] handlers of act ", act_id, " registered after construction: ignored");
    return;
  }
  // Creates an empty row on the act's first registration, so the first and later registrations
  // share the same merge code.
  BsKindRow& have = act_sets_[act_id];
  // A later row fills what it brings and keeps the rest (the core's reminder rows); a handler two
  // rows bring would be the second's without a word.
  if ((row.init && have.init) || (row.set && have.set) || (row.update && have.update) || (row.remind && have.remind) ||
      (row.clear && have.clear)) {
    ErrorLog("[BackStageActivityData] a handler of act ", act_id, " registered twice (", have.names, ", ", row.names,
             ")");
    rows_twice_.push_back(act_id);
  }
  // The later handler wins even when the clash above was logged. Each field is tested first
  // because an unset one means "not brought", not "remove": a row with just `set` leaves an
  // earlier `init` in place.
  if (row.init) have.init = std::move(row.init);
  if (row.set) have.set = std::move(row.set);
  if (row.update) have.update = std::move(row.update);
  if (row.remind) have.remind = std::move(row.remind);
  if (row.clear) have.clear = std::move(row.clear);
  if (!row.remind_name.empty()) have.remind_name = row.remind_name;
  if (row.event) have.event = row.event;
  if (!row.fires.empty()) have.fires = row.fires;
  if (!row.names.empty()) have.names = row.names;
  // KIND_NOT_SET also means "not brought" here. A row left with it in the end accepts payloads of
  // whatever kind, since the dispatch check is skipped for it.
  if (row.data_kind != BsActData::KIND_NOT_SET) have.data_kind = row.data_kind;
  if (row.result_kind != BsActResult::KIND_NOT_SET) have.result_kind = row.result_kind;
}

// Merges like RegisterRow, but takes just the five handlers; event, names and payload kinds of a
// group row are not kept, and a second handler replaces the first without a log line. OTHER is
// refused because GroupOf treats it as having no group.
void BackStageActivityData::RegisterGroupRow(BackStageActBigType kind, BsKindRow row) {
  if (tables_fixed_ || kind == Big::OTHER) {
    ErrorLog("[BackStageActivityData] group handlers refused for kind ", static_cast<int>(kind));
    return;
  }
  BsKindRow& have = group_sets_[kind];
  if (row.init) have.init = std::move(row.init);
  if (row.set) have.set = std::move(row.set);
  if (row.update) have.update = std::move(row.update);
  if (row.remind) have.remind = std::move(row.remind);
  if (row.clear) have.clear = std::move(row.clear);
}

// Builds the two reminder indexes, name to act and act to name, as a one-to-one pairing. Rows are
// walked in ascending act id, so the lowest id keeps a shared name: if acts 12 and 30 both bring
// "X", "X" leads to 12 and act 30 gets no reminder name.
void BackStageActivityData::FinishTables() {
  for (const auto& [act_id, set] : act_sets_) {
    if (set.remind_name.empty()) continue;
    auto [it, fresh] = remind_name_act_.emplace(set.remind_name, act_id);
    if (!fresh) {
      ErrorLog("[BackStageActivityData] reminder ", set.remind_name, " named by acts ", it->second, " and ", act_id,
               ": the second is dropped");
      continue;
    }
    act_remind_name_.emplace(act_id, set.remind_name);
  }
  tables_fixed_ = true;
}

// The pointer stays valid for the model's lifetime: std::map does not move its elements, and no
// row is added or removed after construction. Null means that no row was registered for the act.
const BsKindRow* BackStageActivityData::GetActHandlers(int act_id) const {
  auto it = act_sets_.find(act_id);
  return it == act_sets_.end() ? nullptr : &it->second;
}

const BsKindRow* BackStageActivityData::GetGroupHandlers(BackStageActBigType kind) const {
  auto it = group_sets_.find(kind);
  return it == group_sets_.end() ? nullptr : &it->second;
}

// Null has two meanings, an act outside the groups or a group without registered handlers. In both
// cases the dispatchers that use this fall back to the act's own row.
const BsKindRow* BackStageActivityData::GroupOf(int act_id) const {
  const Big k = GetBackStageActBigType(act_id);
  return k == Big::OTHER ? nullptr : GetGroupHandlers(k);
}

// The key is the act id together with the text, so a different message for the same act is still
// logged once.
void BackStageActivityData::LogOnce(int act_id, std::string_view what) {
  if (logged_.emplace(act_id, std::string(what)).second) Log("[BackStageActivityData] act ", act_id, ": ", what);
}

// ---- Open acts ----

namespace {
// Copies just the two ids. Name, description, sort key and flags stay at their defaults until the
// act's configuration arrives.
BsOpenAct FromEntry(const BsOpenActEntry& e) {
  BsOpenAct a;
  a.act_id = e.act_id();
  a.cmd_id = e.cmd_id();
  return a;
}
}  // namespace

// Replaces the whole open state, then asks for every listed act's configuration. The requests are
// needed even for acts that stay open, because the fresh entries carry ids alone and get their
// display fields back from the configuration replies.
void BackStageActivityData::SetOpenActsList(const SCIssueBackStageActivity& msg) {
  // The old map is kept aside to find the acts that closed. The explicit clear below is needed
  // because a moved-from map has no guaranteed contents.
  std::map<int, BsOpenAct> before = std::move(open_acts_rec_map);
  open_acts_list.clear();
  open_acts_rec_map.clear();
  // Pending display fields and a pending sort belong to the replaced list. Dropping them leaves
  // the new list in the server's order until a configuration arrives.
  shown_due_.clear();
  sort_due_ = false;
  for (const BsOpenActEntry& e : msg.open_acts_list()) open_acts_list.push_back(FromEntry(e));
  for (const auto& [act_id, e] : msg.open_acts_rec_map()) open_acts_rec_map.emplace(act_id, FromEntry(e));
  // Acts the new list no longer names are closed: their dots go, and the set windows rebuild.
  bool dropped = false;
  for (const auto& [act_id, a] : before) {
    // CheckActIsOpen already reads the new map here, so a hit means that the act stays open.
    if (CheckActIsOpen(act_id)) continue;
    dropped = true;
    // The stored dot goes first, then the callback runs with the act already absent from the open
    // map, so a recount through GetRemindNumByRemindName yields 0.
    remind_list.erase(act_id);
    if (do_remind) do_remind(act_id);
  }
  if (dropped) GlobalEventSystem::Fire(BackStageActivityEventType::DELETE_CLOSE_ACT);
  if (open_acts_list.empty()) return;
  // The requests may change the list: walk the ids as they stand now.
  std::vector<std::pair<int, int>> ids;
  ids.reserve(open_acts_list.size());
  for (const BsOpenAct& a : open_acts_list) ids.emplace_back(a.cmd_id, a.act_id);
  for (const auto& [cmd_id, act_id] : ids) {
    if (req_act_cfg) req_act_cfg(cmd_id, act_id);
    if (act_id == ID::FIREWORK_RED_ENVELOP) FireFirework(act_id, true);
  }
}

// An act that is already open is ignored, which keeps this path from adding a second list entry
// for the same id.
void BackStageActivityData::AddOpenAct(const BsOpenActEntry& entry) {
  if (CheckActIsOpen(entry.act_id())) return;
  BsOpenAct a = FromEntry(entry);
  open_acts_rec_map.emplace(a.act_id, a);
  SettleOrder();  // a new act waits at the end until the next configuration
  open_acts_list.push_back(a);
  if (req_act_cfg) req_act_cfg(a.cmd_id, a.act_id);
  if (a.act_id == ID::FIREWORK_RED_ENVELOP) FireFirework(a.act_id, true);
  // Holds back ADD_OPEN_ACT until the next configuration is handled; several acts added before
  // that share one event.
  add_act_flag = true;
}

// Filters by id itself, so the closing code can call it for whichever act it removes.
void BackStageActivityData::FireFirework(int act_id, bool open) {
  if (act_id == ID::FIREWORK_RED_ENVELOP)
    GlobalEventSystem::Fire(BackStageActivityEventType::SPRING_FIREWORK_OPEN_STATE, open);
}

// Works in two modes. A positive act id closes that one act; zero or less closes every listed act
// that carries the entry's cmd_id. DELETE_CLOSE_ACT is fired once at the end in both modes, even
// if nothing matched.
void BackStageActivityData::DeleteAct(const BsOpenActEntry& info) {
  SettleOrder();  // the closing calls run in list order
  const int act_id = info.act_id();
  if (act_id > 0) {
    auto it = std::find_if(open_acts_list.begin(), open_acts_list.end(),
                           [act_id](const BsOpenAct& a) { return a.act_id == act_id; });
    // The clean-up runs just for an act found in the list, while the reminder refresh and the
    // firework event below follow in either case.
    if (it != open_acts_list.end()) {
      open_acts_list.erase(it);
      ClearActDataByActID(act_id);
    }
    if (do_remind) do_remind(act_id);
    FireFirework(act_id, false);
  } else {
    // The index advances only past entries that stay, because erasing shifts the next one into the
    // same slot. Closing cmd_id 7 in a list with commands 7, 7, 9 removes index 0 twice, then
    // steps over the 9.
    for (std::size_t i = 0; i < open_acts_list.size();) {
      if (open_acts_list[i].cmd_id != info.cmd_id()) {
        ++i;
        continue;
      }
      // The id is read before the erase, which would leave another entry, or none, at this index.
      const int id = open_acts_list[i].act_id;
      open_acts_list.erase(open_acts_list.begin() + static_cast<std::ptrdiff_t>(i));
      ClearActDataByActID(id);
      if (do_remind) do_remind(id);
      FireFirework(id, false);
    }
  }
  GlobalEventSystem::Fire(BackStageActivityEventType::DELETE_CLOSE_ACT);
}

// Stores nothing itself: it asks for the configuration again, and the reply goes through
// SetBackStageActCfg. An act that is not open is ignored.
void BackStageActivityData::UpdateActConfig(const BsOpenActEntry& info) {
  if (!CheckActIsOpen(info.act_id())) return;
  if (req_act_cfg) req_act_cfg(info.cmd_id(), info.act_id());
}

// Needs a positive act id. The entry is built without a cmd_id, and DeleteAct would read zero or
// less as a request to close by command.
void BackStageActivityData::ClientDelActById(int act_id) {
  BsOpenActEntry info;
  info.set_act_id(act_id);
  DeleteAct(info);
  if (flush_hub_icon) flush_hub_icon();
}

std::optional<int> BackStageActivityData::GetOneOpenActCmdID(int act_id) const {
  auto it = open_acts_rec_map.find(act_id);
  if (it == open_acts_rec_map.end()) return std::nullopt;
  return it->second.cmd_id;
}

void BackStageActivityData::RequestActDataThrottled(int act_id) {
  const std::optional<int> cmd = GetOneOpenActCmdID(act_id);
  // TakeSecond stands last on purpose: it uses up the act's turn for this second, so a closed act
  // or an unset callback must be ruled out before it.
  if (!cmd || !req_act_data || !TakeSecond(act_id, ThrottleKind::Data)) return;
  req_act_data(*cmd, act_id);
}

// Compares whole seconds, not elapsed time. With NowTime 12.9 the first ask passes as second 12,
// another at 12.95 is refused, and one at 13.0 passes although 0.1 s went by. Data and Refresh are
// counted separately for the same act.
bool BackStageActivityData::TakeSecond(int act_id, ThrottleKind kind) {
  const auto second = static_cast<std::int64_t>(std::floor(Status::NowTime));
  auto [it, fresh] = throttled_second_.try_emplace({act_id, kind}, second);
  if (!fresh && it->second == second) return false;
  it->second = second;
  return true;
}

// ---- Configuration ----

std::optional<nlohmann::json> BackStageActivityData::StrToTable(std::string_view text) {
  // Two failures end in nullopt: text that does not parse, which is logged, and text that parses
  // to a plain value such as a number, which is not.
  std::string error;
  std::optional<nlohmann::json> v = ParseTableLiteral(text, &error);
  if (!v) {
    ErrorLog(kUnparsableText, " (", error, ")");
    return std::nullopt;
  }
  if (!v->is_object() && !v->is_array()) return std::nullopt;
  return v;
}

// Handles one act's configuration reply in steps: find or parse the record, run init, request the
// data, then spread the display fields. If the text cannot be read, an older record stays stored,
// and init, the data request and the display fields are skipped, but the sort mark and a pending
// ADD_OPEN_ACT still go ahead.
void BackStageActivityData::SetBackStageActCfg(const SCIssueBackStageActivity& msg) {
  const int act_id = msg.act_id();
  // The open list asks for every act's configuration again, and most come back unchanged: the
  // stored record of the same text stands, and only what follows a configuration runs again.
  const BsActCfg* stored = nullptr;
  if (auto it = operate_acts_configs.find(act_id);
      it != operate_acts_configs.end() && it->second.text == msg.act_config())
    stored = &it->second;
  if (!stored) {
    std::optional<nlohmann::json> rec = StrToTable(msg.act_config());
    if (rec && !rec->is_object()) rec = nlohmann::json::object();  // an empty or positional record: no fields
    if (rec) {
      // The record is built from scratch, so a field missing from the new text falls back to its
      // default and does not keep the previous configuration's value.
      BsActCfg cfg;
      cfg.act_id = act_id;
      cfg.text = msg.act_config();
      // One pass over the record's few fields.
      for (auto it = rec->begin(); it != rec->end(); ++it) {
        const std::string_view key = it.key();
        nlohmann::json& v = it.value();
        if (key == "act_name" || key == "act_desc") {
          // A value that is not a string is passed over, leaving the field empty. The string is
          // moved out, which is fine because `rec` is local and not read again.
          if (v.is_string()) (key == "act_name" ? cfg.act_name : cfg.act_desc) = std::move(v.get_ref<std::string&>());
        } else if (key == "beg_time") {
          cfg.beg_time = bs_cfg::IntOf(v);
        } else if (key == "end_time") {
          cfg.end_time = bs_cfg::IntOf(v);
        } else if (key == "config") {
          // A scalar here would break code that looks up fields, so anything but an object or
          // array leaves the default empty object.
          if (v.is_object() || v.is_array()) cfg.config = std::move(v);
        } else if (key == "act_id") {
          if (!v.is_number_integer() || v.get<std::int64_t>() != act_id)
            LogOnce(act_id, "configuration names another act id " + v.dump());
        }
      }
      // Points into the std::map, whose elements keep their address when other acts' records are
      // inserted.
      stored = &(operate_acts_configs[act_id] = std::move(cfg));
    }
  }
  if (stored) {
    // Rank acts share the group's init, and their own row's init is not consulted. All other acts,
    // including those of the remaining groups, use their own row.
    if (GetBackStageActBigType(act_id) == Big::SPORTS_RANK) {
      if (const BsKindRow* g = GetGroupHandlers(Big::SPORTS_RANK); g && g->init) g->init(act_id);
    } else if (const BsKindRow* s = GetActHandlers(act_id); s && s->init) {
      s->init(act_id);
    }
    // Asked for after init, so the handler has seen the configuration before the data it requests
    // can arrive.
    if (req_act_data) req_act_data(msg.cmd_id(), act_id);
    BsOpenAct shown;
    shown.act_name = stored->act_name;
    shown.act_desc = stored->act_desc;
    if (const nlohmann::json& c = stored->config; c.is_object()) {
      if (auto p = c.find("sort_prio"); p != c.end() && p->is_number()) shown.sort_prio = p->get<double>();
      // Presence counts, not truth: a value of 0 or "x" still turns the flag on, and the boolean
      // false is what turns it off.
      if (auto e = c.find("show_effec"); e != c.end()) shown.show_effec = !(e->is_boolean() && !e->get<bool>());
      shown.red_point = c.contains("red_point");
    }
    // The map entry is updated at once because lookups by id need no order. The list's copy waits
    // in shown_due_, where a later configuration of the same act replaces an earlier one.
    if (auto it = open_acts_rec_map.find(act_id); it != open_acts_rec_map.end()) CopyShownFields(shown, it->second);
    shown_due_[act_id] = std::move(shown);
  }
  // A run of configurations (one per open act after a login) reaches the list's entries and
  // sorts it once, when it is next read; the order is total, so that is the order sorting after
  // each one would give.
  sort_due_ = true;
  if (add_act_flag) {
    add_act_flag = false;
    GlobalEventSystem::Fire(BackStageActivityEventType::ADD_OPEN_ACT);
  }
}

namespace {
// Entries with a sort key first, by key, then the rest; act id breaks ties: a total order that
// keeps both rules where they agree.
bool OpenActBefore(const BsOpenAct& a, const BsOpenAct& b) {
  // Example: act 7 without a key, acts 9 and 5 with key 2, act 3 with key 1.5 come out as 3, 5, 9,
  // 7.
  const int ra = a.sort_prio ? 0 : 1;
  const int rb = b.sort_prio ? 0 : 1;
  if (ra != rb) return ra < rb;
  if (a.sort_prio && b.sort_prio && *a.sort_prio != *b.sort_prio) return *a.sort_prio < *b.sort_prio;
  return a.act_id < b.act_id;
}
}  // namespace

// Leaves act_id and cmd_id alone, since `from` may be a record built from a configuration, without
// those ids.
void BackStageActivityData::CopyShownFields(const BsOpenAct& from, BsOpenAct& to) {
  to.act_name = from.act_name;
  to.act_desc = from.act_desc;
  to.sort_prio = from.sort_prio;
  to.show_effec = from.show_effec;
  to.red_point = from.red_point;
}

// Brings the list up to date on demand; it is const because the getters call it, hence the mutable
// members. Fields are copied before sorting, as they contain the sort keys. Entries in shown_due_
// for acts no longer listed are dropped without effect.
void BackStageActivityData::SettleOrder() const {
  if (!shown_due_.empty()) {
    for (BsOpenAct& a : open_acts_list)
      if (auto it = shown_due_.find(a.act_id); it != shown_due_.end()) CopyShownFields(it->second, a);
    shown_due_.clear();
  }
  if (!sort_due_) return;
  sort_due_ = false;
  // The check avoids moving string-laden entries when a repeated configuration left the order as
  // it was.
  if (!std::is_sorted(open_acts_list.begin(), open_acts_list.end(), &OpenActBefore))
    std::stable_sort(open_acts_list.begin(), open_acts_list.end(), &OpenActBefore);
}

// The reference is to the live list, so opening, closing or a later settling changes what the
// caller sees; copy what must outlast such calls.
const std::vector<BsOpenAct>& BackStageActivityData::GetAllOpenActsList() const {
  SettleOrder();
  return open_acts_list;
}

const BsActCfg* BackStageActivityData::GetActCfgByActID(int act_id) const {
  auto it = operate_acts_configs.find(act_id);
  return it == operate_acts_configs.end() ? nullptr : &it->second;
}

std::pair<std::string, std::int64_t> BackStageActivityData::GetActRemainTimeStrByActId(int act_id) const {
  const BsActCfg* cfg = GetActCfgByActID(act_id);
  if (!cfg) return {"", 0};
  // The saturating subtraction keeps an extreme end_time from overflowing. With end_time 1000, a
  // clock of 940 gives 60 and its text, while 1010 gives an empty text and -10, so callers can
  // tell how long ago the act ended.
  const std::int64_t left = SaturatingSub(cfg->end_time, TimeCtrl::ServerNowSeconds());
  return {left > 0 ? TimeUtil::FormatSecond2Str(static_cast<double>(left), 1) : std::string(), left};
}

// ---- Sets ----

bool BackStageActivityData::IsSpringFestival(int act_id) { return In(kSpring, act_id); }
bool BackStageActivityData::IsNationalDayAct(int act_id) { return In(kNational, act_id); }
bool BackStageActivityData::IsLaberFestivalShowAct(int act_id) { return In(kLaber, act_id); }
bool BackStageActivityData::IsOldUserBackShowAct(int act_id) { return In(kOldUserBack, act_id); }
bool BackStageActivityData::IsOldUserActiveShowAct(int act_id) { return In(kOldUserActive, act_id); }

// Defined by exclusion: an act id that belongs to no set above lands in the common panel without
// being listed anywhere. An act meant for its own window must therefore be added to a set or
// excluded here.
bool BackStageActivityData::IsCommonPanelShowAct(int act_id) {
  return !IsSpringFestival(act_id) && !IsNationalDayAct(act_id) && !IsLaberFestivalShowAct(act_id) &&
         !IsOldUserBackShowAct(act_id) && !IsOldUserActiveShowAct(act_id) && !IsFestivalShowAct(act_id) &&
         act_id != ID::WORSHIP_TREE && act_id != ID::RECHARGE_REBATE;
}

// Positions count from 1 because the index is read after the push: the first match gets 1. The
// entries are copies in settled order, unaffected by later changes to the model.
BsActList BackStageActivityData::ListOf(bool (*in_set)(int)) const {
  BsActList out;
  for (const BsOpenAct& a : GetAllOpenActsList()) {
    if (!in_set(a.act_id)) continue;
    out.acts.push_back(a);
    out.act_to_idx[a.act_id] = static_cast<int>(out.acts.size());
  }
  return out;
}

// The two give-gift acts pass the panel test like others but also depend on progress, so their
// place in the list can change while they remain open.
bool BackStageActivityData::IsCommonListShowAct(int act_id) const {
  if (!IsCommonPanelShowAct(act_id)) return false;
  if (act_id != ID::CHARGE_GIVE_GIFT && act_id != ID::CONSUME_GIVE_GIFT) return true;
  return IsShowChargeConsumeGiveAct(act_id);
}

BsActList BackStageActivityData::GetCommonShowActList() const {
  BsActList out;
  for (const BsOpenAct& a : GetAllOpenActsList()) {
    if (!IsCommonListShowAct(a.act_id)) continue;
    out.acts.push_back(a);
    out.act_to_idx[a.act_id] = static_cast<int>(out.acts.size());
  }
  return out;
}

BsActList BackStageActivityData::GetSpringFestivalActList() const { return ListOf(&IsSpringFestival); }
BsActList BackStageActivityData::GetNationalDayActList() const {
  // Must leave out the same act as IsShowNationalDayActIcon; otherwise the icon could show for an
  // empty list.
  return ListOf([](int id) { return IsNationalDayAct(id) && id != ID::WISH_METEOR; });
}
BsActList BackStageActivityData::GetLaberFestivalShowActList() const { return ListOf(&IsLaberFestivalShowAct); }
BsActList BackStageActivityData::GetOldUserBackShowActList() const { return ListOf(&IsOldUserBackShowAct); }
BsActList BackStageActivityData::GetOldUserActiveShowActList() const { return ListOf(&IsOldUserActiveShowAct); }

bool BackStageActivityData::IsShowChargeConsumeGiveAct(int act_id) const {
  const BsGiveGiftKind& k = Kind<BsGiveGiftKind>();
  const BsGiveGiftProgress* p = act_id == ID::CHARGE_GIVE_GIFT    ? &k.GetChargeGiveOpenInfo()
                                : act_id == ID::CONSUME_GIVE_GIFT ? &k.GetConsumeGiveOpenInfo()
                                                                  : nullptr;
  // Shown on opened_day 0 or 1 regardless of the flag, and from day 2 on just with standard_flag
  // 1. The default progress (day 1, flag 0) therefore shows the act before its data arrives. Other
  // act ids give false.
  return p && (p->opened_day < 2 || p->standard_flag == 1);
}

// ---- Kinds and dispatch ----

BackStageActivityData::BackStageActBigType BackStageActivityData::GetBackStageActBigType(int act_id) {
  // The first matching list wins, so an id placed in two of them would be treated as the earlier
  // type.
  if (In(back_stage_kinds::kSportsType, act_id)) return Big::SPORTS_TYPE;
  if (In(back_stage_kinds::kSportsRank, act_id)) return Big::SPORTS_RANK;
  if (In(back_stage_kinds::kPromoteAbility, act_id)) return Big::PROMOTE_ABILITY;
  if (In(back_stage_kinds::kOldUserPromote, act_id)) return Big::OLDUSERBACK_PROMOTE;
  return Big::OTHER;
}

std::optional<int> BackStageActivityData::GetSportsRankType(int act_id) {
  constexpr std::array<int, 4> money{ID::RECHARGE_RANK, ID::SPEND_RANK, ID::GREATE_RECHARGE_RANK,
                                     ID::GREATE_SPEND_RANK};
  constexpr std::array<int, 6> second{ID::BLOOD_SPORTS_RANK_2,   ID::SHIELD_SPORTS_RANK_2,
                                      ID::DIAMOND_SPORTS_RANK_2, ID::SEALBEAD_SPORTS_RANK_2,
                                      ID::INJECT_SPORTS_RANK_2,  ID::SOUL_STONE_SPORTS_RANK_2};
  // Nullopt marks an act that is no rank at all; a rank act in neither short list falls through to
  // type 1.
  if (!In(back_stage_kinds::kSportsRank, act_id)) return std::nullopt;
  if (In(money, act_id)) return 2;
  if (In(second, act_id)) return 3;
  return 1;
}

std::string BackStageActivityData::GetChargeOrSpendStr(int act_id) {
  // Type 3 ranks share the recharge wording, text index 1, and the two spend ranks use index 2. A
  // missing language entry gives an empty string, as does an act of neither sort.
  const bool recharge = act_id == ID::RECHARGE_RANK || act_id == ID::GREATE_RECHARGE_RANK ||
                        GetSportsRankType(act_id) == std::optional<int>(3);
  const bool spend = act_id == ID::SPEND_RANK || act_id == ID::GREATE_SPEND_RANK;
  if (!recharge && !spend) return {};
  return Language::Get("BackStageActivity", "RechargeOrSpend", recharge ? 1 : 2).value_or("");
}

bool BackStageActivityData::IsDailySports(int act_id) {
  constexpr std::array<int, 9> daily{ID::DAILY_EXP_SPORTS,    ID::DAILY_BOSS_SPORTS,    ID::DAILY_BLOOD_SPORTS,
                                     ID::DAILY_SHIELD_SPORTS, ID::DAILY_DIAMOND_SPORTS, ID::DAILY_SEALBEAD_SPORTS,
                                     ID::DAILY_INJECT_SPORTS, ID::DAILY_SWING_SPORTS,   ID::DAILY_SOUL_STONE_SPORTS};
  return In(daily, act_id);
}

// Data for an act that is not open is dropped without an event. Otherwise the handler stores it
// first and the event follows, so listeners read the new state.
void BackStageActivityData::SetBackStageActData(const BsActData& act_data) {
  const int act_id = act_data.act_id();
  if (!CheckActIsOpen(act_id)) return;
  if (const BsKindRow* g = GroupOf(act_id)) {
    if (g->set) g->set(act_data);
  } else if (const BsKindRow* s = GetActHandlers(act_id)) {
    // Guards the handler from a payload type it was not registered for. A mismatch also suppresses
    // the event, as nothing changed. Group handlers get no such check.
    if (s->data_kind != BsActData::KIND_NOT_SET && act_data.kind_case() != s->data_kind) {
      LogOnce(act_id, "data of another kind dropped");
      return;
    }
    if (s->set) s->set(act_data);
  }
  FireEventByActId(act_id);
}

// Differs from the data path in two ways: it does not require the act to be open, and just the two
// promote groups use group handlers, so sports type and sports rank results go to the act's own
// row.
void BackStageActivityData::UpdateBackStageActData(const BsActResult& result) {
  const int act_id = result.act_id();
  const Big k = GetBackStageActBigType(act_id);
  if (k == Big::PROMOTE_ABILITY || k == Big::OLDUSERBACK_PROMOTE) {
    if (const BsKindRow* g = GetGroupHandlers(k); g && g->update) g->update(result);
  } else if (const BsKindRow* s = GetActHandlers(act_id)) {
    if (s->result_kind != BsActResult::KIND_NOT_SET && result.kind_case() != s->result_kind) {
      LogOnce(act_id, "result of another kind dropped");
      return;
    }
    if (s->update) s->update(result);
  }
  FireEventByActId(act_id);
}

// For three of the groups the event is tied to a window: it fires if that window is open on this
// very act. Sports ranks and ungrouped acts take the default path and fire their row's event, if
// it has one, whatever is open.
void BackStageActivityData::FireEventByActId(int act_id) {
  auto shows = [act_id](std::string_view view) {
    XuiBaseView* v = OpenView(view);
    return v && v->GetShowIndex() == act_id;
  };
  switch (GetBackStageActBigType(act_id)) {
    case Big::SPORTS_TYPE:
      if (shows(ViewName::BackStageActivity))
        GlobalEventSystem::Fire(BackStageActivityEventType::SPORTS_TYPE_DATA_CHANGE);
      return;
    case Big::PROMOTE_ABILITY:
      if (shows(ViewName::LaberFestivalView))
        GlobalEventSystem::Fire(BackStageActivityEventType::PROMOTE_ABILITY_DATA_CHANGE);
      return;
    case Big::OLDUSERBACK_PROMOTE:
      if (shows(ViewName::OldUserBackView))
        GlobalEventSystem::Fire(BackStageActivityEventType::OLDUSERPROMOTE_ABILITY_DATA_CHANGE);
      return;
    default:
      break;
  }
  if (const BsKindRow* s = GetActHandlers(act_id); s && s->event) GlobalEventSystem::Fire(*s->event);
}

// The records are erased before the callback and the handler's clear run, so both see the act as
// closed and without a configuration. The entry in open_acts_list is not touched here; DeleteAct
// removes it beforehand.
void BackStageActivityData::ClearActDataByActID(int act_id) {
  remind_list.erase(act_id);
  operate_acts_configs.erase(act_id);
  open_acts_rec_map.erase(act_id);
  if (do_remind) do_remind(act_id);
  if (const BsKindRow* g = GroupOf(act_id)) {
    if (g->clear) g->clear(act_id);
  } else if (const BsKindRow* s = GetActHandlers(act_id); s && s->clear) {
    s->clear(act_id);
  }
}

// ---- Reminders and icons ----

bool BackStageActivityData::IsStandardSprotsRemindName(std::string_view name) {
  // Matches by reminder name, not act id, so that a reminder is sent to the group whose table
  // carries its name.
  for (const BsRemindRow& r : back_stage_reminds::kRaceNames)
    if (r.remind == name) return true;
  return false;
}
bool BackStageActivityData::IsPromoteAbilityRemindName(std::string_view name) {
  for (const BsRemindRow& r : back_stage_reminds::kPromoteNames)
    if (r.remind == name) return true;
  return false;
}
bool BackStageActivityData::IsOldUserPromoteAbilityRemindName(std::string_view name) {
  for (const BsRemindRow& r : back_stage_reminds::kOldUserPromoteNames)
    if (r.remind == name) return true;
  return false;
}

// Recomputes the dot and caches it in remind_list. An unknown name, a closed act or a missing
// configuration returns 0 before the cache is touched, so no entry is created for such an act.
int BackStageActivityData::GetRemindNumByRemindName(std::string_view remind_name) {
  const std::optional<int> act = RemindNameActID(remind_name);
  if (!act || !CheckActIsOpen(*act) || !GetActCfgByActID(*act)) return 0;
  bool on = false;
  if (IsStandardSprotsRemindName(remind_name) || IsPromoteAbilityRemindName(remind_name) ||
      IsOldUserPromoteAbilityRemindName(remind_name)) {
    // One of the three name tests has succeeded by now, so the last branch needs no test of its
    // own.
    const Big k = IsStandardSprotsRemindName(remind_name)   ? Big::SPORTS_TYPE
                  : IsPromoteAbilityRemindName(remind_name) ? Big::PROMOTE_ABILITY
                                                            : Big::OLDUSERBACK_PROMOTE;
    if (const BsKindRow* g = GetGroupHandlers(k); g && g->remind) on = g->remind(*act);
  } else if (const BsKindRow* s = GetActHandlers(*act); s && s->remind) {
    on = s->remind(*act);
  }
  const int value = on ? 1 : 0;
  remind_list[*act] = value > 0;
  return value;
}

// Goes by the registered names, not the open list, so closed acts are included and the result does
// not change as acts open or close.
std::vector<std::string> BackStageActivityData::GetCommonRemindNames() const {
  std::vector<std::string> out;
  for (const auto& [act_id, name] : act_remind_name_)
    if (IsCommonPanelShowAct(act_id)) out.emplace_back(name);
  return out;
}

std::vector<std::string> BackStageActivityData::GetSetRemindNames(bool (*in_set)(int)) const {
  std::vector<std::string> out;
  for (const auto& [act_id, name] : act_remind_name_)
    if (in_set(act_id)) out.emplace_back(name);
  return out;
}

// Reads the list without settling it: neither the order nor the pending display fields affect an
// act id. AnyOpen and IsInOpenActsList rely on the same.
bool BackStageActivityData::IsMainuiActivityIconShow() const {
  return std::any_of(open_acts_list.begin(), open_acts_list.end(),
                     [this](const BsOpenAct& a) { return IsCommonListShowAct(a.act_id); });
}

bool BackStageActivityData::AnyOpen(bool (*in_set)(int)) const {
  return std::any_of(open_acts_list.begin(), open_acts_list.end(),
                     [in_set](const BsOpenAct& a) { return in_set(a.act_id); });
}

bool BackStageActivityData::IsShowSpringFestival() const { return AnyOpen(&IsSpringFestival); }
bool BackStageActivityData::IsShowNationalDayActIcon() const {
  return AnyOpen([](int id) { return IsNationalDayAct(id) && id != ID::WISH_METEOR; });
}
bool BackStageActivityData::IsShowLaberFestivalActIcon() const { return AnyOpen(&IsLaberFestivalShowAct); }
// An open act alone is not enough; the player's is_backplayer value must match too, and its
// starting value 0 hides both old-user icons.
bool BackStageActivityData::IsShowOldUserBackActIcon() const {
  return is_backplayer == 1 && AnyOpen(&IsOldUserBackShowAct);
}
bool BackStageActivityData::IsShowOldUserActiveActIcon() const {
  return is_backplayer == 2 && AnyOpen(&IsOldUserActiveShowAct);
}

bool BackStageActivityData::IsInOpenActsList(int act_id) const {
  return std::any_of(open_acts_list.begin(), open_acts_list.end(),
                     [act_id](const BsOpenAct& a) { return a.act_id == act_id; });
}
