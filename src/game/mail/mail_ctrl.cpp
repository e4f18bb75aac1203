#include "game/mail/mail_ctrl.h"

#include "runtime/singleton_slot.h"

MailCtrl* MailCtrl::Instance = nullptr;

MailCtrl::MailCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[MailCtrl]:Attempt to create singleton twice!");
}

MailCtrl::~MailCtrl() { SingletonSlot::Release(Instance, this); }
