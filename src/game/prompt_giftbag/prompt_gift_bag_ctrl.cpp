#include "game/prompt_giftbag/prompt_gift_bag_ctrl.h"

#include "runtime/singleton_slot.h"

PromptGiftBagCtrl* PromptGiftBagCtrl::Instance = nullptr;

PromptGiftBagCtrl::PromptGiftBagCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[PromptGiftBagCtrl] Attemp to create a singleton twice !");
}

PromptGiftBagCtrl::~PromptGiftBagCtrl() { SingletonSlot::Release(Instance, this); }
