// The controller's equipment, challenge, circle and rotate boss messages.
#include <algorithm>

#include "boss.pb.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/events/boss_event_type.h"
#include "game/events/other_event_type.h"

namespace {
// Skips the remind while no RemindManager exists.
void Remind(std::string_view name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}
}  // namespace

void BossCtrl::OnEquipBossDataIss(const SCEquipBossDataIss& msg) {
  // Stored before the remind and the event, because both can make other code read these values at
  // once.
  data_->SetEquipBossData(msg.fb_point(), msg.rest_time());
  Remind(RemindName::EquipBoss);
  Fire(EquipBossEvent::EQUIP_BOSS_DATA_CHANGE);
}

void BossCtrl::OnFightBossInfoIss(const SCFightBossInfoIss& msg) {
  // Replaces the starting values that the BossData constructor puts in place for the challenge
  // count and its countdown.
  data_->SetFightBossInfo(msg.rest_cnt(), msg.add_cnt_cd());
  Fire(OtherEventType::FIGHT_BOSS_INFO_BACK);
  Remind(RemindName::BossChallenge);
}

// One message covers a single circle, named by map_circle. GetCircleBoss is the call that takes
// the new list in, despite its name.
void BossCtrl::OnBossCircleRemain(const SCBossCircleRemain& msg) {
  std::vector<BossData::CircleBoss> bosses;
  bosses.reserve(static_cast<std::size_t>(msg.boss_circle_remian_size()));
  for (const CircleBossRemain& b : msg.boss_circle_remian()) bosses.push_back({b.boss_id(), b.is_advanced()});
  data_->GetCircleBoss(msg.map_circle(), bosses);
}

void BossCtrl::OnRotateBossInfoIss(const SCRotateBossInfoIss& msg) {
  data_->SetRotateBossInfo(msg.rest_cnt(), msg.cd_time(), msg.idx());
  // Set before the event, because both rotate answers raise the same one and listeners can tell
  // them apart only by this value.
  RotateBossDataBackType = 0;
  Fire(OtherEventType::ROTATE_BOSS_DATA_BACK);
}

void BossCtrl::OnRotateBossRotateResIss(const SCRotateBossRotateResIss& msg) {
  // A spin result brings the count and the index but no cooldown, unlike the state message above.
  data_->UpdateRotateBossSelecIdx(msg.rest_cnt(), msg.idx());
  RotateBossDataBackType = 1;
  Fire(OtherEventType::ROTATE_BOSS_DATA_BACK);
}

void BossCtrl::ReqFightBossInfo() {
  if (Instance) Instance->SendProtocol(Instance->NewProtocol<CSReqFightBossInfo>());
}

void BossCtrl::ReqFightBossEnter(int boss_pos) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSReqFightBossEnter>();
  req.set_idx(boss_pos);
  Instance->SendProtocol(req);
}

void BossCtrl::ReqEnterCircleMap(int circle, int isenter) {
  auto& req = NewProtocol<CSReqEnterCircleMap>();
  req.set_circle(circle);
  req.set_isenter(isenter);
  SendProtocol(req);
}

// Sends one request per configured circle, so four entries mean four messages. It uses the same
// message as entering a map, with isenter 0.
void BossCtrl::ReqAllBossCircleData() {
  for (const BossData::CircleMapEntry& e : data_->GetInitCircleBossData()) ReqEnterCircleMap(e.circle, 0);
}

void BossCtrl::ReqRotateBossInfo() {
  if (Instance) Instance->SendProtocol(Instance->NewProtocol<CSReqRotateBossInfo>());
}

void BossCtrl::ReqRotateBossRotate() {
  // Set before sending, and even without an instance. A state answer that arrives before the spin
  // result puts it back to 0.
  RotateBossDataBackType = 1;
  if (Instance) Instance->SendProtocol(Instance->NewProtocol<CSReqRotateBossRotate>());
}
