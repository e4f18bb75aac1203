#pragma once
// The boss-coin shop as the HUD meets it: the reminder flags behind the icon bar's bubble.
#include <array>

#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class MoHunMiBaoCtrl : public BaseController, public Singleton<MoHunMiBaoCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MoHunMiBaoCtrl]:Attempt to create singleton twice!";

  // Entries 1 to 4 (index 0 to 3): refresh, type-4 good, type-3 good, better equipment.
  std::array<int, 4> MoHunMiBaoRemind{0, 0, 0, 0};

  // The refresh reminder is read.
  void SetHasRead() { MoHunMiBaoRemind[0] = 0; }
  // The shop's goods arrived: while the shop is unlocked the refresh reminder rises and, outside
  // the HUD's simple mode, is announced.
  void OnShopDataBack();
  // Outside the HUD's simple mode, announces a raised refresh reminder. No offer list is mirrored
  // yet, so no quick card opens.
  void SendRemind();
};
