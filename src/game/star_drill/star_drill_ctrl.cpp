/*
 * Owns the star drill's model and hooks its stored-diamonds check into the guide conditions for as
 * long as this object is the current instance.
 */
#include "game/star_drill/star_drill_ctrl.h"

#include "engine/log.h"
#include "game/guide/client_guide_types.h"
#include "game/guide/guide_conditions.h"

StarDrillCtrl::StarDrillCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<StarDrillData>();
  GuideConditions::Set(ClientGuideConditionType::StarDrillDiamondCnt,
                       [](const ClientGuideCondition& c) { return CheckDiamondCondition(c.op); });
}

StarDrillCtrl::~StarDrillCtrl() {
  // An object that is not the current instance must not clear a condition it does not own.
  if (Instance != this) return;
  GuideConditions::Clear(ClientGuideConditionType::StarDrillDiamondCnt);
}

void StarDrillCtrl::ReqGetStarDrillInfo() {
  ++info_asks_;
  if (engine::logging::FirstTime("[StarDrillCtrl] info ask"))
    Log("[StarDrillCtrl] the star drill's record has no message: nothing asked");
}

bool StarDrillCtrl::CheckDiamondCondition(std::optional<int> op) {
  const StarDrillData* data = StarDrillData::Instance;
  // Without a model the check runs as level 1 with 0 diamonds; a level without a config row fails
  // it.
  const int level = data ? data->GetLevel() : 1;
  const StarDiamondLevel* row = StarDrillData::GetLevelCfg(level);
  if (!row) return false;
  return GuideConditions::CheckMaxCount(op, data ? data->GetNum() : 0, row->canTakeMinDiamond);
}
