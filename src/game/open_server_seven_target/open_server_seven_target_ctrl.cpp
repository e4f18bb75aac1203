#include "game/open_server_seven_target/open_server_seven_target_ctrl.h"

#include "runtime/singleton_slot.h"

OpenServerSevenTargetCtrl* OpenServerSevenTargetCtrl::Instance = nullptr;

OpenServerSevenTargetCtrl::OpenServerSevenTargetCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[OpenServerSevenTargetCtrl] Attemp to create a singleton twice !");
}

OpenServerSevenTargetCtrl::~OpenServerSevenTargetCtrl() { SingletonSlot::Release(Instance, this); }
