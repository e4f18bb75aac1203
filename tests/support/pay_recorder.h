#pragma once
// A platform adapter that keeps every payment it is asked for and answers each as sent.
#include <string>
#include <string_view>
#include <vector>

#include "agent/agent_adapter.h"

class PayRecorder : public AgentAdapter {
 public:
  std::string_view Dir() const override { return "test"; }
  std::string GetSpid() const override { return "test"; }
  bool Pay(const AgentPayRequest& req) override {
    pays.push_back(req);
    return true;
  }
  std::vector<AgentPayRequest> pays;
};
