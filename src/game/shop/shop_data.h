#pragma once
// The shop as far as its callers ask it: the quick-buy lists shown beside a cost (filled by
// the server's list pushes), and one store entry's record and configuration for the
// special-ring offer (empty until the shop feature fills them).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/common_struct.h"
#include "runtime/event_system.h"
#include "runtime/singleton_slot.h"

namespace ShopEventType {
// The quick-buy data changed.
inline constexpr EventId<> FAST_SHOP_DATA_UPDATE{"FAST_SHOP_DATA_UPDATE"};
}  // namespace ShopEventType

struct ShopOneItemData {
  bool need_del = false;  // the entry is gone from the store
};

struct ShopPrice {
  int price = 0;
  int type = 0;  // the money kind
};

// The quick-buy lists; Type_3 to Type_6 belong to compose tracks 5 to 8, Type_7 to track 9.
namespace QuicklyBuyType {
inline constexpr int Type_1 = 1;  // the bless page
inline constexpr int Type_3 = 3;
inline constexpr int Type_4 = 4;
inline constexpr int Type_5 = 5;
inline constexpr int Type_6 = 6;
inline constexpr int Type_7 = 7;
inline constexpr int Type_8 = 8;  // the god-plate page
}  // namespace QuicklyBuyType

// One quick-buy row.
struct QuickBuyItem {
  int id = 0;  // the shop item id
  int item = 0;
  int buyOnceCount = 1;
  std::vector<ShopPrice> price;
  int dayLimitCount = 0;  // 0: no daily limit
  int bought_time = 0;    // units bought today
  std::optional<int> autouse;
};

// One entry of a shop column (the guild's exploit shop is column 8).
struct ShopColumnEntry {
  struct Price {
    int type = 0;  // the money kind
    int price = 0;
    bool bind = false;
  };
  int id = 0;
  int item = 0;
  int buyOnceCount = 1;
  std::vector<Price> price;
  int dayLimitCount = 0;  // 0: no daily limit
  int bought_time = 0;    // bought today; 0 until the shop feature counts it
  int needGuildLevel = 0;
  std::pair<int, int> dayslimit{1, -1};  // open-server days; a last day of -1 has no end

  // The price shown and paid: the first of the list (none: free, money kind 0).
  Price FirstPrice() const { return price.empty() ? Price{} : price.front(); }
  // What an item cell shows of the entry: its item, the count one purchase gives, bound as
  // its price says.
  ItemDataWrapper CellItem() const {
    ItemDataWrapper w;
    w.item_id = item;
    w.num = buyOnceCount;
    w.is_bind = FirstPrice().bind ? 1 : 0;
    return w;
  }
};

struct ShopItemCfg {
  int id = 0;    // the store entry
  int item = 0;  // the item it sells
  std::vector<ShopPrice> price;
};

class ShopData : public Singleton<ShopData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ShopData]:Attempt to create singleton twice!";

  std::optional<ShopOneItemData> GetShopOneItemData(int store, int item_id) const;
  std::optional<ShopItemCfg> GetItemCfg(int store, int item_id) const;
  // The gold price of the first store entry selling the item; nothing while no entry prices it.
  std::optional<std::int64_t> GetItemGold(int item_id) const;
  // Store the records and fire FAST_SHOP_DATA_UPDATE.
  void SetShopOneItemData(int store, int item_id, ShopOneItemData data);
  void SetItemCfg(int store, int item_id, ShopItemCfg cfg) { cfgs_[{store, item_id}] = std::move(cfg); }

  // The list of that kind in display order; empty when the kind has none.
  std::vector<QuickBuyItem> GetShopQuickBuyItem(int type) const;
  // Replaces the kind's list and fires FAST_SHOP_DATA_UPDATE.
  void SetShopQuickBuyItem(int type, std::vector<QuickBuyItem> entries);
  // A column's entries in shop order, from the column table; empty for a column without a row.
  std::vector<ShopColumnEntry> GetOneColumnData(int column) const;
  // The first entry selling the item, walking the columns by number; nothing when none does.
  std::optional<ShopColumnEntry> FindColumnEntryByItem(int item_id) const;
  // One entry from its record (a column row, or the record a window is handed); nothing, with
  // one log line, for a value that is no record.
  static std::optional<ShopColumnEntry> ColumnEntryFromJson(const nlohmann::json& row);
  static std::string GetMoneyTypeIcon(int money_type);
  // The money kind's name in the money table, "" for a kind without a row.
  static std::string GetMoneyTypeName(int money_type);
  // The role attribute holding that money's balance; nothing for a kind without one.
  static std::optional<int> GetMoneyObjAttrIndex(int money_type);

 private:
  std::map<std::pair<int, int>, ShopOneItemData> items_;
  std::map<std::pair<int, int>, ShopItemCfg> cfgs_;
  std::map<int, std::vector<QuickBuyItem>> quick_buy_;
};
