/*
 * Keeps a table from condition kind to test function, which feature owners fill and GuideCtrl
 * consults, and supplies the comparisons that many tests share. The table lives in a Globals slot
 * instead of a static, so it follows the lifetime of that slot.
 */
#include "game/guide/guide_conditions.h"

#include <map>

#include "game/guide/client_guide_types.h"
#include "runtime/script_globals.h"

namespace {
struct GuideConditionSet {
  std::map<int, GuideConditions::Test> tests;
};
std::map<int, GuideConditions::Test>& Tests() { return Globals().Slot<GuideConditionSet>().tests; }
}  // namespace

void GuideConditions::Set(int type, Test fn) {
  if (!fn) {
    Clear(type);
    return;
  }
  Tests()[type] = std::move(fn);
}

void GuideConditions::Clear(int type) { Tests().erase(type); }

// The pointer goes stale once the kind is cleared, so use it at once.
const GuideConditions::Test* GuideConditions::Get(int type) {
  auto it = Tests().find(type);
  return it == Tests().end() ? nullptr : &it->second;
}

bool GuideConditions::CheckMaxCount(std::optional<int> op, std::int64_t quantity, std::int64_t value) {
  if (!op) return false;
  switch (*op) {
    case ClientOpType::Low:
      return quantity < value;
    case ClientOpType::High:
      return quantity > value;
    case ClientOpType::Equ:
      return quantity == value;
    case ClientOpType::LowEqu:
      return quantity <= value;
    case ClientOpType::HighEqu:
      return quantity >= value;
    default:
      return false;
  }
}

bool GuideConditions::Compared(const ClientGuideCondition& c, std::int64_t quantity) {
  // A value holding text or a range gives null here, and the condition fails.
  const auto* value = std::get_if<std::int64_t>(&c.value);
  return value && CheckMaxCount(c.op, quantity, *value);
}
