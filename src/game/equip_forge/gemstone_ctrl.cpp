/*
 * Keeps the gem sockets in step with the server and works out two red dots from them. The request
 * methods only send; the local records change when an answer arrives, as a whole set in
 * OnSCRoleDiamondData or one slot at a time in OnOneSlot, and both then ask RemindManager to check
 * the dots again. The check registered in the constructor answers through GetRemindNum, which
 * compares bag gems with worn items and socket records. Changes to the bag, the equipment or the
 * role's circle and level ask for a new check too.
 */
#include "game/equip_forge/gemstone_ctrl.h"

#include "core/login_event_type.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/equip/equip_data.h"
#include "game/equip_forge/gemstone_event.h"
#include "game/role/role_data.h"
#include "gemstone.pb.h"

namespace {
// Body slots run from 0 to 9, while sockets run from 1 to 5. The handlers below store no record
// whose slot is outside this range.
bool ValidSlot(int slot) { return slot >= 0 && slot < GemstoneCtrl::kBodySlots; }

SingleEquipDiaMondData FromWire(const GemSlot& g) {
  SingleEquipDiaMondData r;
  r.equipment_slots_pos = g.equipment_slots_pos();
  r.slot_1 = g.slot_id1();
  r.slot_2 = g.slot_id2();
  r.slot_3 = g.slot_id3();
  r.slot_4 = g.slot_id4();
  r.slot_5 = g.slot_id5();
  return r;
}

ItemSerial ToWire(const ItemSeries& s) {
  ItemSerial w;
  // An empty series goes out with neither date nor code set.
  if (s.IsEmpty()) return w;
  w.set_date(s.date());
  w.set_code(s.code());
  return w;
}
}  // namespace

GemstoneCtrl::GemstoneCtrl() {
  // Only the object Instance points to goes on. Any other registers nothing and keeps data_ null,
  // so the methods below test data_ before using it.
  if (Instance != this) return;
  data_ = std::make_unique<GemstoneData>();
  REGISTER_PROTOCOL(SCRoleDiamondData, OnSCRoleDiamondData);
  REGISTER_PROTOCOL(SCWearDiamondData, OnSCWearDiamondData);
  REGISTER_PROTOCOL(SCGetOffDiamondData, OnSCGetOffDiamondData);
  REGISTER_PROTOCOL(SCUpgradeDiamondResult, OnUpgradeDiamondResult);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  if (RemindManager::Instance) {
    auto check = [this](std::string_view name) { return GetRemindNum(name); };
    RemindManager::Instance->RegisterCheckRemind(check, RemindName::Gemstone);
    RemindManager::Instance->RegisterCheckRemind(check, RemindName::GemstoneUp);
  }
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      // Circle and level decide whether a slot is open. Only the Gemstone check asks that, so the
      // GemstoneUp dot is left alone here.
      if (key == OBJ_ATTR::ACTOR_CIRCLE || key == OBJ_ATTR::CREATURE_LEVEL) DoRemind(true, false);
    });
  if (EquipData::Instance)
    equip_token_ = EquipData::Instance->NotifyDataChangeCallBack([this](const EquipChange&) { DoRemind(true, true); });
  if (ItemData::Instance)
    item_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) { DoRemind(true, true); });
}

GemstoneCtrl::~GemstoneCtrl() = default;

void GemstoneCtrl::OnRecvMainRoleInfo() {
  // The tables come first because the answer to the request sets off the dot checks, and with
  // empty lookups no gem would fit a socket, compose or upgrade.
  if (data_) data_->InitConfig();
  GetRoleGemstoneReq();
}

void GemstoneCtrl::GetRoleGemstoneReq() {
  auto& msg = NewProtocol<CSGetRoleDiamondDataReq>();
  msg.set_role_model(0);
  SendProtocol(msg);
}

// Nothing is stored here: the socket's record changes only once SCWearDiamondData has come back
// and passed through OnOneSlot.
void GemstoneCtrl::TakeOnGemstone(int slot, int socket, const ItemSeries& series) {
  auto& msg = NewProtocol<CSWearDiamondReq>();
  msg.set_diamond_type(0);
  msg.set_equipslot_pos(slot);
  *msg.mutable_series() = ToWire(series);
  msg.set_diamond_pos(socket);
  msg.set_hero_id(0);
  SendProtocol(msg);
}

void GemstoneCtrl::TakeOffGemstone(int slot, int socket) {
  auto& msg = NewProtocol<CSGetOffDiamondReq>();
  msg.set_diamond_type(0);
  msg.set_equipslot_pos(slot);
  msg.set_diamond_pos(socket);
  msg.set_hero_id(0);
  SendProtocol(msg);
}

void GemstoneCtrl::OneKeyTakeOn() { SendProtocol(NewProtocol<CSGemstoneOneKeyTakeOnReq>()); }

void GemstoneCtrl::UpgradeDiamond(int slot, int socket, int use_gold) {
  auto& msg = NewProtocol<CSUpgradeDiamondReq>();
  msg.set_role_model(0);
  msg.set_equipslot_pos(slot);
  msg.set_diamond_pos(socket);
  msg.set_hero_id(0);
  // Only exactly 1 means yes; 2 or -1 is sent as 0.
  msg.set_use_gold(use_gold == 1 ? 1 : 0);
  SendProtocol(msg);
}

void GemstoneCtrl::OnSCRoleDiamondData(const SCRoleDiamondData& msg) {
  if (!data_) return;
  // Built from nothing and swapped in whole, so a slot the server leaves out reads as empty
  // afterwards. If a slot comes twice, the later record stands.
  std::map<int, SingleEquipDiaMondData> map;
  for (const GemSlot& g : msg.slot_data()) {
    if (!ValidSlot(g.equipment_slots_pos())) {
      Log("[GemstoneCtrl] gem record for slot ", g.equipment_slots_pos(), " dropped");
      continue;
    }
    map[g.equipment_slots_pos()] = FromWire(g);
  }
  data_->UpdataRoleData(std::move(map));
  DoRemind(true, true);
}

void GemstoneCtrl::OnOneSlot(const GemSlot& g) {
  if (!data_) return;
  if (!ValidSlot(g.equipment_slots_pos())) {
    Log("[GemstoneCtrl] gem record for slot ", g.equipment_slots_pos(), " dropped");
    return;
  }
  // Stored before the event fires, so a listener that reads GemstoneData finds the new gems
  // already there.
  data_->UpdataTakeOnGemstone(FromWire(g));
  GlobalEventSystem::Fire(GemstoneEvent::GemstoneDataChange, g.equipment_slots_pos());
  DoRemind(true, true);
}

void GemstoneCtrl::OnSCWearDiamondData(const SCWearDiamondData& msg) { OnOneSlot(msg.diamond_data()); }
void GemstoneCtrl::OnSCGetOffDiamondData(const SCGetOffDiamondData& msg) { OnOneSlot(msg.diamond_data()); }
void GemstoneCtrl::OnUpgradeDiamondResult(const SCUpgradeDiamondResult& msg) { OnOneSlot(msg.diamond_data()); }

void GemstoneCtrl::DoRemind(bool gemstone, bool up) const {
  if (!RemindManager::Instance) return;
  if (gemstone) RemindManager::Instance->DoRemind(RemindName::Gemstone);
  if (up) RemindManager::Instance->DoRemind(RemindName::GemstoneUp);
}

int GemstoneCtrl::GetRemindNum(std::string_view name) const {
  if (name == RemindName::Gemstone) return CheckGemstoneInfo();
  if (name == RemindName::GemstoneUp) return CheckGemstoneUp();
  return 0;
}

bool GemstoneCtrl::HasBetterGem(int slot, int socket) const {
  if (!data_ || !ItemData::Instance || !EquipData::Instance) return false;
  ItemPtr worn = EquipData::Instance->GetGridData(slot);
  // The better-gem test needs a worn item for its tier, so without one the scan could find
  // nothing.
  if (!worn) return false;
  const auto& gems = ItemData::Instance->GetGemstoneList();
  const SingleEquipDiaMondData rec = data_->GetGemstoneByEqPos(slot);
  // Socket 3 sets both ends to 3 and tests that one alone; 0 or less scans sockets 1 to 5.
  const int first = socket > 0 ? socket : 1;
  const int last = socket > 0 ? socket : GemstoneData::kSockets;
  for (int k = first; k <= last; ++k) {
    const int current = GemstoneData::SocketGem(rec, k);
    for (const auto& [series, gem] : gems)
      if (gem && data_->IsBetterGem(*gem, k, current, worn.get())) return true;
  }
  return false;
}

int GemstoneCtrl::CheckGemstoneInfo() const {
  const std::vector<int>* slots = EquipData::GetTaoZhuanPosByType(1);
  if (!slots) return 0;
  // The open test belongs here because HasBetterGem does not make it: a caller asking it directly
  // can get true for a slot that is still closed.
  for (int slot : *slots)
    if (GemstoneData::IsSlotOpen(slot) && HasBetterGem(slot)) return 1;
  return 0;
}

// Gold is not considered: unit_gold could pay for missing gems, but the dot wants the full number
// in the bag. With need 3, two gems give 0 and three give 1.
int GemstoneCtrl::CheckGemstoneUpByBag() const {
  if (!data_ || !ItemData::Instance) return 0;
  for (const auto& [series, gem] : ItemData::Instance->GetGemstoneList()) {
    if (!gem) continue;
    const GemComposeCfg* c = data_->GetComposeConfig(gem->item_id);
    // A row asking for no gems composes nothing.
    if (c && c->need > 0 && ItemData::Instance->GetItemNumInBagById(gem->item_id) >= c->need) return 1;
  }
  return 0;
}

// Looks up each socketed gem by its own id and compares the bag's stock of that id with the row.
// With need 2, a socketed gem lights the dot once two more of it are in the bag; the one in the
// socket comes on top.
int GemstoneCtrl::CheckGemstoneUpByEq() const {
  if (!data_ || !ItemData::Instance) return 0;
  const std::vector<int>* slots = EquipData::GetTaoZhuanPosByType(1);
  if (!slots) return 0;
  for (int slot : *slots) {
    const SingleEquipDiaMondData rec = data_->GetGemstoneByEqPos(slot);
    for (int k = 1; k <= GemstoneData::kSockets; ++k) {
      const int id = GemstoneData::SocketGem(rec, k);
      if (id <= 0) continue;
      const GemUpgradeCfg* u = data_->GetUpGradeConfig(id);
      if (u && ItemData::Instance->GetItemNumInBagById(id) >= u->need) return 1;
    }
  }
  return 0;
}

int GemstoneCtrl::CheckGemstoneUp() const {
  // The bag scan goes first, and the walk over slots and sockets runs only when it finds nothing.
  if (CheckGemstoneUpByBag() > 0) return 1;
  return CheckGemstoneUpByEq();
}
