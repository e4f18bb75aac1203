#include "game/zhuangsheng/zhuang_sheng_ctrl.h"

#include "runtime/singleton_slot.h"

ZhuangShengCtrl* ZhuangShengCtrl::Instance = nullptr;

ZhuangShengCtrl::ZhuangShengCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[ZhuangShengCtrl]:Attempt to create singleton twice!");
}

ZhuangShengCtrl::~ZhuangShengCtrl() { SingletonSlot::Release(Instance, this); }
