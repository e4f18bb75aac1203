/*
 * Runs the boss kill record: it stores which task rewards are fetched, sends claim and altar
 * requests, feeds three red dots and offers a one-time invitation to the window. Server messages
 * go into KillBossRecordData and then through AfterFetchChange, which renews the two task dots and
 * fires TaskFetchStateChange. The altar dot follows the bag instead. Role attributes, a new day
 * and the arrival of settings each lead to CheckOpenInvite, which tests all conditions together
 * because any of them may be the last to be met.
 */
#include "game/kill_boss_record/kill_boss_record_ctrl.h"

#include "core/login_event_type.h"
#include "core/setting_event_type.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/kill_boss_record/kill_boss_record_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_ctrl.h"
#include "game/setting/setting_data.h"
#include "game/task/task_ctrl.h"
#include "kill_boss_record.pb.h"

KillBossRecordCtrl::KillBossRecordCtrl() {
  // A second instance leaves here with data_ null and no handlers registered. For the first one,
  // data_ is created before the protocols are registered, because their handlers use it without a
  // check.
  if (Instance != this) return;
  data_ = std::make_unique<KillBossRecordData>();
  view_ = MakeView<KillBossRecordView>();
  adverts_view_ = MakeView<KillBossRecordAdvertsView>();
  REGISTER_PROTOCOL(SCSetKillBossTaskState, OnSetKillBossTaskState);
  REGISTER_PROTOCOL(SCSetKillBossTaskStateOne, OnSetKillBossTaskStateOne);
  if (RoleData::Instance)
    role_attr_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t value, std::int64_t) { OnRoleAttrChange(key, value); });
  Bind(BagItemEventType::DATA_CHANGE, [](const BagItemChange& change) {
    // Only a change of the altar item can alter this dot, so other bag changes do not cause a
    // recount.
    if (change.item_id == KillBossRecordData::kAltarItemId && RemindManager::Instance)
      RemindManager::Instance->DoRemind(RemindName::KBRdevilAltar);
  });
  if (RemindManager* rm = RemindManager::Instance) {
    for (std::string_view name :
         {RemindName::KBRdailyKillBoss, RemindName::KBRallLifeKillBoss, RemindName::KBRdevilAltar})
      rm->RegisterCheckRemind(
          [](std::string_view n) {
            // The check goes through Instance rather than a captured pointer, so it gives 0 once
            // no controller is there. An unknown name also turns from nullopt into 0.
            return KillBossRecordCtrl::Instance ? KillBossRecordCtrl::Instance->CheckRemind(n).value_or(0) : 0;
          },
          name);
  }
  // The dots are recomputed once the main role's data has arrived, as they rest on task and bag
  // data rather than on this controller alone.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] {
    if (RemindManager* rm = RemindManager::Instance) {
      rm->DoRemind(RemindName::KBRdailyKillBoss);
      rm->DoRemind(RemindName::KBRallLifeKillBoss);
      rm->DoRemind(RemindName::KBRdevilAltar);
    }
  });
  Bind(OtherEventType::PASS_DAY, [this] { CheckOpenInvite(); });
  Bind(SettingEventType::SYSTEM_SETTING_BACK, [this] { CheckOpenInvite(); });
}

KillBossRecordCtrl::~KillBossRecordCtrl() {
  // The attribute callback captures this, so it is dropped before the views and data it could
  // reach are destroyed.
  role_attr_.Reset();
  view_.reset();
  adverts_view_.reset();
  data_.reset();
}

void KillBossRecordCtrl::GetRewardReq(int task_id) {
  auto& req = NewProtocol<CSKillBossRecordGetReward>();
  req.set_task_id(task_id);
  SendProtocol(req);
}

void KillBossRecordCtrl::DevilAltarEnter(int idx) {
  auto& req = NewProtocol<CSDevilAltarEnterReq>();
  req.set_idx(idx);
  SendProtocol(req);
}

// Returns nullopt for a name this controller does not handle or when there is no data, which
// differs from 0, a known dot that is off.
std::optional<int> KillBossRecordCtrl::CheckRemind(std::string_view name) const {
  if (!data_) return std::nullopt;
  if (name == RemindName::KBRdailyKillBoss) return data_->CheckDailyKillBossRemind();
  if (name == RemindName::KBRallLifeKillBoss) return data_->CheckAllLifeKillBossRemind();
  if (name == RemindName::KBRdevilAltar) return data_->CheckDevilAltarRemind();
  return std::nullopt;
}

void KillBossRecordCtrl::OnSetKillBossTaskState(const SCSetKillBossTaskState& msg) {
  // This message carries the full list and replaces the stored one; the single-task message below
  // changes one entry.
  data_->SetKillBossTaskState({msg.getawardlist().begin(), msg.getawardlist().end()});
  AfterFetchChange();
}

void KillBossRecordCtrl::OnSetKillBossTaskStateOne(const SCSetKillBossTaskStateOne& msg) {
  data_->SetKillBossTaskStateOne(msg.add_id(), msg.state());
  AfterFetchChange();
}

// The altar dot is left out because it depends on item counts, not on fetched rewards.
void KillBossRecordCtrl::AfterFetchChange() {
  if (RemindManager* rm = RemindManager::Instance) {
    rm->DoRemind(RemindName::KBRdailyKillBoss);
    rm->DoRemind(RemindName::KBRallLifeKillBoss);
  }
  Fire(KillBossRecordEvent::TaskFetchStateChange);
}

void KillBossRecordCtrl::OnRoleAttrChange(int key, std::int64_t value) {
  if (key == OBJ_ATTR::CREATURE_LEVEL) {
    // The new value is passed along so the test uses it directly, while the attribute that did not
    // change is read from the role.
    CheckOpenInvite(value, std::nullopt);
  } else if (key == OBJ_ATTR::ACTOR_CIRCLE) {
    TaskCtrl::TaskCanAcceptReq();
    CheckOpenInvite(std::nullopt, value);
  }
}

void KillBossRecordCtrl::CheckOpenInvite(std::optional<std::int64_t> level, std::optional<std::int64_t> circle) {
  const RoleData* role = RoleData::Instance;
  if (!role || !SettingData::Instance) return;
  // Before the settings arrive the switch reads as missing, which is not "off".
  std::optional<bool> shown = SettingData::Instance->GetGameDicRemindSetting(MY_DIC_REMIND_TYPE::Wipe_Boss_Open_State);
  // Both a missing switch and one already set end here, so nothing is offered before settings
  // arrive; SYSTEM_SETTING_BACK then runs the check again.
  if (!shown || *shown) return;
  const WipeBossCfg cfg = KillBossRecordData::GetCfg();
  const std::int64_t lv = level.value_or(role->GetAttr(OBJ_ATTR::CREATURE_LEVEL));
  const std::int64_t cir = circle.value_or(role->GetAttr(OBJ_ATTR::ACTOR_CIRCLE));
  const int open_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // OpenLevel holds circle first, level second, and each is a separate minimum. With {1, 80} and
  // OpenDay 3, circle 1, level 80 on day 3 passes, while circle 0 at level 200 does not.
  if (lv < cfg.OpenLevel.second || cir < cfg.OpenLevel.first || open_day < cfg.OpenDay) return;
  // Stored first, so the invitation is offered once even when the HUD refuses the tip.
  if (SettingCtrl::Instance)
    SettingCtrl::Instance->SetGameDicRemindData({{MY_DIC_REMIND_TYPE::Wipe_Boss_Open_State, true}});
  if (MainuiCtrl::Instance)
    MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::WIPE_BOSS_OPEN, 1, [](MainUiIcon*) {
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::KillBossRecordView);
      if (MainuiCtrl::Instance) MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::WIPE_BOSS_OPEN, 0);
    });
}
