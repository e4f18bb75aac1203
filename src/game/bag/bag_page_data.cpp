/*
 * Turns the bag singletons' data into the shapes the window's pages draw, and passes the pages'
 * requests on to the controller. Maps keyed by cell index become flat lists with one entry per
 * grid cell, and shop entries become rows that can travel as JSON. No state is kept here, so a
 * page has to ask again after the models change. A read whose singleton is absent answers with a
 * default, and a send is then dropped.
 */
#include "game/bag/bag_page_data.h"

#include <algorithm>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_page.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"

namespace {

std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// Copies each item into the slot its map key names, leaving gaps as empty std::any values. With 3
// cells and keys 0, 2 and 5, slots 0 and 2 are filled, slot 1 stays empty and key 5 is dropped.
std::vector<std::any> Slots(const std::map<int, ItemPtr>& items, int cells) {
  // The clamp comes before the cast because a negative count cast to size_t would ask for an
  // enormous list.
  std::vector<std::any> list(static_cast<std::size_t>(std::max(cells, 0)));
  for (const auto& [index, item] : items)
    if (item && index >= 0 && index < cells) list[static_cast<std::size_t>(index)] = *item;
  return list;
}

}  // namespace

int BagPageData::BagMaxCells() {
  TablePtr cfg = NamedTables::Get("BagConfig");
  const int max = cfg ? FieldInt<int>(*cfg, "max").value_or(0) : 0;
  // The largest of the three wins: a table value of 200 with 60 open cells gives 200, while a
  // missing table with 60 open cells gives 60. With neither, the grid still has 55 cells.
  return std::max<int>({max, static_cast<int>(Attr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT)), 55});
}

std::vector<std::any> BagPageData::ShowData(int filter, int cells) {
  if (BagData::Instance) return Slots(BagData::Instance->GetBagShowData(filter), cells);
  // Without BagData there is no filtering, so the whole bag is laid out whatever the filter says.
  return Slots(ItemData::Instance ? ItemData::Instance->GetBagItemDataList() : std::map<int, ItemPtr>{}, cells);
}

// Slots share ownership of the records, so a record stays alive while the returned list holds it,
// even if the bag drops it meanwhile.
std::vector<ItemPtr> BagPageData::ShowItems(int filter, int cells) {
  std::vector<ItemPtr> list(static_cast<std::size_t>(std::max(cells, 0)));
  auto place = [&](const std::map<int, ItemPtr>& items) {
    for (const auto& [index, item] : items)
      if (index >= 0 && index < cells) list[static_cast<std::size_t>(index)] = item;
  };
  // The whole bag is the model's own map: read in place.
  if (filter == 1 || !BagData::Instance) {
    if (ItemData::Instance) place(ItemData::Instance->GetBagItemDataList());
  } else {
    place(BagData::Instance->GetBagShowData(filter));
  }
  return list;
}

std::vector<BagShopRow> BagPageData::ShopRows() {
  std::vector<BagShopRow> rows;
  // Costs keep the store's order, since the first one is the row's price. preNum stays 0 here;
  // PreBuyNum gives that quantity by item id.
  for (const BagShopItem& item : BagData::GetBagShop2()) {
    BagShopRow row;
    row.itemId = item.itemId;
    for (const CostOption& c : item.price) row.consumes.push_back({c.type, c.count});
    rows.push_back(std::move(row));
  }
  return rows;
}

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

// Reads back the keys ShopRowToJson writes. A missing number becomes 0 and a row that is not an
// object gives a default row. A cost that is not an object is skipped, so the costs after it move
// up one place.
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

// Nothing is returned, so a caller cannot tell a sent request from one dropped for want of a
// controller.
void BagPageData::SendBuyItem(int store, int item_id, int num) {
  if (BagCtrl::Instance) BagCtrl::Instance->SendBuyItem(store, item_id, num);
}

// With no model the cooldown counts as over, matching the end time of 0 the two calls below give.
bool BagPageData::CleanupCdIsEnd() { return !BagData::Instance || BagData::Instance->GetCleanupCdIsEnd(); }
double BagPageData::StartCleanupCd() { return BagData::Instance ? BagData::Instance->SetCleanupCdEndTime() : 0; }
double BagPageData::CleanupCdEnd() { return BagData::Instance ? BagData::Instance->GetCleanupCdEndTime() : 0; }

void BagPageData::SendUseAll() {
  if (BagCtrl::Instance) BagCtrl::Instance->UseAllItemOnceReq();
}

void BagPageData::SendUseExpBall(int row, const ItemSeries& series) {
  constexpr int kExpBead = 2;  // ItemSpecialType::ExpBead
  if (BagCtrl::Instance) BagCtrl::Instance->SendUseSpecialItemReq(kExpBead, row, series);
}

void BagPageData::Teleport(std::string_view tele_key) {
  TablePtr cfg = NamedTables::Get("CommonSceneConfig");
  const nlohmann::json* tele = nullptr;
  if (cfg && cfg->is_object())
    if (auto it = cfg->find("sceneTele"); it != cfg->end() && it->is_object())
      if (auto k = it->find(tele_key); k != it->end()) tele = &*k;
  // A missing table, section or key and a value that does not read as a number all end in an empty
  // id, and so in the one log line below. The test is for presence, so an id of 0 would still be
  // sent.
  const std::optional<int> id = tele ? NumberAs<int>(*tele, tele_key) : std::nullopt;
  if (!id) {
    Log("[Bag] no teleport ", tele_key, " in CommonSceneConfig");
    return;
  }
  if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(*id);
}

int BagPageData::StoragePages() { return BagData::STORAGE_PAGE; }
int BagPageData::StorageCells() { return BagData::StorageCells(); }

// Same layout rule as the bag's slots, but filled from the storage records. Without the model the
// list still has its full number of empty slots, so its size depends on `cells` alone.
std::vector<std::any> BagPageData::StorageShowData(int cells) {
  std::vector<std::any> list(static_cast<std::size_t>(std::max(cells, 0)));
  if (!BagData::Instance) return list;
  for (const auto& [index, record] : BagData::Instance->GetStorageList())
    if (index >= 0 && index < cells) list[static_cast<std::size_t>(index)] = record.item;
  return list;
}

int BagPageData::StorageItemCount() { return BagData::Instance ? BagData::Instance->GetStorageItemCount() : 0; }

void BagPageData::SortStorage() {
  if (BagData::Instance) BagData::Instance->SortStorageList();
}

// No model reads as kNotLocked, the state without a password lock, rather than kLocked.
int BagPageData::StorageLockType() { return BagData::Instance ? BagData::Instance->GetStorageLockType() : kNotLocked; }

// Without the model both halves are 0, so a zero cost that comes with zero cells is not an offer
// of free cells.
std::pair<std::int64_t, int> BagPageData::OpenCellCost(int kind, int target) {
  return BagData::Instance ? BagData::Instance->GetOpenCellCost(kind, target) : std::pair<std::int64_t, int>{0, 0};
}

void BagPageData::SendStorageListReq(int page) {
  if (BagCtrl::Instance) BagCtrl::Instance->SendStorageListReq(page);
}
void BagPageData::SendStorageLockTypeReq() {
  if (BagCtrl::Instance) BagCtrl::Instance->SendStorageLockTypeReq();
}
void BagPageData::SendStorageSetLockReq(const std::string& password) {
  if (BagCtrl::Instance) BagCtrl::Instance->SendStorageSetLockReq(password);
}
void BagPageData::SendStorageTempUnlockReq(const std::string& password) {
  if (BagCtrl::Instance) BagCtrl::Instance->SendStorageTempUnlockReq(password);
}
void BagPageData::SendStorageDelLockReq(const std::string& password) {
  if (BagCtrl::Instance) BagCtrl::Instance->SendStorageDelLockReq(password);
}
void BagPageData::SendStorageChangeLockReq(const std::string& old_password, const std::string& new_password) {
  if (BagCtrl::Instance) BagCtrl::Instance->SendStorageChangeLockReq(old_password, new_password);
}
void BagPageData::SendStorageRecoveryLockReq() {
  if (BagCtrl::Instance) BagCtrl::Instance->SendStorageRecoveryLockReq();
}
void BagPageData::SendStorageBuyCell(int cell_id) {
  if (BagCtrl::Instance) BagCtrl::Instance->SendStorageBuyCell(cell_id);
}
void BagPageData::SendExpandBagReq(int expand_num) {
  if (BagCtrl::Instance) BagCtrl::Instance->SendExpandBagReq(expand_num);
}
