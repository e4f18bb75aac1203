#include "runtime/fun_open_rules.h"

#include <map>
#include <string>

#include "engine/log.h"

namespace {
std::map<std::string, FunOpenRules::Rule, std::less<>>& Rules() {
  static std::map<std::string, FunOpenRules::Rule, std::less<>> rules;
  return rules;
}
}  // namespace

void FunOpenRules::Set(std::string_view view, Rule fn) { Rules()[std::string(view)] = std::move(fn); }

void FunOpenRules::Clear(std::string_view view) {
  if (auto it = Rules().find(view); it != Rules().end()) Rules().erase(it);
}

bool FunOpenRules::Check(std::string_view view) {
  auto it = Rules().find(view);
  if (it == Rules().end() || !it->second) {
    if (engine::logging::FirstTime(engine::logging::Concat("fun-open-rule:", view)))
      Log("FunOpenRules: no rule for ", view);
    return false;
  }
  return it->second();
}
