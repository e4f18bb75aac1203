/*
 * Creates the turntable model and links its waiting draws to the tutorial condition.
 */
#include "game/turntable/turntable_ctrl.h"

#include "game/guide/client_guide_types.h"
#include "game/guide/guide_conditions.h"

TurntableCtrl::TurntableCtrl() {
  // An instance without the slot sets nothing up, and the destructor likewise leaves the holder's
  // condition alone.
  if (Instance != this) return;
  data_ = std::make_unique<TurntableData>();
  GuideConditions::Set(ClientGuideConditionType::TurnTableCnt, [](const ClientGuideCondition&) {
    return TurntableData::Instance && TurntableData::Instance->CheckTips() > 0;
  });
}

TurntableCtrl::~TurntableCtrl() {
  if (Instance != this) return;
  GuideConditions::Clear(ClientGuideConditionType::TurnTableCnt);
}
