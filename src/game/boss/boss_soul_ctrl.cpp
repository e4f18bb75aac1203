// The boss controller's soul and soul-energy messages, senders and tips.
#include "boss.pb.h"
#include "engine/log.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_soul_view.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"

void BossCtrl::OnSoulInfo(const SCSoulInfo&) { Log("[BossCtrl] SCSoulInfo accepted; nothing reads soul info"); }

void BossCtrl::OnShouHunData(const SCShouHunData&) {
  Log("[BossCtrl] SCShouHunData accepted; the soul window reads SCGetShouHunData");
}

// Result 0 counts as success and refreshes the boss view. Another result empties the request
// record, which lets ActSoulReq send again at an energy value it has already tried.
void BossCtrl::OnActSoulResult(const SCActSoulResult& msg) {
  if (msg.result() == 0) {
    if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Boss, 0, "act_soul_success");
  } else {
    ActSoulReqList.clear();
  }
}

void BossCtrl::OnGetShouHunData(const SCGetShouHunData& msg) {
  std::vector<BossData::ShouHunSlotData> pushed;
  pushed.reserve(static_cast<std::size_t>(msg.shouhun_data_size()));
  for (const ShouHunSlot& s : msg.shouhun_data())
    pushed.push_back({s.key(), s.shouhun_pos(), s.shouhun_level(), s.shouhun_exp()});
  // Stored before the reminder and the window flush, so that both run after the slots have been
  // merged.
  data_->SetNewShouHunData(std::move(pushed));
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::BossShouhun);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::BossShouHunView, 0, "recycle_view");
}

void BossCtrl::SendReqShouhunData() { SendProtocol(NewProtocol<CSReqShouHunInfo>()); }

void BossCtrl::SendReqLightenNextSarah() { SendProtocol(NewProtocol<CSExtractShouHun>()); }

void BossCtrl::ActSoulReq() {
  if (!Instance) return;
  const std::int64_t energy = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_ENERGY_VAL) : 0;
  // Each energy value is sent once. After a request at 500, more clicks at 500 are ignored until a
  // failed result clears the list, while a change to 600 goes through. The lookup itself inserts a
  // 0 for a value not seen before.
  if (ActSoulReqList[energy] == 1) return;
  Instance->SendProtocol(Instance->NewProtocol<CSActSoulReq>());
  ActSoulReqList[energy] = 1;
}

void BossCtrl::GetSoulInfoReq() {
  // Without a controller instance the request is silently dropped.
  if (Instance) Instance->SendProtocol(Instance->NewProtocol<CSSoulInfoReq>());
}

void BossCtrl::ExchangeSoulEnergy() {
  if (Instance) Instance->SendProtocol(Instance->NewProtocol<CSExchangeSoulEnergy>());
}

void BossCtrl::OpenTip(int index, const BossData::ShouHunSlotData& data) {
  // The tip is created on first use and then reused, so SetData has to replace the previous slot's
  // content before each opening.
  if (!boss_shouhun_tip_) boss_shouhun_tip_ = MakeView<BossShouHunTip>();
  boss_shouhun_tip_->SetData(index, data);
  boss_shouhun_tip_->Open();
}

void BossCtrl::OpenSoulTips(int grade, int level) {
  // Kept and refilled in the same way as the slot tip, but given a grade and level instead of slot
  // data.
  if (!boss_soul_tips_) boss_soul_tips_ = MakeView<BossSoulTips>();
  boss_soul_tips_->SetData(grade, level);
  boss_soul_tips_->Open();
}
