/*
 * Desktop purchases end here: each one is logged, offered to the optional alert and answered as
 * not paid.
 */
#include "agent/dev_agent_adapter.h"

#include "engine/log.h"

std::string DevAgentAdapter::GetSpid() const { return test_spid.empty() ? std::string(kDir) : test_spid; }

bool DevAgentAdapter::Pay(const AgentPayRequest& req) {
  Log("充值接口调用:", req.role_id, " ", req.role_name, " ", req.amount_yuan, " ", req.server_id);
  if (local_pay_alert) local_pay_alert(req);
  return false;
}
