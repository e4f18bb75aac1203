/*
 * Turns the server's compose pushes into stored track state, update events and red-dot checks, and
 * sends the player's requests back. The constructor wires everything up: views, protocol handlers,
 * event bindings, the check behind each reminder name and the guide actions. Afterwards control
 * enters from a push, which is stored in ComposeData before its event fires, from a bag, attribute
 * or day change, which picks the reminders to ask again, or from RemindManager, which calls the
 * static checks. Those checks keep no state: they compare ComposeData and its tables with the bag
 * and the role's attributes, and give 0 while the data is absent.
 */
#include "game/compose/compose_ctrl.h"

#include <limits>
#include <map>
#include <utility>

#include "compose.pb.h"
#include "core/login_event_type.h"
#include "core/setting_event_type.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/compose/artifact/artifact_up_success_view.h"
#include "game/compose/artifact/artifact_view.h"
#include "game/compose/artifact/double_knife_adverts_view.h"
#include "game/compose/compose_event_type.h"
#include "game/compose/compose_tips.h"
#include "game/compose/compose_view.h"
#include "game/compose/sword_system/sword_system_view.h"
#include "game/compose/yuanshen/yuanshen_view.h"
#include "game/events/other_event_type.h"
#include "game/guide/fun_open.h"
#include "game/guide/guide_hooks.h"
#include "game/other/other_data.h"
#include "runtime/fun_open_rules.h"
#include "runtime/saturating.h"

namespace {

// The helpers from here to OpenServerDay tolerate a missing singleton: the reminder is skipped, a
// view counts as hidden and an amount or day reads as 0.
void DoRemind(std::string_view name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

bool CanShow(std::string_view view) { return ViewManager::Instance && ViewManager::Instance->CanShowUi(view); }

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

std::int64_t BagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

int OpenServerDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

// First consume's count of a cost entry, or nothing without one.
std::optional<std::int64_t> FirstCount(const std::optional<ComposeStarCfg>& entry) {
  // Nothing is returned instead of 0, because a holding of 0 would satisfy a need of 0 and light
  // the red dot for a missing entry.
  if (!entry || entry->consumes.empty()) return std::nullopt;
  return entry->consumes.front().count;
}

}  // namespace

ComposeCtrl::ComposeCtrl() {
  // An instance that did not become the singleton stops here, so views, handlers and reminders are
  // set up once.
  if (Instance != this) return;
  artifact_view_ = MakeView<ArtifactView>();
  up_success_view_ = MakeView<ArtifaceUpSuccessView>();
  adverts_view_ = MakeView<DoubleKnifeAdvertsView>();
  yuanshen_view_ = MakeView<YuanShenView>();
  sword_system_view_ = MakeView<SwordSystemView>();
  // The advert view opens by the server-day window of this function, days 5 to 14.
  FunOpenRules::Set(ViewName::DoubleKnifeAdvertsView, ComposeData::IsShowDoubleKnifeAdvertsIcon);
  view_ = MakeView<ComposeView>();
  skill_tip_ = MakeView<ComposeSkillTip>();
  REGISTER_PROTOCOL(SCComposeDataInfoIss, OnComposeDataInfoIss);
  REGISTER_PROTOCOL(SCComposeBarDataInfoIss, OnComposeBarDataInfoIss);
  REGISTER_PROTOCOL(SCActivateAttrsData, OnActivateAttrsData);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  // RoleData has to exist before this controller, as the subscription is tried only here. The
  // token is kept in a member because the callback captures this.
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t value, std::int64_t) { RoleDataChangeCallback(key, value); });
  Bind(BagItemEventType::DATA_CHANGE, [this](const BagItemChange& c) { OnDataChangeCallback(c); });
  if (RemindManager* rm = RemindManager::Instance) {
    // The number beside each name is the compose type that the check is asked about.
    const std::pair<std::string_view, int> tracks[] = {
        {RemindName::EqXueHu, 5},      {RemindName::EqShenDun, 6},        {RemindName::EqWuHun, 7},
        {RemindName::EqLingZhu, 8},    {RemindName::EqKuangJi, 1},        {RemindName::EqQieGe, 2},
        {RemindName::EqHuanHun, 13},   {RemindName::YuanShenLevelUp, 14}, {RemindName::SwordSystem1, 15},
        {RemindName::SwordSystem2, 16}};
    for (const auto& [name, type] : tracks) {
      // Track 14 has an unlock question in front of the common check; the others in this list go
      // straight to it.
      if (type == 14) {
        rm->RegisterCheckRemind([](std::string_view) { return CheckUpYuanShenRemind(); }, name);
      } else {
        // The init capture is needed because a structured binding cannot be captured by name
        // before C++20; the copy also lets the lambda outlive the loop.
        rm->RegisterCheckRemind([type = type](std::string_view) { return CheckUpRemind(type); }, name);
      }
    }
    rm->RegisterCheckRemind([](std::string_view) { return CheckMoDianUpLv(); }, RemindName::EqMoDian);
    rm->RegisterCheckRemind([](std::string_view) { return CheckDoubleKnifeUpLv(); }, RemindName::EqDoubleKnife);
    rm->RegisterCheckRemind([](std::string_view) { return CheckBlessUpLv(); }, RemindName::EqBless);
    rm->RegisterCheckRemind([](std::string_view) { return CheckTuWenUpLv(); }, RemindName::AtlasTuWen);
    rm->RegisterCheckRemind([](std::string_view) { return CheckDoubleKnifeAdvertsRemind(); },
                            RemindName::DoubleKnifeAdverts);
    // Both god-pot names share one function, which tells them apart by the name it is called with.
    rm->RegisterCheckRemind(CheckGodPotRemind, RemindName::GodPotUpgrade);
    rm->RegisterCheckRemind(CheckGodPotRemind, RemindName::GodPotDecompose);
  }
  Bind(OtherEventType::PASS_DAY, [] { SettingDayBack(); });
  Bind(SettingEventType::SYSTEM_SETTING_BACK, [] { SettingDayBack(); });
  // An idle player in these guides gets the track raised for them.
  for (const auto& [guide, track] : {std::pair{32, 5}, std::pair{37, 5}, std::pair{33, 1}})
    AttachGuideAction(guide, [this, track = track] { SendUpLevelReq(track, 0); });
}

ComposeCtrl::~ComposeCtrl() = default;

// Sending changes nothing locally. The track's new step and star come in through
// OnComposeDataInfoIss.
void ComposeCtrl::SendUpLevelReq(int type, int onekey, int is_use_diamond) {
  auto& req = NewProtocol<CSComposeUpReq>();
  req.set_type(type);
  req.set_onekey(onekey);
  req.set_is_use_diamond(is_use_diamond);
  SendProtocol(req);
}

void ComposeCtrl::SendActiveReq(int type) { SendUpLevelReq(type); }

void ComposeCtrl::SendBarUpLevelReq(int type) {
  auto& req = NewProtocol<CSComposeBarUpReq>();
  req.set_type(type);
  SendProtocol(req);
}

void ComposeCtrl::SendShowDoubleKnifeReq(int is_show) {
  auto& req = NewProtocol<CSSetRoleDoubleKnifeShowReq>();
  req.set_is_show(is_show);
  SendProtocol(req);
}

// Filters the push into a list, stores it, then announces it. The order matters: event listeners,
// the artifact view and the reminders asked at the end can read ComposeData and must find the new
// steps there.
void ComposeCtrl::OnComposeDataInfoIss(const SCComposeDataInfoIss& msg) {
  std::map<int, ComposeTrackState> list;
  for (const ComposeTrack& t : msg.data_list()) {
    // Types 17 to 26 are god-pot layers, which ComposeData keeps in a separate map through
    // SetGodPotData, so the tracks end at 16.
    if (t.type() < 1 || t.type() > 16) {
      Log("[ComposeCtrl] track ", t.type(), " is not a compose track; dropped");
      continue;
    }
    // If a push names a type twice, the later entry wins.
    list[t.type()] = ComposeTrackState{t.step(), t.star()};
  }
  data_->SetComposeData(list);
  // The last argument tells the two senders of this event apart: true for track data here, false
  // for bar progress below.
  Fire(ComposeEventType::COMPOSE_UPDATE, 0, true);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Artifact);
  CheckAllEq();
}

void ComposeCtrl::OnComposeBarDataInfoIss(const SCComposeBarDataInfoIss& msg) {
  // A push without a type is passed on as nothing, and the store then ignores its progress; the
  // event fires either way.
  data_->SetComposeBarData(msg.has_type() ? std::optional<int>(msg.type()) : std::nullopt, msg.progress());
  Fire(ComposeEventType::COMPOSE_UPDATE, 0, false);
}

void ComposeCtrl::OnActivateAttrsData(const SCActivateAttrsData& msg) {
  std::map<int, ActivateAttrRecord> records;
  for (const ActivateAttrs& a : msg.attrsdata()) records[a.key()] = ActivateAttrRecord{a.key(), a.lv()};
  data_->SetActivateAttrsData(records);
  Fire(ComposeEventType::ActivateAttrsChange);
}

// GodPotDecompose and DoubleKnifeAdverts are not in this list: the first is asked after bag
// changes and god-pot reports, the second by SettingDayBack.
void ComposeCtrl::CheckAllEq() {
  for (std::string_view name :
       {RemindName::EqXueHu, RemindName::EqShenDun, RemindName::EqWuHun, RemindName::EqLingZhu, RemindName::EqRongYu,
        RemindName::EqHuanHun, RemindName::EqKuangJi, RemindName::EqQieGe, RemindName::EqMoDian,
        RemindName::EqDoubleKnife, RemindName::EqBless, RemindName::AtlasTuWen, RemindName::GodPotUpgrade,
        RemindName::YuanShenLevelUp, RemindName::SwordSystem1, RemindName::SwordSystem2})
    DoRemind(name);
}

void ComposeCtrl::CheckEqByItem() { DoRemind(RemindName::EqMoDian); }

// Gives 1 only if the level gate and each cost are met, so the first shortfall ends the check. An
// entry without costs passes once its gate does.
int ComposeCtrl::CheckNeedItem(const ComposeStarCfg& entry) {
  // The pair holds the circle first and the level second, and both must be reached: {2, 80} fails
  // a role of circle 3 and level 79.
  if (entry.circle_level) {
    const auto [circle, level] = *entry.circle_level;
    if (RoleAttr(OBJ_ATTR::CREATURE_LEVEL) < level || RoleAttr(OBJ_ATTR::ACTOR_CIRCLE) < circle) return 0;
  }
  for (const ComposeConsume& c : entry.consumes) {
    std::int64_t have = 0;
    // Type 0 is a bag item looked up by id. For other types the type itself names the currency and
    // the id is not read.
    if (c.type == 0) {
      have = BagCount(c.id);
    } else if (RoleData::Instance) {
      // A cost of 500 bound coins is met by 200 bound and 300 plain coins. The sum saturates, so
      // huge balances cannot wrap to a negative amount.
      have = RoleData::Instance->GetMoneyNumByAwarType(c.type);
      // Coins make up for missing bound coins.
      if (c.type == tagAwardType::qatBindMoney) have = SaturatingAdd(have, RoleAttr(OBJ_ATTR::ACTOR_COIN));
    }
    if (have < c.count) return 0;
  }
  return 1;
}

// The common check of a track: reads its state, applies the extra rule of track 16, rules out a
// finished track, then prices either the activation or the next raise.
int ComposeCtrl::CheckUpLvByType(int type) {
  const ComposeData* data = ComposeData::Instance;
  const auto state = data ? data->GetComposeDataByType(type) : std::nullopt;
  // The state is missing only before the first push. A track the server has not named reads as
  // step 0, star 0 and goes on to the activation price.
  if (!state) return 0;
  // Track 16 is tied to track 15, which must have a star, and may not move to a step beyond it.
  // With 16 at step 2, star 6, the next raise means step 3, so 15 at step 2 gives 0 and 15 at step
  // 3 goes on. The addition is widened because the step comes from the server.
  if (type == 16) {
    const auto t15 = data->GetComposeDataByType(15).value_or(ComposeTrackState{});
    if (t15.star == 0) return 0;
    if (state->star == ComposeData::GetMaxStarByType(16) && static_cast<std::int64_t>(state->step) + 1 > t15.step)
      return 0;
  }
  if (ComposeData::IsFull(type, state->step, state->star)) return 0;
  // Step 0, star 0 means not activated; the price is then the active entry of step 1.
  if (state->step == 0 && state->star == 0) {
    const auto active = ComposeData::GetComposeActiveCfg(type, 1);
    return active ? CheckNeedItem(*active) : 0;
  }
  // The price is read from the star the track stands on, not from the one it would reach. A star
  // outside the list finds no entry and gives 0.
  const auto entry = ComposeData::GetComposeUpCfg(type, state->step, state->star);
  return entry ? CheckNeedItem(*entry) : 0;
}

// The unlock check is asked last: it is the dearer question, and a track with nothing to raise
// needs no answer.
int ComposeCtrl::CheckMoDianUpLv() {
  const int n = CheckUpLvByType(4);
  return n > 0 && CanShow(ViewName::Artifact) ? n : 0;
}

int ComposeCtrl::CheckJiangYaoUpLv() {
  const int n = CheckUpLvByType(3);
  return n > 0 && CanShow(ViewName::Artifact) ? n : 0;
}

// The unlock is asked first here, and a missing FunOpen counts as locked.
int ComposeCtrl::CheckUpYuanShenRemind() {
  if (!FunOpen::Instance || !FunOpen::Instance->CheckFunOpen(ViewName::YuanShenView).ok) return 0;
  return CheckUpLvByType(14);
}

// Compares only the first cost of an entry, and picks the item by stage: 2335 to activate, 2427
// between stars, and the entry's own item at the last star, where the raise leads to a new step.
int ComposeCtrl::CheckDoubleKnifeUpLv() {
  constexpr int kType = 12;
  const ComposeData* data = ComposeData::Instance;
  const auto state = data ? data->GetComposeDataByType(kType) : std::nullopt;
  if (!state || ComposeData::IsFull(kType, state->step, state->star) || !CanShow(ViewName::Artifact)) return 0;
  // Zeros become 1 for this lookup, since steps and stars are counted from 1 and an inactive track
  // would otherwise find no entry.
  const auto entry =
      ComposeData::GetComposeUpCfg(kType, state->step == 0 ? 1 : state->step, state->star == 0 ? 1 : state->star);
  if (!entry) return 0;
  if (state->step == 0 && state->star == 0) {
    const auto need = FirstCount(ComposeData::GetComposeActiveCfg(kType, 1));
    return need && BagCount(2335) >= *need ? 1 : 0;
  }
  const auto need = FirstCount(entry);
  // Passing this also proves that the cost list is not empty, which the front() below relies on.
  if (!need) return 0;
  if (state->star < ComposeData::GetMaxStarByType(kType)) return BagCount(2427) >= *need ? 1 : 0;
  return BagCount(entry->consumes.front().id) >= *need ? 1 : 0;
}

int ComposeCtrl::CheckTuWenUpLv() {
  constexpr int kType = 11;
  const ComposeData* data = ComposeData::Instance;
  const std::optional<ComposeTrackState> found = data ? data->GetComposeDataByType(kType) : std::nullopt;
  if (!CanShow(ViewName::Atlas) || !found) return 0;
  const ComposeTrackState state = *found;
  // The end is fixed at step 10, star 10 instead of being asked from IsFull, so a longer table
  // does not extend this reminder.
  if (state.step == 10 && state.star == 10) return 0;
  const std::int64_t owned = BagCount(2078);
  // Activation and raise both use item 2078; the stage decides only which entry gives the count.
  const auto need = state.step == 0 && state.star == 0
                        ? FirstCount(ComposeData::GetComposeActiveCfg(kType, 1))
                        : FirstCount(ComposeData::GetComposeUpCfg(kType, state.step, state.star));
  return need && owned >= *need ? 1 : 0;
}

int ComposeCtrl::CheckDoubleKnifeAdvertsRemind() {
  return ComposeData::Instance ? ComposeData::Instance->GetDoubleKnifeAdvertsTips() : 0;
}

int ComposeCtrl::CheckGodPotRemind(std::string_view name) {
  const ComposeData* data = ComposeData::Instance;
  if (!data) return 0;
  if (name == RemindName::GodPotUpgrade) return data->GetGodPotUpgradeRemind();
  if (name == RemindName::GodPotDecompose) return data->GetGodPotDecomposeRemind();
  return 0;
}

// The new value is ignored, because the checks read the attribute again themselves. Attributes
// with a reminder of their own are resolved first, and the branches below take those that feed
// several reminders or are absent from that mapping.
void ComposeCtrl::RoleDataChangeCallback(int attr, std::int64_t) {
  if (const auto name = ComposeData::ObjAttrToRemindName(attr)) {
    DoRemind(*name);
  } else if (attr == OBJ_ATTR::ACTOR_BIND_COIN || attr == OBJ_ATTR::ACTOR_COIN) {
    DoRemind(RemindName::EqKuangJi);
    DoRemind(RemindName::EqQieGe);
    DoRemind(RemindName::WingEquipUpGrade);
  } else if (attr == OBJ_ATTR::CREATURE_LEVEL || attr == OBJ_ATTR::ACTOR_CIRCLE) {
    DoRemind(RemindName::EqQieGe);
  } else if (attr >= OBJ_ATTR::PROP_ACTOR_SUPFURNACE1 && attr <= OBJ_ATTR::PROP_ACTOR_SUPFURNACE4) {
    DoRemind(RemindName::GodPotUpgrade);
  } else if (attr == OBJ_ATTR::PROP_ACTOR_SWORD_VALUE) {
    DoRemind(RemindName::SwordSystem1);
  }
}

// The first matching branch wins, so one change asks one reminder at most. Fixed ids are compared
// before the lookups that depend on tables. A change without an item id asks nothing.
void ComposeCtrl::OnDataChangeCallback(const BagItemChange& change) {
  if (!change.item_id) return;
  const int id = *change.item_id;
  if (id == 2078) {
    DoRemind(RemindName::AtlasTuWen);
  } else if (id == 2075) {
    DoRemind(RemindName::EqBless);
  } else if (id == 2574) {
    DoRemind(RemindName::EqHuanHun);
  } else if (id == 2427 || (id >= 2335 && id <= 2342) || id == 2443 || id == 2444) {
    DoRemind(RemindName::EqDoubleKnife);
  } else if (ComposeData::IsGodPotDecomposeItem(id)) {
    DoRemind(RemindName::GodPotDecompose);
  } else if (data_->IsGodPotUpgradeItem(id)) {
    DoRemind(RemindName::GodPotUpgrade);
  } else if (id == 3782) {
    DoRemind(RemindName::SwordSystem2);
  }
}

// The window of days 8 to 14 is narrower than the icon's 5 to 14. An unknown day reads as 0 and
// falls outside it.
void ComposeCtrl::SettingDayBack() {
  const int day = OpenServerDay();
  if (day >= 8 && day <= 14) DoRemind(RemindName::DoubleKnifeAdverts);
}
