/*
 * Carries the merge celebration's traffic between its pages and the server. Requests fill a
 * message from their arguments and send it, while each answer handler copies its message into
 * CombineServerData, whose setter then fires an event for the listeners. The login and recharge
 * handlers also re-run their red dot once the new record is stored. A day change enters through
 * GetInfo, and the reminder manager asks back through GetRemindNum, which passes the question on
 * to the data object.
 */
#include "game/combine_server/combine_server_ctrl.h"

#include "combine_server.pb.h"
#include "tumota.pb.h"
#include "game/combine_server/combine_server_activi_type.h"
#include "game/combine_server/combine_server_view.h"
#include "game/combine_server/quick_buy_combine.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "runtime/fun_open_rules.h"
#include "engine/platform/utf8.h"

namespace {
// The names GetRemindNum answers for. The constructor registers each one and also puts them into
// one reminder group, so a new dot needs an entry here and a branch in
// CombineServerData::GetRemindNumByType.
constexpr std::string_view kReminds[] = {RemindName::ComBineServerLogin, RemindName::ComBineServerCharge,
                                         RemindName::CombServerFirstCharge};

// Serves both the login list and the recharge list, since it needs just a size and entries with
// index() and state(). The server's order is kept.
std::vector<CombineDayEntry> Entries(const auto& list) {
  std::vector<CombineDayEntry> out;
  out.reserve(static_cast<std::size_t>(list.size()));
  for (const auto& e : list) out.push_back({e.index(), e.state()});
  return out;
}
}  // namespace

CombineServerCtrl::CombineServerCtrl()
    : view_(MakeView<CombineServerView>()),
      data_(std::make_unique<CombineServerData>()),
      charge_pop_view_(MakeView<CombineServerChargePopView>()),
      quick_buy_(MakeView<QuickBuyCombine>()) {
  REGISTER_PROTOCOL(SCCombineLoginP1Back, OnSCCombineLoginP1Back);
  REGISTER_PROTOCOL(SCCombineChargeP2Back, OnSCCombineChargeP2Back);
  REGISTER_PROTOCOL(SCcommonShopData, OnSCcommonShopData);
  REGISTER_PROTOCOL(SCReqCombineServerCharConsume, OnSCReqCombineServerCharConsume);
  REGISTER_PROTOCOL(SCCombineGuildP8Back, OnSCCombineGuildP8Back);
  Bind(OtherEventType::TIME_DAY, [this] { GetInfo(); });
  // Without a reminder manager at this moment the names stay unregistered, as nothing later in
  // this class tries again.
  if (RemindManager::Instance) {
    for (std::string_view name : kReminds)
      RemindManager::Instance->RegisterCheckRemind([this](std::string_view n) { return GetRemindNum(n); }, name);
    std::vector<std::string> names(std::begin(kReminds), std::end(kReminds));
    RemindManager::Instance->SetRemindGroup(RemindGroupName::CombineServerActivity, std::move(names));
  }
  // The rule captures nothing and looks up the data singleton at each call, so it answers false
  // rather than reaching a destroyed object once the data is gone.
  FunOpenRules::Set(ViewName::CombineServerActivity,
                    [] { return CombineServerData::Instance && CombineServerData::Instance->GetIsOpen(); });
}

CombineServerCtrl::~CombineServerCtrl() {
  // An instance that does not hold the singleton slot leaves the rule alone, because the rule then
  // serves the one that does.
  if (Instance == this) FunOpenRules::Clear(ViewName::CombineServerActivity);
  // The views go before the data on purpose. By declaration order alone data_ would be destroyed
  // ahead of view_, and the window's close code still reaches for CombineServerData.
  view_.reset();
  charge_pop_view_.reset();
  quick_buy_.reset();
  data_.reset();
}

void CombineServerCtrl::Page1SendReq(int type, int index) {
  auto& req = NewProtocol<CSCombineLoginP1>();
  req.set_type(type);
  req.set_index(index);
  SendProtocol(req);
}

void CombineServerCtrl::Page2SendReq() { SendProtocol(NewProtocol<CSCombineChargeP2Req>()); }

void CombineServerCtrl::Page2GetReq(int index) {
  auto& req = NewProtocol<CSCombineChargeP2Get>();
  req.set_index(index);
  SendProtocol(req);
}

void CombineServerCtrl::Page3SendReq() {
  auto& req = NewProtocol<CSReqCombineServerCharConsume>();
  req.set_type(1);
  SendProtocol(req);
}

void CombineServerCtrl::Page4SendShopReq(int shop_id) {
  auto& req = NewProtocol<CSShopCommonRefresh>();
  req.set_shopid(shop_id);
  SendProtocol(req);
}

void CombineServerCtrl::Page4BuyItemReq(int shop_id, int index, int count) {
  auto& req = NewProtocol<CSShopCommonBuy>();
  req.set_shopid(shop_id);
  req.set_shopidx(index);
  req.set_num(count);
  SendProtocol(req);
}

void CombineServerCtrl::Page8SendGuildReq() { SendProtocol(NewProtocol<CSCombineGuildP8Get>()); }

void CombineServerCtrl::Page9SendReq(int type) {
  auto& req = NewProtocol<CSCommonGetMyRankData>();
  req.set_type(type);
  SendProtocol(req);
}

void CombineServerCtrl::OnSCCombineLoginP1Back(const SCCombineLoginP1Back& msg) {
  if (!data_) return;
  data_->SetLoginData(Entries(msg.logindata()));
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ComBineServerLogin);
}

void CombineServerCtrl::OnSCCombineChargeP2Back(const SCCombineChargeP2Back& msg) {
  if (!data_) return;
  const auto& d = msg.chargedata();
  // The braces follow the field order of CombineChargeRecord: day count, total, entries.
  data_->SetChargeData({d.chargeday(), d.mytotalcharge(), Entries(d.chargedatalist())});
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ComBineServerCharge);
}

void CombineServerCtrl::OnSCcommonShopData(const SCcommonShopData& msg) {
  if (!data_) return;
  const auto& d = msg.shopdata();
  // itemList starts empty and is filled below. The finished record replaces the stored one whole,
  // so goods of two shops do not mix.
  CommonShopRecord r{d.shopid(), d.shopsubidx(), {}, d.djs()};
  r.itemList.reserve(static_cast<std::size_t>(d.itemlist_size()));
  for (const auto& i : d.itemlist()) r.itemList.push_back({i.shopidx(), i.mybuynum(), i.index()});
  data_->SetShopData(std::move(r));
}

void CombineServerCtrl::OnSCReqCombineServerCharConsume(const SCReqCombineServerCharConsume& msg) {
  if (data_) data_->SetMyChargeData({msg.type(), msg.my_rank(), msg.my_charconsume()});
}

void CombineServerCtrl::OnSCCombineGuildP8Back(const SCCombineGuildP8Back& msg) {
  if (!data_) return;
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(msg.datalist_size()));
  for (const std::string& n : msg.datalist()) names.push_back(engine::utf8::Valid(n));
  data_->SetGuildData(std::move(names));
}

void CombineServerCtrl::GetInfo() {
  const int day = CombineMergeDay();
  // Day 0, which is also what CombineMergeDay gives without OtherData, and day 8 both leave here:
  // nothing is sent and the first tab's flag stays as it was.
  if (day < 1 || day > CombineServerData::kLastDay) return;
  Page1SendReq(1, 0);
  Page2SendReq();
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->UpdateIconListByViewName(ViewName::CombineServerActivity);
  // The setter re-runs the first tab's red dot itself, which is why DoAllRemind leaves that name
  // out.
  if (data_) data_->SetFirstChargeTip(1);
  // Counts from the records held so far but with the new merge day, which matters for the recharge
  // dot on day 7. The answer handlers count again when fresh records arrive.
  DoAllRemind();
}

void CombineServerCtrl::DoAllRemind() {
  if (!RemindManager::Instance) return;
  RemindManager::Instance->DoRemind(RemindName::ComBineServerLogin);
  RemindManager::Instance->DoRemind(RemindName::ComBineServerCharge);
}

int CombineServerCtrl::GetRemindNum(std::string_view name) {
  // A name outside kReminds gives 0 without touching the data, and so does a known name when data_
  // is gone.
  for (std::string_view n : kReminds)
    if (n == name) return data_ ? data_->GetRemindNumByType(name) : 0;
  return 0;
}
