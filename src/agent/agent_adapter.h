#pragma once
// The channel adapter of the build: it hides the channel's SDK (login, pay, reports, exit
// dialog) from the game. Operations a build may lack come as HasX()/X() pairs; a caller tests
// HasX() first and treats a missing operation like an empty answer.
#include <memory>
#include <string>
#include <string_view>

class AgentAdapter {
 public:
  virtual ~AgentAdapter() = default;

  // The running game layer's adapter, or null before the layer has chosen one. The layer owns
  // it: a restart drops it with the rest of the layer's globals.
  static AgentAdapter* Current();
  // Hands an adapter to the running layer, replacing (and destroying) the one it had.
  static void SetCurrent(std::unique_ptr<AgentAdapter> adapter);

  // The channel directory: the build's own pictures lie under "agentres/" + Dir() + "/".
  virtual std::string_view Dir() const = 0;

  // The build's channel code; per-channel tables are keyed by it.
  virtual std::string GetSpid() const = 0;

  // Path of the channel's logo picture.
  virtual bool HasGetLogoResName() const { return false; }
  virtual std::string GetLogoResName() const { return {}; }

  // A loading picture of the channel's own; no build offers one.
  virtual bool HasGetLoadingbgName() const { return false; }
  virtual std::string GetLoadingbgName() const { return {}; }

  // The channel SDK's back-key exit dialog (phone builds).
  virtual bool HasOpenExitDialog() const { return false; }
  virtual void OpenExitDialog() {}

  // Set by the console command "changespid"; only the development adapter reads it.
  std::string test_spid;
};

// The adapter named by the setting `agent`: "dev" (and "", the caller having picked no
// default) give the development adapter; an unknown name gives nothing and is logged.
std::unique_ptr<AgentAdapter> MakeAgentAdapter(std::string_view name);
