#pragma once
// What the bag window's pages read from the bag models and send through the bag controller,
// in the shapes the pages draw: grid data lists, shop rows, warehouse lists, lock state, cell
// costs and the requests.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/item_series.h"

struct ItemDataWrapper;
using ItemPtr = std::shared_ptr<const ItemDataWrapper>;

struct BagShopRow;

struct BagPageData {
  static constexpr int kNotLocked = 0;
  static constexpr int kUnlocked = 1;
  static constexpr int kLocked = 2;

  // ---- bag ----
  // Cells of the bag grid (BagConfig max), at least the open bag cells.
  static int BagMaxCells();
  // Filter page 1 to 6 laid into `cells` slots (an empty slot holds nothing).
  static std::vector<std::any> ShowData(int filter, int cells);
  // The same slots as the bag's own records (nothing for an empty slot), no copy made.
  static std::vector<ItemPtr> ShowItems(int filter, int cells);
  static std::vector<BagShopRow> ShopRows();
  // The buy dialog's first quantity: 100 for item 2101, 10 for 2395, 50 otherwise.
  static int PreBuyNum(int item_id);
  static nlohmann::json ShopRowToJson(const BagShopRow& row);
  static BagShopRow ShopRowFromJson(const nlohmann::json& row);
  static void SendBuyItem(int store, int item_id, int num);
  static bool CleanupCdIsEnd();
  static double StartCleanupCd();
  static double CleanupCdEnd();
  static void SendUseAll();
  static void SendUseExpBall(int row, const ItemSeries& series);
  // Teleports through the common scene table's "sceneTele" entry of that key.
  static void Teleport(std::string_view tele_key);

  // ---- warehouse ----
  static int StoragePages();
  static int StorageCells();
  static std::vector<std::any> StorageShowData(int cells);
  static int StorageItemCount();
  static void SortStorage();
  static int StorageLockType();
  // (cost in diamonds, cells) to open cells up to the 1-based target; kind 2 the bag.
  static std::pair<std::int64_t, int> OpenCellCost(int kind, int target);
  static void SendStorageListReq(int page);
  static void SendStorageLockTypeReq();
  static void SendStorageSetLockReq(const std::string& password);
  static void SendStorageTempUnlockReq(const std::string& password);
  static void SendStorageDelLockReq(const std::string& password);
  static void SendStorageChangeLockReq(const std::string& old_password, const std::string& new_password);
  static void SendStorageRecoveryLockReq();
  static void SendStorageBuyCell(int cell_id);
  static void SendExpandBagReq(int expand_num);
};
