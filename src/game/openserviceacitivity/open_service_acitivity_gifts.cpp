// The model's gift ladders, new-server boss groups, accumulated-charge tiers and treasure-hunt
// count tiers.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/log.h"
#include "game/common/award_rows.h"
#include "game/common/obj_attr.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "openserviceacitivity.pb.h"
#include "runtime/safe_sort.h"

namespace {
// A missing key gives an empty list; the key is also passed on to ReadAwardRecords as its label.
std::vector<AwardRecord> AwardsOf(const nlohmann::json& row, std::string_view key) {
  const nlohmann::json* list = FindSetMember(row, key);
  return list ? ReadAwardRecords(*list, key) : std::vector<AwardRecord>{};
}

// The tier rank shown: claimable 3, below threshold 2, fetched 1.
std::optional<int> TierRank(int state) {
  if (state == 0) return 2;
  if (state == 1) return 3;
  if (state == 2) return 1;
  // An unknown state has no rank, which lets ApplyTierState keep the rank the tier already had.
  return std::nullopt;
}

std::vector<RewardTier> TiersOf(const nlohmann::json* rewards) {
  std::vector<RewardTier> tiers;
  if (!rewards || !rewards->is_array()) return tiers;
  for (std::size_t i = 0; i < rewards->size(); ++i) {
    RewardTier t;
    // Positions count from 1 and are how server messages address a tier. A row that is not an
    // array still gets a tier with no rewards, because skipping it would shift the position of
    // every later tier.
    t.pos = static_cast<int>(i) + 1;
    if ((*rewards)[i].is_array()) t.reward = ReadAwardRecords((*rewards)[i], "Rewards");
    tiers.push_back(std::move(t));
  }
  return tiers;
}
}  // namespace

// ---- gift ladders ----

void OpenServiceAcitivityData::InitGiftData() {
  // Rebuilding also drops the getReward marks, and SetOpenServerGiftMsg can only mark ladders that
  // exist, so it has to run after this.
  gift_data_t.clear();
  // cfg must stay in scope for the whole function: gift, ladders and rows all point into the table
  // it holds.
  TablePtr cfg = OpenServerCfg();
  const nlohmann::json* gift = cfg ? FindMember(*cfg, "gift") : nullptr;
  const nlohmann::json* ladders = gift ? FindSetMember(*gift, "giftData") : nullptr;
  if (!ladders || !ladders->is_array()) return;
  for (std::size_t g = 0; g < ladders->size(); ++g) {
    OpenServerGiftGroup group;
    // The type is the ladder's place in the config, not its place in gift_data_t. If the second of
    // three ladders is not an array, types 1 and 3 remain.
    group.gift_type = static_cast<int>(g) + 1;
    const nlohmann::json& rows = (*ladders)[g];
    if (!rows.is_array()) continue;
    for (const nlohmann::json& row : rows) {
      // The open day belongs to the whole ladder though it is written on rows: the last row with a
      // readable value wins, and with none openDay stays unset.
      if (const nlohmann::json* d = FindSetMember(row, "openDay"))
        if (std::optional<int> v = ReadInt(*d)) group.openDay = v;
      OpenServerGiftEntry e;
      e.cost = LooseInt<std::int64_t>(row, "yuanbao", 0);
      e.oldPrice = LooseInt<std::int64_t>(row, "yuanbao2", 0);
      e.stamp = LooseInt<int>(row, "onsale", 0);
      e.name = LooseText(row, "sItemName");
      e.awards = AwardsOf(row, "awards");
      group.entries.push_back(std::move(e));
    }
    gift_data_t.push_back(std::move(group));
  }
}

void OpenServiceAcitivityData::SetOpenServerGiftMsg(const SCGetOpenServerGift& msg) {
  // A gift type repeated in the message keeps its last entry.
  std::map<int, OpenServerGiftState> states;
  for (const OpenServerBuyInfoGroup& g : msg.buy_info_group()) states[g.gift_type()] = {g.index(), g.state()};
  SetOpenServerGiftMsg(states);
}

// Turns each ladder's server position into per-entry marks. Marks are only ever set here, not
// cleared, and a ladder missing from the map keeps the ones it has.
void OpenServiceAcitivityData::SetOpenServerGiftMsg(const std::map<int, OpenServerGiftState>& states) {
  buy_info_group = states;
  for (OpenServerGiftGroup& group : gift_data_t) {
    auto it = states.find(group.gift_type);
    if (it == states.end()) continue;
    const std::int64_t n = static_cast<std::int64_t>(group.entries.size());
    const std::int64_t index = it->second.index;
    // The index stops at the last entry, so state 1 is what tells a finished ladder from one whose
    // last entry is still to buy. With 5 entries, index 5 and state 1 marks all five, while index
    // 5 and state 0 marks four.
    if (index == n && it->second.state == 1) {
      for (OpenServerGiftEntry& e : group.entries) e.getReward = 1;
      continue;
    }
    // Entries before the next one to buy; a position beyond the ladder marks the ladder only.
    const std::int64_t upto = std::clamp<std::int64_t>(index - 1, 0, n);
    if (index - 1 > n) Log("[OpenServiceAcitivityData] gift type ", group.gift_type, " index ", index, " beyond ", n);
    for (std::int64_t i = 0; i < upto; ++i) group.entries[static_cast<std::size_t>(i)].getReward = 1;
  }
}

// Lists ladders that still have an unbought entry and whose open day has come; no open day means
// no wait. The pointers lead into gift_data_t and go stale when InitGiftData rebuilds it.
std::vector<const OpenServerGiftGroup*> OpenServiceAcitivityData::GetGiftData() const {
  std::vector<const OpenServerGiftGroup*> out;
  const int today = TodayOpenDay();
  for (const OpenServerGiftGroup& g : gift_data_t) {
    const bool left = std::any_of(g.entries.begin(), g.entries.end(), [](const auto& e) { return e.getReward == 0; });
    if (left && (!g.openDay || *g.openDay <= today)) out.push_back(&g);
  }
  return out;
}

// Finds the first unbought entry with its 1-based position: marks 1, 1, 0 give true and 3. A
// finished ladder gives false with its last entry, an empty one false, 0 and null, and an unknown
// type the default CanGift.
OpenServiceAcitivityData::CanGift OpenServiceAcitivityData::GetCanGiftDataByType(int gift_type) const {
  for (const OpenServerGiftGroup& g : gift_data_t) {
    if (g.gift_type != gift_type) continue;
    for (std::size_t i = 0; i < g.entries.size(); ++i)
      if (g.entries[i].getReward == 0) return {true, static_cast<int>(i) + 1, &g.entries[i]};
    return {false, static_cast<int>(g.entries.size()), g.entries.empty() ? nullptr : &g.entries.back()};
  }
  return {};
}

// This is the 1-based place in the filtered GetGiftData list, so it moves as ladders drop out:
// with type 1 bought out and types 2 and 3 listed, type 3 gives 2. 0 means the ladder is not
// listed.
int OpenServiceAcitivityData::GetIndexByType(int gift_type) const {
  const std::vector<const OpenServerGiftGroup*> list = GetGiftData();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i]->gift_type == gift_type) return static_cast<int>(i) + 1;
  return 0;
}

bool OpenServiceAcitivityData::IsShowGiftTab() const {
  // A positive combined-server day count hides the tab whatever is left to buy. Open days are not
  // looked at below, so ladders that GetGiftData still holds back count too.
  if (OtherData::Instance && OtherData::Instance->GetCombindDays() > 0) return false;
  for (const OpenServerGiftGroup& g : gift_data_t)
    for (const OpenServerGiftEntry& e : g.entries)
      if (e.getReward == 0) return true;
  return false;
}

// ---- boss groups ----

void OpenServiceAcitivityData::InitBossData() {
  boss_data.clear();
  TablePtr cfg = NamedTables::Get("OpenServerBossConfig");
  const nlohmann::json* groups = cfg ? FindSetMember(*cfg, "groups") : nullptr;
  if (!groups || !groups->is_array()) return;
  for (std::size_t i = 0; i < groups->size(); ++i) {
    const nlohmann::json& row = (*groups)[i];
    OpenServerBossGroup g;
    // The config position is stored because SortBossData reorders the groups, and SetBossMsg
    // matches them by this index.
    g.index = static_cast<int>(i) + 1;
    g.awards = AwardsOf(row, "awards");
    g.title = LooseText(row, "title");
    g.go_to = LooseInt<int>(row, "open", 0);
    // Pairs that cannot be read are dropped, so goto_list may be shorter than the configured list.
    if (const nlohmann::json* ways = FindSetMember(row, "goto"); ways && ways->is_array())
      for (const nlohmann::json& w : *ways)
        if (std::optional<std::pair<int, int>> p = ReadIntPair(w)) g.goto_list.push_back(*p);
    const nlohmann::json* show = FindSetMember(row, "showBoss");
    const nlohmann::json* links = FindSetMember(row, "linkConfig");
    // The offers page lays four bosses to a group; another count still shows, out of step.
    if (!show || !show->is_array() || show->size() != 4)
      ErrorLog("[OpenServiceAcitivityData] OpenServerBossConfig group ", g.index, " has ",
               show && show->is_array() ? show->size() : 0, " showBoss entries, not 4");
    const std::size_t shown = show && show->is_array() ? show->size() : 0;
    // Covers the longer of the two lists, so links without a boss are kept: 4 bosses and 5 link
    // rows give 4 boss_info entries and 5 linkConfig entries.
    const std::size_t positions = std::max(shown, links && links->is_array() ? links->size() : 0);
    for (std::size_t b = 0; b < positions; ++b) {
      const int monster = b < shown ? ReadInt((*show)[b]).value_or(0) : 0;
      std::vector<BossLink> at;
      // At1 counts from 1, hence b + 1. A link without its own monsterId takes the boss at the
      // same position, or 0 past the end of showBoss.
      const nlohmann::json* ls = links ? At1(*links, static_cast<std::int64_t>(b) + 1) : nullptr;
      if (ls && ls->is_array())
        for (const nlohmann::json& l : *ls)
          at.push_back({LooseInt<int>(l, "sceneId", 0), LooseInt<int>(l, "teleId", 0),
                        LooseInt<int>(l, "monsterId", monster), LooseText(l, "btnName")});
      // The links are copied here first because the next line moves them away.
      if (b < shown) g.boss_info.push_back({0, monster, at});
      g.linkConfig.push_back(std::move(at));
    }
    boss_data.push_back(std::move(g));
  }
}

void OpenServiceAcitivityData::SetBossMsg(const SCGetBossMsg& msg) {
  // boss_info mirrors the latest message only, while a group in boss_data that the message leaves
  // out keeps its earlier marks and rank.
  boss_info.clear();
  for (const BossGroupInfo& e : msg.boss_group())
    boss_info[e.group_index()] = {e.mark(), e.get_mark(), e.get_extramark()};
  // Each kill flag is one bit of mark, lowest bit first: mark 5 is binary 101, so bosses 1 and 3
  // are killed and the rest alive.
  for (OpenServerBossGroup& g : boss_data) {
    auto it = boss_info.find(g.index);
    if (it == boss_info.end()) continue;
    // Bits 0..31 are bosses 1..32; a boss beyond them stays alive.
    for (std::size_t p = 0; p < g.boss_info.size(); ++p)
      g.boss_info[p].is_kill = p < 32 ? static_cast<int>((it->second.mark >> p) & 1u) : 0;
    g.mark = it->second.get_mark;
    g.get_extramark = it->second.get_extramark;
    // Rank 2 needs both marks at 2 and sorts the group behind all those at rank 1.
    g.rank = it->second.get_mark == 2 && it->second.get_extramark == 2 ? 2 : 1;
  }
  // FindCurPageBossData takes the first match, so the order has to be renewed after ranks change.
  SortBossData();
}

void OpenServiceAcitivityData::SortBossData() {
  SafeSort(boss_data, [](const OpenServerBossGroup& a, const OpenServerBossGroup& b) {
    // Lower rank comes first, the reverse of SortTiers; the index settles ties, so the result does
    // not depend on the previous order.
    if (a.rank != b.rank) return a.rank < b.rank;
    return a.index < b.index;
  });
}

// A group without a mark yet counts as 0 and qualifies; null means every group is at 2 or there
// are none. Only the main mark is tested, so a group with marks 2 and 1 is passed over here though
// its rank is still 1. Sorting or rebuilding boss_data makes the pointer unreliable.
const OpenServerBossGroup* OpenServiceAcitivityData::FindCurPageBossData() const {
  for (const OpenServerBossGroup& g : boss_data)
    if (g.mark.value_or(0) != 2) return &g;
  return nullptr;
}

int OpenServiceAcitivityData::GetCurPageBossKillNum(const std::vector<XQTHBoss>& boss_list) {
  return static_cast<int>(
      std::count_if(boss_list.begin(), boss_list.end(), [](const XQTHBoss& b) { return b.is_kill == 1; }));
}

std::pair<int, int> OpenServiceAcitivityData::GetBoolGetReward(int position) const {
  // Reads the last message rather than boss_data, so position is the group's index and sorting has
  // no effect. An unlisted group looks the same as one with both marks at 0.
  auto it = boss_info.find(position);
  if (it == boss_info.end()) return {0, 0};
  return {it->second.get_mark, it->second.get_extramark};
}

bool OpenServiceAcitivityData::IsShowBossTab() const {
  // False until SetBossMsg has stored a group, since any_of over an empty map is false.
  return std::any_of(boss_info.begin(), boss_info.end(), [](const auto& e) { return e.second.get_mark != 3; });
}

// ---- reward tiers ----

void OpenServiceAcitivityData::SortTiers(std::vector<RewardTier>& tiers) {
  SafeSort(tiers, [](const RewardTier& a, const RewardTier& b) {
    // Higher rank first: if tier 1 is fetched, tier 2 claimable and tier 3 below its threshold,
    // the order becomes 2, 3, 1.
    if (a.rank != b.rank) return a.rank > b.rank;
    return a.pos < b.pos;
  });
}

void OpenServiceAcitivityData::ApplyTierState(std::vector<RewardTier>& tiers, int pos, int state) {
  for (RewardTier& t : tiers) {
    // Tiers are matched by pos and not by vector index, because sorting moves them. An unknown
    // position changes nothing. Callers sort afterwards, since the rank may have changed.
    if (t.pos != pos) continue;
    t.state = state;
    if (std::optional<int> r = TierRank(state)) t.rank = *r;
  }
}

std::vector<RewardTier> OpenServiceAcitivityData::InitChargeData() const {
  TablePtr cfg = OpenServerCfg();
  const nlohmann::json* recharge = cfg ? FindMember(*cfg, "Recharge") : nullptr;
  return TiersOf(recharge ? FindSetMember(*recharge, "Rewards") : nullptr);
}

std::int64_t OpenServiceAcitivityData::GetMoney(int pos) {
  TablePtr cfg = OpenServerCfg();
  const nlohmann::json* recharge = cfg ? FindMember(*cfg, "Recharge") : nullptr;
  const nlohmann::json* gold = recharge ? FindSetMember(*recharge, "Gold") : nullptr;
  const nlohmann::json* v = gold ? At1(*gold, pos) : nullptr;
  // A missing position and an unreadable amount both give 0.
  return v ? NumberAs<std::int64_t>(*v, "Gold").value_or(0) : 0;
}

void OpenServiceAcitivityData::SetAllChargeRewardState(const SCOpenServerChargeReward& msg) {
  charge_money = msg.charge_money();
  // Tiers are built on the first full message and reused later, so a tier the message omits keeps
  // its state. If the config gave none, the next message tries again.
  if (charge_reward_data.empty()) charge_reward_data = InitChargeData();
  for (const OpenServerPosState& s : msg.reward_state()) ApplyTierState(charge_reward_data, s.pos(), s.state());
  SortTiers(charge_reward_data);
}

void OpenServiceAcitivityData::SetSingleChargeRewardState(const SCGetOpenServerChargeReward& msg) {
  // A single update has nothing to apply to until a full message has built the tiers, so it is
  // dropped.
  if (charge_reward_data.empty()) return;
  ApplyTierState(charge_reward_data, msg.reward_pos(), msg.state());
  SortTiers(charge_reward_data);
}

int OpenServiceAcitivityData::GetChargeRewardState(int pos) const {
  for (const RewardTier& t : charge_reward_data)
    if (t.pos == pos) return t.state;
  // An unknown position reads as 0, the same as a tier below its threshold.
  return 0;
}

std::vector<RewardTier> OpenServiceAcitivityData::InitXunBaoData() {
  TablePtr table = GetServerCfgAt(5);
  // Besides returning the tiers, this fills the shared description text for the tab, or empties it
  // when the table is missing.
  OPEN_SERVER_ACTS_INTERPS[TabIndex::openserviceacitivity_add_explore] = table ? LooseText(*table, "desc") : "";
  return TiersOf(table ? FindSetMember(*table, "Rewards") : nullptr);
}

void OpenServiceAcitivityData::SetAllXunBaoRewardState(const SCOpenServerXunBaoReward& msg) {
  xunbao_count = msg.xunbao_count();
  // Same lazy build as for the charge tiers, so the description text is also set only while the
  // list is still empty.
  if (xunbao_reward_data.empty()) xunbao_reward_data = InitXunBaoData();
  for (const OpenServerPosState& s : msg.reward_state()) ApplyTierState(xunbao_reward_data, s.pos(), s.state());
  SortTiers(xunbao_reward_data);
}

void OpenServiceAcitivityData::SetSingleXunBaoRewardState(const SCGetOpenServerXunBaoReward& msg) {
  if (xunbao_reward_data.empty()) return;
  ApplyTierState(xunbao_reward_data, msg.reward_pos(), msg.state());
  SortTiers(xunbao_reward_data);
}

std::vector<AwardRecord> OpenServiceAcitivityData::GetOpenSerExploreAwards() {
  std::vector<AwardRecord> out;
  TablePtr dmkj = NamedTables::Get("DmkjActivityConfig");
  if (!dmkj) return out;
  const int f = LooseInt<int>(*dmkj, "openActFirstEndDay", 0);
  const nlohmann::json* lists = FindSetMember(*dmkj, "ItemList");
  // The end day itself still uses the first list: with openActFirstEndDay 7, day 7 takes list 1
  // and day 8 list 2. Without that setting the limit is 0, so day 1 already takes list 2.
  const nlohmann::json* list = lists ? At1(*lists, TodayOpenDay() <= f ? 1 : 2) : nullptr;
  if (!list || !list->is_array()) return out;
  // At most the first 12 items are returned; an item with missing fields stays in, with zeros.
  for (std::size_t i = 0; i < list->size() && i < 12; ++i) {
    AwardRecord r;
    r.id = LooseInt<int>((*list)[i], "id", 0);
    r.count = LooseInt<int>((*list)[i], "count", 0);
    r.bind = LooseInt<int>((*list)[i], "bind", 0);
    out.push_back(r);
  }
  return out;
}

// ---- the boss arrival, the boss groups' awards and the treasure-hunt counts ----

TablePtr OpenServiceAcitivityData::GetDragonBossCfg() {
  TablePtr cfg = OpenServerCfg();
  const nlohmann::json* boss = cfg ? FindSetMember(*cfg, "BossArrives") : nullptr;
  // The returned pointer aims at the inner section but shares ownership of the whole table, so the
  // section stays valid for as long as the caller holds it.
  return boss ? TablePtr(cfg, boss) : nullptr;
}

std::vector<AwardRecord> OpenServiceAcitivityData::GetBossReawradData(int group) {
  TablePtr cfg = OpenServerCfg();
  const nlohmann::json* groups = cfg ? FindSetMember(*cfg, "Boss") : nullptr;
  const nlohmann::json* row = groups && group >= 1 ? At1(*groups, group) : nullptr;
  const nlohmann::json* awards = row ? FindSetMember(*row, "awards") : nullptr;
  std::vector<AwardRecord> out;
  if (!awards) return out;
  // Without role data the profession is 0, so awards bound to any other job are left out, while
  // awards with no job go to everyone.
  const int prof = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0;
  for (AwardRecord& a : ReadAwardRecords(*awards, "Boss.awards"))
    if (!a.job || *a.job == prof) out.push_back(std::move(a));
  return out;
}

std::int64_t OpenServiceAcitivityData::GetXunBaoCount(int pos) {
  TablePtr table = GetServerCfgAt(5);
  const nlohmann::json* times = table ? FindSetMember(*table, "Time") : nullptr;
  // Positions start at 1; anything lower, missing or unreadable gives 0. The thresholds come from
  // the same table as the tiers in InitXunBaoData.
  const nlohmann::json* v = times && pos >= 1 ? At1(*times, pos) : nullptr;
  return v ? NumberAs<std::int64_t>(*v, "Time").value_or(0) : 0;
}
