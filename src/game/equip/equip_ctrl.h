#pragma once
// The worn equipment from the server: the full list after entering, then single slot changes.
#include <memory>

#include "equip.pb.h"
#include "game/common/base_controller.h"
#include "game/equip/equip_data.h"
#include "runtime/singleton_slot.h"

class EquipCtrl : public BaseController, public Singleton<EquipCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[EquipCtrl] Attemp to create a singleton twice !";

  EquipCtrl();
  ~EquipCtrl() override;

  EquipData& Data() { return *equip_data; }

  // Asks for an extra attribute line on the item (type 1 pays the cost, 2 the full-punch item).
  void SendAddSupremeAttEquipReq(const ItemSeries& series, int type);

  void OnEquipList(const SCEquipList& msg);
  void OnOneEquip(const SCOneEquip& msg);
  void OnDelOneEquip(const SCDelOneEquip& msg);
  void OnTakeOffOneEquip(const SCTakeOffOneEquip& msg);

  std::unique_ptr<EquipData> equip_data;
};
