#include "game/bag/bag_page_data.h"

#include <algorithm>

#include "config/named_tables.h"
#include "config/table.h"
#include "game/bag/bag_page.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "runtime/status.h"

namespace {
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
}  // namespace

int BagPageData::BagMaxCells() {
  TablePtr cfg = NamedTables::Get("BagConfig");
  const int max = cfg && cfg->is_object() ? FieldInt<int>(*cfg, "max").value_or(0) : 0;
  return std::max<int>({max, static_cast<int>(Attr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT)), 55});
}

std::vector<std::any> BagPageData::ShowData(int /*filter*/, int cells) {
  std::vector<std::any> list(static_cast<std::size_t>(std::max(cells, 0)));
  if (!ItemData::Instance) return list;
  for (const auto& [index, item] : ItemData::Instance->GetBagItemDataList())
    if (item && index >= 0 && index < cells) list[static_cast<std::size_t>(index)] = *item;
  return list;
}

std::vector<BagShopRow> BagPageData::ShopRows() { return {}; }

int BagPageData::PreBuyNum(int item_id) {
  if (item_id == 2101) return 100;
  if (item_id == 2395) return 10;
  return 50;
}

nlohmann::json BagPageData::ShopRowToJson(const BagShopRow& row) {
  nlohmann::json costs = nlohmann::json::array();
  for (const BagShopRow::Cost& c : row.consumes) costs.push_back({{"type", c.type}, {"count", c.count}});
  return {{"itemId", row.itemId}, {"consumes", costs}, {"preNum", row.preNum}};
}

BagShopRow BagPageData::ShopRowFromJson(const nlohmann::json& row) {
  BagShopRow out;
  if (!row.is_object()) return out;
  out.itemId = FieldInt<int>(row, "itemId").value_or(0);
  out.preNum = FieldInt<int>(row, "preNum").value_or(0);
  if (auto it = row.find("consumes"); it != row.end() && it->is_array())
    for (const nlohmann::json& c : *it)
      if (c.is_object())
        out.consumes.push_back({FieldInt<int>(c, "type").value_or(0), FieldInt<std::int64_t>(c, "count").value_or(0)});
  return out;
}

void BagPageData::SendBuyItem(int, int, int) {}

bool BagPageData::CleanupCdIsEnd() { return true; }
double BagPageData::StartCleanupCd() { return Status::NowTime + 5; }
double BagPageData::CleanupCdEnd() { return 0; }
void BagPageData::SendUseAll() {}
void BagPageData::SendUseExpBall(int, const ItemSeries&) {}
void BagPageData::Teleport(std::string_view) {}
int BagPageData::StoragePages() { return 16; }
int BagPageData::StorageCells() { return 400; }
std::vector<std::any> BagPageData::StorageShowData(int cells) {
  return std::vector<std::any>(static_cast<std::size_t>(cells));
}
int BagPageData::StorageItemCount() { return 0; }
void BagPageData::SortStorage() {}
int BagPageData::StorageLockType() { return kNotLocked; }
std::pair<std::int64_t, int> BagPageData::OpenCellCost(int, int) { return {0, 0}; }
void BagPageData::SendStorageListReq(int) {}
void BagPageData::SendStorageLockTypeReq() {}
void BagPageData::SendStorageSetLockReq(const std::string&) {}
void BagPageData::SendStorageTempUnlockReq(const std::string&) {}
void BagPageData::SendStorageDelLockReq(const std::string&) {}
void BagPageData::SendStorageChangeLockReq(const std::string&, const std::string&) {}
void BagPageData::SendStorageRecoveryLockReq() {}
void BagPageData::SendStorageBuyCell(int) {}
void BagPageData::SendExpandBagReq(int) {}
