#include "game/cross_activity_mojingwushuang/cross_activity_mo_jing_wu_shuang_ctrl.h"

#include "runtime/singleton_slot.h"

CrossActivityMoJingWuShuangCtrl* CrossActivityMoJingWuShuangCtrl::Instance = nullptr;

CrossActivityMoJingWuShuangCtrl::CrossActivityMoJingWuShuangCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[CrossActivityMoJingWuShuangCtrl]:Attempt to create singleton twice!");
}

CrossActivityMoJingWuShuangCtrl::~CrossActivityMoJingWuShuangCtrl() { SingletonSlot::Release(Instance, this); }
