#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"

#include "runtime/singleton_slot.h"

OpenServiceAcitivityCtrl* OpenServiceAcitivityCtrl::Instance = nullptr;

OpenServiceAcitivityCtrl::OpenServiceAcitivityCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[OpenServiceAcitivityCtrl]:Attempt to create singleton twice!");
}

OpenServiceAcitivityCtrl::~OpenServiceAcitivityCtrl() { SingletonSlot::Release(Instance, this); }
