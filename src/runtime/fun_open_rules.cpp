#include "runtime/fun_open_rules.h"

#include <map>
#include <string>

#include "engine/log.h"
#include "runtime/script_globals.h"

namespace {
// Per run of the game layer: a restart starts with no rules, as its controllers set them again.
struct FunOpenRuleSet {
  std::map<std::string, FunOpenRules::Rule, std::less<>> rules;
};
std::map<std::string, FunOpenRules::Rule, std::less<>>& Rules() { return Globals().Slot<FunOpenRuleSet>().rules; }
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
