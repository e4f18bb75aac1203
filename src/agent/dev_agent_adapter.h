#pragma once
// The desktop development build: a typed account name, no SDK, no logo of its own.
#include "agent/agent_adapter.h"

class DevAgentAdapter : public AgentAdapter {
 public:
  static constexpr std::string_view kDir = "dev";

  std::string_view Dir() const override { return kDir; }
  // `test_spid` when the console set one, else "dev".
  std::string GetSpid() const override;
  // "dev_" + the typed name.
  std::string GetPlatName() const override { return "dev_" + typed_name; }
  // No payment on the desktop: logs the purchase and shows local_pay_alert.
  bool Pay(const AgentPayRequest& req) override;

  // The game layer's alert for a purchase asked of the desktop build.
  std::function<void(const AgentPayRequest&)> local_pay_alert;
};
