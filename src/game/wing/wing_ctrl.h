#pragma once
#include <vector>

#include "game/wing/wing_data.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class WingCtrl : public BaseController, public Singleton<WingCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[WingCtrl]:Attempt to create singleton twice!";

  // Gives the wing the item of that id as a soul.
  static void SendAddWingHunshiReq(int item_id);

  // The worn wing equipment; the wing feature fills it.
  std::vector<WingEquipPiece> wing_equip_list;
};
