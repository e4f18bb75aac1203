/*
 * Owns the VIP model and registers a tutorial condition that holds while the reward of a given
 * level is untaken.
 */
#include "game/vip/vip_ctrl.h"

#include <cstdint>
#include <limits>
#include <variant>

#include "game/guide/client_guide_types.h"
#include "game/guide/guide_conditions.h"

VipCtrl::VipCtrl() {
  // An object that is not the registered Instance builds no model and sets no condition; the
  // destructor makes the same test before clearing it.
  if (Instance != this) return;
  data_ = std::make_unique<VipData>();
  GuideConditions::Set(ClientGuideConditionType::VipNotFetched, [](const ClientGuideCondition& c) {
    const std::int64_t* level = std::get_if<std::int64_t>(&c.value);
    // The range is checked before the cast to int, so a large level cannot wrap onto another one.
    if (!level || *level < 0 || *level > std::numeric_limits<int>::max() || !VipData::Instance) return false;
    const VipData::VipReceiveState* state = VipData::Instance->GetVipReceiveStateInfo(static_cast<int>(*level));
    return state && state->bool_get == VIP_FETCH_STATE::NOT_FETCH;
  });
}

VipCtrl::~VipCtrl() {
  if (Instance != this) return;
  GuideConditions::Clear(ClientGuideConditionType::VipNotFetched);
}
