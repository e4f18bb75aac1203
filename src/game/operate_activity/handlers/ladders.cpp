// The first-charge payback's and the pre-merge sprint's rows; their handlers stay on the model.
#include "game/operate_activity/operate_activity_data.h"

namespace ID = OPERATE_ACTIVITY_ID;

// Binds activity ids to small lambdas that pass each record on to a method of the model. They
// capture the model by reference, so the rows must not outlive it.
void RegisterLadderSets(OperateActivityData& data) {
  // Takes server data only; no update handler is given for results.
  data.RegisterRow(ID::FIRST_CHARGE_PAYBACK,
                   {.set = [&data](const OperateActData& a) { data.SetFirstChargePaybackData(a); },
                    .names = "first charge payback"});
  // The ids in each loop share one handler, which gets the result but not the id from the row.
  for (int id : {ID::COMBINE_SPRINT_CHARGE, ID::COMBINE_SPRINT_COST})
    data.RegisterRow(id, {.update = [&data](const OperateActResult& r) { data.UpdateSprintChargeCost(r); },
                          .names = "sprint charge"});
  for (int id :
       {ID::COMBINE_SUANGDAO_SPRINT, ID::COMBINE_BAOSHI_SPRINT, ID::COMBINE_Wing_SPRINT, ID::COMBINE_CUIXING_SPRINT,
        ID::COMBINE_CIRCLE_SPRINT, ID::COMBINE_SUANGDAO_SPRINT2, ID::COMBINE_Wing_SPRINT2})
    data.RegisterRow(
        id, {.update = [&data](const OperateActResult& r) { data.UpdateSprintCharge(r); }, .names = "sprint target"});
  // Gift ids are separate from the target ids above and go to their own handler.
  for (int id : {ID::COMBINE_SUANGDAO_SPRINT_GIFT, ID::COMBINE_BAOSHI_SPRINT_GIFT, ID::COMBINE_Wing_SPRINT_GIFT,
                 ID::COMBINE_CUIXING_SPRINT_GIFT, ID::COMBINE_CIRCLE_SPRINT_GIFT})
    data.RegisterRow(
        id, {.update = [&data](const OperateActResult& r) { data.UpdateSprintGiftCharge(r); }, .names = "sprint gift"});
}
