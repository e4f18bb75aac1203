#include "game/shop/shop_data.h"

#include "game/role/role_data.h"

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
  return it == quick_buy_.end() ? std::vector<QuickBuyItem>{} : it->second;
}

void ShopData::SetShopQuickBuyItem(int type, std::vector<QuickBuyItem> entries) {
  quick_buy_[type] = std::move(entries);
  GlobalEventSystem::Fire(ShopEventType::FAST_SHOP_DATA_UPDATE);
}

std::string ShopData::GetMoneyTypeIcon(int money_type) { return RoleData::GetMoneyTypeIconByAwarType(money_type); }

std::string ShopData::GetMoneyTypeName(int money_type) { return RoleData::GetMoneyNameByRewardType(money_type); }

std::optional<int> ShopData::GetMoneyObjAttrIndex(int money_type) { return RoleData::GetAttrKey(money_type); }
