#include "game/login/login_controller.h"

#include "runtime/singleton_slot.h"

LoginController* LoginController::Instance = nullptr;

LoginController::LoginController() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::KeepFirst,
                       "[LoginController] attempt to create singleton twice!");
}

LoginController::~LoginController() { SingletonSlot::Release(Instance, this); }

void LoginController::StartLogin() {}
