// The moon sign-up: stored whole; its results are followed by the server's fresh data.
#include "game/back_stage_activity/kinds/moon_signup_kind.h"

#include <algorithm>

#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;

}  // namespace

// Stores the server's record as received and computes only the reminder from it. The registered
// row replaces the record on set and drops it on clear; it has no update callback, so a result
// patches nothing here.
void BsMoonSignupKind::InitMoonSignupData(const BsActData& a) {
  moon_signup_info = a.moon_signup_info();
  GlobalEventSystem::Fire(E::MOON_SIGNUP_DATA);
}

bool BsMoonSignupKind::IsMoonSignupNeedRemind() const {
  if (!moon_signup_info) return false;
  const BsMoonSignupInfo& s = *moon_signup_info;
  // Award states 1 and 3 both remind, while the left and right states count only at 1. Awards 2,
  // 3, 2 therefore remind, and awards 2, 2 with both sides at 3 do not.
  const bool day =
      std::any_of(s.awards_info().begin(), s.awards_info().end(), [](int st) { return st == 1 || st == 3; });
  return day || s.leftstate() == 1 || s.rightstate() == 1;
}

const nlohmann::json* BsMoonSignupKind::GetMoonSignupCfg() const {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::MOON_SIGNUP);
  // Points into the configuration found through the model, not to a copy; callers have to handle
  // null.
  return cfg ? &cfg->config : nullptr;
}

void RegisterBsMoonSignupSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsMoonSignupKind>();
  data.RegisterRow(ID::MOON_SIGNUP, {.set = [&k](const BsActData& a) { k.InitMoonSignupData(a); },
                                     .remind = [&k](int) { return k.IsMoonSignupNeedRemind(); },
                                     .clear = [&k](int) { k.ClearMoonSignupData(); },
                                     .remind_name = RN::BackStageMoonSignup,
                                     .fires = E::MOON_SIGNUP_DATA.name,
                                     .data_kind = BsActData::kMoonSignupInfo});
}
