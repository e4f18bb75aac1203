#include "game/boss/boss_ctrl.h"

#include "boss_map.pb.h"
#include "game/activity/activity_event_type.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"

BossCtrl::BossCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<BossData>();
  REGISTER_PROTOCOL(SCCanKillBossList, OnCanKillBossList);
}

BossCtrl::~BossCtrl() = default;

void BossCtrl::SetActivityState(int boss_state, int boss_comming_state) {
  Act_State_Change = boss_state;
  Act_BOSS_COMMING_STATE = boss_comming_state;
  GlobalEventSystem::Fire(ActivityEventType::Act_State_Change);
}

void BossCtrl::SendBossDataReq() {
  if (!Instance) return;
  Instance->SendProtocol(Instance->NewProtocol<CSGetAllBossInfoRefesh>());
}

void BossCtrl::OnCanKillBossList(const SCCanKillBossList& msg) {
  if (!BossData::Instance) return;
  std::vector<BossData::CanKillBossRow> list;
  for (const auto& row : msg.list()) list.push_back({row.scene_id(), row.boss_id()});
  BossData::Instance->SetCanKillBoss(std::move(list));
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Map, 0, "open");
}
