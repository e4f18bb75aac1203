// The pre-merge sprint shop and the new-server limited-time gift: their answers patch the
// model's raw records.
#include "game/operate_activity/operate_activity_data.h"

namespace ID = OPERATE_ACTIVITY_ID;

void RegisterShopSets(OperateActivityData& data) {
  using D = OperateActivityData;
  data.RegisterSet(ID::COMBINE_SHOP_SPRINT, {.update = &D::UpdateSprintShopState, .names = "sprint shop"});
  data.RegisterSet(ID::XQTH_LIMITED_TIME_GIFT, {.update = &D::UpDataLimitedTimeGift, .names = "limited-time gift"});
}
