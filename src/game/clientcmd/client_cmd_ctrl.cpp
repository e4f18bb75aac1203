#include "game/clientcmd/client_cmd_ctrl.h"

#include "runtime/singleton_slot.h"

ClientCmdCtrl* ClientCmdCtrl::Instance = nullptr;

ClientCmdCtrl::ClientCmdCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::KeepFirst,
                       "[ClientCmdCtrl] Attempt to create singleton twice!");
}

ClientCmdCtrl::~ClientCmdCtrl() { SingletonSlot::Release(Instance, this); }
