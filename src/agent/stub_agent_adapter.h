#pragma once
// The stub build: logs in with a typed account like the desktop build and turns every SDK
// operation into nothing or a log line.
#include "agent/agent_adapter.h"

class StubAgentAdapter : public AgentAdapter {
 public:
  static constexpr std::string_view kDir = "its";

  std::string_view Dir() const override { return kDir; }
  std::string GetSpid() const override { return std::string(kDir); }
  // "its_" + the typed name.
  std::string GetPlatName() const override { return "its_" + typed_name; }
  // No payment and no alert: nothing is sent.
  bool Pay(const AgentPayRequest& /*req*/) override { return false; }
  // One log line per report: "创建角色:", "进入游戏:" or "角色升级:" and the role.
  void SubmitInfo(int data_type, const AgentRoleReport& report) override;
};
