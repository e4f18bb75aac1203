#include "game/explore/treasure_warehouse.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "game/bag/bag_data.h"
#include "game/other/other_data.h"

namespace {

constexpr int kSiXiangFamily = 4;

bool OpenDayReached(int item_id) {
  const nlohmann::json* entry = BagData::GetEquipRecycleEntry(item_id);
  if (!entry || !entry->is_object()) return false;
  auto it = entry->find("openday");
  if (it == entry->end() || !it->is_number_integer()) return true;
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  return it->get<std::int64_t>() <= day;
}

void SortShown(std::vector<ItemPtr>& list) {
  const auto less = [](const ItemPtr& a, const ItemPtr& b) {
    return std::tie(a->type, a->item_id, a->num, a->is_bind) < std::tie(b->type, b->item_id, b->num, b->is_bind);
  };
  // The shown lists come sorted from their rebuild; a second sort would only copy pointers.
  if (!std::is_sorted(list.begin(), list.end(), less)) std::stable_sort(list.begin(), list.end(), less);
}

}  // namespace

void TreasureWarehouse::SetWarehouse(std::vector<ItemDataWrapper> items) {
  items_.clear();
  items_.reserve(items.size());
  // A warehouse holds many units of few kinds: each id's config and family is looked up once.
  std::map<int, ItemConfigPtr> configs;
  for (ItemDataWrapper& item : items) {
    if (!item.stdItem) {
      auto [it, fresh] = configs.try_emplace(item.item_id);
      if (fresh) it->second = ItemData::Config(item.item_id);
      item.stdItem = it->second;
    }
    items_.push_back(std::make_shared<const ItemDataWrapper>(std::move(item)));
  }
  BuildShownLists();
  UpdataRecycleList();
}

std::optional<int> TreasureWarehouse::FamilyOf(const ItemDataWrapper& item) {
  // The family follows the item's config and the recycle table alone.
  auto [it, fresh] = family_by_id_.try_emplace(item.item_id);
  if (fresh) it->second = BagData::GetRecycleFamily(item);
  return it->second;
}

void TreasureWarehouse::FileShown(const ItemPtr& item) {
  // Without a config or a slot for its type an item is only held, never recycled.
  const std::optional<int> family = FamilyOf(*item);
  if (!family) return;
  if (*family == kSiXiangFamily) {
    if (OpenDayReached(item->item_id)) sixiang_list_.push_back(item);
  } else {
    equip_list_.push_back(item);
  }
}

void TreasureWarehouse::BuildShownLists() {
  equip_list_.clear();
  sixiang_list_.clear();
  for (const ItemPtr& item : items_) FileShown(item);
  SortShown(equip_list_);
  SortShown(sixiang_list_);
}

void TreasureWarehouse::AppendShown(const std::vector<ItemDataWrapper>& items) {
  for (const ItemDataWrapper& item : items) {
    ItemDataWrapper copy = item;
    if (!copy.stdItem) copy.stdItem = ItemData::Config(copy.item_id);
    if (!copy.stdItem) continue;
    FileShown(std::make_shared<const ItemDataWrapper>(std::move(copy)));
  }
}

void TreasureWarehouse::SortAll() {
  SortShown(items_);
  SortShown(equip_list_);
  SortShown(sixiang_list_);
}

void TreasureWarehouse::UpdataRecycleList() {
  recycle_list_.clear();
  recycle_sixiang_list_.clear();
  BagData* bag = BagData::Instance;
  // Every held item is classed again, a four-symbol one before its open day under class 0.
  for (const ItemPtr& item : items_) {
    const std::optional<int> family = FamilyOf(*item);
    if (family == 1) recycle_list_[bag ? bag->CheackRecycleItem(item, false) : 0].push_back(item);
    if (family == kSiXiangFamily)
      recycle_sixiang_list_[bag ? bag->CheackRecycleSiXiangItem(item, false) : 0].push_back(item);
  }
}
