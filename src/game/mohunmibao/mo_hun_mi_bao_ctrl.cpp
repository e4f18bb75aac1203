/*
 * Keeps one shop's goods and the reminders drawn from them. Equipment and level changes lead to
 * requests while the shop is unlocked and the role is not on a cross server; the answer comes back
 * as an event to OnShopDataBack. There the server's items are joined with the goods tables, the
 * list is replaced, CheckItemsRemind sets flags and picks a good for the quick card, SendRemind
 * passes them on, and the window redraws. Both request paths share hasInit, which keeps level
 * changes from asking again.
 */
#include "game/mohunmibao/mo_hun_mi_bao_ctrl.h"

#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/combine_server/combine_server_activi_type.h"
#include "game/combine_server/combine_server_ctrl.h"
#include "game/combine_server/combine_server_data.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/equip/equip_data.h"
#include "game/equip/equip_event_type.h"
#include "game/events/mohunmibao_event.h"
#include "game/events/object_event_type.h"
#include "game/guide/guide_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mohunmibao/mo_hun_mi_bao_view.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "runtime/script_globals.h"

namespace {

// One unbound unit of the item, as an award record.
AwardRecord OneItem(int item_id) {
  AwardRecord a;
  a.type = 0;
  a.id = item_id;
  a.count = 1;
  a.bind = 0;
  return a;
}

using json = nlohmann::json;

// The tables are addressed from 1, so n = 1 gives element 0. A value that is no array or a number
// out of range gives null, which lets lookups be chained.
const json* Entry1(const json& list, int n) {
  if (!list.is_array() || n < 1 || n > static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(n - 1)];
}

// A missing key or a row that is no object reads as 0.
int Int(const json& row, const char* key) { return row.is_object() ? FieldInt<int>(row, key).value_or(0) : 0; }

}  // namespace

MoHunMiBaoCtrl::MoHunMiBaoCtrl() {
  if (Instance != this) return;
  view_ = MakeView<MoHunMiBaoView>();
  Bind(EquipEventType::DATA_CHANGE, [this](const EquipChange& c) { OnEquipInfoChange(c.full_list); });
  Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE,
       [this](int key, std::int64_t, std::int64_t) { RoleDataChangeCallback(key); });
  Bind(CombineServerActiviType::COMBINE_SERVER_SHOP, [this] { OnShopDataBack(); });
}

MoHunMiBaoCtrl::~MoHunMiBaoCtrl() { view_.reset(); }

bool MoHunMiBaoCtrl::ShopUnlocked() {
  return ViewManager::Instance && ViewManager::Instance->CanShowUi(ViewName::MoHunMiBaoView);
}

// Before the first answer this refers to a shared empty list, so callers need not test the
// optional. The reference is to the live list, whose content the next answer replaces.
const std::vector<MoHunMiBaoGood>& MoHunMiBaoCtrl::GetShowShopList() const {
  static const std::vector<MoHunMiBaoGood> kNone;
  return showShopList ? *showShopList : kNone;
}

void MoHunMiBaoCtrl::SendShopRequests() {
  if (CombineServerCtrl::Instance) CombineServerCtrl::Instance->Page4SendShopReq(kShopId);
  if (BagCtrl::Instance) BagCtrl::Instance->SendGetDailyAttr(0);
}

// A full list asks again even if hasInit is already set. A locked shop clears the flag, so a later
// level change that finds the shop unlocked can send the request.
void MoHunMiBaoCtrl::OnEquipInfoChange(bool full_list) {
  if (Globals().IS_ON_CROSSSERVER) return;
  const bool unlocked = ShopUnlocked();
  if (!unlocked) hasInit = false;
  if (full_list && unlocked) {
    hasInit = true;
    SendShopRequests();
  }
}

void MoHunMiBaoCtrl::RoleDataChangeCallback(int key) {
  if (key != OBJ_ATTR::CREATURE_LEVEL || Globals().IS_ON_CROSSSERVER) return;
  if (hasInit || !ShopUnlocked()) return;
  // One request on the level path; the worn-equipment path clears the flag when the shop locks.
  hasInit = true;
  SendShopRequests();
}

// Three steps lead to an entry: the grid picks a row of gridSubLib, that row's libSubIdx picks a
// list in lib, and shop_idx picks the good in it. With libSubIdx 5 and shop_idx 3 the result is
// lib[4][2]. A missing libSubIdx reads as 0, which Entry1 refuses, so the answer is empty.
std::optional<MoHunMiBaoGoodCfg> MoHunMiBaoCtrl::GetItemLib(int grid, int shop_idx) {
  TablePtr shop = GetServerRecord(kShopConfig);
  TablePtr libs = GetServerRecord(kGoodsLib);
  if (!shop || !libs || !shop->is_object() || !libs->is_object()) return std::nullopt;
  auto sub = shop->find("gridSubLib");
  const json* grid_row = sub != shop->end() ? Entry1(*sub, grid) : nullptr;
  if (!grid_row) return std::nullopt;
  auto lib = libs->find("lib");
  const json* goods = lib != libs->end() ? Entry1(*lib, Int(*grid_row, "libSubIdx")) : nullptr;
  const json* row = goods ? Entry1(*goods, shop_idx) : nullptr;
  if (!row || !row->is_object()) return std::nullopt;
  MoHunMiBaoGoodCfg cfg;
  if (auto a = row->find("addItem"); a != row->end() && a->is_object())
    cfg.addItem = {Int(*a, "id"), Int(*a, "count"), Int(*a, "bind")};
  if (auto d = row->find("delItem"); d != row->end() && d->is_object())
    cfg.delItem = {Int(*d, "type"), Int(*d, "count")};
  cfg.buyNumLimit = Int(*row, "buyNumLimit");
  cfg.itemType = Int(*row, "itemType");
  cfg.needShow = Int(*row, "needShow");
  return cfg;
}

void MoHunMiBaoCtrl::OnShopDataBack() {
  const CombineServerData* data = CombineServerData::Instance;
  // An answer for another shop leaves the present goods and reminders as they are.
  if (!data || !data->shopData || data->shopData->shopId != kShopId) return;
  std::vector<MoHunMiBaoGood> list;
  const auto& items = data->shopData->itemList;
  // The limit counts accepted goods, while the grid number follows the server's position. If the
  // second item is skipped, the third is still looked up as grid 3 but becomes the second good
  // shown.
  for (std::size_t i = 0; i < items.size() && list.size() < kMaxGoods; ++i) {
    const int grid = static_cast<int>(i) + 1;
    std::optional<MoHunMiBaoGoodCfg> cfg = GetItemLib(grid, items[i].shopIdx);
    if (!cfg) {
      Log("MoHunMiBaoCtrl: no goods entry for grid ", grid, " shopIdx ", items[i].shopIdx, "; skipped");
      continue;
    }
    // The server's slot of the entry is what a buy names; it need not be the grid number.
    if (items[i].index < 0) {
      Log("MoHunMiBaoCtrl: the good of grid ", grid, " has slot ", items[i].index, "; skipped");
      continue;
    }
    list.push_back({*cfg, {items[i].shopIdx, items[i].myBuyNum, items[i].index}});
  }
  showShopList = std::move(list);
  if (ShopUnlocked()) {
    // The flags and the card must be decided before SendRemind, which reads them.
    CheckItemsRemind();
    MoHunMiBaoRemind[0] = 1;
    SendRemind();
  }
  if (view_) view_->OnShopDataBack();
}

// One pass raises a flag at most once per kind and picks one good for the card. Type 4 wins over
// type 3, and type 3 over type 2, whatever their order in the list. For types 2, 4, 3, all
// eligible, the card goes to the first good, then to the second; the third raises its flag but
// leaves the card alone.
void MoHunMiBaoCtrl::CheckItemsRemind() {
  for (int i = 1; i < 4; ++i) MoHunMiBaoRemind[static_cast<std::size_t>(i)] = 0;
  // A good bought out or no longer affordable is not offered again.
  curShowItem.reset();
  curShowItemIndex.reset();
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  int& flag2 = MoHunMiBaoRemind[1];
  int& flag3 = MoHunMiBaoRemind[2];
  int& flag4 = MoHunMiBaoRemind[3];
  const std::vector<MoHunMiBaoGood>& list = GetShowShopList();
  for (std::size_t k = 0; k < list.size(); ++k) {
    const int i = static_cast<int>(k) + 1;
    // When the open-day count is 1, the goods from the ninth on are not considered. Without
    // OtherData the count is 0 and the limit does not apply.
    if (day == 1 && i >= 9) break;
    const MoHunMiBaoGood& g = list[k];
    const bool left = g.PlacesLeft() > 0;
    if (flag4 == 0 && g.cfg.itemType == 2 && g.cfg.needShow == 1) {
      if (!left) continue;
      // Goods of this kind must also beat the worn equipment and be affordable; the other two
      // kinds need just places left.
      const ItemDataWrapper item = ItemData::AwardToItem(OneItem(g.cfg.addItem.id));
      const bool better = EquipData::Instance && EquipData::Instance->GetIsBetterEquip(item).has_value();
      const std::int64_t money = RoleData::Instance ? RoleData::Instance->GetMoneyNumByAwarType(g.cfg.delItem.type) : 0;
      if (better && money >= g.cfg.delItem.count) {
        flag4 = 1;
        if (flag2 == 0 && flag3 == 0) {
          curShowItem = g;
          curShowItemIndex = i;
        }
      }
    } else if (flag3 == 0 && g.cfg.itemType == 3 && g.cfg.needShow == 1) {
      if (!left) continue;
      flag3 = 1;
      if (flag2 == 0) {
        curShowItem = g;
        curShowItemIndex = i;
      }
    } else if (flag2 == 0 && g.cfg.itemType == 4 && g.cfg.needShow == 1 && left) {
      flag2 = 1;
      curShowItem = g;
      curShowItemIndex = i;
    }
  }
}

void MoHunMiBaoCtrl::SendRemind() {
  if (MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel()) return;
  // Sending does not lower the flag; SetHasRead does.
  if (MoHunMiBaoRemind[0] == 1) Fire(MoHunMiBaoEvent::MoHunMiBaoRimind, 1);
  const bool worth = MoHunMiBaoRemind[1] == 1 || MoHunMiBaoRemind[2] == 1 || MoHunMiBaoRemind[3] == 1;
  const bool shop_open = view_ && view_->IsOpen();
  if (worth && !shop_open && curShowItem && curShowItemIndex && GuideCtrl::Instance)
    GuideCtrl::Instance->OpenKeyMoHunMiBaoItemView(*curShowItem, *curShowItemIndex);
}
