#include "game/guild_welfare/guild_welfare_ctrl.h"

#include "runtime/singleton_slot.h"

GuildWelfareCtrl* GuildWelfareCtrl::Instance = nullptr;

GuildWelfareCtrl::GuildWelfareCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[GuildWelfareCtrl] Attemp to create a singleton twice !");
}

GuildWelfareCtrl::~GuildWelfareCtrl() { SingletonSlot::Release(Instance, this); }
