/*
 * Receives the server's equipment messages and applies them to the EquipData it owns. A full list
 * replaces everything, while the single-item messages all end in ChangeDataInGrid, where a record
 * with num 0 means removal.
 */
#include "game/equip/equip_ctrl.h"

#include <vector>

#include "audio/audio_manager.h"
#include "engine/log.h"

EquipCtrl::EquipCtrl() : equip_data(std::make_unique<EquipData>()) {
  // Only the registered instance listens to the protocols; otherwise one message would be handled
  // by two controllers.
  if (Instance != this) return;
  REGISTER_PROTOCOL(SCEquipList, OnEquipList);
  REGISTER_PROTOCOL(SCOneEquip, OnOneEquip);
  REGISTER_PROTOCOL(SCDelOneEquip, OnDelOneEquip);
  REGISTER_PROTOCOL(SCTakeOffOneEquip, OnTakeOffOneEquip);
}

EquipCtrl::~EquipCtrl() = default;

void EquipCtrl::SendAddSupremeAttEquipReq(const ItemSeries& series, int type) {
  auto& req = NewProtocol<CSReqAddSupremeAttEquip>();
  req.mutable_series()->set_date(series.date());
  req.mutable_series()->set_code(series.code());
  req.set_type(type);
  SendProtocol(req);
}

void EquipCtrl::OnEquipList(const SCEquipList& msg) {
  std::vector<ItemDataWrapper> list;
  list.reserve(static_cast<std::size_t>(msg.equip_list_size()));
  for (const ItemRecord& r : msg.equip_list()) list.push_back(ItemData::FromRecord(r));
  // The list is a full replacement, so an empty message clears all worn items.
  equip_data->SetDataList(list);
}

void EquipCtrl::OnOneEquip(const SCOneEquip& msg) {
  if (!msg.has_equip()) {
    Log("[EquipCtrl] SCOneEquip without an item, ignored");
    return;
  }
  const ItemDataWrapper item = ItemData::FromRecord(msg.equip());
  equip_data->ChangeDataInGrid(item);
  // The change is already applied here. A missing config or audio manager only costs the sound.
  ItemConfigPtr cfg = ItemData::Config(item.item_id);
  if (!cfg || !AudioManager::Instance) return;
  if (cfg->type == ItemType::itWeapon) AudioManager::Instance->PlayEffectById(AudioEffect::WeaponChange);
  else if (cfg->type == ItemType::itDress) AudioManager::Instance->PlayEffectById(AudioEffect::DressChange);
}

void EquipCtrl::OnDelOneEquip(const SCDelOneEquip& msg) {
  ItemPtr worn = equip_data->GetEquipBySeries(ItemData::SeriesFromWire(msg.series()));
  // Item types marked as not removable stay on, unlike in OnTakeOffOneEquip, which does not check
  // the type.
  if (!worn || EquipData::CannotTakeOffEquip(worn->type)) return;
  // The worn record is shared, so the removal is a copy with num set to 0. It keeps the slot,
  // series and bind flag that ChangeDataInGrid needs to undo the item.
  ItemDataWrapper removal = *worn;
  removal.num = 0;
  equip_data->ChangeDataInGrid(removal);
}

void EquipCtrl::OnTakeOffOneEquip(const SCTakeOffOneEquip& msg) {
  ItemPtr worn = equip_data->GetEquipBySeries(ItemData::SeriesFromWire(msg.series()));
  if (!worn) return;
  ItemDataWrapper removal = *worn;
  removal.num = 0;
  equip_data->ChangeDataInGrid(removal);
}
