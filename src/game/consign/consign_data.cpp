/*
 * Keeps the market's own listings, search results, record lists and filter choices, and answers
 * the queries made on them. Remaining times are turned into end times on the server's clock as
 * listings come in, so later reads compare them with the current time instead of counting down.
 * Reading the search results also prunes them in place. The filter stores a 1-based index per kind
 * and resolves it against the ConsignmentType table each time it is needed.
 */
#include "game/consign/consign_data.h"

#include <algorithm>
#include <limits>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/time/time_ctrl.h"

namespace {

// These are the keys of cur_choice_index_list and must match the names that GetSearchChoiceData
// compares with.
constexpr std::string_view kKinds[] = {"type", "level", "profession"};

// Adds without wrapping. A sum can overflow only if both numbers have the same sign, so the sign
// of b tells which limit to return: the maximum plus 1 stays the maximum.
std::int64_t SatAdd(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  if (__builtin_add_overflow(a, b, &out))
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  return out;
}

// Turns seconds left into an end time: at server time 1000, a listing with 600 left gets 1600. It
// must run exactly once per batch, as a second pass would add the current time again.
void MakeAbsolute(ConsignItemsData& data) {
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  for (ConsignListingInfo& l : data.item_list) l.remain_time = SatAdd(now, l.remain_time);
}

bool AnyCond(const ItemConfig& cfg, int cond) {
  return std::any_of(cfg.conds.begin(), cfg.conds.end(), [cond](const UseCondRecord& c) { return c.cond == cond; });
}
// True also when the item has no condition of this kind. Callers that need the condition to be
// present check AnyCond first.
bool AllConds(const ItemConfig& cfg, int cond, auto pass) {
  return std::all_of(cfg.conds.begin(), cfg.conds.end(),
                     [&](const UseCondRecord& c) { return c.cond != cond || pass(c.value); });
}

}  // namespace

ConsignData::ConsignData() { InitChoiceData(); }

// ---- own listings ----

void ConsignData::SetMyConsignItemsData(ConsignItemsData data) {
  MakeAbsolute(data);
  // The listing that ends soonest comes first, ties go by item id, and full ties keep the order
  // received.
  std::stable_sort(data.item_list.begin(), data.item_list.end(),
                   [](const ConsignListingInfo& a, const ConsignListingInfo& b) {
                     if (a.remain_time != b.remain_time) return a.remain_time < b.remain_time;
                     return a.item_data.item_id < b.item_data.item_id;
                   });
  my_consign_items_data = std::move(data);
}

bool ConsignData::GetItemSellerIsMe(const ItemDataWrapper* item) const {
  // Two empty optionals compare equal, so without this test an item lacking a series would match
  // an own listing that lacks one too.
  if (!item || !item->series) return false;
  return std::any_of(my_consign_items_data.item_list.begin(), my_consign_items_data.item_list.end(),
                     [item](const ConsignListingInfo& l) { return l.item_data.series == item->series; });
}

// ---- search results ----

void ConsignData::SetSearchConsignItemsData(ConsignItemsData data) {
  MakeAbsolute(data);
  search_consign_items_data = std::move(data);
}

// Not const because each read removes expired entries from the stored results. The reference
// points at the member, so a later read or a new search answer changes what it shows.
const ConsignItemsData& ConsignData::GetSearchConsignItemsData() {
  ClearupOutTimeItemsData(search_consign_items_data);
  return search_consign_items_data;
}

void ConsignData::ClearupOutTimeItemsData(ConsignItemsData& data) const {
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  std::erase_if(data.item_list, [&](const ConsignListingInfo& l) {
    // An end time exactly at now + kHideWithin is hidden, one exactly at now + kHideBeyond is
    // kept. Own listings are recognised from the list held at this moment. What is erased stays
    // away until the next search answer.
    return l.remain_time <= SatAdd(now, kHideWithin) || l.remain_time > SatAdd(now, kHideBeyond) ||
           GetItemSellerIsMe(&l.item_data);
  });
  data.item_num = static_cast<int>(data.item_list.size());
}

std::vector<ConsignListingInfo> ConsignData::SetShopDivision(int category) {
  const ConsignItemsData& all = GetSearchConsignItemsData();
  // Category 0 returns every listing left after pruning, even one without a config; other
  // categories need a config to compare.
  if (category == 0) return all.item_list;
  std::vector<ConsignListingInfo> out;
  for (const ConsignListingInfo& l : all.item_list) {
    const ItemConfigPtr cfg = l.item_data.stdItem ? l.item_data.stdItem : ItemData::Config(l.item_data.item_id);
    if (cfg && cfg->consignType == category) out.push_back(l);
  }
  return out;
}

// ---- records ----

void ConsignData::UpdateAllRecordData(std::map<int, std::vector<ConsignRecordInfo>> lists) {
  record_list_ = std::move(lists);
  for (auto& [type, list] : record_list_) {
    // Only these two lists are put newest first; the others keep the order in which they arrived.
    if (type == kDeathList || type == kDropList)
      std::stable_sort(list.begin(), list.end(),
                       [](const ConsignRecordInfo& a, const ConsignRecordInfo& b) { return a.time > b.time; });
  }
}

void ConsignData::AddRecordData(int type, const ConsignRecordInfo& record) {
  auto& list = record_list_[type];
  // New records go to the front without sorting, which keeps the lists newest first as long as
  // records arrive in time order.
  list.insert(list.begin(), record);
}

std::optional<ConsignRecordInfo> ConsignData::GetRecordDropData() const {
  auto it = record_list_.find(kDeathList);
  if (it == record_list_.end() || it->second.empty()) return std::nullopt;
  // The front is the latest death record, thanks to the sort in UpdateAllRecordData and the front
  // insertion in AddRecordData.
  return it->second.front();
}

std::vector<ConsignRecordInfo> ConsignData::GetRecordList(int type) const {
  auto it = record_list_.find(type);
  return it == record_list_.end() ? std::vector<ConsignRecordInfo>{} : it->second;
}

// ---- bag ----

std::vector<ItemDataWrapper> ConsignData::GetBagCanSellItem() {
  std::vector<ItemDataWrapper> out;
  if (!ItemData::Instance) return out;
  for (const auto& [grid, item] : ItemData::Instance->GetBagItemDataList()) {
    if (!item) continue;
    const ItemConfigPtr cfg = item->stdItem ? item->stdItem : ItemData::Config(item->item_id);
    // Leaves out bound items and those whose config has sellBuyType 0.
    if (!cfg || item->is_bind == 1 || cfg->sellBuyType == 0) continue;
    out.push_back(*item);
    // The config is filled in on the copy, so the bag's own item is left unchanged.
    if (!out.back().stdItem) out.back().stdItem = cfg;
  }
  return out;
}

// ---- choice filter ----

void ConsignData::InitChoiceData() {
  for (std::string_view k : kKinds) cur_choice_index_list[std::string(k)] = 1;
}

// Lists the entries of one kind in table order; an unknown kind or missing table gives an empty
// list. For "level" the circles follow the levels, so with 3 levels and 2 circles index 4 is the
// first circle. The tag records which list an entry came from, and MatchChoice depends on it.
std::vector<ConsignChoiceEntry> ConsignData::GetSearchChoiceData(std::string_view kind) {
  std::vector<ConsignChoiceEntry> out;
  TablePtr doc = NamedTables::Get("ConsignmentType");
  if (!doc || !doc->is_object()) return out;
  auto add = [&](std::string_view key, std::string_view tag) {
    auto list = doc->find(key);
    if (list == doc->end() || !list->is_array()) return;
    for (const auto& e : *list) {
      if (!e.is_object()) continue;
      out.push_back({FieldInt<int>(e, "value").value_or(0), FieldText(e, "name").value_or(""), std::string(tag)});
    }
  };
  if (kind == "type") {
    add("typeList", "types");
  } else if (kind == "level") {
    add("levels", "levels");
    add("circles", "circles");
  } else if (kind == "profession") {
    add("jobs", "jobs");
  }
  return out;
}

void ConsignData::SetNowChoiceData(std::string_view kind, std::optional<int> index) {
  // A missing, zero or negative index becomes 1. The upper end is not checked here but in
  // GetNowChoiceData, where the entries are known.
  cur_choice_index_list[std::string(kind)] = index && *index > 0 ? *index : 1;
}

int ConsignData::GetNowChoiceIndex(std::string_view kind) const {
  auto it = cur_choice_index_list.find(kind);
  return it == cur_choice_index_list.end() ? 1 : it->second;
}

std::optional<ConsignChoiceEntry> ConsignData::GetNowChoiceData(std::string_view kind) const {
  const std::vector<ConsignChoiceEntry> entries = GetSearchChoiceData(kind);
  const int i = GetNowChoiceIndex(kind);
  // With 3 entries, index 3 reads element 2 and index 4 gives nothing.
  if (i < 1 || i > static_cast<int>(entries.size())) return std::nullopt;
  return entries[static_cast<std::size_t>(i - 1)];
}

bool ConsignData::MatchChoice(const ItemConfig& cfg, const ConsignChoiceEntry& type, const ConsignChoiceEntry& level,
                              const ConsignChoiceEntry& profession) {
  // Values 1 to 9 must equal the item's type, 10 takes the three medicament types, and 11 and 12
  // both take types from 100 up. Other values, such as 0, set no limit.
  if (type.value >= 1 && type.value <= 9 && cfg.type != type.value) return false;
  if (type.value == 10 && cfg.type != ItemType::itFastMedicaments && cfg.type != ItemType::itPetMedicaments &&
      cfg.type != ItemType::itPetFastMedicaments)
    return false;
  if ((type.value == 11 || type.value == 12) && cfg.type < 100) return false;
  if (level.search_type == "circles") {
    // A circle choice needs an item that has a circle condition, whereas the level choice below
    // lets items without a level condition through. In both, the item's requirement must be at
    // least the chosen value: for level 60, a requirement of 70 passes and 50 fails.
    if (!AnyCond(cfg, UseCondition::ucMinCircle)) return false;
    if (!AllConds(cfg, UseCondition::ucMinCircle, [&](int v) { return v >= level.value; })) return false;
  } else if (level.search_type == "levels" && level.value != 0) {
    if (!AllConds(cfg, UseCondition::ucLevel, [&](int v) { return v >= level.value; })) return false;
  }
  if (profession.value != 0) {
    // Items open to every profession carry no job condition and are left out once a profession is
    // chosen.
    if (!AnyCond(cfg, UseCondition::ucJob)) return false;
    if (!AllConds(cfg, UseCondition::ucJob, [&](int v) { return v == profession.value; })) return false;
  }
  return true;
}

std::vector<ConsignListingInfo> ConsignData::GetSearchChoiceItemDataList() {
  const ConsignItemsData& all = GetSearchConsignItemsData();
  const ConsignChoiceEntry type = GetNowChoiceData("type").value_or(ConsignChoiceEntry{});
  const ConsignChoiceEntry level = GetNowChoiceData("level").value_or(ConsignChoiceEntry{});
  const ConsignChoiceEntry prof = GetNowChoiceData("profession").value_or(ConsignChoiceEntry{});
  // With no filter set the whole list is returned, including listings without a config, which the
  // loop below would drop.
  if (type.value == 0 && level.value == 0 && prof.value == 0) return all.item_list;
  std::vector<ConsignListingInfo> out;
  for (const ConsignListingInfo& l : all.item_list) {
    const ItemConfigPtr cfg = l.item_data.stdItem ? l.item_data.stdItem : ItemData::Config(l.item_data.item_id);
    if (cfg && MatchChoice(*cfg, type, level, prof)) out.push_back(l);
  }
  return out;
}
