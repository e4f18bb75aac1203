/*
 * Keeps the client's picture of the player's guild and the guilds around it, and answers questions
 * about it from that state plus JSON config tables. Incoming data enters through the Set, Add,
 * Change and Flush methods, which replace or patch the stored lists, sort some of them, and in
 * several cases fire a global event once the state is written. Getters read those lists, the
 * role's attributes and post masks from RoleData, and table rows found through LevelRow,
 * FindMember and At1. Marks such as pending alliance requests live on the guild_list_ entries, so
 * the guild list has to be set before they are. InitGuildData serves both construction and later
 * resets.
 */
#include "game/guild/guild_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "config/config_manager.h"
#include "config/named_tables.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/equip_forge/equip_forge_event_type.h"
#include "game/events/guild_event_type.h"
#include "game/events/other_event_type.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"
#include "runtime/format_text.h"
#include "runtime/safe_sort.h"
#include "runtime/saturating.h"
#include "runtime/time_util.h"
#include "config/table.h"

namespace {

using json = nlohmann::json;

// With no role loaded the answer is 0, which GetWarnInfo and GetBoolBaoMing treat as having no
// guild.
std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
// With no role loaded no post is held, so the rights checks built on this refuse.
bool HasPost(int post) { return RoleData::Instance && RoleData::Instance->IsSocialMask(post); }

// A row of a level list: lists count from 1, maps are keyed by the level's text.
const json* LevelRow(const json* rows, std::int64_t level) {
  // Null in gives null out, so callers can nest LevelRow inside LevelRow and test just the final
  // result.
  if (!rows) return nullptr;
  // Level 3 is the third element of an array, but the member named "3" of a map.
  if (rows->is_array()) return At1(*rows, level);
  return FindMember(rows, std::to_string(level));
}

// No list at all gives nullopt, while a list whose entries lack a type gives an empty vector.
// Callers can therefore tell a missing level from a level without attributes.
std::optional<std::vector<AttrRecord>> ReadAttrs(const json* list) {
  if (!list || !list->is_array()) return std::nullopt;
  std::vector<AttrRecord> out;
  for (const json& a : *list) {
    std::optional<int> type = FieldInt<int>(a, "type");
    // An entry without a type is skipped, so positions in the result may differ from those in the
    // table.
    if (!type) continue;
    out.push_back({*type, static_cast<double>(LooseInt<std::int64_t>(a, "value"))});
  }
  return out;
}

// The payload of a server config is taken from the first record of its document. A missing manager
// gives null here, and the callers pass that on through LevelRow.
TablePtr ServerRecord(const std::string& path) {
  TablePtr doc = ConfigManager::Instance ? ConfigManager::Instance->GetServerConfig(path) : nullptr;
  return At1(doc, 1);
}

// The storage takes only equipment whose row names its contribution, tier and flags.
bool HasDepotKeys(int item_id) {
  ConfigManager* cm = ConfigManager::Instance;
  TablePtr doc = cm ? cm->GetServerConfigEx("item/ItemClass/" + std::to_string(item_id)) : nullptr;
  const json* row = doc ? At1(*doc, 1) : nullptr;
  // Presence is what counts, not the value: a row with tier 0 passes here, and GetDonateEquipList
  // compares the tier itself later.
  return row && row->is_object() && row->contains("contri") && row->contains("tier") && row->contains("flags");
}

}  // namespace

// Construction goes through the same reset that is used later, so both start from the same
// defaults.
GuildData::GuildData() { InitGuildData(); }

GuildInfo GuildData::DefaultGuildInfo() {
  GuildInfo info;
  info.private_affiche = Language::Get("Guild", "Nothing").value_or("");
  return info;
}

// Without info the guild falls back to the defaults. change_name_cd_ is copied just when info
// arrives and otherwise keeps its last value.
void GuildData::SetGuildInfo(std::optional<GuildInfo> info, std::optional<int> is_join_guild) {
  if (info) {
    guild_info = std::move(*info);
    change_name_cd_ = guild_info.guild_change_name_cd;
  } else {
    guild_info = DefaultGuildInfo();
  }
  // Has to follow both branches, because each of them overwrites guild_info as a whole, this field
  // included.
  guild_info.is_join_guild = is_join_guild;
}

void GuildData::SetUpgradeResultData(int guild_level) {
  // The level is stored before the event and the reminder, since IsShowGuildPracticeRemind
  // compares cur_guild_level with the practice conditions.
  guild_info.cur_guild_level = guild_level;
  GlobalEventSystem::Fire(GuildEventType::UpGuild_Result);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::GuildPractice);
}

// ---- members ----

bool GuildData::MemberBefore(const GuildMember& a, const GuildMember& b) {
  // Each criterion weighs more than the later ones together: online 10000, then position or login
  // time 1000, then capacity 100. Two online members of equal position with capacities 500 and 300
  // score 110100 against 110000, so the stronger one leads. An online member beats an offline one
  // whatever the capacities are.
  int sa = 100000, sb = 100000;
  if (a.is_online == 1) sa += 10000;
  if (b.is_online == 1) sb += 10000;
  if (a.is_online == 1 && b.is_online == 1) {
    if (a.position > b.position) sa += 1000;
    else if (b.position > a.position) sb += 1000;
  } else if (a.is_online != 1 && b.is_online != 1) {
    // A tie gives the points to b, so neither of two equal members comes before the other, as a
    // sort predicate requires. These 1000 points also outweigh capacity, so offline members are
    // ordered by login time alone, latest first.
    if (a.login_time > b.login_time) sa += 1000;
    else sb += 1000;
  }
  if (a.capacity > b.capacity) sa += 100;
  else sb += 100;
  // The comparison must stay strict; with >= a member could come before itself, which breaks the
  // ordering rules of a sort.
  return sa > sb;
}

void GuildData::SortMembers(std::vector<GuildMember>& list) { SafeSort(list, &GuildData::MemberBefore); }

void GuildData::SetGuildMemberList(std::vector<GuildMember> list) {
  member_list_ = std::move(list);
  // Sorting comes before the event so that listeners find the list already in display order.
  SortMembers(member_list_);
  GlobalEventSystem::Fire(OtherEventType::GUILDMEMBER_CHANGE);
}

// An opt_type of 1 appends and 2 removes by role_id. Other values leave the members as they are,
// yet the sort and the event still follow.
void GuildData::ChangeGuildMemberList(int opt_type, const GuildMember& data) {
  if (opt_type == 1) {
    member_list_.push_back(data);
  } else if (opt_type == 2) {
    auto it = std::find_if(member_list_.begin(), member_list_.end(),
                           [&](const GuildMember& m) { return m.role_id == data.role_id; });
    if (it != member_list_.end()) member_list_.erase(it);
  }
  SortMembers(member_list_);
  GlobalEventSystem::Fire(OtherEventType::GUILDMEMBER_CHANGE);
}

void GuildData::FlushGuildMemberInfo(std::int64_t role_id, int is_online, int level, std::int64_t contribution,
                                     int position) {
  auto it = std::find_if(member_list_.begin(), member_list_.end(),
                         [&](const GuildMember& m) { return m.role_id == role_id; });
  // A change for a role that is not listed adds nothing and fires no event. The log line is keyed
  // by role id through FirstTime, so repeated changes do not flood the log.
  if (it == member_list_.end()) {
    if (engine::logging::FirstTime("GuildData member " + std::to_string(role_id)))
      Log("[GuildData] change for an unlisted member ", role_id);
    return;
  }
  it->is_online = is_online;
  it->level = level;
  it->contribution = contribution;
  it->position = position;
  // Offline members are ordered by login_time, so stamping the present server time puts a member
  // who has just left at the head of the offline group.
  if (is_online == 0) it->login_time = TimeCtrl::ServerNowSeconds();
  // The sort waits until the fields are written, because is_online and position are sort keys.
  // After it the iterator may refer to a different member, so nothing may be written through it
  // below this point.
  SortMembers(member_list_);
  GlobalEventSystem::Fire(OtherEventType::GUILDMEMBER_CHANGE);
}

// Changes the position in place, without a sort or an event. The display order follows at the next
// SortMembers.
void GuildData::FlushGuildMemberPosition(std::int64_t role_id, int position) {
  for (GuildMember& m : member_list_)
    if (m.role_id == role_id) m.position = position;
}

void GuildData::SetMemberChangeData(std::optional<std::int64_t> role_id) {
  if (!role_id) return;
  auto it = std::find_if(member_list_.begin(), member_list_.end(),
                         [&](const GuildMember& m) { return m.role_id == *role_id; });
  // Erasing keeps the remaining members in order, so no sort is needed. Unlike
  // ChangeGuildMemberList, this fires no event.
  if (it != member_list_.end()) member_list_.erase(it);
}

// Hands out a copy, so later flushes do not reach it. A default-constructed member stands for an
// id that is not listed.
GuildMember GuildData::GetLeaderOffline(std::int64_t role_id) const {
  for (const GuildMember& m : member_list_)
    if (m.role_id == role_id) return m;
  return {};
}

std::vector<GuildMember> GuildData::GetGuildMemberListWithoutMe() const {
  // Without a role this is 0, and the filter then drops just a member whose role_id is 0.
  const std::int64_t me = RoleAttr(OBJ_ATTR::ENTITY_ID);
  std::vector<GuildMember> out;
  for (const GuildMember& m : member_list_)
    if (m.role_id != me) out.push_back(m);
  return out;
}

// ---- guilds around ----

void GuildData::SetGuildList(std::vector<GuildListEntry> list) {
  guild_list_ = std::move(list);
  // Higher level first, then more members, then the smaller rank number. Equal entries compare
  // false both ways, as the sort needs.
  SafeSort(guild_list_, [](const GuildListEntry& a, const GuildListEntry& b) {
    if (a.guild_level != b.guild_level) return a.guild_level > b.guild_level;
    if (a.guild_member_num != b.guild_member_num) return a.guild_member_num > b.guild_member_num;
    return a.guild_rank < b.guild_rank;
  });
}

// War entries are matched by guild name, not id. If several entries carry the same name, the last
// one stays.
void GuildData::UpdateGuildList(const std::vector<GuildWarEntry>& on_war_list) {
  for (GuildListEntry& g : guild_list_)
    for (const GuildWarEntry& w : on_war_list)
      if (w.guild_name == g.guild_name) {
        g.relationship = w.relationship;
        g.war_left_time = w.war_left_time;
      }
  // SetGuildList takes its list by value, so the content moves into the parameter and back again
  // rather than being assigned to itself.
  SetGuildList(std::move(guild_list_));
}

// Marks are cleared on each guild before they are set again, so a request no longer in the list
// loses its mark. SetGuildList replaces the marked entries and does not reapply jiemeng_list_, so
// this call has to come after it.
void GuildData::SetJiMengDataList(std::vector<GuildJieMeng> list) {
  jiemeng_list_ = std::move(list);
  for (GuildListEntry& g : guild_list_) {
    g.had_invate = 0;
    g.soures_send_time = 0;
    for (const GuildJieMeng& j : jiemeng_list_)
      if (j.soures_guild_id == g.guild_id) {
        g.had_invate = 1;
        g.soures_send_time = j.soures_info_time;
      }
  }
}

// The same clear-then-mark pass for requests going the other way, from the own guild to others. It
// writes different fields, so the two passes do not disturb each other, and it too must follow
// SetGuildList.
void GuildData::SetMySendInfoDataList(std::vector<GuildSentJieMeng> list) {
  target_list_ = std::move(list);
  for (GuildListEntry& g : guild_list_) {
    g.my_send_time = 0;
    g.guild_target_name.clear();
    for (const GuildSentJieMeng& s : target_list_)
      if (s.target_guild_id == g.guild_id) {
        g.my_send_time = s.info_time;
        g.guild_target_name = s.target_guild_name;
      }
  }
}

GuildListEntry GuildData::GetGuildInfoById(std::int64_t guild_id) const {
  for (const GuildListEntry& g : guild_list_)
    if (g.guild_id == guild_id) return g;
  return {};
}

// The first ally in list order wins, which after SetGuildList means the one with the highest
// level.
GuildData::Relation GuildData::GetBoolRelationShip() const {
  for (const GuildListEntry& g : guild_list_)
    if (g.relationship == GUILD_RELATIONSHIP::UNION) return {g.guild_name, g.guild_id, true};
  return {};
}

// Answers from alignment_list_, not from the relationship field that GetBoolRelationShip reads.
// The first entry for the id decides, and an unknown guild counts as not allied.
bool GuildData::GetBoolAlignment(std::int64_t guild_id) const {
  for (const GuildAlignment& a : alignment_list_)
    if (a.guild_id == guild_id) return a.alignment_state == GUILD_RELATIONSHIP::UNION;
  return false;
}

// The change is added, so a countdown passes a negative number: 5 with -1 becomes 4 and still
// counts as running, while 1 with -1 becomes 0 and does not. Times may drop below zero here.
bool GuildData::FlushWarTime(std::int64_t change) {
  bool any = false;
  for (GuildListEntry& g : guild_list_) {
    g.war_left_time = SaturatingAdd(g.war_left_time, change);
    // No early return on the first running war, because the remaining guilds still need their time
    // moved.
    if (g.war_left_time > 0) any = true;
  }
  return any;
}

// ---- requests and invitations ----

namespace {
template <class T>
void PushCapped(std::deque<T>& q, T v) {
  // The new entry goes in first and the oldest ones leave from the front, so the queue holds the
  // latest kQueueCap entries however many arrive.
  q.push_back(std::move(v));
  while (q.size() > GuildData::kQueueCap) q.pop_front();
}
}  // namespace

void GuildData::AddGuildInvite(GuildInvite invite) { PushCapped(invite_list_, std::move(invite)); }
void GuildData::AddCallGuildMember(GuildCallMember call) { PushCapped(call_list_, std::move(call)); }
void GuildData::AddGuildLeague(GuildLeagueReq req) { PushCapped(league_list_, std::move(req)); }

// ---- storage ----

void GuildData::SetGuildStorageList(std::vector<ItemDataWrapper> list) {
  storage_list_ = std::move(list);
  // Whether type takes part is decided once, from the first entry as received. It must be read
  // before the sort moves that entry, and kept fixed so that each comparison follows the same
  // rule.
  const bool typed = !storage_list_.empty() && storage_list_.front().type != 0;
  SafeSort(storage_list_, [typed](const ItemDataWrapper& a, const ItemDataWrapper& b) {
    if (typed && a.type != b.type) return a.type < b.type;
    // Higher item ids come first, then smaller stacks, then unbound before bound.
    if (a.item_id != b.item_id) return a.item_id > b.item_id;
    if (a.num != b.num) return a.num < b.num;
    return a.is_bind < b.is_bind;
  });
}

// Rebuilds guild_bag_list_ from the bag on each call and returns a copy of it. The tier limit
// depends on how many days the server has been open.
std::vector<ItemDataWrapper> GuildData::GetDonateEquipList() {
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // Stays 0 if no range covers today, so just items with a negative tier would then be refused for
  // their tier.
  std::int64_t tier_limit = 0;
  TablePtr cfg = GetGuildCfg();
  if (const json* rows = FindMember(cfg.get(), "putinDepotLimit"); rows && rows->is_array()) {
    for (const json& row : *rows) {
      const json* range = FindMember(FindMember(&row, "cond"), "openServerDayRange");
      if (!range || !range->is_array() || range->size() < 2) continue;
      const auto first = LooseNumberAs<std::int64_t>((*range)[0], "openServerDayRange");
      const auto last = LooseNumberAs<std::int64_t>((*range)[1], "openServerDayRange");
      // Both ends of the range are included, and a later matching row replaces an earlier one.
      // With ranges 1 to 7 and 8 to 30, day 7 takes the limit of the first row and day 8 that of
      // the second.
      if (first && last && day >= *first && day <= *last) tier_limit = LooseInt<std::int64_t>(row, "tierLimit");
    }
  }
  guild_bag_list_.clear();
  if (ItemData::Instance) {
    for (const ItemPtr& item : ItemData::Instance->GetBagEquipList()) {
      if (!item) continue;
      ItemConfigPtr config = ItemData::Instance->GetItemConfig(item->item_id);
      if (!config) {
        // The walk stops at an item it cannot read: what was taken so far is the list.
        if (engine::logging::FirstTime("GuildData donate config " + std::to_string(item->item_id)))
          Log("[GuildData] no item config for ", item->item_id, "; the storage list ends before it");
        break;
      }
      // Bound items cannot be put in, and neither can those whose config row lacks one of the
      // depot keys.
      if (item->is_bind == 1 || !HasDepotKeys(item->item_id)) continue;
      // The flag has to be present and true to refuse the item; a denyGuildDepot set to false lets
      // it through.
      if (auto deny = config->flags.find("denyGuildDepot"); deny != config->flags.end() && deny->second) continue;
      if (config->tier < tier_limit) continue;
      ItemDataWrapper taken = *item;
      // The copy is renumbered to its place in this list, counted from 0, so its index no longer
      // names a bag slot. It is read before push_back, while size() still equals that place. The
      // bag's own item is untouched.
      taken.index = static_cast<int>(guild_bag_list_.size());
      guild_bag_list_.push_back(std::move(taken));
    }
  }
  return guild_bag_list_;
}

// ---- guild log ----

namespace {
// Sorts a record id into one of three lists: 1 for envelopes, 2 for the two robbery ids, 0 for the
// rest. SetEventsList and SetEventInfo share it so that both file a record in the same list.
int EventKind(int event_id) {
  if (event_id == GUILD_RECORD_ID::RED_ENVELOPE) return 1;
  if (event_id == GUILD_RECORD_ID::ROB_1 || event_id == GUILD_RECORD_ID::ROB_2) return 2;
  return 0;
}
}  // namespace

// events_list_ keeps the full log as received, and the three split lists are rebuilt from it in
// the same order.
void GuildData::SetEventsList(std::vector<GuildEvent> list) {
  events_list_ = std::move(list);
  red_record_list_.clear();
  rob_event_list_.clear();
  guild_event_list_.clear();
  for (const GuildEvent& e : events_list_) {
    const int kind = EventKind(e.event_id);
    (kind == 1 ? red_record_list_ : kind == 2 ? rob_event_list_ : guild_event_list_).push_back(e);
  }
}

void GuildData::SetEventInfo(int event_id, std::int64_t remain_time, std::string content) {
  const int kind = EventKind(event_id);
  auto& list = kind == 1 ? red_record_list_ : kind == 2 ? rob_event_list_ : guild_event_list_;
  // A single new record goes to the front of its split list and is not added to events_list_, so
  // the next SetEventsList replaces it. GuildEvent takes the content before the time, the reverse
  // of this method's parameters.
  list.insert(list.begin(), GuildEvent{event_id, std::move(content), remain_time});
}

// ---- envelopes ----

void GuildData::SetRedEnvelopeInfo(GuildRedEnvelopeInfo info, std::vector<GuildRedBag> receivers) {
  red_envelope_info_ = std::move(info);
  red_envelope_list_ = std::move(receivers);
}

// Keeps envelopes that still have time left and either gold or shares left. One with 60 seconds,
// no gold and 2 shares stays; one with 0 seconds is dropped whatever it holds.
void GuildData::SetRedEnvelopeData(const std::vector<GuildRedBag>& list) {
  red_bag_list.clear();
  for (const GuildRedBag& bag : list)
    if (bag.remind_time != 0 && (bag.remind_gold != 0 || bag.remind_num != 0)) red_bag_list.push_back(bag);
}

// Takes the envelope off the open list. The record of what was received comes in separately
// through SetHadGetDataInfo.
void GuildData::SetHadGetRedEnvelopeData(int pos) {
  auto it = std::find_if(red_bag_list.begin(), red_bag_list.end(),
                         [pos](const GuildRedBag& b) { return b.red_envelope_pos == pos; });
  if (it == red_bag_list.end()) {
    if (engine::logging::FirstTime("GuildData envelope " + std::to_string(pos)))
      Log("[GuildData] no open envelope at ", pos);
    return;
  }
  red_bag_list.erase(it);
}

void GuildData::SetHadGetDataInfo(int get_type, const std::vector<GuildRedBag>& list) {
  if (get_type == GuildRedbagType::All) {
    had_get_list_ = list;
  } else if (get_type == GuildRedbagType::Single) {
    // Each envelope goes to the front, so a batch ends up reversed: A and B added to a list
    // holding C give B, A, C.
    for (const GuildRedBag& bag : list) had_get_list_.insert(had_get_list_.begin(), bag);
  }
}

// Refills all_red_list_ with open envelopes first and taken ones after them. The reference stays
// tied to that member, so the next call changes what an earlier caller sees. The entries are
// copies, so time flushed on red_bag_list shows up after another call.
const std::vector<GuildRedBag>& GuildData::GetAllData() {
  all_red_list_.clear();
  // Looping by reference also writes get_state into the source list, not just into the copy.
  for (GuildRedBag& bag : red_bag_list) {
    bag.get_state = GuildHadGet::Not;
    all_red_list_.push_back(bag);
  }
  for (GuildRedBag& bag : had_get_list_) {
    bag.get_state = GuildHadGet::Get;
    all_red_list_.push_back(bag);
  }
  return all_red_list_;
}

// Three answers: nullopt without a record, true while time remains, false once it has run out.
// Time stops at zero, so 3 with a change of -5 becomes 0 and gives false.
std::optional<bool> GuildData::FlushRedEnvelopeLeftTime(GuildRedBag* record, std::int64_t change) {
  if (!record) return std::nullopt;
  record->remind_time = std::max<std::int64_t>(0, SaturatingAdd(record->remind_time, change));
  return record->remind_time > 0;
}

std::optional<bool> GuildData::FlushRedEnvelopeLeftTime(int red_envelope_pos, std::int64_t change) {
  for (GuildRedBag& bag : red_bag_list)
    if (bag.red_envelope_pos == red_envelope_pos) return FlushRedEnvelopeLeftTime(&bag, change);
  // No open envelope at this position, which differs from false, the answer for one that has just
  // expired. An expired envelope stays in red_bag_list until it is removed or the list is
  // refilled.
  return std::nullopt;
}

// The pointer leads into red_bag_list and must not be kept across a refill, an erase or a reset.
const GuildRedBag* GuildData::GetRedEnvelopeByPos(int red_envelope_pos) const {
  for (const GuildRedBag& bag : red_bag_list)
    if (bag.red_envelope_pos == red_envelope_pos) return &bag;
  return nullptr;
}

// ---- boss, guard, secret realm, tasks, donations ----

void GuildData::SetGuildActivityBossState(int state, int enter_time, std::optional<int> clearance,
                                          std::optional<int> boss_index, std::optional<std::int64_t> cd) {
  // The countdown is also turned into an absolute end time below, so GetGuildBossLeftTime can work
  // out the rest for a given moment without a ticking counter. boss_ keeps cd as received; the
  // limit applies to the end time alone.
  boss_ = {state, enter_time, clearance, boss_index, cd};
  // A hostile count is kept within a century so the end stays a plain time.
  if (cd) boss_end_time_ = TimeCtrl::ServerNow() + static_cast<double>(std::clamp<std::int64_t>(*cd, 0, 3'155'760'000));
  else boss_end_time_.reset();
}

std::optional<std::int64_t> GuildData::GetGuildBossLeftTime(double now) const {
  // Nullopt means no countdown was given, while 0 means that one has ended.
  if (!boss_end_time_) return std::nullopt;
  const double left = std::clamp(*boss_end_time_ - now, 0.0, 3'155'760'000.0);
  // Part seconds round up, so 4.2 shows as 5 and zero appears only at the end. The small
  // subtraction absorbs floating-point noise: 5.0000001 gives 5 rather than 6.
  return static_cast<std::int64_t>(std::ceil(left - 1e-6));
}

void GuildData::SetRankingListBossData(GuildBossRanking ranking) { ranking_ = std::move(ranking); }

// Gives one cell per damage tier of the ranked boss, filled from the first award of that tier.
// Without a boss id the result is empty.
std::vector<GuildAwardItem> GuildData::GetRewardData() const {
  std::vector<GuildAwardItem> out;
  if (!ranking_.boss_id) return out;
  for (const GuildRewardTier& tier : GetBossHurtTiers(*ranking_.boss_id)) {
    // A tier without awards keeps its place as an empty record, so later tiers stay in their cells.
    if (tier.awards.empty()) {
      out.emplace_back();
      continue;
    }
    const AwardRecord& a = tier.awards.front();
    out.push_back({a.id.value_or(0), a.count.value_or(0), a.bind.value_or(0)});
  }
  return out;
}

std::vector<GuildRewardTier> GuildData::GetBossHurtTiers(int boss_id) {
  std::vector<GuildRewardTier> out;
  TablePtr table = NamedTables::Get("CommonBossHurtAwardCfg");
  // The boss id is used like a level: a position counted from 1 in an array, or a key in a map.
  const json* tiers = FindMember(LevelRow(table.get(), boss_id), "rankAwards");
  if (!tiers || !tiers->is_array()) return out;
  for (const json& t : *tiers) {
    GuildRewardTier tier;
    std::tie(tier.first, tier.last) = ReadRankPair(FindMember(&t, "rankIdx"));
    if (const json* awards = FindMember(&t, "awards"))
      tier.awards = ReadAwardRecords(*awards, "CommonBossHurtAwardCfg.awards");
    out.push_back(std::move(tier));
  }
  // The closing tier is known once the loop is done, so it is marked here. The check is needed
  // because back() on an empty vector is undefined.
  if (!out.empty()) out.back().type = 2;
  return out;
}

// Accepts a range or a single rank: [4, 10] gives 4 to 10, and a plain 3 gives 3 to 3. A missing
// value or an unreadable number counts as 0.
std::pair<int, int> GuildData::ReadRankPair(const json* v) {
  if (!v) return {0, 0};
  if (v->is_array() && v->size() >= 2)
    return {LooseNumberAs<int>((*v)[0], "rank").value_or(0), LooseNumberAs<int>((*v)[1], "rank").value_or(0)};
  const int n = LooseNumberAs<int>(*v, "rank").value_or(0);
  return {n, n};
}

void GuildData::OnGuildActivityMiJingStateData(int activity_id, int state, std::int64_t open_time) {
  activity_id_ = activity_id;
  mijing_state_ = state;
  miji_open_time_ = open_time;
}

// A type with no record counts as no donations.
int GuildData::GetGuildDonateCountByType(int type) const {
  for (const GuildDonateCount& d : donate_data_)
    if (d.donate_type == type) return d.donate_count;
  return 0;
}

// ---- practice ----

void GuildData::SetGuildPracticeData(const SlotForgeReport& report) {
  // Reports for types outside 29 to 31 are ignored, without an event.
  if (report.type < 29 || report.type > 31) return;
  // The first report of a type is stored whole; try_emplace leaves an existing list alone, and the
  // merge below then handles it.
  auto [it, first] = practice_data_.try_emplace(report.type, report.entries);
  if (first) {
    // The last argument tells listeners which case they are in: false for a first report, true for
    // an update.
    GlobalEventSystem::Fire(EquipForgeEventType::Guild_Practice_DataBack, 0, false);
    return;
  }
  for (const SlotForgeEntry& e : report.entries) {
    // Entries are merged by idx, and those not in the report survive. With 1 and 2 stored, a
    // report of 2 and 3 replaces 2, appends 3 and leaves 1 as it was.
    auto old =
        std::find_if(it->second.begin(), it->second.end(), [&e](const SlotForgeEntry& o) { return o.idx == e.idx; });
    if (old != it->second.end()) *old = e;
    else it->second.push_back(e);
  }
  GlobalEventSystem::Fire(EquipForgeEventType::Guild_Practice_DataBack, 0, true);
}

const std::vector<SlotForgeEntry>* GuildData::GetGuildPracticeData(int type) const {
  auto it = practice_data_.find(type);
  return it == practice_data_.end() ? nullptr : &it->second;
}

// A type or idx without data counts as level 0, so a required level above 0 in
// IsShowGuildPracticeRemind is then not met.
int GuildData::GetOneGuildPracticeLvByIdx(int type, int idx) const {
  if (const auto* list = GetGuildPracticeData(type))
    for (const SlotForgeEntry& e : *list)
      if (e.idx == idx) return e.lv;
  return 0;
}

// ---- map sponsorship and occupation ----

int GuildData::GetMapOccupyState(int scene_id, std::int64_t guild_id) const {
  auto it = occupy_list_.find(scene_id);
  // An owner of 0 means nobody, the same as a scene not in the list. This must be tested before
  // the comparison, or a player whose guild id is 0 would be told that the map is theirs.
  if (it == occupy_list_.end() || it->second == 0) return GuildOccupyMapState::NotGuild;
  return it->second == guild_id ? GuildOccupyMapState::MyGuild : GuildOccupyMapState::OtherGuild;
}

void GuildData::SetMapOccupyList(std::map<int, std::int64_t> list) {
  occupy_list_ = std::move(list);
  GlobalEventSystem::Fire(MapOccupyChangeEvent::MAP_OCCUPYCHANGE);
}

// Looks in the sponsorship rows, not in occupy_list_, so its answer can differ from
// GetMapOccupyState. Nullopt means the scene has no row.
std::optional<std::int64_t> GuildData::GetMapBoolOccupyBySceneId(int scene_id) const {
  for (const SponsorShipMapRow& row : sponsorship_map_)
    if (row.scene_id == scene_id) return row.guild_id;
  return std::nullopt;
}

// ---- reset ----

void GuildData::InitGuildData() {
  guild_info = DefaultGuildInfo();
  member_list_.clear();
  guild_list_.clear();
  join_req_list_.clear();
  search_member_list_.clear();
  invite_list_.clear();
  call_list_.clear();
  league_list_.clear();
  jiemeng_list_.clear();
  target_list_.clear();
  alignment_list_.clear();
  storage_list_.clear();
  guild_bag_list_.clear();
  events_list_.clear();
  red_record_list_.clear();
  rob_event_list_.clear();
  guild_event_list_.clear();
  red_envelope_info_ = {};
  red_envelope_list_.clear();
  red_bag_list.clear();
  had_get_list_.clear();
  all_red_list_.clear();
  // boss_ and ranking_ are reset field by field, so the parts not named here, such as
  // ranking_.boss_id, keep their values.
  boss_.state = 1;
  boss_.enter_time = 0;
  ranking_.my_ranking.reset();
  ranking_.my_injure.reset();
  ranking_.list.clear();
  shouwei_ = {0, 0};
  activity_id_ = mijing_state_ = 0;
  miji_open_time_ = 0;
  task_data_ = {};
  donate_data_.clear();
  is_show_practice_book_eff = 1;
}

// ---- tables ----

TablePtr GuildData::GetGuildCfg() { return NamedTables::Get("GuildConfig"); }

// Returns null unless the level has an object row, so callers need a fallback for levels beyond
// the table.
TablePtr GuildData::GetGuildLevelCfgBylevel(int level) {
  TablePtr cfg = GetGuildCfg();
  const json* row = LevelRow(FindMember(cfg.get(), "guildLevel"), level);
  // The row is handed out together with the table's handle, so the caller does not have to hold
  // cfg as well.
  return row && row->is_object() ? TablePtr(cfg, row) : nullptr;
}

int GuildData::GetGuildMaxDepotBagCount(int level) {
  TablePtr row = GetGuildLevelCfgBylevel(level);
  // A missing row and a missing field both lead to 1, so the storage never shows a count of 0 for
  // lack of config.
  return row ? LooseInt<int>(*row, "maxDepotBagCount", 1) : 1;
}

std::int64_t GuildData::GetDonateLimit(int level) {
  TablePtr cfg = GetGuildCfg();
  const json* row = LevelRow(FindMember(cfg.get(), "dailyDonateLimit"), level);
  // The limit falls back to 10000 both when the level has no row and when the row has no
  // coinLimit.
  return row ? LooseInt<std::int64_t>(*row, "coinLimit", 10000) : 10000;
}

TablePtr GuildData::GetUpgradeConsume(int level) {
  TablePtr cfg = GetGuildCfg();
  const json* row = LevelRow(FindMember(FindMember(cfg.get(), "guildUpgrade"), "levelUpgrade"), level);
  return row && row->is_object() ? TablePtr(cfg, row) : nullptr;
}

// The first section of this table is picked first, then the level in it. GetGuildZhuFuCfg reads
// the second section of the same table.
std::optional<std::vector<AttrRecord>> GuildData::GetGuildAttrCfg(int level) {
  TablePtr record = ServerRecord("attr/GuildSystemAttrsConfig");
  return ReadAttrs(LevelRow(LevelRow(record.get(), 1), level));
}

std::optional<std::vector<CfgAttr>> GuildData::GetGuildZhuFuCfg(int level) {
  TablePtr record = ServerRecord("attr/GuildSystemAttrsConfig");
  const json* list = LevelRow(LevelRow(record.get(), 2), level);
  if (!list || !list->is_array()) return std::nullopt;
  return EquipForgeData::ReadAttrList(*list, "GuildSystemAttrsConfig blessing");
}

// Each practice type has a table of its own: type 29 reads attr/PropStrong29AttrsConfig, then
// picks idx and after that lv.
std::optional<std::vector<AttrRecord>> GuildData::GetOneGuildParcticeLvAttr(int type, int idx, int lv) {
  TablePtr record = ServerRecord("attr/PropStrong" + std::to_string(type) + "AttrsConfig");
  return ReadAttrs(LevelRow(LevelRow(record.get(), idx), lv));
}

// Here the levels sit one step deeper than in the attribute table, under the "strong" member of
// the idx row. IsShowGuildPracticeRemind takes null as having no further level.
TablePtr GuildData::GetOneGuildParcticeLvCond(int type, int idx, int lv) {
  const std::string t = std::to_string(type);
  TablePtr record = ServerRecord("smith/PropertyStrong/PropertyStrong" + t + "Config");
  const json* row = LevelRow(FindMember(LevelRow(record.get(), idx), "strong"), lv);
  if (!row || !row->is_object()) return nullptr;
  return TablePtr(record, row);
}

std::string GuildData::GetGuildPosition(int position) {
  return Language::Get("Guild", "PositionName", position).value_or("");
}

std::string GuildData::GetGuildRelationshipText(int relationship) {
  return Language::Get("Guild", "Relationship", relationship).value_or("--");
}

std::int64_t GuildData::GetGuildNextLevelNeedExp() const {
  TablePtr row = GetGuildLevelCfgBylevel(guild_info.cur_guild_level);
  return row ? LooseInt<std::int64_t>(*row, "needExp") : 0;
}

std::optional<int> GuildData::GetSelfGuildPosition() const {
  // The walk relies on the post masks being consecutive values from GUILD_COMMON up to
  // GUILD_LEADER. If several are set, the lowest is returned; if none, nullopt.
  for (int p = SOCIAL_MASK_DEF::GUILD_COMMON; p <= SOCIAL_MASK_DEF::GUILD_LEADER; ++p)
    if (HasPost(p)) return p;
  return std::nullopt;
}

int GuildData::GetGuildFlagLevel() const {
  // Integer division raises the flag once per LEVEL_UP_STEP guild levels. If the step were 5,
  // levels 1 to 5 would give INIT_LEVEL and level 6 one more.
  return GUILD_FLAG_CFG::INIT_LEVEL + (guild_info.cur_guild_level - 1) / GUILD_FLAG_CFG::LEVEL_UP_STEP;
}

// ---- rights and red dots ----

bool GuildData::IsCanEditAffiche() const {
  return HasPost(SOCIAL_MASK_DEF::GUILD_LEADER) || HasPost(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER);
}

bool GuildData::IsCanRecycle() const { return HasPost(SOCIAL_MASK_DEF::GUILD_LEADER); }

// Widens the editing right of leader and assistant to officers. GetJoinMenber uses it so that the
// dot shows just for those who can see the requests.
bool GuildData::IsCanShowApplyList() const { return IsCanEditAffiche() || HasPost(SOCIAL_MASK_DEF::GUILD_OFFICE); }

int GuildData::GetJoinMenber() const { return IsCanShowApplyList() && !join_req_list_.empty() ? 1 : 0; }

int GuildData::GetWarnInfo() const {
  // The welfare group is asked first, so its reminder counts even for a player without a guild.
  if (RemindManager::Instance && RemindManager::Instance->GetRemindGroup(RemindGroupName::GuildWelfareView) > 0)
    return 1;
  if (RoleAttr(OBJ_ATTR::ACTOR_GUILD_ID) <= 0) return 0;
  TablePtr row = GetGuildLevelCfgBylevel(guild_info.cur_guild_level);
  if (!row) return 0;
  // Warns when the funds do not cover the weekly cost: 900 against 1000 gives 1, while exactly
  // 1000 gives 0.
  return guild_info.guild_bankroll < LooseInt<std::int64_t>(*row, "delWeekCoin") ? 1 : 0;
}

// Returns 1 as soon as one practice could be raised now: its next level has a row, the conditions
// hold and the contribution pays for it. Practices without received data are not considered.
int GuildData::IsShowGuildPracticeRemind() const {
  const std::int64_t con = RoleAttr(OBJ_ATTR::ACTOR_GUILD_CON);
  // The flag is a single bit of this attribute, which is read here as a bit field rather than as a
  // time.
  const bool has_book = (RoleAttr(OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME) >> kPracticeBookBit) & 1;
  for (const auto& [type, entries] : practice_data_) {
    for (const SlotForgeEntry& e : entries) {
      // The row of the next level holds the price and conditions of reaching it, so an entry at
      // level 4 is checked against row 5. No row means nothing left to raise.
      const TablePtr row = GetOneGuildParcticeLvCond(type, e.idx, e.lv + 1);
      if (!row) continue;
      bool blocked = false;
      const json* cond = FindMember(&*row, "cond");
      if (const json* ps = FindMember(cond, "propStrongLevel"); ps && ps->is_object()) {
        // One practice may require another: the type and idx named in the condition must have
        // reached its level. Data not yet received counts as level 0.
        if (GetOneGuildPracticeLvByIdx(LooseInt<int>(*ps, "type"), LooseInt<int>(*ps, "idx")) <
            LooseInt<int>(*ps, "level"))
          blocked = true;
      }
      if (const json* gl = FindMember(cond, "guildLevel")) {
        if (guild_info.cur_guild_level < LooseNumberAs<int>(*gl, "guildLevel").value_or(0)) blocked = true;
      }
      // Type 31 needs the book bit on top of its table conditions.
      if (type == 31 && !has_book) blocked = true;
      const json* consumes = FindMember(&*row, "consumes");
      const json* first = consumes && consumes->is_array() ? At1(*consumes, 1) : nullptr;
      // Just the first cost is weighed against the contribution, and having the exact amount is
      // enough: 300 held for a count of 300 gives 1. A row without costs gives no reminder.
      if (first && !blocked && con >= LooseInt<std::int64_t>(*first, "count")) return 1;
    }
  }
  return 0;
}

// ---- table lookups no window asks for yet ----

namespace {

const json* GuildSection(const TablePtr& cfg, std::string_view key) { return FindMember(cfg.get(), key); }

std::optional<std::int64_t> CoinDonate(std::string_view field) {
  TablePtr cfg = GuildData::GetGuildCfg();
  const json* coin = FindMember(GuildSection(cfg, "donate"), "donateCoin");
  return coin ? FieldInt<std::int64_t>(*coin, field) : std::nullopt;
}

// Entries without an id are kept with id 0, so the result lines up with the table. With one_each
// the count in the table is ignored and 1 is shown.
std::vector<GuildData::ShowItem> ShowItems(const json* list, bool one_each) {
  std::vector<GuildData::ShowItem> out;
  if (!list || !list->is_array()) return out;
  for (const json& a : *list) {
    GuildData::ShowItem item;
    item.item_id = FieldInt<int>(a, "id").value_or(0);
    item.num = one_each ? 1 : FieldInt<std::int64_t>(a, "count").value_or(0);
    item.is_bind = FieldInt<int>(a, "bind").value_or(0);
    out.push_back(item);
  }
  return out;
}

// {start, end} seconds of a {{hour, minute}, {hour, minute}} window.
std::optional<std::pair<int, int>> Window(const json& w) {
  // The shape is checked in full before indexing: two pairs of at least two parts each. A part
  // that is not an integer then reads as 0 instead of throwing.
  if (!w.is_array() || w.size() < 2 || !w[0].is_array() || !w[1].is_array() || w[0].size() < 2 || w[1].size() < 2)
    return std::nullopt;
  const auto part = [](const json& v) { return v.is_number_integer() ? v.get<int>() : 0; };
  return std::pair{GuildData::GetTime(part(w[0][0]), part(w[0][1])), GuildData::GetTime(part(w[1][0]), part(w[1][1]))};
}

// The pointer leads into the table, so the caller has to hold cfg for as long as it uses the
// result.
const json* FirstBossWindow(const TablePtr& cfg) {
  const json* boss = GuildSection(cfg, "guildBoss");
  const json* first = boss ? At1(*boss, 1) : nullptr;
  return FindMember(first, "openTime");
}

}  // namespace

std::optional<std::int64_t> GuildData::GetSingleDonate() { return CoinDonate("addGuildGx"); }
std::optional<std::int64_t> GuildData::GetLimitDonate() { return CoinDonate("needCoin"); }

TablePtr GuildData::GetGuildFlagCfg(std::optional<int> level) {
  TablePtr cfg = GetGuildCfg();
  const json* rows = GuildSection(cfg, "GuildFlagBufs");
  // Empty rows must leave here, since clamp below is undefined when its upper bound is less than
  // 1.
  if (!rows || !rows->is_array() || rows->empty()) return nullptr;
  const int n = static_cast<int>(rows->size());
  // Levels outside the table take the nearest row: with 5 rows, level 9 uses the fifth and level 0
  // the first. No level counts as 1.
  const int lv = std::clamp(level.value_or(1), 1, n);
  return TablePtr(cfg, &(*rows)[static_cast<std::size_t>(lv - 1)]);
}

std::optional<std::int64_t> GuildData::GetGuildFlagShowId(std::optional<int> level) {
  const std::optional<std::int64_t> begin = GetGlobalInt("GuildFlagModelIdBegin");
  if (!begin) return std::nullopt;
  // Model ids run on from the configured start: with a start of 1000, level 3 gives 1002. Widening
  // before the subtraction keeps it from overflowing an int.
  return SaturatingAdd(*begin, std::int64_t{level.value_or(1)} - 1);
}

bool GuildData::GetActivityOpenTime(int seconds_of_day) {
  TablePtr cfg = GetGuildCfg();
  const json* w = FirstBossWindow(cfg);
  const std::optional<std::pair<int, int>> win = w ? Window(*w) : std::nullopt;
  // Both ends count as open. The start must not be later than the end, so a window has to lie
  // within one day.
  return win && seconds_of_day >= win->first && seconds_of_day <= win->second;
}

std::string GuildData::GetShouWeiOpenTime(const json& window) {
  const std::optional<std::pair<int, int>> win = Window(window);
  if (!win) return {};
  return TimeUtil::FormatSecond(win->first, 1) + "-" + TimeUtil::FormatSecond(win->second, 1);
}

std::string GuildData::GetOpenTime() {
  TablePtr cfg = GetGuildCfg();
  const json* w = FirstBossWindow(cfg);
  return w ? GetShouWeiOpenTime(*w) : std::string();
}

bool GuildData::GetBoolAtCurTime(int seconds_of_day) {
  TablePtr pub = NamedTables::Get("GuildMysteryPubCfg");
  const json* windows = FindMember(pub.get(), "openTime");
  if (!windows || !windows->is_array()) return false;
  // One matching window is enough, and malformed ones are skipped without hiding the others.
  for (const json& w : *windows)
    if (const auto win = Window(w); win && seconds_of_day >= win->first && seconds_of_day <= win->second) return true;
  return false;
}

std::vector<GuildData::ShowItem> GuildData::GetReward(int index) {
  TablePtr cfg = GetGuildCfg();
  const json* boss = GuildSection(cfg, "guildBoss");
  // The index counts from 1. A missing boss section or row reaches ShowItems as null and gives an
  // empty list.
  return ShowItems(FindMember(boss ? At1(*boss, index) : nullptr, "showAwards"), false);
}

std::vector<GuildData::ShowItem> GuildData::GetGongChengZhanReward() {
  TablePtr cfg = GetGuildCfg();
  return ShowItems(GuildSection(cfg, "guildSiegeShowAwards"), false);
}

GuildData::GuardShow GuildData::GetShouWeiReward(int index) {
  TablePtr cfg = GetGuildCfg();
  const json* guard = GuildSection(cfg, "guildGuard");
  const json* row = guard ? At1(*guard, index) : nullptr;
  GuardShow out;
  if (!row || !row->is_object()) return out;
  out.items = ShowItems(FindMember(row, "showAwards"), true);
  // The time and cost are copied out as values, so the result does not depend on the table after
  // cfg is released.
  if (const json* t = FindMember(row, "openTime")) out.openTime = *t;
  if (const json* c = FindMember(row, "openConsume")) out.openConsume = *c;
  return out;
}

std::optional<std::string> GuildData::GetGCTime() {
  if (!WangChengZhengBaData::Instance) return std::nullopt;
  const std::optional<SiegeOpenDate> next = WangChengZhengBaData::Instance->GetNextOpenTimeDate(true);
  if (!next) return std::nullopt;
  const TimeUtil::LocalDate d = TimeUtil::LocalDateOf(next->date.zero_time);
  // Sunday arrives as 0 but is looked up as 7, so the week runs from 1 to 7 in the day names.
  const int week_day = next->date.week_day == 0 ? 7 : next->date.week_day;
  const std::optional<std::string> day_name = Language::Get("Common", "CHNWeekDays", week_day);
  // Month 0 is not a calendar month, so it is treated as having no date, and no text is built from
  // it.
  if (d.month == 0 || !day_name) return std::nullopt;
  return FormatText(Language::Text("WangChengZhengBa", "DateStr_1"), d.month, d.day, *day_name);
}

bool GuildData::GetBoolBaoMing() {
  const std::int64_t own = RoleAttr(OBJ_ATTR::ACTOR_GUILD_ID);
  // The guild id is checked first, so a player without a guild never counts as signed up.
  if (own <= 0 || !WangChengZhengBaData::Instance) return false;
  return WangChengZhengBaData::Instance->IsSignedUp(own);
}

std::vector<GuildActivityEntry> GuildData::GetActivityDataList() const {
  const bool edit = IsCanEditAffiche();
  // Four cells in a fixed order; fields left out of an initializer take the defaults of
  // GuildActivityEntry.
  std::vector<GuildActivityEntry> list(4);
  list[0] = {.name = "gc", .icon = 1, .show = 1, .is_open = GetBoolBaoMing() ? 1 : 0, .bool_canclick = edit};
  // The stored boss state is passed on as it is, whereas the entry above reduces the sign-up to 1
  // or 0.
  list[1] = {.name = "boss", .icon = 2, .show = 1, .is_open = boss_.state, .bool_canclick = edit};
  list[2] = {.name = "mijing", .icon = 5, .show = 2, .bool_canclick = edit, .desc = "", .title = ""};
  list[3] = {.name = "map", .icon = 4, .show = 2, .desc = "", .title = ""};
  return list;
}

TablePtr GuildData::GetOpenTimeConsume(int index) {
  TablePtr cfg = GetGuildCfg();
  const json* boss = GuildSection(cfg, "guildBoss");
  const json* row = boss ? At1(*boss, index) : nullptr;
  // Returns the whole boss row, not just its cost, and the index counts from 1.
  return row ? TablePtr(cfg, row) : nullptr;
}
