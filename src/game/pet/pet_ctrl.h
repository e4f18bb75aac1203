#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/pet/pet_data.h"
#include "runtime/singleton_slot.h"

class PetGiftBag;

class PetCtrl : public BaseController, public Singleton<PetCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[PetCtrl]:Attempt to create singleton twice!";

  PetCtrl();
  ~PetCtrl() override;

  // 1 brings the pet out to fight, 0 calls it back; the answer is the next pet record.
  static void ChangePetState(int state);
  // Raises the pet by one level.
  void UpGradePetlevel();

 private:
  std::unique_ptr<PetData> data_;
  ViewPtr<PetGiftBag> gift_bag_;
};
