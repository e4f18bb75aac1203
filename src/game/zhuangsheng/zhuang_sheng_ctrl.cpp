/*
 * Creates the rebirth model and lets the guide compare the cultivation seconds used with its
 * condition.
 */
#include "game/zhuangsheng/zhuang_sheng_ctrl.h"

#include "game/guide/client_guide_types.h"
#include "game/guide/guide_conditions.h"

ZhuangShengCtrl::ZhuangShengCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<ZhuanshengData>();
  GuideConditions::Set(ClientGuideConditionType::CircleSoulTick, [](const ClientGuideCondition& c) {
    // The model is looked up at each check; without one the time counts as 0.
    return GuideConditions::Compared(c,
                                     ZhuanshengData::Instance ? ZhuanshengData::Instance->GetCultivationUsedTime() : 0);
  });
}

ZhuangShengCtrl::~ZhuangShengCtrl() {
  if (Instance != this) return;
  GuideConditions::Clear(ClientGuideConditionType::CircleSoulTick);
}
