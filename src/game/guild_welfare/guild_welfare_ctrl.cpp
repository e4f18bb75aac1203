#include "game/guild_welfare/guild_welfare_ctrl.h"

#include <utility>
#include <vector>

#include "core/login_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/events/guild_event_type.h"
#include "game/events/other_event_type.h"
#include "game/guild_welfare/guild_welfare_data.h"
#include "game/guild_welfare/guild_welfare_view.h"
#include "guild_welfare.pb.h"
#include "runtime/event_system.h"

namespace {
GuildGroupBuyData ToEntry(const GuildGroupBuyEntry& m) {
  return GuildGroupBuyData{m.giftbag_idx(), m.already_buy_num(), m.buy_state(),
                           std::vector<int>(m.awardstatelist().begin(), m.awardstatelist().end())};
}

void DoRemind(std::string_view name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

// Sends through the controller when it exists (it owns the connection's scratch message).
template <class Msg, class Fill>
void Send(Fill&& fill) {
  if (!GuildWelfareCtrl::Instance) return;
  auto& req = GuildWelfareCtrl::Instance->NewProtocol<Msg>();
  fill(req);
  GuildWelfareCtrl::Instance->SendProtocol(req);
}
}  // namespace

GuildWelfareCtrl::GuildWelfareCtrl() {
  data_ = std::make_unique<GuildWelfareData>();
  view_ = MakeView<GuildWelfareView>();
  REGISTER_PROTOCOL(SCGuildGroupBuyDataBack, OnGuildGroupBuyDataBack);
  REGISTER_PROTOCOL(SCGuildGroupBuyGetAwardBack, OnGuildGroupBuyGetAwardBack);
  REGISTER_PROTOCOL(SCGuildShopDataBack, OnGuildShopDataBack);
  REGISTER_PROTOCOL(SCGuildShopBuyResult, OnGuildShopBuyResult);
  REGISTER_PROTOCOL(SCGuildPrivilegeDataBack, OnGuildPrivilegeDataBack);
  REGISTER_PROTOCOL(SCGuildPrivilegeGetAwardBack, OnGuildPrivilegeGetAwardBack);
  role_init_ = Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    UnBind(std::exchange(role_init_, 0));
    RequestAll();
  });
  Bind(OtherEventType::PASS_DAY, [] { RequestAll(); });
  if (RemindManager::Instance) {
    for (std::string_view name : {RemindName::GuildGroupBuy, RemindName::GuildShop, RemindName::GuildPrivilege})
      RemindManager::Instance->RegisterCheckRemind(
          [](std::string_view n) {
            return GuildWelfareCtrl::Instance ? GuildWelfareCtrl::Instance->CheckRemind(n) : 0;
          },
          name);
    RemindManager::Instance->SetRemindGroup(RemindGroupName::GuildWelfareView,
                                            {std::string(RemindName::GuildGroupBuy), std::string(RemindName::GuildShop),
                                             std::string(RemindName::GuildPrivilege)});
  }
}

GuildWelfareCtrl::~GuildWelfareCtrl() {
  view_.reset();
  data_.reset();
}

void GuildWelfareCtrl::SendGuildGroupBuyDataReq() {
  Send<CSGuildGroupBuyDataReq>([](CSGuildGroupBuyDataReq&) {});
}

void GuildWelfareCtrl::SendGuildGroupBuyGiftOpReq(int giftbag_idx, int tier) {
  Send<CSGuildGroupBuyGiftOpReq>([&](CSGuildGroupBuyGiftOpReq& r) {
    r.set_giftbag_idx(giftbag_idx);
    r.set_da_biao_idx(tier);
  });
}

void GuildWelfareCtrl::SendGuildShopOpReq(int op_type) {
  Send<CSGuildShopOpReq>([&](CSGuildShopOpReq& r) { r.set_op_type(op_type); });
}

void GuildWelfareCtrl::SendGuildShopBuyReq(int item_list_idx) {
  Send<CSGuildShopBuyReq>([&](CSGuildShopBuyReq& r) { r.set_item_list_idx(item_list_idx); });
}

void GuildWelfareCtrl::SendGuildPrivilegeDataReq(int task_type) {
  Send<CSGuildPrivilegeDataReq>([&](CSGuildPrivilegeDataReq& r) { r.set_task_type(task_type); });
}

void GuildWelfareCtrl::SendGuildPrivilegeGetAwardReq(int task_type, int award_type) {
  Send<CSGuildPrivilegeGetAwardReq>([&](CSGuildPrivilegeGetAwardReq& r) {
    r.set_task_type(task_type);
    r.set_award_type(award_type);
  });
}

void GuildWelfareCtrl::RequestAll() {
  SendGuildGroupBuyDataReq();
  SendGuildShopOpReq(0);
  const int types = GuildWelfareData::PrivilegeTaskTypeCount();
  for (int t = 1; t <= types; ++t) SendGuildPrivilegeDataReq(t);
}

void GuildWelfareCtrl::OnGuildGroupBuyDataBack(const SCGuildGroupBuyDataBack& msg) {
  std::vector<GuildGroupBuyData> list;
  for (const GuildGroupBuyEntry& e : msg.group_buy_data_list()) list.push_back(ToEntry(e));
  if (GuildWelfareData::Instance) GuildWelfareData::Instance->SetGuildGroupBuyData(std::move(list));
  DoRemind(RemindName::GuildGroupBuy);
  GlobalEventSystem::Fire(GuildEventType::Guild_GROUP_BUY_DATA_CHANGE);
}

void GuildWelfareCtrl::OnGuildGroupBuyGetAwardBack(const SCGuildGroupBuyGetAwardBack& msg) {
  if (GuildWelfareData::Instance && msg.has_giftstatelist())
    GuildWelfareData::Instance->UpdateGuildGroupBuyData(ToEntry(msg.giftstatelist()));
  DoRemind(RemindName::GuildGroupBuy);
  GlobalEventSystem::Fire(GuildEventType::Guild_GROUP_BUY_DATA_CHANGE);
}

void GuildWelfareCtrl::OnGuildShopDataBack(const SCGuildShopDataBack& msg) {
  std::vector<GuildShopItemData> items;
  for (const GuildShopItemEntry& e : msg.item_data_list())
    items.push_back(GuildShopItemData{e.item_list_idx(), e.item_idx(), e.buy_state()});
  if (GuildWelfareData::Instance)
    GuildWelfareData::Instance->SetGuildShopData(
        msg.rest_time(), msg.discount(), std::vector<int>(msg.task_data_list().begin(), msg.task_data_list().end()),
        std::move(items));
  GlobalEventSystem::Fire(GuildEventType::Guild_SHOP_DATA_CHANGE);
}

void GuildWelfareCtrl::OnGuildShopBuyResult(const SCGuildShopBuyResult& msg) {
  if (GuildWelfareData::Instance)
    GuildWelfareData::Instance->UpdateGuildShopData(msg.item_list_idx(), msg.item_idx(), msg.buy_state());
  GlobalEventSystem::Fire(GuildEventType::Guild_SHOP_DATA_CHANGE);
}

void GuildWelfareCtrl::OnGuildPrivilegeDataBack(const SCGuildPrivilegeDataBack& msg) {
  if (GuildWelfareData::Instance)
    GuildWelfareData::Instance->SetGuildPrivilegeData(
        msg.task_type(),
        GuildPrivilegeData{msg.data_by_task_type(), msg.single_award_state(), msg.guild_award_state()});
  DoRemind(RemindName::GuildPrivilege);
  GlobalEventSystem::Fire(GuildEventType::Guild_PRIVILEGE_DATA_CHANGE);
}

void GuildWelfareCtrl::OnGuildPrivilegeGetAwardBack(const SCGuildPrivilegeGetAwardBack& msg) {
  if (GuildWelfareData::Instance)
    GuildWelfareData::Instance->UpdateGuildPrivilegeData(msg.task_type(), msg.award_type(), msg.award_state());
  DoRemind(RemindName::GuildPrivilege);
  GlobalEventSystem::Fire(GuildEventType::Guild_PRIVILEGE_DATA_CHANGE);
}

int GuildWelfareCtrl::CheckRemind(std::string_view name) const {
  const GuildWelfareData* d = GuildWelfareData::Instance;
  if (!d) return 0;
  if (name == RemindName::GuildGroupBuy) return d->CheckGuildGroupBuyRemind();
  if (name == RemindName::GuildPrivilege) return d->CheckGuildPrivilegeRemind();
  return GuildWelfareData::CheckGuildShopRemind();
}
