#include "engine/platform/native_bridge.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/json_number.h"
#include "engine/log.h"

namespace engine {
namespace {
using json = nlohmann::json;

std::string PayloadText(const json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }
}  // namespace

void NativeBridge::BindCallback(std::string_view name, Callback fn) {
  callbacks_.insert_or_assign(std::string(name), std::move(fn));
}

void NativeBridge::UnbindAll() {
  callbacks_.clear();
  pending_.clear();
  ++generation_;
}

void NativeBridge::Raise(std::string name, std::string json_text, int frames) {
  pending_.push_back({std::move(name), std::move(json_text), frames < 1 ? 1 : frames});
}

void NativeBridge::Poll() {
  std::vector<Pending> due;
  std::vector<Pending> later;
  for (Pending& p : pending_) (--p.frames_left <= 0 ? due : later).push_back(std::move(p));
  // Callbacks raised while these are delivered queue behind the ones still waiting.
  pending_ = std::move(later);
  const std::uint64_t generation = generation_;
  for (Pending& p : due) {
    if (generation_ != generation) return;  // unbound during delivery
    auto it = callbacks_.find(p.name);
    if (it == callbacks_.end()) {
      DebugLog("NativeBridge: no callback bound for ", p.name);
      continue;
    }
    Callback fn = it->second;  // the callback may rebind its own name
    fn(p.json);
  }
}

std::string LoggingBridge::Call(std::string_view name, std::string_view) {
  Log("NativeBridge: ", name);
  return {};
}

void LoggingBridge::CallWithCallback(std::string_view name, std::string_view, std::string_view callback_name) {
  Log("NativeBridge: ", name, " (callback ", callback_name, ")");
}

std::unique_ptr<ScriptedSdkBridge> ScriptedSdkBridge::FromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ErrorLog("ScriptedSdkBridge: cannot read ", file.string());
    return nullptr;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromText(text);
}

std::unique_ptr<ScriptedSdkBridge> ScriptedSdkBridge::FromText(std::string_view text) {
  json doc = json::parse(text, nullptr, false);
  auto fail = [](auto... why) {
    ErrorLog("ScriptedSdkBridge: bad script: ", why...);
    return std::unique_ptr<ScriptedSdkBridge>();
  };
  if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
  auto rules_it = doc.find("rules");
  if (rules_it == doc.end() || !rules_it->is_array()) return fail("no \"rules\" list");

  std::vector<Rule> rules;
  for (std::size_t i = 0; i < rules_it->size(); ++i) {
    const json& r = (*rules_it)[i];
    if (!r.is_object() || !r.contains("call") || !r["call"].is_string())
      return fail("rule ", i + 1, " has no call name");
    Rule rule;
    rule.call = r["call"].get<std::string>();
    if (r.contains("args")) {
      if (!r["args"].is_object()) return fail("rule ", i + 1, ": args is not an object");
      for (const auto& [field, value] : r["args"].items()) rule.args.emplace_back(field, value.dump());
    }
    if (r.contains("answer")) rule.answer = PayloadText(r["answer"]);
    if (r.contains("callbacks")) {
      if (!r["callbacks"].is_array()) return fail("rule ", i + 1, ": callbacks is not a list");
      for (const json& c : r["callbacks"]) {
        if (!c.is_object()) return fail("rule ", i + 1, ": a callback is not an object");
        CallbackStep step;
        if (c.contains("name")) {
          if (!c["name"].is_string()) return fail("rule ", i + 1, ": callback name is not text");
          step.name = c["name"].get<std::string>();
        }
        if (c.contains("json")) step.json = PayloadText(c["json"]);
        if (c.contains("delay_frames")) {
          if (!c["delay_frames"].is_number_integer() ||
              JsonToNumber(c["delay_frames"], step.delay_frames) != NumberFault::Ok)
            return fail("rule ", i + 1, ": delay_frames is not a whole number");
        }
        rule.callbacks.push_back(std::move(step));
      }
    }
    rules.push_back(std::move(rule));
  }
  return std::make_unique<ScriptedSdkBridge>(std::move(rules));
}

std::string ScriptedSdkBridge::Call(std::string_view name, std::string_view json_text) {
  return Handle(name, json_text, {});
}

void ScriptedSdkBridge::CallWithCallback(std::string_view name, std::string_view json_text,
                                         std::string_view callback_name) {
  Handle(name, json_text, callback_name);
}

std::string ScriptedSdkBridge::Handle(std::string_view name, std::string_view json_text,
                                      std::string_view callback_name) {
  Log("NativeBridge: ", name);
  calls_.push_back({std::string(name), std::string(json_text), std::string(callback_name)});
  json args = json::parse(json_text, nullptr, false);
  for (const Rule& rule : rules_) {
    if (rule.call != name) continue;
    bool match = true;
    for (const auto& [field, value] : rule.args) {
      if (!args.is_object() || !args.contains(field) || args[field].dump() != value) {
        match = false;
        break;
      }
    }
    if (!match) continue;
    for (const CallbackStep& step : rule.callbacks) {
      std::string target = step.name.empty() ? std::string(callback_name) : step.name;
      if (target.empty()) {
        ErrorLog("ScriptedSdkBridge: rule for ", name, " raises a callback without a name");
        continue;
      }
      Raise(std::move(target), step.json, step.delay_frames);
    }
    return rule.answer;
  }
  return {};
}

}  // namespace engine
