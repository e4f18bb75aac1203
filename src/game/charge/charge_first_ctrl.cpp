/*
 * Connects the server's first-charge messages to the stored state and to what the player sees.
 * Login and attribute changes send queries; each reply handler stores its message in
 * ChargeFirstData and then refreshes windows, red dots and icons. That order matters, because the
 * reminder check and the unlock rules registered in the constructor read the answer back from the
 * data. The windows are owned here but reach the data and this controller through their Instance
 * pointers, which may be null.
 */
#include "game/charge/charge_first_ctrl.h"

#include <map>

#include "charge_first.pb.h"
#include "core/login_event_type.h"
#include "game/charge/charge_first_adverts.h"
#include "game/charge/charge_first_data.h"
#include "game/charge/charge_first_view.h"
#include "game/charge/new_charge_first_view.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/guide/fun_open.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/pet/pet_data.h"
#include "game/role/role_data.h"
#include "runtime/fun_open_rules.h"
#include "runtime/script_globals.h"

namespace {
// Does nothing while the main interface controller does not exist, so message handlers can call it
// at any stage of startup or shutdown.
void UpdateIcon(std::string_view view) {
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->UpdateIconListByViewName(view);
}

void DoRemind(std::string_view name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}
}  // namespace

ChargeFirstCtrl::ChargeFirstCtrl() {
  // A second controller that did not become the Instance stops here with data_ and the views still
  // null. This is why the handlers test data_ before using it.
  if (Instance != this) return;
  isShowChargeFirst = false;
  data_ = std::make_unique<ChargeFirstData>();
  view_ = MakeView<ChargeFirstView>();
  new_first_charge_view_ = MakeView<NewChargeFirstView>();
  adverts_view_ = MakeView<ChargeFirstAdverts>();
  REGISTER_PROTOCOL(SCFirstChargeInformation, OnFirstChargeInformation);
  REGISTER_PROTOCOL(SCNewFirstChargeInfo, OnNewFirstChargeInfo);
  REGISTER_PROTOCOL(SCRewardChargeData, OnRewardChargeData);
  REGISTER_PROTOCOL(SCFirstChargeRewardDataBack, OnFirstChargeRewardDataBack);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  if (RemindManager::Instance) {
    // The check finds the controller through Instance on each call and captures nothing, so a
    // reminder asked for after the controller is gone gives 0 and touches no dead object.
    auto check = [](std::string_view name) {
      return ChargeFirstCtrl::Instance ? ChargeFirstCtrl::Instance->GetRemindNum(name) : 0;
    };
    RemindManager::Instance->RegisterCheckRemind(check, RemindName::ChargeFirst);
    RemindManager::Instance->RegisterCheckRemind(check, RemindName::NewChargeFirst);
  }
  // The callback captures this, so the subscription is held in attr_token_ and must end before the
  // controller's members do.
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t value, std::int64_t old) { RoleDataChangeCallback(key, value, old); });
  FunOpen::RegisterClietShowUpWndIconCheckFunc(ViewName::ChargeFirst, [] {
    return ChargeFirstData::Instance && ChargeFirstData::Instance->GetFirstChargeIconOpen();
  });
  // The rules look up the data when they are asked, not now. Without data this window and the free
  // first-charge window stay locked.
  FunOpenRules::Set(ViewName::ChargeFirst,
                    [] { return ChargeFirstData::Instance && ChargeFirstData::Instance->GetFirstChargeIconOpen(); });
  FunOpenRules::Set(ViewName::NewChargeFirstView,
                    [] { return ChargeFirstData::Instance && ChargeFirstData::Instance->GetNewFirstChargeIconOpen(); });
  // The missing-data case is the reverse of the two rules above: with no data the privilege window
  // counts as unlocked.
  FunOpenRules::Set(ViewName::PrivilegeView,
                    [] { return !ChargeFirstData::Instance || ChargeFirstData::Instance->GetPrivilegeIconOpen(); });
}

// The attribute subscription goes first, since its callback uses adverts_view_ and sends requests.
// The windows follow, and the data they read is released after them.
ChargeFirstCtrl::~ChargeFirstCtrl() {
  attr_token_.Reset();
  adverts_view_.reset();
  new_first_charge_view_.reset();
  view_.reset();
  data_.reset();
  isShowChargeFirst = false;
}

void ChargeFirstCtrl::SendFirstChargeGiftBagInformationReq(int require_info) {
  auto& req = NewProtocol<CSFirstChargeGiftBagInformationReq>();
  req.set_require_info(require_info);
  SendProtocol(req);
}

void ChargeFirstCtrl::SendNewFirstChargeReq(int index) {
  auto& req = NewProtocol<CSNewFirstChargeReq>();
  req.set_index(index);
  SendProtocol(req);
}

void ChargeFirstCtrl::SendFirstChargeReq() { SendProtocol(NewProtocol<CSAddChargePaperReq>()); }

void ChargeFirstCtrl::SendFirstChargeRewardDataReq() { SendProtocol(NewProtocol<CSFirstChargeRewardDataReq>()); }

// The claim button passes the tier (1 to 3) as type, or 0 for the extra reward, and the selected
// day as index. Nothing is marked as fetched here; the stored state changes when a reply arrives.
void ChargeFirstCtrl::SendGetFirstChargeRewardReq(int type, int index) {
  auto& req = NewProtocol<CSGetFirstChargeReward>();
  req.set_type(type);
  req.set_index(index);
  SendProtocol(req);
}

void ChargeFirstCtrl::SendRewardFirstChargeReq(int charge_index) {
  auto& req = NewProtocol<CSRewardchangeReq>();
  req.set_charge_index(charge_index);
  SendProtocol(req);
}

// Asks for the whole first-charge state once the main role is known. The replies are handled
// independently, so no handler may count on another message having been stored before it.
void ChargeFirstCtrl::OnRecvMainRoleInfo() {
  SendFirstChargeGiftBagInformationReq(0);
  SendNewFirstChargeReq(0);
  SendFirstChargeReq();
  SendFirstChargeRewardDataReq();
}

// A gold change repeats two of the login queries. The advert needs a crossing of kAdvertLevel: 79
// to 80 opens it, and so does a jump from 78 to 85, while 80 to 81 does not because old is no
// longer below 80.
void ChargeFirstCtrl::RoleDataChangeCallback(int key, std::int64_t value, std::int64_t old) {
  if (key == OBJ_ATTR::ACTOR_GOLD) {
    SendFirstChargeGiftBagInformationReq(0);
    SendNewFirstChargeReq(0);
  } else if (key == OBJ_ATTR::CREATURE_LEVEL && old < kAdvertLevel && value >= kAdvertLevel &&
             !Globals().IS_AUDIT_VERSION) {
    // Opened on the window itself, past the unlock check and whatever the first-charge state:
    // its close asks for the first-charge window, which the check then refuses once done.
    if (adverts_view_) adverts_view_->Open();
  }
}

int ChargeFirstCtrl::GetRemindNum(std::string_view name) const {
  if (!data_) return 0;
  // The data reports no reminder as an empty optional, which the reminder system needs as the
  // number 0.
  if (name == RemindName::ChargeFirst) return data_->GetFirstChargeRemindNum().value_or(0);
  if (name == RemindName::NewChargeFirst) return data_->GetNewFirstChargeRemindNum();
  return 0;
}

void ChargeFirstCtrl::FlushView() {
  if (view_) view_->Flush();
}

void ChargeFirstCtrl::OnFirstChargeInformation(const SCFirstChargeInformation& msg) {
  if (!data_) return;
  data_->SetFirstChargeInformation(msg.first_charge_rewards());
  const std::int64_t lifetime = RoleData::Instance ? RoleData::Instance->GetRoleDrawGoldCount() : 0;
  const int gift = PetData::Instance ? PetData::Instance->GetPetPrettyGiftState(1, 1) : 0;
  // The total is compared for equality: 9000 opens the pet gift, 8999 and 9001 do not. A missing
  // PetData leaves gift at 0, which does not block the opening; state 2 does.
  if (lifetime == kPetGiftDiamonds && gift != 2 && ViewManager::Instance) {
    ViewManager::Instance->Open(ViewName::PetPrettyGift, TabIndex::pet_pretty_gift_1);
    ViewManager::Instance->FlushView(ViewName::PetPrettyGift, 0, "show_skill_buy",
                                     nlohmann::json{{"page", 1}, {"index", TabIndex::pet_pretty_gift_1}});
  }
  FlushView();
  UpdateIcon(ViewName::ChargeFirst);
}

void ChargeFirstCtrl::OnNewFirstChargeInfo(const SCNewFirstChargeInfo& msg) {
  if (!data_) return;
  data_->SetNewFirstChargeInfo(msg.finish_time(),
                               std::vector<int>(msg.get_award_state_list().begin(), msg.get_award_state_list().end()));
  // The list just stored decides all three refreshes: a 0 in it can raise the red dot and keeps
  // the free window's icon, and the privilege icon needs every entry to be 1.
  DoRemind(RemindName::NewChargeFirst);
  UpdateIcon(ViewName::NewChargeFirstView);
  UpdateIcon(ViewName::PrivilegeView);
  Fire(OtherEventType::FREE_FIRST_CHARGE_DATA);
}

void ChargeFirstCtrl::OnRewardChargeData(const SCRewardChargeData& msg) {
  if (!data_) return;
  std::map<int, int> states;
  // The map is built from nothing, so an index absent from this message loses its old state. If an
  // index comes twice, the later entry wins.
  for (const ChargeAwardState& s : msg.charge_data()) states[s.idx()] = s.is_reward();
  data_->SetTotalChargeRewards(std::move(states));
  FlushView();
  Fire(OtherEventType::FIRST_CHARGE_DATA);
  if (data_->IsAllReward()) UpdateIcon(ViewName::ChargeFirst);
  // Index 1 is answered from tier 1's day states when there are any, and from the cumulative entry
  // 1 otherwise. Either way 1 here refreshes the two icons.
  if (data_->CheckIsGetGiftByIndex(1) == 1) {
    UpdateIcon(ViewName::ChargeEveryDay);
    UpdateIcon(ViewName::InvestPlan);
  }
  // The charge-welfare model's reminders, kept under these names once it registers them.
  DoRemind(ViewName::ChargeAwardView);
  DoRemind(ViewName::Gift648View);
  // Evaluated once per controller, on the tier data held now.
  if (!isShowChargeFirst) {
    // Set before the conditions are tested, so a first message that fails one of them, for
    // instance because the level is below AutoOpenLevel, still uses up the automatic opening.
    isShowChargeFirst = true;
    const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
    if (data_->GetFirstChargeIconOpen() && level >= ChargeFirstData::AutoOpenLevel() && !Globals().IS_AUDIT_VERSION &&
        ViewManager::Instance)
      ViewManager::Instance->Open(ViewName::ChargeFirst, TabIndex::charge_first_shenbingtehui);
  }
}

void ChargeFirstCtrl::OnFirstChargeRewardDataBack(const SCFirstChargeRewardDataBack& msg) {
  if (!data_) return;
  // Tiers missing from the message stay empty and so overwrite what was held before.
  std::array<std::vector<int>, 3> tiers;
  for (const FirstChargeTier& t : msg.get_reward_list()) {
    // Guards the array index below: tier 1 goes to slot 0 and tier 3 to slot 2, and any other
    // number is skipped.
    if (t.tier() < 1 || t.tier() > ChargeFirstData::kTiers) continue;
    tiers[static_cast<std::size_t>(t.tier() - 1)].assign(t.day_states().begin(), t.day_states().end());
  }
  // Storing also fires NEW_FIRST_CHARGE_DATA, so a listening window gets the new states from that
  // event and needs no FlushView here.
  data_->SetFirstChargeData(std::move(tiers), msg.rest_time(), msg.other_state());
  DoRemind(RemindName::ChargeFirst);
  UpdateIcon(ViewName::ChargeFirst);
}
