#include "game/boss/boss_ctrl.h"

#include "boss.pb.h"
#include "engine/platform/utf8.h"
#include "game/activity/activity_event_type.h"
#include "game/chat/chat_ctrl.h"

BossCtrl::BossCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<BossData>();
  REGISTER_PROTOCOL(SCBossAsk4HelpBack, OnBossAsk4HelpBack);
}

BossCtrl::~BossCtrl() = default;

void BossCtrl::SetActivityState(int boss_state, int boss_comming_state) {
  Act_State_Change = boss_state;
  Act_BOSS_COMMING_STATE = boss_comming_state;
  GlobalEventSystem::Fire(ActivityEventType::Act_State_Change);
}

void BossCtrl::BossAsk4HelpReq(int channel) {
  auto& req = NewProtocol<CSBossAsk4HelpReq>();
  req.set_channel_type(channel);
  SendProtocol(req);
}

void BossCtrl::BossGoToHelpReq(int help_idx) {
  auto& req = NewProtocol<CSBossGoToHelpReq>();
  req.set_helpidx(help_idx);
  SendProtocol(req);
}

void BossCtrl::OnBossAsk4HelpBack(const SCBossAsk4HelpBack& msg) {
  const BossHelpData& d = msg.data();
  ChatHelpRequest help;
  help.scene_id = d.scene_id();
  help.posX = d.posx();
  help.posY = d.posy();
  help.helpIdx = d.helpidx();
  help.send_time = d.send_time();
  help.channel_type = d.channel_type();
  help.role_id = d.role_id();
  help.name = engine::utf8::Valid(d.name());
  help.sex = d.sex();
  help.vip_lv = d.vip_lv();
  help.super_vip_lv = d.super_vip_lv();
  if (d.has_personalization_qipao()) help.personalization_qipao = d.personalization_qipao();
  if (d.has_personalization_head()) help.personalization_head = d.personalization_head();
  if (ChatCtrl::Instance) ChatCtrl::Instance->AddHelpBtnInfo(help);
}
