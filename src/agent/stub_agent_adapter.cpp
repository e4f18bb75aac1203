/*
 * Writes role reports of kinds 1 to 3 as one labelled log line; for any other kind only the number
 * is logged, without the role.
 */
#include "agent/stub_agent_adapter.h"

#include "engine/log.h"

void StubAgentAdapter::SubmitInfo(int data_type, const AgentRoleReport& r) {
  const char* what = data_type == 1   ? "创建角色:"
                     : data_type == 2 ? "进入游戏:"
                     : data_type == 3 ? "角色升级:"
                                      : nullptr;
  if (!what) {
    Log("StubAgentAdapter: role report of unknown kind ", data_type);
    return;
  }
  Log(what, r.server_id, " ", r.role_id, " ", r.role_name, " ", r.role_level, " ", r.vip_level);
}
