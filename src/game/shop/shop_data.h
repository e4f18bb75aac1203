#pragma once
// The shop as far as the special-ring offer asks it: one store entry's quick-buy record and its
// configuration. The shop feature fills both; until then they stay empty.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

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

 private:
  std::map<std::pair<int, int>, ShopOneItemData> items_;
  std::map<std::pair<int, int>, ShopItemCfg> cfgs_;
};
