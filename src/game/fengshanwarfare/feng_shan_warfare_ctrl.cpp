/*
 * Carries the nation war's traffic between the server and the model. Requests are built and sent
 * here without touching the model; each answer is turned into a plain record, stored, and then
 * announced by an event that carries no data, so listeners read the model. The two answers that
 * bring gift states also trigger the red dot check, which reads those states back through the
 * static gift checks. The model is created before the windows and released after them.
 */
#include "game/fengshanwarfare/feng_shan_warfare_ctrl.h"

#include "core/login_event_type.h"
#include "engine/platform/utf8.h"
#include "fengshanwarfare.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/fengshanwarfare/feng_shan_warfare_jifen_views.h"
#include "game/fengshanwarfare/feng_shan_warfare_view.h"
#include "game/role/role_data.h"

namespace {

// False while no role data exists, so both gift checks then give 0.
bool HasCamp() { return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CAMP) > 0; }

// Null without a model; otherwise it points into the model itself, so the fields follow later
// answers.
const FengShanWarfareInfoRecord* Info() {
  return FengShanWarfareData::Instance ? &FengShanWarfareData::Instance->GetFengShanWarfareData() : nullptr;
}

void Remind() {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::FengShanWarfare);
}

}  // namespace

FengShanWarfareCtrl::FengShanWarfareCtrl() {
  // Just the instance that holds the singleton slot builds the model, the windows and the
  // handlers; any other leaves them empty.
  if (Instance != this) return;
  data = std::make_unique<FengShanWarfareData>();
  fengShanWarfareView = MakeView<FengShanWarfareView>();
  fengShanWarfareJiFenView = MakeView<FengShanWarfareJiFenView>();
  fengshanWarfareJifenRankView = MakeView<FengshanWarfareJifenRankView>();
  tankMasterView = MakeView<TankMasterView>();
  // The check is registered once, here, so the remind manager has to exist before this controller
  // is built.
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view n) { return GetRemindNum(n); },
                                                 RemindName::FengShanWarfare);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  REGISTER_PROTOCOL(SCGetFengShanWarfareInfo, OnGetFengShanWarfareInfo);
  REGISTER_PROTOCOL(SCGetFengShanWarfareCountryRankInfo, OnGetFengShanWarfareCountryRankInfo);
  REGISTER_PROTOCOL(SCGetFengShanWarfarePersonalRankInfo, OnGetFengShanWarfarePersonalRankInfo);
  REGISTER_PROTOCOL(SCGetFengShanWarfareTankInfo, OnGetFengShanWarfareTankInfo);
  REGISTER_PROTOCOL(SCGetFengShanWarfareGetRankGiftInfo, OnGetFengShanWarfareGetRankGiftInfo);
}

// The windows go first and the model last, so the model is still there while a window is being
// torn down.
FengShanWarfareCtrl::~FengShanWarfareCtrl() {
  fengShanWarfareView.reset();
  fengShanWarfareJiFenView.reset();
  fengshanWarfareJifenRankView.reset();
  tankMasterView.reset();
  data.reset();
}

void FengShanWarfareCtrl::OnRecvMainRoleInfo() { GetFengShanWarfareInfo(); }

void FengShanWarfareCtrl::GetFengShanWarfareInfo() { SendProtocol(NewProtocol<CSGetFengShanWarfareInfo>()); }

void FengShanWarfareCtrl::GetFengShanWarfareUnionRankInfo() {
  SendProtocol(NewProtocol<CSGetFengShanWarfareUnionRankInfo>());
}

void FengShanWarfareCtrl::GetFengShanWarfarePersonalRankInfo() {
  SendProtocol(NewProtocol<CSGetFengShanWarfarePersonalRankInfo>());
}

void FengShanWarfareCtrl::GetFengShanWarfareTankInfo() { SendProtocol(NewProtocol<CSGetFengShanWarfareTankInfo>()); }

void FengShanWarfareCtrl::GetFengShanWarfareTakeTank(int type, std::int64_t obj_id) {
  // The request is filled through a reference to the message that is then sent, so the fields have
  // to be set before the send.
  auto& req = NewProtocol<CSGetFengShanWarfareTakeTank>();
  req.set_type(type);
  req.set_obj_id(obj_id);
  SendProtocol(req);
}

void FengShanWarfareCtrl::GetFengShanWarfareRankGift(int type) {
  auto& req = NewProtocol<CSGetFengShanWarfareRankGift>();
  req.set_type(type);
  SendProtocol(req);
}

void FengShanWarfareCtrl::GoToFengShanWarfare() { SendProtocol(NewProtocol<CSGoToFengShanWarfare>()); }

void FengShanWarfareCtrl::OnGetFengShanWarfareInfo(const SCGetFengShanWarfareInfo& msg) {
  FengShanWarfareInfoRecord r;
  // A missing union id stays unset rather than becoming 0, because the windows take an unset id as
  // no record.
  if (msg.has_countryid()) r.countryId = msg.countryid();
  r.haoYiNum = msg.haoyinum();
  r.tankNum = msg.tanknum();
  r.countryData.reserve(static_cast<std::size_t>(msg.countrydata_size()));
  for (const auto& c : msg.countrydata()) r.countryData.push_back({c.countryid(), c.tanknum()});
  r.personalRankState = msg.personalrankstate();
  r.unionRankState = msg.unionrankstate();
  r.winUnionState = msg.winunionstate();
  // The record is stored before the event and the red dot check, since both lead to code that
  // reads the model.
  data->SetFengShanWarfareData(std::move(r));
  Fire(CrossServiceEvent::FengShanWarfareDataChange);
  Remind();
}

void FengShanWarfareCtrl::OnGetFengShanWarfareCountryRankInfo(const SCGetFengShanWarfareCountryRankInfo& msg) {
  std::vector<FengShanWarfareCountryScore> list;
  list.reserve(static_cast<std::size_t>(msg.countryrankdata_size()));
  for (const auto& c : msg.countryrankdata()) list.push_back({c.countryid(), c.score()});
  data->SetCountryRankData(list, msg.occupycountryid());
  Fire(CrossServiceEvent::FengShanWarfareCountryRankData);
}

void FengShanWarfareCtrl::OnGetFengShanWarfarePersonalRankInfo(const SCGetFengShanWarfarePersonalRankInfo& msg) {
  FengShanWarfarePersonalRankRecord r;
  // The list is created even when the answer has no entries: an empty list means nobody is ranked,
  // an unset one means no answer has come.
  r.personalRankData.emplace();
  r.personalRankData->reserve(static_cast<std::size_t>(msg.personalrankdata_size()));
  for (const auto& p : msg.personalrankdata())
    r.personalRankData->push_back({p.countryid(), engine::utf8::Valid(p.rolename()), p.score()});
  r.firstName = engine::utf8::Valid(msg.firstname());
  r.firstScore = msg.firstscore();
  data->SetPersonalRankData(std::move(r));
  Fire(CrossServiceEvent::FengShanWarfarePersonalRankData);
}

void FengShanWarfareCtrl::OnGetFengShanWarfareTankInfo(const SCGetFengShanWarfareTankInfo& msg) {
  FengShanWarfareTankRecord r;
  if (msg.has_countryid()) r.countryId = msg.countryid();
  r.tankNum = msg.tanknum();
  r.surplusTankNum = msg.surplustanknum();
  data->SetTankData(r);
  Fire(CrossServiceEvent::FengShanWarfareTankData);
}

void FengShanWarfareCtrl::OnGetFengShanWarfareGetRankGiftInfo(const SCGetFengShanWarfareGetRankGiftInfo& msg) {
  // Overwrites the three gift states alone; the tank counts and union id of the last info answer
  // stay. The event is the same as for a full answer, so listeners redraw their claim buttons
  // either way.
  data->SetGetRankGiftState({msg.personalrankstate(), msg.unionrankstate(), msg.winunionstate()});
  Fire(CrossServiceEvent::FengShanWarfareDataChange);
  Remind();
}

int FengShanWarfareCtrl::CheackWinGiftTips() {
  const FengShanWarfareInfoRecord* info = Info();
  if (!info || !HasCamp()) return 0;
  return info->unionRankState == 1 || info->winUnionState == 1 ? 1 : 0;
}

int FengShanWarfareCtrl::CheackPersonalGiftTips() {
  const FengShanWarfareInfoRecord* info = Info();
  if (!info || !HasCamp()) return 0;
  return info->personalRankState == 1 ? 1 : 0;
}

// The union and winner's gifts are asked first, the personal gift just when they give 0. With
// personal state 1 and the others 0 the result is still 1. Any other remind name gives 0.
int FengShanWarfareCtrl::GetRemindNum(std::string_view name) const {
  if (name != RemindName::FengShanWarfare) return 0;
  const int win = CheackWinGiftTips();
  return win != 0 ? win : CheackPersonalGiftTips();
}
