/*
 * Collects the account's and main role's data into the adapter's records, for role reports and for
 * purchases. The three report functions share ReportRole and differ only in the number they send.
 * AgentPay checks its own arguments before it builds a request, while ShowDesktopPayAlert shows a
 * request's contents in one alert kept among the script globals.
 */
#include "game/login/agent_pay.h"

#include "agent/agent_adapter.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/view_ptr.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {
// Among the layer's globals: a restart makes the alert anew.
struct PayAlertSlot {
  ViewPtr<Alert> alert;
};

// The default stands in only for an absent attribute; a stored 0 comes back as 0. A role without a
// level entry is thus reported as level 1.
std::int64_t Attr(const MainRoleVo& vo, int key, std::int64_t def) {
  auto it = vo.attrs.find(key);
  return it != vo.attrs.end() ? it->second : def;
}

void ReportRole(int data_type) {
  AgentAdapter* adapter = AgentAdapter::Current();
  GameVoManager* vo = GameVoManager::Instance;
  // A report needs a chosen role: while the current role id is 0 or less, nothing is sent.
  if (!adapter || !vo || !vo->HasMainRoleVo() || vo->GetUserVo().GetNowRole() <= 0) return;
  const UserVo& user = vo->GetUserVo();
  const MainRoleVo& role = vo->GetMainRoleVo();
  AgentRoleReport r;
  r.server_id = user.plat_server_id;
  r.server_name = user.plat_server_name;
  r.role_id = user.GetNowRole();
  r.role_name = role.name;
  r.role_level = Attr(role, OBJ_ATTR::CREATURE_LEVEL, 1);
  r.vip_level = Attr(role, OBJ_ATTR::ACTOR_VIP_GRADE, 0);
  r.battle_power = Attr(role, OBJ_ATTR::ACTOR_BATTLE_POWER, 0);
  r.guild_id = Attr(role, OBJ_ATTR::ACTOR_GUILD_ID, 0);
  r.guild_name = role.guild_name;
  r.sex = static_cast<int>(Attr(role, OBJ_ATTR::ACTOR_SEX, 0));
  r.create_time = role.create_time;
  r.draw_gold_count = Attr(role, OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 0);
  adapter->SubmitInfo(data_type, r);
}
}  // namespace

void ReportOnCreateRole() { ReportRole(1); }
void SubmitRoleData() { ReportRole(2); }
void ReportOnRoleLevUp() { ReportRole(3); }

bool AgentPay(std::int64_t role_id, const std::string& role_name, int amount_yuan, int server_id,
              const std::string& refusal) {
  AgentAdapter* adapter = AgentAdapter::Current();
  // A pay order is for a whole number of yuan a channel accepts.
  if (role_id <= 0 || role_name.empty() || amount_yuan <= 0 || amount_yuan > kMaxPayYuan || server_id <= 0 ||
      !adapter) {
    // The amount limit is inclusive: 100000 passes, while 100001 and 0 end here with the refusal
    // shown.
    SysMsgCtrl::Float(refusal);
    return false;
  }
  AgentPayRequest req;
  req.role_id = role_id;
  req.role_name = role_name;
  req.amount_yuan = amount_yuan;
  req.server_id = server_id;
  // These details are optional: without the record manager the order still goes out, with the
  // request's own defaults in their place.
  if (GameVoManager* vo = GameVoManager::Instance) {
    req.server_name = vo->GetUserVo().plat_server_name;
    const MainRoleVo& role = vo->GetMainRoleVo();
    req.role_level = Attr(role, OBJ_ATTR::CREATURE_LEVEL, 1);
    req.vip_level = Attr(role, OBJ_ATTR::ACTOR_VIP_GRADE, 0);
    req.guild_name = role.guild_name;
    req.create_time = role.create_time;
  }
  // A false from the adapter goes back without the refusal text, which is shown only for the
  // failed checks above.
  return adapter->Pay(req);
}

void ShowDesktopPayAlert(const AgentPayRequest& req) {
  ViewPtr<Alert>& alert = Globals().Slot<PayAlertSlot>().alert;
  if (!alert) alert = MakeView<Alert>();
  // The text is set at each call because the alert is reused; it shows the latest purchase only.
  alert->SetLableString(FormatText(Language::Text("Common", "PayMessage"), std::to_string(req.role_id), req.role_name,
                                   req.server_id, req.amount_yuan));
  alert->Open();
}

Alert* DesktopPayAlert() { return Globals().Slot<PayAlertSlot>().alert.get(); }
