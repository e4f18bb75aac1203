#include "game/pet/pet_ctrl.h"

#include "pet.pb.h"

PetCtrl::PetCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<PetData>();
}

PetCtrl::~PetCtrl() = default;

void PetCtrl::ChangePetState(int state) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSSetPetStateReq>();
  req.set_pet_state(state);
  Instance->SendProtocol(req);
}
