/*
 * Keeps the invest plan's server state and works out from it whether the plan's icon is open and
 * its red dot lit. The controller sends the query, buy and claim requests; a response is stored in
 * InvestPlanData, then announced through InvestPlanDataChange, then followed by a remind whose
 * registered check is GetRemindNum and so CheckTips. State lists start at position 0 while day and
 * row numbers start at 1, hence the shifts by one. Day, VIP grade and battle power are read afresh
 * at each check, so their change events only ask for a new remind.
 */
#include "game/investplan/invest_plan_ctrl.h"

#include <algorithm>

#include "config/named_tables.h"
#include "config/table.h"
#include "core/login_event_type.h"
#include "game/charge/charge_first_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/server_numbers.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/investplan/invest_plan_event.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "investplan.pb.h"
#include "runtime/fun_open_rules.h"
#include "runtime/saturating.h"

namespace {
using nlohmann::json;

std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

void Remind() {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::InvestPlan);
}
}  // namespace

// The range test runs before the cast, so a zero or negative n gives 0 instead of wrapping to a
// huge index. With {2, 0}, n = 1 gives 2 and n = 3 gives 0.
int InvestPlanData::StateAt(const std::vector<int>& list, int n) {
  return n >= 1 && static_cast<std::size_t>(n) <= list.size() ? list[static_cast<std::size_t>(n - 1)] : 0;
}

int InvestPlanData::DaysSinceBuy() const {
  if (GetBuyState() != 1) return 0;
  const int today = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // Bought on server day 5 and asked on day 7, the result is 3.
  return DayIndex(today, data_.buyDay);
}

void InvestPlanData::UpdataInvestPlanData(const SCGetInvestPlanGiftResp& msg) {
  // The braces fill InvestPlanState by position. The three lists share one type, so swapping two
  // of them would still compile and mix up the awards.
  SetData({msg.state(),
           msg.buyday(),
           {msg.daygift().begin(), msg.daygift().end()},
           {msg.vipgift().begin(), msg.vipgift().end()},
           {msg.fightgift().begin(), msg.fightgift().end()}});
}

int InvestPlanData::DayCount() {
  const TablePtr t = NamedTables::Get(kTable);
  const json* days = FindMember(t.get(), "DayAwards");
  return days && days->is_array() ? static_cast<int>(days->size()) : 0;
}

// VipAwards is keyed by the day as text and may have gaps: with only a "3" entry whose vip is 5,
// day 3 gives 5 and day 2 gives nothing.
std::optional<int> InvestPlanData::VipOfDay(int day) {
  const TablePtr t = NamedTables::Get(kTable);
  const json* vips = FindMember(t.get(), "VipAwards");
  if (!vips || !vips->is_object()) return std::nullopt;
  auto it = vips->find(std::to_string(day));
  if (it == vips->end() || !it->is_object()) return std::nullopt;
  return FieldInt<int>(*it, "vip");
}

std::vector<std::int64_t> InvestPlanData::Powers() {
  std::vector<std::int64_t> out;
  const TablePtr t = NamedTables::Get(kTable);
  const json* rows = FindMember(t.get(), "PowerAwards");
  if (!rows || !rows->is_array()) return out;
  // An unreadable row still adds a 0, which keeps each threshold at the same position as its entry
  // in fightGift.
  for (const json& row : *rows) out.push_back(row.is_object() ? FieldInt<std::int64_t>(row, "power").value_or(0) : 0);
  return out;
}

bool InvestPlanData::GetInvestplanIconOpen() const {
  if (!ChargeFirstData::Instance || ChargeFirstData::Instance->CheckIsGetGiftByIndex(1) != 1) return false;
  if (GetBuyState() != 1) return true;
  // Unlike CheckTips, this counts awards that are not due yet, so the icon stays while later days
  // or higher powers are still to be earned.
  for (const std::vector<int>* list : {&data_.dayGift, &data_.vipGift, &data_.fightGift})
    if (std::any_of(list->begin(), list->end(), [](int s) { return s != kFetched; })) return true;
  return false;
}

int InvestPlanData::CheckTips() const {
  if (GetBuyState() != 1) return 0;
  const int days = DaysSinceBuy();
  // Three days in, positions 0 to 2 are looked at; the loop also stops at the end of the server's
  // list.
  for (std::size_t i = 0; i < data_.dayGift.size() && static_cast<int>(i) + 1 <= days; ++i)
    if (data_.dayGift[i] != kFetched) return 1;
  const std::int64_t vip = Attr(OBJ_ATTR::ACTOR_VIP_GRADE);
  for (std::size_t i = 0; i < data_.vipGift.size(); ++i) {
    if (data_.vipGift[i] == kFetched) continue;
    // Position i stands for day i + 1. Only the grade decides here; the days since purchase play
    // no part in this loop.
    const std::optional<int> need = VipOfDay(static_cast<int>(i) + 1);
    if (need && *need <= vip) return 1;
  }
  const std::int64_t power = Attr(OBJ_ATTR::ACTOR_BATTLE_POWER);
  const std::vector<std::int64_t> powers = Powers();
  // The server's list and the table can differ in length, so both bound the index.
  for (std::size_t i = 0; i < data_.fightGift.size() && i < powers.size(); ++i)
    if (data_.fightGift[i] != kFetched && powers[i] <= power) return 1;
  return 0;
}

InvestPlanCtrl::InvestPlanCtrl() {
  // A second controller stops here with data_ null and registers nothing, leaving the first one's
  // handlers alone.
  if (Instance != this) return;
  data_ = std::make_unique<InvestPlanData>();
  REGISTER_PROTOCOL(SCGetInvestPlanGiftResp, OnInvestPlanGiftResp);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  // Every push of the server-age counters, so a new day's award lights the dot unasked.
  Bind(OtherEventType::TIME_DAY, [] { Remind(); });
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view name) { return GetRemindNum(name); },
                                                 RemindName::InvestPlan);
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange([](int key, std::int64_t, std::int64_t) {
      if (key == OBJ_ATTR::ACTOR_VIP_GRADE || key == OBJ_ATTR::ACTOR_BATTLE_POWER) Remind();
    });
  // The rule captures nothing and looks the data up at each call, so it answers false while no
  // plan data exists.
  FunOpenRules::Set(ViewName::InvestPlan,
                    [] { return InvestPlanData::Instance && InvestPlanData::Instance->GetInvestplanIconOpen(); });
}

InvestPlanCtrl::~InvestPlanCtrl() {
  attr_token_.Reset();
  data_.reset();
}

int InvestPlanCtrl::GetRemindNum(std::string_view name) const {
  return name == RemindName::InvestPlan && InvestPlanData::Instance ? InvestPlanData::Instance->CheckTips() : 0;
}

void InvestPlanCtrl::SendGetInvestPlanData(int type) {
  auto& req = NewProtocol<CSGetInvestPlanReq>();
  req.set_type(type);
  SendProtocol(req);
}

void InvestPlanCtrl::SendGetInvestPlanGift(int type, int index) {
  auto& req = NewProtocol<CSGetInvestPlanGiftReq>();
  req.set_type(type);
  req.set_index(index);
  SendProtocol(req);
}

void InvestPlanCtrl::OnInvestPlanGiftResp(const SCGetInvestPlanGiftResp& msg) {
  if (!data_) return;
  // Store first: listeners and the remind check both read the stored state and would otherwise see
  // the old one.
  data_->UpdataInvestPlanData(msg);
  Fire(InvestPlanEvent::InvestPlanDataChange);
  Remind();
}
