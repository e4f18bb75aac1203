/*
 * Runs the season pass: it owns the model and the windows, sends the player's requests and applies
 * the server's replies. A request changes nothing locally; each reply handler writes the model and
 * then calls Changed, which notifies listeners and rechecks the reward red dot. The challenge red
 * dot is rechecked on achievement and day events instead. The pass record is requested at login
 * and again when the role reaches the opening level.
 */
#include "game/vorlanzhanlin/vorlan_zhan_ling_ctrl.h"

#include "core/login_event_type.h"
#include "engine/log.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/events/achievement_event_type.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/guide/client_guide_types.h"
#include "game/guide/guide_conditions.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/vorlanzhanlin/vorlan_zhan_ling_event.h"
#include "game/vorlanzhanlin/vorlan_zhan_ling_popups.h"
#include "game/vorlanzhanlin/vorlan_zhan_ling_view.h"
#include "runtime/fun_open_rules.h"
#include "vorlanzhanling.pb.h"

namespace {

// Does nothing while there is no red-dot manager.
void DoRemind(std::string_view name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

}  // namespace

VorlanZhanLingCtrl::VorlanZhanLingCtrl() {
  // An object that is not the registered Instance stops here with data_ null, which is why the
  // reply handlers test it.
  if (Instance != this) return;
  // The model is made first, ahead of the windows and handlers that work with it.
  data_ = std::make_unique<VorlanZhanLingData>();
  view_ = MakeView<VorlanZhanLingView>();
  buy_gold_view_ = MakeView<VorlanZhanLingBuyGoldView>();
  buy_lv_view_ = MakeView<VorlanZhanLingBuyLvView>();
  show_award_view_ = MakeView<VorlanZhanLingShowAwardView>();
  REGISTER_PROTOCOL(SCVorlanZhanLingInfoBack, OnVorlanZhanLingInfoBack);
  REGISTER_PROTOCOL(SCBuyGoldVorlanZhanLingBack, OnBuyGoldVorlanZhanLingBack);
  REGISTER_PROTOCOL(SCBuyVorlanZhanLingLevelBack, OnBuyVorlanZhanLingLevelBack);
  REGISTER_PROTOCOL(SCGetVorlanZhanLingGiftBack, OnGetVorlanZhanLingGiftBack);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE,
       [this](int key, std::int64_t value, std::int64_t old) { OnRoleAttr(key, value, old); });
  Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, [] { DoRemind(RemindName::VorlanZhanLingTiaoZhan); });
  // Tasks belong to days, so a new day can change this red dot without any achievement changing.
  Bind(OtherEventType::PASS_DAY, [] { DoRemind(RemindName::VorlanZhanLingTiaoZhan); });
  Bind(OtherEventType::TIME_DAY, [] { DoRemind(RemindName::VorlanZhanLingTiaoZhan); });
  if (RemindManager* rm = RemindManager::Instance) {
    // One function serves both red dots and tells them apart by the name it is given.
    rm->RegisterCheckRemind(GetInfoRemind, RemindName::VorlanZhanLingTiaoZhan);
    rm->RegisterCheckRemind(GetInfoRemind, RemindName::VorlanZhanLingJiangLi);
    // Groups both red dots under the window's name.
    rm->SetRemindGroup(RemindGroupName::VorlanZhanLingView, {std::string(RemindName::VorlanZhanLingTiaoZhan),
                                                             std::string(RemindName::VorlanZhanLingJiangLi)});
  }
  // The rule calls the check when it is evaluated, so a change of level or day needs no new
  // registration.
  FunOpenRules::Set(ViewName::VorlanZhanLingView, [] { return IsMainuiVorlanZhanLingIconShow(); });
  GuideConditions::Set(ClientGuideConditionType::LegendaryZhanlingAward, [](const ClientGuideCondition& c) {
    const VorlanZhanLingData* data = VorlanZhanLingData::Instance;
    // Without a model or a level id in the condition, it does not hold.
    return data && c.id && data->HasLevelAward(*c.id);
  });
}

VorlanZhanLingCtrl::~VorlanZhanLingCtrl() {
  // Only the registered instance takes the entries back; another object's end leaves them in
  // place.
  if (Instance != this) return;
  GuideConditions::Clear(ClientGuideConditionType::LegendaryZhanlingAward);
  FunOpenRules::Clear(ViewName::VorlanZhanLingView);
}

void VorlanZhanLingCtrl::OnRecvMainRoleInfo() { GetVorlanZhanlingReq(); }

void VorlanZhanLingCtrl::OnRoleAttr(int key, std::int64_t value, std::int64_t old_value) {
  if (key != OBJ_ATTR::CREATURE_LEVEL) return;
  const int open = VorlanZhanLingData::GetConfig().OpenLevel;
  // True only when the change crosses the opening level. If that were 50, going from 48 to 52
  // sends one request and going from 50 to 51 sends none.
  if (value >= open && old_value < open) GetVorlanZhanlingReq();
}

void VorlanZhanLingCtrl::GetVorlanZhanlingReq() { SendProtocol(NewProtocol<CSGetVorlanZhanlingReq>()); }

void VorlanZhanLingCtrl::BuyGoldVorlanZhanlingReq() { SendProtocol(NewProtocol<CSBuyGoldVorlanZhanlingReq>()); }

void VorlanZhanLingCtrl::BuyVorlanZhanlingLvReq(int index) {
  auto& req = NewProtocol<CSBuyVorlanZhanlingLvReq>();
  req.set_index(index);
  SendProtocol(req);
}

void VorlanZhanLingCtrl::GetVorlanZhanlingAwardReq(int type, int index) {
  auto& req = NewProtocol<CSGetVorlanZhanlingAwardReq>();
  req.set_type(type);
  // The index is the pass level here: the reward cell passes its lv. In the level purchase request
  // it is the option's position.
  req.set_index(index);
  SendProtocol(req);
}

bool VorlanZhanLingCtrl::IsMainuiVorlanZhanLingIconShow() {
  const WarOrderCfg& cfg = VorlanZhanLingData::GetConfig();
  const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  const int day = OtherData::Instance ? OtherData::Instance->GetCreateRoleDay() : 0;
  // The last day is inclusive, and only the upper end of OpenDay is tested. Without role data the
  // level is 0, which hides the icon for any positive opening level.
  return level >= cfg.OpenLevel && day <= cfg.OpenDay.second;
}

int VorlanZhanLingCtrl::GetInfoRemind(std::string_view name) {
  // The challenge check is static and needs no model instance; the reward check below gives 0
  // without one. An unknown name also gives 0.
  if (name == RemindName::VorlanZhanLingTiaoZhan) return VorlanZhanLingData::CheckTiaoZhan();
  if (name == RemindName::VorlanZhanLingJiangLi)
    return VorlanZhanLingData::Instance ? VorlanZhanLingData::Instance->CheckJiangLi() : 0;
  return 0;
}

void VorlanZhanLingCtrl::Changed() {
  // The model must already be written at this point, since listeners may read it as soon as the
  // event fires.
  GlobalEventSystem::Fire(VorlanZhanLingEvent::VorlanZhanLingDataChange);
  DoRemind(RemindName::VorlanZhanLingJiangLi);
}

void VorlanZhanLingCtrl::OnVorlanZhanLingInfoBack(const SCVorlanZhanLingInfoBack& msg) {
  if (!data_) return;
  const auto& info = msg.data_info();
  // Built from scratch and handed over whole, so a level absent from the message has no gift state
  // in the new record.
  VorlanZhanLingRecord r;
  r.level = info.level();
  r.progress = info.progress();
  r.isBuyGold = info.isbuygold();
  for (const auto& g : info.giftstate()) {
    // Levels count from 1. A lower one is logged and skipped, and the remaining states are still
    // taken.
    if (g.level() < 1) {
      ErrorLog("[VorlanZhanLingCtrl] gift state of level ", g.level(), " dropped");
      continue;
    }
    // Platinum first, then gold. If a level comes twice, the later state replaces the earlier.
    r.giftState[g.level()] = {g.platinumstate(), g.goldstate()};
  }
  data_->SetVorlanZhanLingData(std::move(r));
  Changed();
}

void VorlanZhanLingCtrl::OnBuyGoldVorlanZhanLingBack(const SCBuyGoldVorlanZhanLingBack& msg) {
  if (!data_) return;
  data_->SetBuyVorlanZhanLingGold(msg.goldstate());
  Changed();
}

void VorlanZhanLingCtrl::OnBuyVorlanZhanLingLevelBack(const SCBuyVorlanZhanLingLevelBack& msg) {
  if (!data_) return;
  data_->SetVorlanZhanLingLv(msg.level(), msg.progress());
  Changed();
}

void VorlanZhanLingCtrl::OnGetVorlanZhanLingGiftBack(const SCGetVorlanZhanLingGiftBack& msg) {
  if (!data_) return;
  // Takes the state the server reports for this track and level instead of assuming that the claim
  // succeeded.
  data_->SetVorlanZhanLingGift(msg.type(), msg.index(), msg.state());
  Changed();
}
