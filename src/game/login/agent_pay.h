#pragma once
// Purchases from the game's buttons, handed to the build's channel adapter.
#include <cstdint>
#include <string>

struct AgentPayRequest;

// The largest single purchase a pay order may carry.
inline constexpr int kMaxPayYuan = 100000;

// Checks the purchase (role id, role name, price and server), filling the rest from the account
// and main role records, and hands it to the adapter. Shows the refusal and sends nothing
// when a value is missing or the amount is outside 1..kMaxPayYuan. true when the adapter took it.
bool AgentPay(std::int64_t role_id, const std::string& role_name, int amount_yuan, int server_id,
              const std::string& refusal = "充值操作失败！");

// The desktop build's answer to a purchase: one alert, made on first use and reused.
void ShowDesktopPayAlert(const AgentPayRequest& req);
// Role reports to the channel: a new role, entering the game and a level gained. Each is filled
// from the account record and the main role's record, and sends nothing without them.
void ReportOnCreateRole();
void SubmitRoleData();
void ReportOnRoleLevUp();

// The alert of the last ShowDesktopPayAlert, or null.
class Alert;
Alert* DesktopPayAlert();
