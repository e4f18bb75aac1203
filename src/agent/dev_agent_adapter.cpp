#include "agent/dev_agent_adapter.h"

std::string DevAgentAdapter::GetSpid() const { return test_spid.empty() ? std::string(kDir) : test_spid; }
