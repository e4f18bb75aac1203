#include "game/pet/pet_ctrl.h"

#include "game/guide/guide_hooks.h"
#include "pet.pb.h"

PetCtrl::PetCtrl() {
  if (Instance != this) return;
  // An idle player in the pet guides gets the pet raised for them.
  for (int guide : {26, 27, 28, 34}) AttachGuideAction(guide, [this] { UpGradePetlevel(); });
}

void PetCtrl::UpGradePetlevel() { SendProtocol(NewProtocol<CSUpGradePetReq>()); }
