#include "game/guild/guild_ctrl.h"

#include "runtime/singleton_slot.h"

GuildCtrl* GuildCtrl::Instance = nullptr;

GuildCtrl::GuildCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[GuildCtrl]:Attempt to create singleton twice!");
}

GuildCtrl::~GuildCtrl() { SingletonSlot::Release(Instance, this); }
