#include "agent/agent_adapter.h"

#include "agent/dev_agent_adapter.h"
#include "agent/sdk_agent_adapter.h"
#include "agent/stub_agent_adapter.h"
#include "engine/log.h"
#include "runtime/script_globals.h"

namespace {
// Kept among the layer's globals, so each run of the game starts without an adapter.
struct CurrentAdapter {
  std::unique_ptr<AgentAdapter> adapter;
};

// A setting value shown in a log line: printable ASCII only, at most 32 characters.
std::string Shown(std::string_view name) {
  std::string out;
  for (char c : name.substr(0, 32)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  return out;
}
}  // namespace

AgentAdapter* AgentAdapter::Current() { return Globals().Slot<CurrentAdapter>().adapter.get(); }

void AgentAdapter::SetCurrent(std::unique_ptr<AgentAdapter> adapter) {
  Globals().Slot<CurrentAdapter>().adapter = std::move(adapter);
}

std::unique_ptr<AgentAdapter> MakeAgentAdapter(std::string_view name) {
  if (name.empty() || name == DevAgentAdapter::kDir) return std::make_unique<DevAgentAdapter>();
  if (name == StubAgentAdapter::kDir) return std::make_unique<StubAgentAdapter>();
  if (name == "aq1" || name == "aq2" || name == "iq1" || name == "iq2") {
    const std::string spid(name);
    return std::make_unique<SdkAgentAdapter>(SdkAgentAdapter::Build{spid, "aq" + spid.substr(2), spid[0] == 'i'});
  }
  if (engine::logging::FirstTime("agent-unknown:" + std::string(name)))
    ErrorLog("AgentAdapter: unknown channel adapter \"", Shown(name), "\"");
  return nullptr;
}

std::string AgentAdapter::GetGameName() const {
#ifdef _WIN32
  constexpr std::size_t kOwn = 0;
#else
  constexpr std::size_t kOwn = 1;
#endif
  return kOwn < game_names.size() ? game_names[kOwn] : std::string();
}
