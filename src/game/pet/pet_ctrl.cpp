#include "game/pet/pet_ctrl.h"

#include "game/guide/guide_hooks.h"
#include "game/pet/pet_gift_bag.h"
#include "pet.pb.h"

PetCtrl::PetCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<PetData>();
  gift_bag_ = MakeView<PetGiftBag>();
  // An idle player in the pet guides gets the pet raised for them.
  for (int guide : {26, 27, 28, 34}) AttachGuideAction(guide, [this] { UpGradePetlevel(); });
}

PetCtrl::~PetCtrl() = default;

void PetCtrl::ChangePetState(int state) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSSetPetStateReq>();
  req.set_pet_state(state);
  Instance->SendProtocol(req);
}

void PetCtrl::UpGradePetlevel() { SendProtocol(NewProtocol<CSUpGradePetReq>()); }
