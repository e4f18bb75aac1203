/*
 * Keeps the player's bag-related state and answers queries over it: storage pages, recycle
 * classes, item shortage hints, the bag shop, page filters and smelting records. Raw rows come
 * from JSON config tables through small readers that reject malformed rows, and most queries then
 * filter them by the current open-server day. Storage lives in one map keyed by cell, from which
 * page counts and a separate display list are derived, so changes to the first must be carried to
 * the others. Recycle lists are filled from the bag, kept in step item by item, and feed the
 * automatic recycle.
 */
#include "game/bag/bag_data.h"

#include <algorithm>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "config/user_depot_cfg.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_event_type.h"
#include "game/common/common_data_manager.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/equip/all_eq_cfg.h"
#include "game/equip/equip_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/event_system.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

namespace {

// Yields 0 while OtherData does not exist yet, so day-gated rows that start on day 1 or later stay
// hidden until then.
int OpenServerDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// Items with no positive tier count as tier 1. A tier of 0 would otherwise fall below the first
// recycle row, which starts at 1, and match no class.
int TierOf(const ItemConfig& cfg) { return cfg.tier > 0 ? cfg.tier : 1; }

// Gives nullopt for a non-object row as well as for an absent key, so callers can test a required
// field without checking the row's shape first.
std::optional<int> JsonInt(const nlohmann::json& row, std::string_view key) {
  if (!row.is_object()) return std::nullopt;
  auto it = row.find(key);
  return it == row.end() ? std::nullopt : ReadInt(*it);
}

std::string JsonText(const nlohmann::json& row, std::string_view key) {
  if (!row.is_object()) return {};
  auto it = row.find(key);
  return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The entry under a number key of a JSON object ("10"), or null.
const nlohmann::json* ByNumber(const nlohmann::json& map, int key) {
  if (!map.is_object()) return nullptr;
  auto it = map.find(std::to_string(key));
  return it == map.end() ? nullptr : &*it;
}

std::optional<WayRow> ReadWay(const nlohmann::json& v) {
  if (!v.is_object()) return std::nullopt;
  WayRow w;
  w.name = JsonText(v, "name");
  w.teleId = JsonInt(v, "teleId").value_or(0);
  if (auto it = v.find("fun"); it != v.end() && it->is_array()) w.fun = *it;
  w.activityId = JsonInt(v, "activityId");
  // A missing openServerDay means the way is shown on every day, but one that is present and
  // unreadable rejects the row, so a broken range is not taken for no limit.
  if (auto it = v.find("openServerDay"); it != v.end()) {
    w.openServerDay = ReadIntPair(*it);
    if (!w.openServerDay) return std::nullopt;
  }
  w.raw = v;
  return w;
}

std::optional<CostOption> ReadCost(const nlohmann::json& v) {
  auto type = JsonInt(v, "type");
  // The order of tests matters: a non-object leaves type empty and stops here, and contains must
  // come before the const operator[], which is undefined for a missing key. The count is read as
  // 64 bits, unlike the type.
  if (!type || !v.contains("count") || !v["count"].is_number_integer()) return std::nullopt;
  return CostOption{*type, v["count"].get<std::int64_t>()};
}

// Only itemId is required. A missing limitNum becomes 0, which LimitReached takes as unlimited,
// and a missing price leaves an empty list that later readers have to check for.
std::optional<BagShopItem> ReadShopItem(const nlohmann::json& v) {
  auto id = JsonInt(v, "itemId");
  if (!id) return std::nullopt;
  BagShopItem s;
  s.itemId = *id;
  if (auto it = v.find("dayslimit"); it != v.end()) {
    auto d = ReadIntPair(*it);
    if (!d) return std::nullopt;
    s.dayslimit = *d;
  }
  s.limitNum = JsonInt(v, "limitNum").value_or(0);
  if (auto it = v.find("price"); it != v.end()) s.price = ReadRows<CostOption>(*it, "NPCStore price", ReadCost);
  s.raw = v;
  return s;
}

// The items of the first shop of NPC store 1, unfiltered.
std::vector<BagShopItem> BagShopItems() {
  TablePtr t = GetServerTable("NPCStore");
  if (!t) return {};
  const nlohmann::json* store = ByNumber(*t, 1);
  if (!store || !store->is_array() || store->empty()) return {};
  const nlohmann::json& shop = store->front();
  if (!shop.is_object() || !shop.contains("items")) return {};
  return ReadRows<BagShopItem>(shop["items"], "NPCStore items", ReadShopItem);
}

void SortByItemId(std::vector<BagShopItem>& list) {
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.itemId < b.itemId; });
}

// A limitNum of 0 means no limit. With limitNum 3 the item is used up at 3 purchases or more, not
// at 2.
bool LimitReached(const BagShopItem& s, int buy_time) { return s.limitNum != 0 && s.limitNum <= buy_time; }

const nlohmann::json* RecycleEntry(int item_id) { return BagData::GetEquipRecycleEntry(item_id); }

}  // namespace

// The first group of CommonEquipRecycleConfig: item id -> entry.
const nlohmann::json* BagData::GetEquipRecycleEntry(int item_id) {
  // The result points into the table and is not a copy. Callers here read what they need at once
  // and do not keep the pointer.
  TablePtr t = GetServerTable("CommonEquipRecycleConfig");
  if (!t || !t->is_array() || t->empty()) return nullptr;
  return ByNumber(t->front(), item_id);
}

// ---- Client settings tables ----

ClientSettingCheck CalSettingCheck(const std::vector<PickUpRow>& rows) {
  ClientSettingCheck out;
  out.rows = rows;
  // save_index records the 1-based place in the input and must be set before the sort below and
  // before rows are copied into item_map. Rows with show_index 3 and 1 get save_index 1 and 2, and
  // after sorting they stand in the order 2, 1.
  for (std::size_t i = 0; i < out.rows.size(); ++i) out.rows[i].save_index = static_cast<int>(i) + 1;
  for (const PickUpRow& r : out.rows) {
    // Rows with a positive item_id are looked up by that id, the last one winning on duplicates.
    // The others have no item to key on and are kept in input order.
    if (r.item_id > 0) out.item_map[r.item_id] = r;
    else out.equip_step_rows.push_back(r);
  }
  std::stable_sort(out.rows.begin(), out.rows.end(),
                   [](const PickUpRow& a, const PickUpRow& b) { return a.show_index < b.show_index; });
  return out;
}

const ClientSettingTables& ClientSettingTables::Get() {
  // The tables are read once, on the first call, and stay fixed for the rest of the run. The named
  // tables must be available by then, since a table that is absent at that moment leaves its
  // defaults in place.
  static const ClientSettingTables tables = [] {
    ClientSettingTables t;
    if (TablePtr p = NamedTables::Get("ClientSettingPickUpEqCfg")) {
      if (auto it = p->find("step"); it != p->end())
        if (auto s = ReadIntPair(*it)) t.pick_up_step = *s;
    }
    if (TablePtr p = NamedTables::Get("ClientSettingRecycleEqCfg")) {
      t.minEqClassNum = JsonInt(*p, "minEqClassNum").value_or(t.minEqClassNum);
      t.maxEqClassNum = JsonInt(*p, "maxEqClassNum").value_or(t.maxEqClassNum);
    }
    if (TablePtr p = NamedTables::Get("ClientSettingSiXiangRecycleEqCfg")) {
      t.sixiang_bands = ReadRows<SiXiangBand>(
          *p, "ClientSettingSiXiangRecycleEqCfg", [](const nlohmann::json& v) -> std::optional<SiXiangBand> {
            auto day = v.is_object() && v.contains("day") ? ReadIntPair(v["day"]) : std::nullopt;
            auto lo = JsonInt(v, "minEqClassNum");
            auto hi = JsonInt(v, "maxEqClassNum");
            // A band needs its day range and both class numbers; a partial one is rejected because
            // GetSiXiangRecycleClassNum would otherwise hand out a half-set range.
            if (!day || !lo || !hi) return std::nullopt;
            return SiXiangBand{day->first, day->second, *lo, *hi};
          });
    }
    if (TablePtr p = NamedTables::Get("ClientSettingPickUpCfg")) {
      t.pick_up_rows =
          ReadRows<PickUpRow>(*p, "ClientSettingPickUpCfg", [](const nlohmann::json& v) -> std::optional<PickUpRow> {
            auto show = JsonInt(v, "show_index");
            auto type = JsonInt(v, "type");
            if (!show || !type) return std::nullopt;
            return PickUpRow{JsonInt(v, "item_id").value_or(0), *show, *type, 0};
          });
    }
    if (TablePtr p = NamedTables::Get("ClientSettingCheckEquipType"); p && p->is_object()) {
      for (const auto& [k, v] : p->items()) {
        int key = 0;
        auto [ptr, ec] = std::from_chars(k.data(), k.data() + k.size(), key);
        // The whole key has to be a number. from_chars stops at the first non-digit without an
        // error, so "12a" would pass as 12 if the end pointer were not compared too.
        if (ec == std::errc() && ptr == k.data() + k.size() && v.is_boolean()) t.check_equip_type[key] = v.get<bool>();
      }
    }
    return t;
  }();
  return tables;
}

// ---- Model ----

BagData::BagData() {
  // The check for a positive default_cells also guards the division. With max 200 and
  // default_cells 50 there are 4 pages of 50 cells; without a usable config the member defaults
  // remain.
  if (auto depot = UserDepotCfg::Read(); depot && depot->default_cells > 0) {
    STORAGE_PAGE = depot->max / depot->default_cells;
    STORAGE_PAGE_COUNT = depot->default_cells;
  }
  BuildRecycleRows();
}

BagData::~BagData() = default;

// Returns the total price and the number of cells from the open count up to target. Prices start
// at the first cell past the free base: with base 40, prices {5, 6, 7}, 41 cells open and target
// 43, cells 42 and 43 cost 6 + 7 = 13, and the result is {13, 2}.
std::pair<std::int64_t, int> BagData::GetOpenCellCost(int kind, int target) const {
  std::vector<int> prices;
  int base = 0;
  int open = 0;
  if (kind == kOpenCellBag) {
    if (TablePtr t = GetServerTable("BagConfig")) {
      base = JsonInt(*t, "default").value_or(0);
      if (auto it = t->find("ActivateGridsNeedYb"); it != t->end()) prices = ReadIntList(*it).value_or(prices);
    }
    open = static_cast<int>(Attr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT));
  } else {
    if (auto depot = UserDepotCfg::Read()) {
      base = depot->default_cells;
      prices = depot->ActivateGridsNeedYb;
    }
    // The storage cell count sits in bits 16 to 31 of the attribute, so 0x00500003 yields 0x50, or
    // 80. The cast to unsigned keeps the shift from depending on the sign, and the shift binds
    // tighter than the mask.
    open = static_cast<int>(static_cast<std::uint64_t>(Attr(OBJ_ATTR::ACTOR_STALL_GRID_COUNT)) >> 16 & 0xFFFF);
  }
  std::int64_t cost = 0;
  // Only entries 1..size carry a price, so the walk is clamped to them.
  const std::int64_t first = std::max<std::int64_t>(std::int64_t(open) + 1, std::int64_t(base) + 1);
  const std::int64_t last = std::min<std::int64_t>(target, std::int64_t(base) + std::int64_t(prices.size()));
  for (std::int64_t c = first; c <= last; ++c) cost += prices[static_cast<std::size_t>(c - base - 1)];
  return {cost, target - open};
}

// Page 0 stands for the whole storage and clears everything first; any other page replaces only
// the records of that page. Each record is stored under its own cell and keeps its own storage_id,
// whatever page was passed in.
void BagData::AddStorageList(int storage_id, const std::vector<StorageItem>& list) {
  if (storage_id < 0 || storage_id > STORAGE_PAGE) {
    Log("[BagData] storage list for page ", storage_id, " dropped");
    return;
  }
  if (storage_id == 0) {
    storage_list.clear();
  } else {
    std::erase_if(storage_list, [storage_id](const auto& kv) { return kv.second.storage_id == storage_id; });
  }
  for (const StorageItem& s : list) {
    // Records outside the known cells or pages are logged and skipped one by one, so a single bad
    // record does not lose the rest of the list.
    if (s.cell < 0 || s.cell >= StorageCells() || s.storage_id < 1 || s.storage_id > STORAGE_PAGE) {
      Log("[BagData] storage record at cell ", s.cell, " page ", s.storage_id, " dropped");
      continue;
    }
    storage_list[s.cell] = s;
  }
  // Both derived views are rebuilt from storage_list, so they have to follow the last change made
  // to it.
  RecountPages();
  SortStorageList();
}

// Counts from scratch rather than adjusting by one, so overwriting an occupied cell cannot make
// the totals drift. Slot 0 of the array stays unused because pages start at 1, and the size test
// keeps a large STORAGE_PAGE from writing past its end.
void BagData::RecountPages() {
  storage_page_count_list.fill(0);
  for (const auto& [cell, s] : storage_list)
    if (s.storage_id >= 1 && s.storage_id <= STORAGE_PAGE &&
        s.storage_id < static_cast<int>(storage_page_count_list.size()))
      ++storage_page_count_list[static_cast<std::size_t>(s.storage_id)];
}

// Rebuilds the display list with consecutive keys from 0, which are positions and not storage
// cells. Higher item ids come first, then smaller stacks, then lower is_bind; full ties keep cell
// order because the sort is stable and the map is walked by cell.
void BagData::SortStorageList() {
  std::vector<StorageItem> all;
  all.reserve(storage_list.size());
  for (const auto& [cell, s] : storage_list) all.push_back(s);
  std::stable_sort(all.begin(), all.end(), [](const StorageItem& a, const StorageItem& b) {
    if (a.item.item_id != b.item.item_id) return a.item.item_id > b.item.item_id;
    if (a.item.num != b.item.num) return a.item.num < b.item.num;
    return a.item.is_bind < b.item.is_bind;
  });
  storage_list_fuben.clear();
  for (std::size_t i = 0; i < all.size(); ++i) storage_list_fuben[static_cast<int>(i)] = std::move(all[i]);
}

// Cells are numbered across all pages, so the page argument plays no part and the lowest free cell
// wins. Returns -1 when the storage is full.
int BagData::GetOneEmptyStorage(int /*storage_id*/) const {
  for (int c = 0; c < StorageCells(); ++c)
    if (!storage_list.contains(c)) return c;
  return -1;
}

void BagData::AddOneStorageItem(int storage_id, const ItemDataWrapper& item, int cell) {
  if (cell < 0 || cell >= StorageCells() || storage_id < 1 || storage_id > STORAGE_PAGE) {
    Log("[BagData] storage add at cell ", cell, " page ", storage_id, " dropped");
    return;
  }
  StorageItem s{item, storage_id, cell};
  storage_list[cell] = s;
  RecountPages();
  // The new item takes the first gap in the display list, often one left by DelOneStorageItem, so
  // what the player already sees does not move. Sorted order returns when SortStorageList next
  // runs.
  for (int i = 0; i < StorageCells(); ++i) {
    if (!storage_list_fuben.contains(i)) {
      storage_list_fuben[i] = s;
      return;
    }
  }
}

// Returns a storage cell, not a display position. Items without a series are passed over, and -1
// means no match.
int BagData::GetStorageItemIndexBySeries(const ItemSeries& series) const {
  for (const auto& [cell, s] : storage_list)
    if (s.item.series && *s.item.series == series) return cell;
  return -1;
}

void BagData::DelOneStorageItem(int cell) {
  auto it = storage_list.find(cell);
  if (it == storage_list.end()) return;
  // Copied before the erase because the iterator and the item behind it are gone afterwards, while
  // the series is still needed to find the display entry, whose key differs from the cell.
  const std::optional<ItemSeries> series = it->second.item.series;
  storage_list.erase(it);
  RecountPages();
  if (!series) return;
  std::erase_if(storage_list_fuben, [&](const auto& kv) { return kv.second.item.series == series; });
}

// The stack count is held in both maps, so both are changed. The display list is not sorted again
// even though num is one of its sort keys, which keeps positions steady.
void BagData::SetItemChange(const ItemSeries& series, int num) {
  const int cell = GetStorageItemIndexBySeries(series);
  if (cell < 0) return;
  storage_list[cell].item.num = num;
  for (auto& [index, s] : storage_list_fuben)
    if (s.item.series && *s.item.series == series) s.item.num = num;
}

// The index is a display position from storage_list_fuben, not a cell. The pointer goes into that
// map, so it must not be held across a call that rebuilds or erases entries.
const StorageItem* BagData::GetStorageItem(int index) const {
  auto it = storage_list_fuben.find(index);
  return it == storage_list_fuben.end() ? nullptr : &it->second;
}

int BagData::GetServerEmptyStoragePage() const {
  for (int page = 1; page <= STORAGE_PAGE; ++page)
    if (GetStoragePageCount(page) < STORAGE_PAGE_COUNT) return page;
  return -1;
}

int BagData::GetStoragePageCount(int page) const {
  if (page < 1 || page >= static_cast<int>(storage_page_count_list.size())) return 0;
  return storage_page_count_list[static_cast<std::size_t>(page)];
}

double BagData::SetCleanupCdEndTime() {
  cleanup_cd_end_time = Status::NowTime + kCleanupCd;
  return cleanup_cd_end_time;
}

// The cooldown counts as over at the exact end time too, since a difference of 0 passes.
bool BagData::GetCleanupCdIsEnd() const { return cleanup_cd_end_time - Status::NowTime <= 0; }

// ---- Recycle classes ----

void BagData::BuildRecycleRows() {
  const ClientSettingTables& t = ClientSettingTables::Get();
  std::array<int, 3> p{0, 0, 0};
  if (SettingCtrl::Instance)
    if (auto got = SettingCtrl::Instance->GetEqRecycleClassNum()) p = *got;
  // The player's offsets raise the upper tier of classes 3 to 5, capped by the config. With
  // minEqClassNum 16, maxEqClassNum 20 and offsets 2 and 7, the caps are 18 and 20. A cap below 16
  // leaves the row matching nothing.
  recycle_cfg_arr_ = {
      {1, 0, 1, 10},
      {2, 0, 11, 15},
      {3, 1, 16, std::min(t.minEqClassNum + p[0], t.maxEqClassNum)},
      {4, 2, 16, std::min(t.minEqClassNum + p[1], t.maxEqClassNum)},
      {5, 3, 16, std::min(t.minEqClassNum + p[2], t.maxEqClassNum)},
  };
  std::array<int, 4> m{0, 0, 0, 0};
  if (SettingCtrl::Instance)
    if (auto got = SettingCtrl::Instance->GetSiXiangRecycleClassNum()) m = *got;
  const int base = t.sixiang_bands.empty() ? 1 : t.sixiang_bands.front().minEqClassNum;
  // When no band covers today, hi is 0, so the caps of classes 2 to 4 are at most 0 and match
  // nothing, as TierOf gives at least 1.
  const int hi = GetSiXiangRecycleClassNum().second;
  sixiang_cfg_arr_ = {
      {1, ItemType::itHorcrux1, base, std::nullopt},
      {2, ItemType::itHorcrux2, base, std::min(base + m[1], hi)},
      {3, ItemType::itHorcrux3, base, std::min(base + m[2], hi)},
      {4, ItemType::itHorcrux4, base, std::min(base + m[3], hi)},
  };
  // Class 1 keeps no cap but its own offset.
  sixiang_cfg_arr_[0].max_tier = base + m[0];
}

const std::vector<RecycleCfgRow>& BagData::GetRecycleCfgArr() {
  BuildRecycleRows();
  return recycle_cfg_arr_;
}

// Both tier bounds are inclusive. Row type 0 takes any item type, while 1, 2 and 3 split the
// higher tiers into everything else, dress and weapon, so an item fits at most one of those rows.
bool BagData::FitsRow(const RecycleCfgRow& row, int tier, int type) {
  if (tier < row.min_tier || tier > row.max_tier) return false;
  switch (row.row_type) {
    case 0:
      return true;
    case 1:
      return type != ItemType::itWeapon && type != ItemType::itDress;
    case 2:
      return type == ItemType::itDress;
    case 3:
      return type == ItemType::itWeapon;
    default:
      return false;
  }
}

// Returns the class number, or 0 for no match, and files the item only when add is true, so false
// makes it a plain query. A tier 12 item gets class 2 whatever its type.
int BagData::CheackRecycleItem(const ItemPtr& item, bool add) {
  if (!item) return 0;
  ItemConfigPtr cfg = ItemData::Config(item->item_id);
  if (!cfg) return 0;
  BuildRecycleRows();
  for (const RecycleCfgRow& row : recycle_cfg_arr_) {
    if (FitsRow(row, TierOf(*cfg), cfg->type)) {
      SetRecycleBagtype(row.cls, item, add);
      return row.cls;
    }
  }
  return 0;
}

void BagData::SetRecycleBagtype(int cls, const ItemPtr& item, bool add) {
  if (add) recycle_type_list[cls].push_back(item);
}

// Takes the first band whose inclusive day range holds today, so earlier bands win where ranges
// overlap. The {0, 0} result means no band applies.
std::pair<int, int> BagData::GetSiXiangRecycleClassNum() {
  const int day = OpenServerDay();
  for (const auto& band : ClientSettingTables::Get().sixiang_bands)
    if (day >= band.day_min && day <= band.day_max) return {band.minEqClassNum, band.maxEqClassNum};
  return {0, 0};
}

int BagData::CheackRecycleSiXiangItem(const ItemPtr& item, bool add) {
  if (!item) return 0;
  ItemConfigPtr cfg = ItemData::Config(item->item_id);
  if (!cfg) return 0;
  // An item whose openday is still ahead is left out of recycling. With openday 5 it gives class 0
  // on day 4 and is considered from day 5; no entry or no openday sets no such limit.
  if (const nlohmann::json* entry = RecycleEntry(item->item_id))
    if (auto openday = JsonInt(*entry, "openday"); openday && *openday > OpenServerDay()) return 0;
  BuildRecycleRows();
  const int tier = TierOf(*cfg);
  for (const SiXiangRecycleCfgRow& row : sixiang_cfg_arr_) {
    // An empty max_tier would mean no upper bound, which is why it is tested before being
    // compared.
    if (cfg->type != row.item_type || tier < row.min_tier || (row.max_tier && tier > *row.max_tier)) continue;
    SetRecycleSiXiangBagtype(row.cls, item, add);
    return row.cls;
  }
  return 0;
}

void BagData::SetRecycleSiXiangBagtype(int cls, const ItemPtr& item, bool add) {
  if (add) recycle_sixiang_type_list[cls].push_back(item);
}

// Gives no family unless the item has a config, a recycle entry and at least one equip position,
// so things that cannot be worn or recycled never reach the class lists.
std::optional<int> BagData::GetRecycleFamily(const ItemDataWrapper& item) {
  ItemConfigPtr cfg = ItemData::Config(item.item_id);
  if (!cfg || !RecycleEntry(item.item_id)) return std::nullopt;
  const std::vector<int>* pos = EquipData::GetPosByItemType(cfg->type);
  if (!pos || pos->empty()) return std::nullopt;
  return EquipData::GetSuitFamilyByItemType(cfg->type);
}

namespace {
std::optional<int> RecycleFamily(const ItemDataWrapper& item) { return BagData::GetRecycleFamily(item); }
}  // namespace

// Rebuilds both lists from the bag, so calling it again does not add items twice. Family 1 goes to
// the ordinary classes and family 4 to the SiXiang ones; an empty family equals neither.
void BagData::InitRecycleBagList() {
  recycle_type_list.clear();
  recycle_sixiang_type_list.clear();
  if (!ItemData::Instance) return;
  for (const auto& [cell, item] : ItemData::Instance->GetBagItemDataList()) {
    const std::optional<int> family = RecycleFamily(*item);
    if (family == 1) CheackRecycleItem(item, true);
    if (family == 4) CheackRecycleSiXiangItem(item, true);
  }
}

void BagData::AddRecycleBagData(const ItemPtr& item) {
  if (item) {
    const std::optional<int> family = RecycleFamily(*item);
    if (family == 1) CheackRecycleItem(item, true);
    if (family == 4) CheackRecycleSiXiangItem(item, true);
  }
  // Recycling is tried once five or fewer cells are free: with 100 cells, 95 held items trigger it
  // and 94 do not. The test runs even for a null item.
  const int held = ItemData::Instance ? ItemData::Instance->GetItemTotalNum() : 0;
  if (Attr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT) <= held + 5) CheackAutoRecycle();
}

void BagData::DelRecycleBagData(const ItemSeries& series) {
  // Removes at most one entry and stops there, since erasing invalidates the iterator. The SiXiang
  // lists are searched only when the ordinary ones had no match.
  auto drop_first = [&](std::map<int, std::vector<ItemPtr>>& classes) {
    for (auto& [cls, list] : classes) {
      auto it = std::find_if(list.begin(), list.end(), [&](const ItemPtr& p) { return p && p->series == series; });
      if (it != list.end()) {
        list.erase(it);
        return true;
      }
    }
    return false;
  };
  if (!drop_first(recycle_type_list)) drop_first(recycle_sixiang_type_list);
}

void BagData::CheackAutoRecycle() {
  // Outside GM mode this needs a VIP expiry that is set and still ahead of server time, plus
  // switch 9 not turned off. An unset switch 9 lets it through, whereas an unset class switch
  // below counts as off.
  if (!isGmAutoRecord) {
    const std::int64_t expiry = CommonDataManager::changeShortTimeToLongTime(Attr(OBJ_ATTR::ACTOR_VIP_GOLD));
    if (Attr(OBJ_ATTR::ACTOR_VIP_GOLD) == 0 || double(expiry) - TimeCtrl::ServerNow() <= 0) return;
    if (SettingCtrl::Instance && SettingCtrl::Instance->GetEqRecycle(9) == std::optional<bool>(false)) return;
    if (!SettingCtrl::Instance) return;
  }
  std::vector<ItemSeries> list;
  for (int i = 1; i <= 8; ++i) {
    const bool on = SettingCtrl::Instance && SettingCtrl::Instance->GetEqRecycle(i).value_or(false);
    auto it = recycle_type_list.find(i);
    if (!on || it == recycle_type_list.end()) continue;
    // Items are sent by series, so entries without one are skipped. The class lists are not
    // touched here; entries leave them through DelRecycleBagData.
    for (const ItemPtr& p : it->second)
      if (p && p->series) list.push_back(*p->series);
  }
  if (list.empty()) return;
  BagCtrl::EquipRecycle(1, list);
  Log("自动回收……", list.size());
}

bool BagDevSwitchAllowed() {
  return Globals().IS_DEBUG || (GameVoManager::Instance && GameVoManager::Instance->GetMainRoleVo().GetIsGM());
}

// A refusal leaves the flag as it was. Once set, it lets CheackAutoRecycle skip the VIP and master
// switch tests, though the class switches still decide what is recycled.
bool BagData::SetGmAutoRecord() {
  if (!BagDevSwitchAllowed()) {
    Log("[BagData] @hs refused: not a GM account");
    return false;
  }
  isGmAutoRecord = true;
  return true;
}

// ---- Tips ----

std::optional<std::vector<WayRow>> BagData::GetShortageItemFrom(int item_type, int item_id) {
  // The table is a pair: element 0 is keyed by item type and element 1 by item id. Type 0 with id
  // 10 reads key "10" of element 1, while type 3 reads key "3" of element 0 and ignores the id.
  TablePtr t = GetServerTable("ItemWayTipsConfig");
  if (!t || !t->is_array() || t->size() < 2) return std::nullopt;
  const nlohmann::json* entry = item_type <= 0 ? ByNumber((*t)[1], item_id) : ByNumber((*t)[0], item_type);
  if (!entry || !entry->is_object() || !entry->contains("way")) return std::nullopt;
  return ReadRows<WayRow>((*entry)["way"], "ItemWayTipsConfig way", ReadWay);
}

void BagData::SetShortageItem(const ShortageNotice& notice) {
  // The notice is stored before any early return, so GetConsumeData reflects the latest shortage
  // even when the way list ends up empty, as it does for qatYuanbao in an audit build.
  shortage_ = notice;
  way_list_.clear();
  if (Globals().IS_AUDIT_VERSION && notice.item_type == tagAwardType::qatYuanbao) return;
  const int day = OpenServerDay();
  for (WayRow& w : GetShortageItemFrom(notice.item_type, notice.item_id).value_or(std::vector<WayRow>{}))
    if (!w.openServerDay || (day >= w.openServerDay->first && day <= w.openServerDay->second))
      way_list_.push_back(std::move(w));
}

std::tuple<int, int, std::int64_t> BagData::GetConsumeData() const {
  return {shortage_.item_type, shortage_.item_id, shortage_.consume_num};
}

namespace {
std::optional<SpecialWay> ReadSpecialWay(const nlohmann::json& v) {
  if (!v.is_object()) return std::nullopt;
  SpecialWay w{JsonText(v, "btn_name"), JsonText(v, "name"), JsonText(v, "desc"), {}, 0, std::nullopt};
  if (auto it = v.find("fun"); it != v.end() && it->is_object()) {
    w.fun_name = JsonText(*it, "name");
    w.fun_index = JsonInt(*it, "index").value_or(0);
    w.def_index = JsonInt(*it, "def_index");
  }
  return w;
}

// Entries of SpecialItem_Cfg for the pair {type, id}.
std::vector<const nlohmann::json*> SpecialEntries(int item_type, int item_id) {
  std::vector<const nlohmann::json*> out;
  TablePtr t = NamedTables::Get("SpecialItem_Cfg");
  if (!t || !t->is_array()) return out;
  for (const nlohmann::json& e : *t) {
    if (!e.is_object() || !e.contains("item")) continue;
    // An absent or unreadable type or id is an empty optional, which equals no number, so such
    // entries never match.
    if (JsonInt(e["item"], "type") == item_type && JsonInt(e["item"], "id") == item_id) out.push_back(&e);
  }
  return out;
}
}  // namespace

std::optional<int> BagData::GetSpecialItemIndex(int item_type, int item_id) {
  for (const nlohmann::json* e : SpecialEntries(item_type, item_id)) {
    if (!e->contains("way") || !(*e)["way"].is_array()) continue;
    // The first way that carries a def_index decides, and ways without one are passed over. An
    // empty result means no default is configured for the item.
    for (const nlohmann::json& w : (*e)["way"])
      if (auto way = ReadSpecialWay(w); way && way->def_index) return way->def_index;
  }
  return std::nullopt;
}

void BagData::SetSpecialShortageItem(const ShortageNotice& notice, int position) {
  special_shortage_cfg.reset();
  for (const nlohmann::json* e : SpecialEntries(notice.item_type, notice.item_id)) {
    if (!e->contains("way") || !(*e)["way"].is_array() || (*e)["way"].empty()) continue;
    const nlohmann::json& ways = (*e)["way"];
    // position is 1-based. With three ways, position 2 picks index 1, while 0 or 5 falls back to
    // the first way, as does any position when there is just one.
    const std::size_t at =
        ways.size() >= 2 && position >= 1 && std::size_t(position) <= ways.size() ? std::size_t(position) - 1 : 0;
    special_shortage_cfg = ReadSpecialWay(ways[at]);
  }
}

// ---- Shops ----

std::vector<BagShopItem> BagData::GetBagShop() {
  const int day = OpenServerDay();
  std::vector<BagShopItem> out;
  for (BagShopItem& s : BagShopItems()) {
    const auto [from, to] = s.dayslimit;
    // Both ends of the day range count, and an end of -1 means it never closes. {3, -1} therefore
    // shows from day 3 on, and {1, 7} shows through day 7.
    if (from <= day && (to == -1 || day <= to)) out.push_back(std::move(s));
  }
  SortByItemId(out);
  return out;
}

// Works on config order, without day filter or sorting, and looks at the first four items only.
// Before day 4 the first is left out: six items give indexes 1 to 3 on day 2 and 0 to 3 on day 4.
std::vector<BagShopItem> BagData::GetBagShop2() {
  std::vector<BagShopItem> items = BagShopItems();
  const std::size_t first = OpenServerDay() < 4 ? 1 : 0;
  std::vector<BagShopItem> out;
  for (std::size_t i = first; i < items.size() && i < 4; ++i) out.push_back(items[i]);
  return out;
}

// Starts again from the config, so items removed earlier come back if their counts now allow it.
// An item missing from buy_times has no recorded purchases and stays.
void BagData::SetLimitTimeData(const std::map<int, int>& buy_times) {
  bag_shop_data = GetBagShop();
  std::erase_if(bag_shop_data, [&](const BagShopItem& s) {
    auto it = buy_times.find(s.itemId);
    return it != buy_times.end() && LimitReached(s, it->second);
  });
  SortByItemId(bag_shop_data);
}

// Can only remove an item; bringing one back takes a full SetLimitTimeData.
void BagData::SetSingleLimitTimeData(int item_id, int buy_time) {
  std::erase_if(bag_shop_data, [&](const BagShopItem& s) { return s.itemId == item_id && LimitReached(s, buy_time); });
}

int BagData::GetCanUseGoldBuyItem() const {
  return static_cast<int>(std::count_if(bag_shop_data.begin(), bag_shop_data.end(), [](const BagShopItem& s) {
    // Only the first price option is looked at, and the empty test must precede front(), as a shop
    // item may have no price.
    return !s.price.empty() && s.price.front().type == tagAwardType::qatYuanbao;
  }));
}

const std::map<int, BagShopItem>& BagData::GetNpcStoreBuyItemConfig() {
  // Built on the first call and reused afterwards, with no day or limit filter. If an item id
  // occurs twice, the later row replaces the earlier one.
  if (!npc_store_buy_item_dic) {
    npc_store_buy_item_dic.emplace();
    for (BagShopItem& s : BagShopItems()) (*npc_store_buy_item_dic)[s.itemId] = std::move(s);
  }
  return *npc_store_buy_item_dic;
}

// ---- Filters ----

int BagData::BagShowPageOfType(int t) {
  if ((t >= 1 && t <= 4) || (t >= 6 && t <= 9) || (t >= 27 && t <= 34) || (t >= 39 && t <= 47) || t == 53 ||
      (t >= 56 && t <= 83))
    return 2;
  if (t >= 15 && t <= 26) return 3;
  if (t >= 35 && t <= 38) return 4;
  if (t == 54 || t == 55 || (t >= 84 && t <= 91)) return 5;
  // Everything not listed above lands here, such as types 5, 10 to 14, 48 to 52 and any type above
  // 91, so a new item type shows on page 6 until it is given a range.
  return 6;
}

std::map<int, ItemPtr> BagData::GetBagShowData(int page) const {
  if (!ItemData::Instance) return {};
  const auto& grid = ItemData::Instance->GetBagItemDataList();
  // Page 1 is the whole bag with its real cell numbers as keys. The other pages are renumbered
  // from 0 in cell order, so their keys must not be used as bag cells.
  if (page == 1) return grid;
  std::map<int, ItemPtr> out;
  for (const auto& [cell, item] : grid) {
    ItemConfigPtr cfg = ItemData::Config(item->item_id);
    if (cfg && BagShowPageOfType(cfg->type) == page) out[static_cast<int>(out.size())] = item;
  }
  return out;
}

namespace {
struct RecoveryRow {
  std::string name;
  int openSvrDay = 0;
  int LevelMax = 0;
  int circleMax = 0;
  std::vector<std::vector<std::int64_t>> equips;
};

std::vector<RecoveryRow> RecoveryRows() {
  TablePtr t = GetServerTable("EquipRecoveryCfg");
  if (!t) return {};
  return ReadRows<RecoveryRow>(*t, "EquipRecoveryCfg", [](const nlohmann::json& v) -> std::optional<RecoveryRow> {
    if (!v.is_object()) return std::nullopt;
    RecoveryRow r{JsonText(v, "name"),
                  JsonInt(v, "openSvrDay").value_or(0),
                  JsonInt(v, "LevelMax").value_or(0),
                  JsonInt(v, "circleMax").value_or(0),
                  {}};
    if (auto it = v.find("equips"); it != v.end() && it->is_array()) {
      for (const nlohmann::json& e : *it) {
        std::vector<std::int64_t> nums;
        if (e.is_array())
          for (const nlohmann::json& n : e)
            if (n.is_number_integer()) nums.push_back(n.get<std::int64_t>());
        // Empty lists are dropped here, which is what lets GetRewardValue and
        // GetBoolSatisfyCondition call front() without a check.
        if (!nums.empty()) r.equips.push_back(std::move(nums));
      }
    }
    return r;
  });
}

// A missing condition reads as 0, that is, no requirement, so such items pass the level and circle
// limits.
int CondValue(const ItemConfig& cfg, int cond) {
  for (const UseCondRecord& c : cfg.conds)
    if (c.cond == cond) return c.value;
  return 0;
}
}  // namespace

// Adds up four amounts for items whose id heads an equips list. A list {500, 10, 0, 20, 0, 30, 40}
// adds 10, 20, 30 and 40 for each item 500, and a shorter list adds only the elements it has.
std::array<std::int64_t, 4> BagData::GetRewardValue(const std::vector<ItemPtr>& items) {
  std::array<std::int64_t, 4> sum{0, 0, 0, 0};
  for (const RecoveryRow& row : RecoveryRows())
    for (const auto& e : row.equips)
      for (const ItemPtr& item : items) {
        if (!item || e.front() != item->item_id) continue;
        const std::array<std::size_t, 4> at{1, 3, 5, 6};  // elements 2, 4, 6 and 7
        for (std::size_t k = 0; k < 4; ++k)
          if (at[k] < e.size()) sum[k] += e[at[k]];
      }
  return sum;
}

std::pair<std::vector<BagData::NameBtn>, std::vector<BagData::NameBtn>> BagData::GetNameBtn() {
  std::vector<NameBtn> list;
  const std::vector<RecoveryRow> rows = RecoveryRows();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].openSvrDay <= OpenServerDay()) list.push_back({rows[i].name, static_cast<int>(i) + 1});
  std::vector<NameBtn> reversed(list.rbegin(), list.rend());
  return {reversed, list};
}

void BagData::SetBtnSelectData() {
  btn_data.clear();
  int k = 0;
  for (const RecoveryRow& row : RecoveryRows())
    if (row.openSvrDay <= OpenServerDay()) btn_data[++k] = GetBagHadItemData(row.LevelMax, row.circleMax);
}

std::map<int, ItemPtr> BagData::GetBagHadItemData(int level_limit, int circle_limit) {
  std::map<int, ItemPtr> out;
  for (const ItemPtr& item : ShanXuanGodEquip())
    if (ItemData::GetIsEquip(item->item_id) && GetBoolSatisfyCondition(item->item_id, level_limit, circle_limit))
      out[static_cast<int>(out.size())] = item;
  return out;
}

bool BagData::GetBoolSatisfyCondition(int item_id, int level_limit, int circle_limit) {
  bool named = false;
  // Being named in any row is enough; it need not be the row the limits came from. Items named
  // nowhere are refused before their config is read.
  for (const RecoveryRow& row : RecoveryRows())
    for (const auto& e : row.equips) named = named || e.front() == item_id;
  if (!named) return false;
  ItemConfigPtr cfg = ItemData::Config(item_id);
  if (!cfg) return false;
  const int level = CondValue(*cfg, UseCondition::ucLevel);
  const int circle = CondValue(*cfg, UseCondition::ucMinCircle);
  // A positive circle limit replaces the level test: with limit 2, circles 0 to 2 pass at any
  // level. Without one, only items that need no circle pass, and their level must be within
  // level_limit.
  if (circle_limit > 0) return circle <= circle_limit;
  return level <= level_limit && circle <= 0;
}

// Keeps the bag items that do not carry the godEquip flag, so those never reach the recovery lists
// built by GetBagHadItemData.
std::vector<ItemPtr> BagData::ShanXuanGodEquip() {
  std::vector<ItemPtr> out;
  if (!ItemData::Instance) return out;
  for (const auto& [cell, item] : ItemData::Instance->GetBagItemDataList()) {
    ItemConfigPtr cfg = ItemData::Config(item->item_id);
    if (cfg && !ItemData::HasFlag(*cfg, "godEquip")) out.push_back(item);
  }
  return out;
}

std::vector<ItemPtr> BagData::GetCanDecomposeHandBook() {
  std::vector<ItemPtr> out;
  if (!ItemData::Instance) return out;
  for (const auto& [cell, item] : ItemData::Instance->GetBagItemDataList()) {
    ItemConfigPtr cfg = ItemData::Config(item->item_id);
    if (cfg && ItemData::HasFlag(*cfg, "cardReclaim")) out.push_back(item);
  }
  return out;
}

// ---- Records ----

void BagData::SetMyRecordChange(int sign_flag, const std::vector<SmeltRecordEntry>& records) {
  if (sign_flag == Record_Sign::All) {
    // The whole list again (a reconnect asks for it): it replaces what is held.
    record_my_list = records;
  } else if (sign_flag == Record_Sign::Single) {
    // Each record goes to the front in turn, so the last of a batch ends up first: {a, b} added to
    // {c} gives {b, a, c}.
    for (const SmeltRecordEntry& r : records) record_my_list.insert(record_my_list.begin(), r);
  }
  // Cutting from the back drops the records that have been held longest, since new ones enter at
  // the front. The event below fires for any flag, even one that changed nothing.
  if (record_my_list.size() > kMaxMyRecords) record_my_list.resize(kMaxMyRecords);
  GlobalEventSystem::Fire(SmeltEquipment::Smelt_Record);
}

void BagData::SetWorldRecordChange(std::vector<SmeltRecordEntry> records) {
  record_world_list = std::move(records);
  GlobalEventSystem::Fire(SmeltEquipment::Smelt_Record);
}

void BagData::SetDailyAwardAttrData(const std::vector<DailyAwardAttrEntry>& list) {
  // Merges by award_Type: a type in the list overwrites its old entry, and types not mentioned
  // keep theirs.
  for (const DailyAwardAttrEntry& e : list) DailyAwardAttr_list[e.award_Type] = e;
  GlobalEventSystem::Fire(MoHunMiBaoEvent::MoHunMiBaoDailyAttrBack);
}
