/*
 * Collects the role, its name and the server from GameVoManager and passes them to AgentPay with
 * the price, using 0 or an empty name when the manager or the main role is absent.
 */
#include "game/charge/charge_pay.h"

#include <cstdint>
#include <string>

#include "game/common/game_vo_manager.h"
#include "game/login/agent_pay.h"

bool ChargePayYuan(int yuan) {
  GameVoManager* vo = GameVoManager::Instance;
  const std::int64_t role_id = vo ? vo->GetUserVo().GetNowRole() : 0;
  const std::string role_name = vo && vo->HasMainRoleVo() ? vo->GetMainRoleVo().name : std::string();
  const int server_id = vo ? vo->GetUserVo().real_server_id : 0;
  // AgentPay refuses any missing value with the failure text.
  return AgentPay(role_id, role_name, yuan, server_id);
}
