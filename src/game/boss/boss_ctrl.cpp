#include "game/boss/boss_ctrl.h"

#include "engine/platform/utf8.h"
#include "game/activity/activity_event_type.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/recycle_event_type.h"
#include "boss.pb.h"
#include "game/chat/chat_ctrl.h"

BossCtrl::BossCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<BossData>();
  REGISTER_PROTOCOL(SCAllCankillBoosInfo, OnAllCankillBossInfo);
  REGISTER_PROTOCOL(SCOpenCommonActivityFuben, OnOpenCommonActivityFuben);
  REGISTER_PROTOCOL(SCUpdateCommonActivityFuben, OnUpdateCommonActivityFuben);
  REGISTER_PROTOCOL(SCDailyTimeIss, OnDailyTimeIss);
  REGISTER_PROTOCOL(SCBossAsk4HelpBack, OnBossAsk4HelpBack);
}

BossCtrl::~BossCtrl() = default;

void BossCtrl::SetActivityState(int boss_state, int boss_comming_state) {
  Act_State_Change = boss_state;
  Act_BOSS_COMMING_STATE = boss_comming_state;
  GlobalEventSystem::Fire(ActivityEventType::Act_State_Change);
}

void BossCtrl::OnDailyTimeIss(const SCDailyTimeIss& msg) {
  switch (msg.type()) {
    case kLimitTimeFuhuo:
      data_->SetFuHuoLimitTime(msg.maxnum(), msg.sy_num());
      break;
    case kLimitTimeHuanHunNormal:
      data_->SetHuanHunTimes(msg.maxnum(), msg.sy_num());
      break;
    case kLimitTimeRecycleGetRewardNum:
      // Stored first: the event's readers ask the getter.
      data_->SetRecycleGetRewardTime(msg.maxnum(), msg.sy_num());
      GlobalEventSystem::Fire(OtherEventType::RECYCLE_GETREWARD_NUM, msg.maxnum(), msg.sy_num());
      break;
    default:
      break;
  }
}

void BossCtrl::SendBossDataReq() { SendProtocol(NewProtocol<CSGetAllBossInfoRefesh>()); }

void BossCtrl::OnAllCankillBossInfo(const SCAllCankillBoosInfo& msg) {
  std::vector<CanKillBossRow> rows;
  for (const CanKillBoss& b : msg.can_kill_boss()) rows.push_back({b.scene_id(), b.boss_id()});
  data_->SetCanKillBoss(std::move(rows));
  if (ViewManager::Instance && ViewManager::Instance->GetView(ViewName::Map))
    ViewManager::Instance->FlushView(ViewName::Map, 0, "open");
}

void BossCtrl::OnOpenCommonActivityFuben(const SCOpenCommonActivityFuben& msg) {
  std::vector<ActivityBossRow> rows;
  for (const ActivityBossEntry& e : msg.activity_list()) {
    ActivityBossRow row;
    row.boss_id = e.boss_id();
    row.pos = e.pos();
    row.content = engine::utf8::Valid(e.content());
    row.time = e.remaintime();
    rows.push_back(std::move(row));
  }
  data_->SetOpenCommonActivityData(msg.activity_id(), engine::utf8::Valid(msg.title()), msg.activity_time(),
                                   std::move(rows));
}

void BossCtrl::OnUpdateCommonActivityFuben(const SCUpdateCommonActivityFuben& msg) {
  data_->SetUpdateContent(msg.pos(), msg.boss_id(), engine::utf8::Valid(msg.content()), msg.remaintime());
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
