#include "game/explore/explore_data.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/bag/decompose/decompose_ctrl.h"
#include "game/common/common_struct.h"
#include "game/common/server_numbers.h"
#include "game/explore/explore_event_type.h"
#include "game/other/other_data.h"
#include "runtime/event_system.h"

namespace {

using nlohmann::json;

constexpr int kMergeRow = 3;
constexpr int kLastOpenRow = 2;
constexpr int kDefaultMergeLib = 3;
constexpr int kNormalDisplayKind = 1;
constexpr int kTabGroups[] = {1, 2, 4, 5, 6};

int OpenDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }
int MergeDay() { return OtherData::Instance ? OtherData::Instance->GetCombindDays() : 0; }

const json* OpenStateRow(const json* cfg, int row) {
  const json* states = FindMember(cfg, "OpenState");
  return states ? At1(*states, row) : nullptr;
}

std::optional<int> MaxCountOf(const json* cfg, int row) {
  const json* r = OpenStateRow(cfg, row);
  return r ? FieldInt<int>(*r, "DmkjMaxCount") : std::nullopt;
}

std::optional<std::pair<int, int>> Range(const json* row, std::string_view name) {
  const json* v = FindMember(row, name);
  return v ? ReadIntPair(*v) : std::nullopt;
}

bool InRange(const std::optional<std::pair<int, int>>& r, std::int64_t v) {
  return r && r->first <= v && v <= r->second;
}

std::string Text(const json* row, std::string_view name) {
  const json* v = FindMember(row, name);
  return v && v->is_string() ? v->get<std::string>() : std::string();
}

TablePtr Table(std::string_view name) { return GetServerTable(name); }

}  // namespace

AwardRecord ExploreReadAward(const json& v) {
  AwardRecord a;
  a.type = FieldInt<int>(v, "type").value_or(0);
  a.id = FieldInt<int>(v, "id");
  a.count = FieldInt<int>(v, "count");
  a.bind = FieldInt<int>(v, "bind");
  a.job = FieldInt<int>(v, "job");
  a.sex = FieldInt<int>(v, "sex");
  if (const json* smith = FindMember(&v, "attrSmith")) a.attrSmith = ReadIntList(*smith).value_or(std::vector<int>{});
  return a;
}

namespace {

// The open-server day's phase row of `OpenState` (1 or 2).
int PhaseOf(const json* cfg) {
  const int first_end = cfg ? FieldInt<int>(*cfg, "openActFirstEndDay").value_or(0) : 0;
  return OpenDay() <= first_end ? 1 : 2;
}

std::size_t ListSize(const json* v) { return v && v->is_array() ? v->size() : 0; }

}  // namespace

ExploreData::ExploreData() {
  record_list[1];
  record_list[2];
  std::set<int> ids;
  open_item_list = FillPool(1, ids);
  open_special_item_list = std::move(ids);
}

// ---- warehouse ----

void ExploreData::SetStorageList(std::vector<ItemDataWrapper> items) {
  DecomposeCtrl* decompose = DecomposeCtrl::Instance;
  // The decompose count follows the warehouse: what leaves is taken off before what arrives is
  // counted, so repeated replacements never add up.
  if (decompose)
    for (const ItemPtr& old : GetItems())
      if (old->stdItem) decompose->CheackTips(old->stdItem->id, false);
  std::map<int, ItemConfigPtr> configs;
  int unknown = 0;
  int first_unknown = 0;
  for (ItemDataWrapper& item : items) {
    if (item.stdItem) continue;
    auto [it, fresh] = configs.try_emplace(item.item_id);
    if (fresh) {
      it->second = ItemData::Config(item.item_id);
      if (!it->second && unknown++ == 0) first_unknown = item.item_id;
    }
    item.stdItem = it->second;
  }
  // One line a message, however many ids the server names that no table holds.
  if (unknown > 0)
    ErrorLog("[ExploreData] warehouse items without config: ", unknown, " ids, the first ", first_unknown);
  SetWarehouse(std::move(items));
  if (decompose)
    for (const ItemPtr& item : GetItems())
      if (item->stdItem) decompose->CheackTips(item->stdItem->id, true);
  GlobalEventSystem::Fire(ExploreEventType::XUNBAO_Bag_Change);
  SortAll();
}

// ---- exchange ----

int ExploreData::Index2Type(int tab) {
  if (tab < 1 || tab > static_cast<int>(std::size(kTabGroups))) return 0;
  return kTabGroups[tab - 1];
}

namespace {

const json* GroupOf(const json* table, int type) {
  if (!table || !table->is_array()) return nullptr;
  for (const json& g : *table)
    if (FieldInt<int>(g, "type") == type) return &g;
  return At1(*table, type);
}

void AppendRows(const json* table, int type, std::vector<ExploreExchangeEntry>& out) {
  const json* rows = FindMember(GroupOf(table, type), "ExChangeData");
  if (!rows || !rows->is_array()) return;
  const int day = OpenDay();
  for (const json& row : *rows)
    if (FieldInt<int>(row, "openDay").value_or(0) <= day) out.push_back({type, row});
}

}  // namespace

std::vector<ExploreExchangeEntry> ExploreData::GetExchangeData(const std::vector<int>& tabs) const {
  TablePtr table = Table("TreasureIntegral");
  std::vector<ExploreExchangeEntry> out;
  for (int tab : tabs)
    if (int type = Index2Type(tab)) AppendRows(table.get(), type, out);
  return out;
}

std::vector<ExploreExchangeEntry> ExploreData::GetOpenExchangeData() const {
  TablePtr table = Table("TreasureIntegral");
  std::vector<ExploreExchangeEntry> out;
  AppendRows(table.get(), MergeDay() > 0 ? 8 : 7, out);
  return out;
}

std::vector<std::string> ExploreData::GetExchangeNameList() const {
  TablePtr table = Table("TreasureIntegral");
  std::vector<std::string> out;
  for (int type : kTabGroups) out.push_back(Text(GroupOf(table.get(), type), "name"));
  return out;
}

std::string ExploreData::GetExchangeName(int tab) const {
  TablePtr table = Table("TreasureIntegral");
  return Text(GroupOf(table.get(), Index2Type(tab)), "name");
}

void ExploreData::SetExchangeRecords(std::vector<std::string> lines) {
  exchange_record_list.clear();
  const std::size_t skip = lines.size() > kMaxExchangeRecords ? lines.size() - kMaxExchangeRecords : 0;
  for (std::size_t i = skip; i < lines.size(); ++i) exchange_record_list.push_back(std::move(lines[i]));
}

void ExploreData::AppendExchangeRecord(std::string line) {
  exchange_record_list.push_back(std::move(line));
  while (exchange_record_list.size() > kMaxExchangeRecords) exchange_record_list.pop_front();
}

// ---- prize pools ----

std::vector<ExplorePrizeSlot> ExploreData::FillPool(int lib, std::set<int>& ids) const {
  TablePtr table = Table("DmkjActivityConfig");
  const json* pools = FindMember(table.get(), "ItemList");
  const json* pool = pools ? At1(*pools, lib) : nullptr;
  std::vector<ExplorePrizeSlot> out;
  if (!pool) return out;
  for (int slot = 1; slot <= kPoolSlots; ++slot) {
    const json* s = pool ? At1(*pool, slot) : nullptr;
    ExplorePrizeSlot p;
    if (s) {
      p.item_id = FieldInt<int>(*s, "id").value_or(0);
      p.count = FieldInt<int>(*s, "count").value_or(0);
      p.is_bind = FieldInt<int>(*s, "bind").value_or(0);
      if (const json* smith = FindMember(s, "attrSmith"))
        p.attrSmith = ReadIntList(*smith).value_or(std::vector<int>{});
      p.is_new = FieldInt<int>(*s, "new").value_or(0);
      ids.insert(p.item_id);
    }
    p.remain = p.count;
    out.push_back(std::move(p));
  }
  return out;
}

int ExploreData::GetOpenPhase() {
  TablePtr table = Table("DmkjActivityConfig");
  return PhaseOf(table.get());
}

int ExploreData::GetMaxDigCount() {
  TablePtr table = Table("DmkjActivityConfig");
  const json* cfg = table.get();
  if (MergeDay() > 0) return MaxCountOf(cfg, kMergeRow).value_or(kMergedMaxDefault);
  return MaxCountOf(cfg, PhaseOf(cfg)).value_or(kMaxDefault);
}

bool ExploreData::IsOpenServerState() const {
  TablePtr table = Table("DmkjActivityConfig");
  const json* cfg = table.get();
  if (MergeDay() > 0) {
    const auto days = Range(OpenStateRow(cfg, kMergeRow), "combineday");
    return days && MergeDay() <= days->second && global_dig_count < GetMaxDigCount();
  }
  const auto days = Range(OpenStateRow(cfg, kLastOpenRow), "openday");
  return days && OpenDay() <= days->second && global_dig_count < GetMaxDigCount();
}

void ExploreData::SetOpenSpecialItemList() {
  special_act_rate_desc.clear();
  TablePtr table = Table("DmkjActivityConfig");
  const json* cfg = table.get();
  const auto last = Range(OpenStateRow(cfg, kLastOpenRow), "openday");
  if (MergeDay() > 0 || !last || OpenDay() > last->second) return;
  const int phase = PhaseOf(cfg);
  special_act_rate_desc = Text(OpenStateRow(cfg, phase), "rateDesc");
  std::set<int> ids;
  open_item_list = FillPool(phase, ids);
  open_special_item_list = std::move(ids);
}

void ExploreData::InitCombineServerItemList(int combine_open_day) {
  if (!is_new_day) return;
  is_new_day = false;
  combine_item_list.clear();
  combind_special_item_list.clear();
  TablePtr table = Table("DmkjActivityConfig");
  const json* states = FindMember(table.get(), "OpenState");
  int lib = kDefaultMergeLib;
  if (states && states->is_array()) {
    for (const json& row : *states) {
      const auto combine = Range(&row, "combineday");
      const auto open = Range(&row, "openday");
      if (!combine || !open) continue;
      const std::int64_t day =
          combine_open_day > 0 ? std::int64_t{combine_open_day} : std::int64_t{OpenDay()} - MergeDay() + combine->first;
      if (!InRange(open, day)) continue;
      lib = FieldInt<int>(row, "lib").value_or(kDefaultMergeLib);
      if (special_act_rate_desc.empty()) special_act_rate_desc = Text(&row, "rateDesc");
      break;
    }
  }
  std::set<int> ids;
  combine_item_list = FillPool(lib, ids);
  combind_special_item_list = std::move(ids);
}

void ExploreData::UpdateOpenItemList(const std::vector<std::pair<int, int>>& entries) {
  std::vector<ExplorePrizeSlot>& pool = MergeDay() > 0 ? combine_item_list : open_item_list;
  for (const auto& [idx, drawn] : entries) {
    if (idx < 1 || idx > kPoolSlots || static_cast<std::size_t>(idx) > pool.size()) continue;
    ExplorePrizeSlot& slot = pool[static_cast<std::size_t>(idx - 1)];
    // A slot never holds more than its count, whatever the server says was drawn.
    slot.remain =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{slot.count} - drawn, 0, std::max(0, slot.count)));
  }
}

const std::vector<ExplorePrizeSlot>& ExploreData::GetOpenItemList() const {
  return MergeDay() > 0 ? combine_item_list : open_item_list;
}

// ---- normal display ----

const std::vector<ItemDataWrapper>& ExploreData::GetShowItemList(int kind) {
  const int day = OpenDay();
  const bool day_changed = day != old_openday;
  if (day_changed) {
    treasure_item_list.clear();
    old_openday = day;
  }
  auto it = treasure_item_list.find(kind);
  if (it != treasure_item_list.end()) return it->second;
  explore_normal_rate_des.clear();
  TablePtr table = Table(kind == kNormalDisplayKind ? "DreamConfig" : "SoulEquipDreamConfig");
  std::vector<ItemDataWrapper>& list = treasure_item_list[kind];
  if (table && table->is_array()) {
    for (const json& row : *table) {
      if (!InRange(Range(&row, "openDays"), day)) continue;
      std::vector<AwardRecord> awards;
      if (const json* items = FindMember(&row, "itemList"); items && items->is_array())
        for (const json& a : *items) awards.push_back(ExploreReadAward(a));
      list = ItemData::AwardsToItems(awards);
      explore_normal_rate_des = Text(&row, "rateDesc");
      break;
    }
  }
  return list;
}

// ---- records ----

void ExploreData::SetXunBaoRecord(int type, int record, int bool_add, const std::vector<ExploreRecordEntry>& entries) {
  if (record != 1 && record != 2) return;
  ExploreRecordSet& set = record_list[type];
  std::deque<ExploreRecordEntry>& list = record == 1 ? set.my_record_list : set.world_record_list;
  if (bool_add != 1) {
    list.clear();
    return;
  }
  for (const ExploreRecordEntry& e : entries) list.push_front(e);
  if (list.size() > kMaxRecords) list.resize(kMaxRecords);
}

const ExploreRecordSet* ExploreData::GetXunBaoRecord(int type) const {
  auto it = record_list.find(type);
  return it == record_list.end() ? nullptr : &it->second;
}

std::vector<ExploreRecordEntry> ExploreData::GetMyCurRecord(int kind) const {
  const std::size_t n = kind == 2 ? 10 : kind == 3 ? 50 : 1;
  const ExploreRecordSet* set = GetXunBaoRecord(1);
  std::vector<ExploreRecordEntry> out;
  if (!set) return out;
  const std::size_t take = std::min(n, set->my_record_list.size());
  for (std::size_t i = take; i > 0; --i) out.push_back(set->my_record_list[i - 1]);
  return out;
}

// ---- count rewards ----

std::optional<nlohmann::json> ExploreData::GetExploreTimeAwardCfgByIdx(std::optional<int> index) {
  TablePtr table = Table("DmkjConf");
  const json* list = FindMember(table.get(), "DmkjCountAward");
  if (!list || !list->is_array()) return std::nullopt;
  if (!index) return *list;
  const json* e = At1(*list, *index);
  return e ? std::optional<json>(*e) : std::nullopt;
}

void ExploreData::SetExploreTimeData(int fetched_idx) {
  if (fetched_idx < 0) {
    Log("[ExploreData] count reward index ", fetched_idx, " refused");
    return;
  }
  explore_time_fetched_idx = fetched_idx;
}

int ExploreData::GetExploreTimeRemind() const {
  const std::optional<int> idx = NextLevel(explore_time_fetched_idx);
  const std::optional<json> next = idx ? GetExploreTimeAwardCfgByIdx(*idx) : std::nullopt;
  if (!next) return 0;
  const std::optional<int> need = FieldInt<int>(*next, "count");
  return need && dig_count >= *need ? 1 : 0;
}

// ---- seven-day offer ----

void ExploreData::CheckSevenDayShowCfg() {
  sevenday_explore_show_cfg.reset();
  sevenday_rate_desc.clear();
  sevenday_tip = false;
  TablePtr table = Table("DmkjSevenDayConfig");
  if (!table || !table->is_array()) return;
  const int day = OtherData::Instance ? OtherData::Instance->GetCreateRoleDay() : 0;
  for (const json& row : *table) {
    if (!InRange(Range(&row, "cond"), day)) continue;
    sevenday_explore_show_cfg = row;
    sevenday_rate_desc = Text(&row, "rateDesc");
    sevenday_tip = true;
    return;
  }
}

void ExploreData::SetExploreSevenDayData(int type, int count, const std::vector<int>& states, int index, int state) {
  if (type == 1) {
    sevenday_explore_count = count;
    sevenday_state_list.clear();
    for (std::size_t i = 0; i < states.size(); ++i) sevenday_state_list[static_cast<int>(i) + 1] = states[i];
    has_sevenday_states = true;
    return;
  }
  if (type != 2 || !has_sevenday_states) return;
  const std::size_t rows =
      ListSize(FindMember(sevenday_explore_show_cfg ? &*sevenday_explore_show_cfg : nullptr, "Awards"));
  if (index < 1 || static_cast<std::size_t>(index) > rows) {
    if (!logged_bad_sevenday_index) ErrorLog("[ExploreData] seven-day reward index out of the row: ", index);
    logged_bad_sevenday_index = true;
    return;
  }
  sevenday_state_list[index] = state;
}

int ExploreData::GetExploreSevenDayAwardState(int index) const {
  auto it = sevenday_state_list.find(index);
  return it == sevenday_state_list.end() ? 0 : it->second;
}

int ExploreData::GetExploreSevenDayRemind() const {
  if (!sevenday_explore_show_cfg) return 0;
  for (int i = 1;; ++i) {
    auto it = sevenday_state_list.find(i);
    if (it == sevenday_state_list.end()) return 0;
    if (it->second == 1) return 1;
  }
}

// ---- gift packs ----

void ExploreData::SetActSpecialGiftBagData(std::map<int, GiftStates> data) {
  act_speical_giftbag_data = std::move(data);
}

void ExploreData::UpdateActSpecialGiftBagData(int type, int index, int state) {
  if (index < 1 || !GetGiftBagCfg(type, index)) {
    if (!logged_bad_gift_index) ErrorLog("[ExploreData] gift pack outside the table: ", type, " ", index);
    logged_bad_gift_index = true;
    return;
  }
  act_speical_giftbag_data[type][index] = state;
}

ExploreData::GiftStates ExploreData::GetActSpecialGiftBagDataByType(int type) const {
  auto it = act_speical_giftbag_data.find(type);
  return it == act_speical_giftbag_data.end() ? GiftStates{} : it->second;
}

std::optional<nlohmann::json> ExploreData::GetGiftBagCfg(int type, int index) {
  TablePtr table = Table("WelfareGift");
  const json* gifts = FindMember(table.get(), "gift");
  const json* gift = gifts ? At1(*gifts, type) : nullptr;
  const json* packs = FindMember(gift, "ItemList");
  const json* pack = packs ? At1(*packs, index) : nullptr;
  return pack ? std::optional<json>(*pack) : std::nullopt;
}
