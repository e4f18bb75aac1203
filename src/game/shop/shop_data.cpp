/*
 * Stores what the shop knows from the server and reads store entries from the StoreColumnCfg
 * table. Setters write first and then fire FAST_SHOP_DATA_UPDATE, so listeners that read back see
 * the new data. Getters return copies, which stay valid when a later message replaces the stored
 * ones. Table rows pass through ColumnEntryFromJson, the same conversion the quick-buy window uses
 * for a record it is handed.
 */
#include "game/shop/shop_data.h"

#include <algorithm>
#include <charconv>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/role/role_data.h"

namespace {

// The fallback covers both a missing key and a value that cannot be read as a number.
int IntOf(const nlohmann::json& row, const char* key, int fallback) {
  auto it = row.find(key);
  return it == row.end() ? fallback : LooseNumberAs<int>(*it, key).value_or(fallback);
}

}  // namespace

std::optional<ShopOneItemData> ShopData::GetShopOneItemData(int store, int item_id) const {
  auto it = items_.find({store, item_id});
  if (it == items_.end()) return std::nullopt;
  return it->second;
}

std::optional<ShopItemCfg> ShopData::GetItemCfg(int store, int item_id) const {
  auto it = cfgs_.find({store, item_id});
  if (it == cfgs_.end()) return std::nullopt;
  return it->second;
}

void ShopData::SetShopOneItemData(int store, int item_id, ShopOneItemData data) {
  items_[{store, item_id}] = data;
  GlobalEventSystem::Fire(ShopEventType::FAST_SHOP_DATA_UPDATE);
}

// Takes the first positive price of the first matching configuration that has one: prices 0 and 50
// give 50. A configuration with no positive price does not end the search.
std::optional<std::int64_t> ShopData::GetItemGold(int item_id) const {
  for (const auto& [key, cfg] : cfgs_) {
    if (cfg.item != item_id) continue;
    for (const ShopPrice& p : cfg.price)
      if (p.price > 0) return p.price;
  }
  return std::nullopt;
}

std::vector<QuickBuyItem> ShopData::GetShopQuickBuyItem(int type) const {
  auto it = quick_buy_.find(type);
  // A type that was never received and one with an empty list look the same to the caller.
  return it == quick_buy_.end() ? std::vector<QuickBuyItem>{} : it->second;
}

void ShopData::SetShopQuickBuyItem(int type, std::vector<QuickBuyItem> entries) {
  quick_buy_[type] = std::move(entries);
  GlobalEventSystem::Fire(ShopEventType::FAST_SHOP_DATA_UPDATE);
}

std::string ShopData::GetMoneyTypeIcon(int money_type) { return RoleData::GetMoneyTypeIconByAwarType(money_type); }

std::string ShopData::GetMoneyTypeName(int money_type) { return RoleData::GetMoneyNameByRewardType(money_type); }

std::optional<int> ShopData::GetMoneyObjAttrIndex(int money_type) { return RoleData::GetAttrKey(money_type); }
// Lenient about fields and strict about shape: missing numbers take their defaults, while a row
// that is no object gives nothing. An entry without a readable id or item is still returned, with
// 0 there.
std::optional<ShopColumnEntry> ShopData::ColumnEntryFromJson(const nlohmann::json& row) {
  if (!row.is_object()) {
    if (engine::logging::FirstTime("StoreColumnCfg row")) Log("[ShopData] a store entry is not a record");
    return std::nullopt;
  }
  ShopColumnEntry e;
  e.id = IntOf(row, "id", 0);
  e.item = IntOf(row, "item", 0);
  e.buyOnceCount = IntOf(row, "buyOnceCount", 1);
  e.dayLimitCount = IntOf(row, "dayLimitCount", 0);
  e.bought_time = IntOf(row, "bought_time", 0);
  e.needGuildLevel = IntOf(row, "needGuildLevel", 0);
  if (auto it = row.find("price"); it != row.end() && it->is_array()) {
    for (const nlohmann::json& p : *it) {
      if (!p.is_object()) continue;
      auto bind = p.find("bind");
      // The flag may be written as a boolean or as a number, so true and 1 both count as bound; a
      // missing flag means unbound.
      const bool bound = bind != p.end() && (bind->is_boolean() ? bind->get<bool>() : IntOf(p, "bind", 0) != 0);
      e.price.push_back({IntOf(p, "type", 0), IntOf(p, "price", 0), bound});
    }
  }
  // Needs both ends of the pair; a shorter list leaves the entry's default. An unreadable first
  // element becomes 1 and an unreadable second one -1.
  if (auto it = row.find("dayslimit"); it != row.end() && it->is_array() && it->size() >= 2)
    e.dayslimit = {LooseNumberAs<int>((*it)[0], "dayslimit").value_or(1),
                   LooseNumberAs<int>((*it)[1], "dayslimit").value_or(-1)};
  return e;
}

std::vector<ShopColumnEntry> ShopData::GetOneColumnData(int column) const {
  std::vector<ShopColumnEntry> out;
  TablePtr table = NamedTables::Get("StoreColumnCfg");
  // JSON object keys are text, so column 3 is looked up as "3".
  const std::string key = std::to_string(column);
  if (!table || !table->is_object() || !table->contains(key) || !(*table)[key].is_array()) return out;
  // Keeps the table's row order and skips rows that are not records, so positions in the result
  // can differ from those in the table.
  for (const nlohmann::json& row : (*table)[key])
    if (std::optional<ShopColumnEntry> e = ColumnEntryFromJson(row)) out.push_back(std::move(*e));
  return out;
}

std::optional<ShopColumnEntry> ShopData::FindColumnEntryByItem(int item_id) const {
  TablePtr table = NamedTables::Get("StoreColumnCfg");
  if (!table || !table->is_object()) return std::nullopt;
  std::vector<int> columns;
  for (const auto& [key, rows] : table->items()) {
    int n = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
    // The whole key must be a number: "12a" parses as 12 but stops before the end, so it is left
    // out.
    if (ec == std::errc() && end == key.data() + key.size()) columns.push_back(n);
  }
  // Sorted as numbers because the keys are text, where "10" comes before "2". An item sold in both
  // columns is therefore found in column 2, and within a column the first row wins.
  std::sort(columns.begin(), columns.end());
  for (int column : columns)
    for (ShopColumnEntry& e : GetOneColumnData(column))
      if (e.item == item_id) return std::move(e);
  return std::nullopt;
}
