#include "game/kill_boss_record/kill_boss_record_ctrl.h"

#include "runtime/singleton_slot.h"

KillBossRecordCtrl* KillBossRecordCtrl::Instance = nullptr;

KillBossRecordCtrl::KillBossRecordCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[KillBossRecordCtrl]:Attempt to create singleton twice!");
}

KillBossRecordCtrl::~KillBossRecordCtrl() { SingletonSlot::Release(Instance, this); }
