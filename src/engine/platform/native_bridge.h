#pragma once
// Calls into the distribution channel's SDK by name with JSON text arguments, and callbacks
// from it by name. Callbacks are delivered only from Poll() on the frame, never inside a call.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class NativeBridge {
 public:
  using Callback = std::function<void(const std::string& json)>;

  virtual ~NativeBridge() = default;

  // The SDK's synchronous answer ("" when it has none).
  virtual std::string Call(std::string_view name, std::string_view json_text) = 0;
  // The answer arrives later through the callback bound under callback_name.
  virtual void CallWithCallback(std::string_view name, std::string_view json_text, std::string_view callback_name) = 0;

  // One callback per name; binding again replaces it.
  void BindCallback(std::string_view name, Callback fn);
  // A restart drops the old game layer's callbacks and whatever was still on its way to them.
  void UnbindAll();
  // Delivers the callbacks that are due this frame, in the order they were raised.
  void Poll();

 protected:
  // Queues a callback for the frames-th Poll from now (at least the next one).
  void Raise(std::string name, std::string json, int frames);

 private:
  struct Pending {
    std::string name;
    std::string json;
    int frames_left;
  };
  std::map<std::string, Callback, std::less<>> callbacks_;
  std::vector<Pending> pending_;
  std::uint64_t generation_ = 0;
};

// Desktop: logs the call name (never the arguments), answers nothing and raises no callback,
// so nothing is ever reported as paid.
class LoggingBridge : public NativeBridge {
 public:
  std::string Call(std::string_view name, std::string_view json_text) override;
  void CallWithCallback(std::string_view name, std::string_view json_text, std::string_view callback_name) override;
};

// Stands in for a phone SDK in tests and headless runs (--sdk-script file.json).
// The file is one JSON object:
//   {"rules": [
//     {"call": "login",                          call name (required)
//      "args": {"type": 1},                      optional: fields the argument object must hold
//                                                with equal values
//      "answer": "",                             optional: synchronous answer text
//      "callbacks": [                            optional: raised in order
//        {"name": "login_result",                callback name; absent: the callback name given
//                                                to CallWithCallback
//         "json": {"userName": "u1"},            payload: an object/array/value is sent as its
//                                                JSON text, a string as it is
//         "delay_frames": 2}]}]}                 optional, at least 1 (the next Poll)
// The first rule whose call and args match a call is used; a call no rule matches answers ""
// and raises nothing.
class ScriptedSdkBridge : public NativeBridge {
 public:
  struct CallbackStep {
    std::string name;
    std::string json;
    int delay_frames = 1;
  };
  struct Rule {
    std::string call;
    std::vector<std::pair<std::string, std::string>> args;  // field -> value as JSON text
    std::string answer;
    std::vector<CallbackStep> callbacks;
  };
  struct Record {
    std::string name;
    std::string json;
    std::string callback_name;
  };

  // Nothing (with one ErrorLog naming the problem) for an unreadable or malformed script.
  static std::unique_ptr<ScriptedSdkBridge> FromFile(const std::filesystem::path& file);
  static std::unique_ptr<ScriptedSdkBridge> FromText(std::string_view text);

  explicit ScriptedSdkBridge(std::vector<Rule> rules) : rules_(std::move(rules)) {}

  std::string Call(std::string_view name, std::string_view json_text) override;
  void CallWithCallback(std::string_view name, std::string_view json_text, std::string_view callback_name) override;

  // Every call made, in order, for tests to check what the game asked of the SDK.
  const std::vector<Record>& Calls() const { return calls_; }

 private:
  std::string Handle(std::string_view name, std::string_view json_text, std::string_view callback_name);

  std::vector<Rule> rules_;
  std::vector<Record> calls_;
};

}  // namespace engine
