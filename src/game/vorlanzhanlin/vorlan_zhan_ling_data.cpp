/*
 * Turns the WarOrderConfig table into typed rows and answers questions about them from the pass
 * record, the role's creation day and the achievement states. ReadConfig hands each part of the
 * table to a small reader and sorts the award rows that GetAwardRow later searches. The setters
 * write the record that GetGift, CheckJiangLi and HasLevelAward read. The task side keeps no state
 * of its own: CheckTiaoZhan takes the open entries, cuts each list with CanShowAchieveNum and asks
 * IsTaskClaimable about what is left.
 */
#include "game/vorlanzhanlin/vorlan_zhan_ling_data.h"

#include <algorithm>

#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/achieve/achieve_data.h"
#include "game/common/award_rows.h"
#include "game/common/cached_table.h"
#include "game/other/other_data.h"

using json = nlohmann::json;

namespace {

std::vector<AwardRecord> AwardList(const json& v, std::string_view what) {
  return v.is_array() ? ReadAwardRecords(v, what) : std::vector<AwardRecord>{};
}

std::optional<WarOrderTaskEntry> ReadTaskEntry(const json& v) {
  const json* cond = FindMember(v, "cond");
  const json* list = FindMember(v, "achieveList");
  if (!cond || !list) return std::nullopt;
  WarOrderTaskEntry e;
  if (auto pair = ReadIntPair(*cond)) {
    e.firstDay = pair->first;
    e.lastDay = pair->second;
  } else {
    return std::nullopt;
  }
  auto ids = ReadIntList(*list);
  if (!ids) return std::nullopt;
  e.achieveList = std::move(*ids);
  // Sized from achieveList before any id is read, so the two lists stay parallel: missing ids
  // remain empty and surplus ones are ignored. Three tasks with two ids give a third task without
  // a go-to id.
  e.teleIdList.assign(e.achieveList.size(), std::nullopt);
  if (const json* tele = FindMember(v, "teleIdList"); tele && tele->is_array())
    for (std::size_t i = 0; i < tele->size() && i < e.teleIdList.size(); ++i) e.teleIdList[i] = ReadInt((*tele)[i]);
  return e;
}

// The level is the first number of cond, and a row without one is refused. The awards go by
// position, platinum at 0 and gold at 1; a missing list leaves that track empty.
std::optional<WarOrderAwardRow> ReadAwardRow(const json& v) {
  const json* cond = FindMember(v, "cond");
  auto level = cond && cond->is_array() && !cond->empty() ? ReadInt(cond->front()) : std::nullopt;
  if (!level) return std::nullopt;
  WarOrderAwardRow r;
  r.level = *level;
  if (const json* awards = FindMember(v, "awards"); awards && awards->is_array()) {
    if (awards->size() > 0) r.platinum = AwardList((*awards)[0], "WarOrderConfig platinum");
    if (awards->size() > 1) r.gold = AwardList((*awards)[1], "WarOrderConfig gold");
  }
  return r;
}

std::optional<WarOrderBuyLevel> ReadBuyLevel(const json& v) {
  if (!v.is_object()) return std::nullopt;
  WarOrderBuyLevel b;
  b.level = FieldInt<int>(v, "level").value_or(0);
  b.costNum = FieldInt<int>(v, "costNum").value_or(0);
  b.awardType = FieldInt<int>(v, "awardType").value_or(0);
  return b;
}

std::optional<WarOrderShowRow> ReadShowRow(const json& v) {
  if (!v.is_object()) return std::nullopt;
  WarOrderShowRow r;
  r.title = FieldText(v, "title").value_or("");
  const json* awards = FindMember(v, "awards");
  if (!awards || !awards->is_array()) return r;
  for (const json& a : *awards) {
    // Awards are read one at a time so that each keeps its own isGold flag. Reading the whole list
    // at once could shift the flags against the awards when a record is unreadable.
    std::vector<AwardRecord> one = ReadAwardRecords(json::array({a}), "WarOrderConfig ShowAwards");
    if (one.empty()) continue;
    r.awards.push_back({std::move(one.front()), FieldInt<int>(a, "isGold").value_or(0) == 1});
  }
  return r;
}

WarOrderCfg ReadConfig(const json& t) {
  WarOrderCfg c;
  if (!t.is_object()) return c;
  c.OpenLevel = FieldInt<int>(t, "OpenLevel").value_or(0);
  if (const json* d = FindMember(t, "OpenDay"))
    if (auto pair = ReadIntPair(*d)) c.OpenDay = *pair;
  c.progress = FieldInt<int>(t, "progress").value_or(0);
  if (const json* v = FindMember(t, "Tasks"))
    c.Tasks = ReadRows<WarOrderTaskEntry>(*v, "WarOrderConfig Tasks", ReadTaskEntry);
  if (const json* v = FindMember(t, "Awards"))
    c.Awards = ReadRows<WarOrderAwardRow>(*v, "WarOrderConfig Awards", ReadAwardRow);
  // GetAwardRow does a binary search on this order, and the strip's positions are summed in it.
  // Being stable, the sort keeps rows of equal level in table order.
  std::stable_sort(c.Awards.begin(), c.Awards.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
  if (const json* g = FindMember(t, "BuyGold"); g && g->is_object()) {
    c.buyGoldCost = FieldInt<int>(*g, "costNum").value_or(0);
    if (const json* s = FindMember(*g, "showAwards")) c.buyGoldAwards = AwardList(*s, "WarOrderConfig BuyGold");
  }
  if (const json* v = FindMember(t, "BuyLevel"))
    c.BuyLevel = ReadRows<WarOrderBuyLevel>(*v, "WarOrderConfig BuyLevel", ReadBuyLevel);
  if (const json* v = FindMember(t, "ShowAwards"))
    c.ShowAwards = ReadRows<WarOrderShowRow>(*v, "WarOrderConfig ShowAwards", ReadShowRow);
  return c;
}

// Without the role's data the day is 0, which keeps entries starting on day 1 or later closed.
int CreateDay() { return OtherData::Instance ? OtherData::Instance->GetCreateRoleDay() : 0; }

AchieveAwardState AwardState(int id) {
  return AchieveData::Instance ? AchieveData::Instance->GetAwardState(id) : AchieveAwardState{};
}

}  // namespace

const WarOrderCfg& VorlanZhanLingData::GetConfig() {
  return CachedServerTable<WarOrderCfg>("WarOrderConfig", "[VorlanZhanLingData]", ReadConfig);
}

const WarOrderAwardRow* VorlanZhanLingData::GetAwardRow(int level) {
  const auto& rows = GetConfig().Awards;
  auto it = std::lower_bound(rows.begin(), rows.end(), level, [](const auto& r, int l) { return r.level < l; });
  // lower_bound gives the first row at or above the level, so a gap in the table must still be
  // told from a match: with rows 1, 2 and 4, asking for 3 lands on 4 and returns null.
  return it != rows.end() && it->level == level ? &*it : nullptr;
}

void VorlanZhanLingData::SetVorlanZhanLingLv(int level, int progress) {
  vorLanZhanLingDataInfo.level = level;
  vorLanZhanLingDataInfo.progress = progress;
}

void VorlanZhanLingData::SetVorlanZhanLingGift(int type, int level, int state) {
  if (level < 1) {
    ErrorLog("[VorlanZhanLingData] gift answer for level ", level, " dropped");
    return;
  }
  // The index creates the entry when the level has none, with the other track at 0, unclaimed.
  VorlanZhanLingGift& g = vorLanZhanLingDataInfo.giftState[level];
  (type == 1 ? g.platinumState : g.goldState) = state;
}

VorlanZhanLingGift VorlanZhanLingData::GetGift(int level) const {
  auto it = vorLanZhanLingDataInfo.giftState.find(level);
  return it == vorLanZhanLingDataInfo.giftState.end() ? VorlanZhanLingGift{} : it->second;
}

// Walks the list and stops at the end of a group of six when something up to there is unfinished
// and the day's allowance is used up. With 20 tasks and first day 1, day 1 allows 6: one
// unfinished task among the first six gives 6, while six finished ones let the walk go on to 12.
// On day 2 the allowance is 12, so 6 no longer stops it.
int VorlanZhanLingData::CanShowAchieveNum(int first_day, const std::vector<int>& list) {
  const int n = static_cast<int>(list.size());
  if (n == 0) return 0;
  if (first_day > 7) return n;
  // Wide: a creation day far from the entry's first day must not wrap the allowance.
  const long long allowance = 6LL * (static_cast<long long>(CreateDay()) - first_day + 1);
  const int rest = n % kRevealStep;
  int result = n;
  int unfinished = 0;
  for (int s = 1; s <= n; ++s) {
    if (AwardState(list[s - 1]).finish != 1) ++unfinished;
    // The last group is never cut off from the remainder. With 20 tasks the rest is 2, so from 18
    // on the answer is 20; with 8 tasks, 6 + 2 already reaches the end and all 8 show.
    if (s + rest >= n) {
      result = n;
      continue;
    }
    if (s % kRevealStep == 0 && unfinished > 0 && s >= allowance) return s;
  }
  return result;
}

// The finish flag decides first; failing that, the event count is compared with the achievement's
// first condition. A missing configuration or an empty condition list counts as not complete.
bool VorlanZhanLingData::IsTaskComplete(int achieve_id) {
  if (AwardState(achieve_id).finish == 1) return true;
  if (!AchieveData::Instance) return false;
  const AchieveConfig* cfg = AchieveData::Instance->FindConfig(achieve_id);
  if (!cfg || cfg->conds.empty()) return false;
  const AchieveCond& c = cfg->conds.front();
  return AchieveData::Instance->GetAchieveFinishCount(c.eventId) >= c.count;
}

bool VorlanZhanLingData::IsTaskRewarded(int achieve_id) { return AwardState(achieve_id).reward != 0; }

bool VorlanZhanLingData::IsTaskClaimable(int achieve_id) {
  return !IsTaskRewarded(achieve_id) && IsTaskComplete(achieve_id);
}

bool VorlanZhanLingData::IsEntryOpen(const WarOrderTaskEntry& entry) { return entry.firstDay <= CreateDay(); }

int VorlanZhanLingData::CheckTiaoZhan() {
  for (const WarOrderTaskEntry& e : GetConfig().Tasks) {
    if (!IsEntryOpen(e)) continue;
    const int shown = CanShowAchieveNum(e.firstDay, e.achieveList);
    for (int i = 0; i < shown; ++i)
      if (IsTaskClaimable(e.achieveList[static_cast<std::size_t>(i)])) return 1;
  }
  return 0;
}

// A level with no entry in the record reads as unclaimed here, since GetGift returns zeros for it.
// Levels above the current one are skipped, and the gold state matters once the gold track is
// bought.
int VorlanZhanLingData::CheckJiangLi() const {
  for (const WarOrderAwardRow& row : GetConfig().Awards) {
    if (row.level > vorLanZhanLingDataInfo.level) continue;
    const VorlanZhanLingGift g = GetGift(row.level);
    if ((g.platinumState == 0 && !row.platinum.empty()) || (g.goldState == 0 && IsBuyGold())) return 1;
  }
  return 0;
}

// Unlike CheckJiangLi, this needs an entry for the level in the record: a reached level the record
// doesn't list answers false.
bool VorlanZhanLingData::HasLevelAward(int level) const {
  const WarOrderAwardRow* row = GetAwardRow(level);
  auto it = vorLanZhanLingDataInfo.giftState.find(level);
  if (!row || it == vorLanZhanLingDataInfo.giftState.end() || vorLanZhanLingDataInfo.level < level) return false;
  return (it->second.platinumState == 0 && !row->platinum.empty()) || (it->second.goldState == 0 && IsBuyGold());
}
