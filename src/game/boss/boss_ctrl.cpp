#include "game/boss/boss_ctrl.h"

#include "game/activity/activity_event_type.h"

BossCtrl::BossCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<BossData>();
}

BossCtrl::~BossCtrl() = default;

void BossCtrl::SetActivityState(int boss_state, int boss_comming_state) {
  Act_State_Change = boss_state;
  Act_BOSS_COMMING_STATE = boss_comming_state;
  GlobalEventSystem::Fire(ActivityEventType::Act_State_Change);
}
