/*
 * Creates the welfare data together with the controller, frees it with the controller, and wraps
 * each request in its protocol message.
 */
#include "game/guild_welfare/guild_welfare_ctrl.h"

#include "guild_welfare.pb.h"

GuildWelfareCtrl::GuildWelfareCtrl() { data_ = std::make_unique<GuildWelfareData>(); }

GuildWelfareCtrl::~GuildWelfareCtrl() { data_.reset(); }

// The shop page passes 0 when its countdown runs out and 1 from its refresh button.
void GuildWelfareCtrl::SendGuildShopOpReq(int op_type) {
  auto& req = NewProtocol<CSGuildShopOpReq>();
  req.set_op_type(op_type);
  SendProtocol(req);
}

void GuildWelfareCtrl::SendGuildGroupBuyDataReq() { SendProtocol(NewProtocol<CSGuildGroupBuyDataReq>()); }

void GuildWelfareCtrl::SendGuildPrivilegeDataReq(int task_type) {
  auto& req = NewProtocol<CSGuildPrivilegeDataReq>();
  req.set_task_type(task_type);
  SendProtocol(req);
}
