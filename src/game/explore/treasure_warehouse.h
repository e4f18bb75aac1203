#pragma once
// A treasure-hunt warehouse as the recycle pages read it: the items the server last sent, the
// recyclable equipment and four-symbol items in a fixed order, and the items by recycle class.
// The treasure hunt and the unlimited treasure hunt each keep one.
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "game/bag/item_data.h"

class TreasureWarehouse {
 public:
  // Replaces the contents (configs attached here) and rebuilds every list.
  void SetWarehouse(std::vector<ItemDataWrapper> items);
  // The same from the wire's item records.
  template <class Records>
  void SetWarehouseRecords(const Records& records) {
    std::vector<ItemDataWrapper> items;
    for (const auto& r : records) items.push_back(ItemData::FromRecord(r));
    SetWarehouse(std::move(items));
  }
  const std::vector<ItemPtr>& GetItems() const { return items_; }

  // Items with an equipment recycle row, four-symbol items excluded, sorted by record type,
  // item id, count and bind flag.
  const std::vector<ItemPtr>& GetEquipDataList() const { return equip_list_; }
  // Four-symbol items with a recycle row whose open day has come, in the same order.
  const std::vector<ItemPtr>& GetSiXiangDataList() const { return sixiang_list_; }
  // Recycle class -> items, classed by the bag's rules without filing; 0 holds the unclassed.
  const std::map<int, std::vector<ItemPtr>>& GetRecycleList() const { return recycle_list_; }
  const std::map<int, std::vector<ItemPtr>>& GetRecycleSiXiangList() const { return recycle_sixiang_list_; }
  // Classes both lists again (after the class numbers changed).
  void UpdataRecycleList();

 protected:
  // Sorts the items and both shown lists by item type, item id, count and bind flag.
  void SortAll();
  // Files the items that have a config into the shown lists only.
  void AppendShown(const std::vector<ItemDataWrapper>& items);

 private:
  void BuildShownLists();
  void FileShown(const ItemPtr& item);
  std::optional<int> FamilyOf(const ItemDataWrapper& item);

  std::vector<ItemPtr> items_;
  std::vector<ItemPtr> equip_list_;
  std::vector<ItemPtr> sixiang_list_;
  std::map<int, std::vector<ItemPtr>> recycle_list_;
  std::map<int, std::vector<ItemPtr>> recycle_sixiang_list_;
  std::map<int, std::optional<int>> family_by_id_;
};
