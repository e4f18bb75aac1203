/*
 * Patches one entry of a stored act record per server result and ties each act id to the patch it
 * needs. Every handler finds the record by the result's act id and does nothing when the model has
 * none. The registered rows carry only an update step, so a record has to be in the model's store
 * before a result can change it.
 */
#include "game/operate_activity/kinds/sprint_kind.h"

#include "engine/log.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"

namespace ID = OPERATE_ACTIVITY_ID;

// Differs from UpdateSprintCharge only in the list it writes: cellState here, sprintArr there. An
// act id bound to the wrong one would change a list its readers do not look at.
void OpSprintKind::UpdateSprintChargeCost(const OperateActResult& r) {
  if (auto rec = model_.GetOperateActData(r.act_id())) operact::SetAt1(rec->cellState, r.idx(), r.state(), "cellState");
}
void OpSprintKind::UpdateSprintCharge(const OperateActResult& r) {
  if (auto rec = model_.GetOperateActData(r.act_id())) operact::SetAt1(rec->sprintArr, r.idx(), r.state(), "sprintArr");
}
void OpSprintKind::UpdateSprintGiftCharge(const OperateActResult& r) {
  if (auto rec = model_.GetOperateActData(r.act_id()))
    operact::SetAt1(rec->awar_info, r.idx(), r.rest_cnt(), "awar_info");
}
// Only leftNum of the entry changes, the rest of the shop row stays. Positions count from 1, so
// idx 3 writes shopList[2].
void OpSprintKind::UpdateSprintShopState(const OperateActResult& r) {
  auto rec = model_.GetOperateActData(r.act_id());
  if (!rec) return;
  if (r.idx() < 1 || r.idx() > static_cast<int>(rec->shopList.size())) {
    Log("[OperateActivityData] shopList: position ", r.idx(), " outside 1..", rec->shopList.size());
    return;
  }
  rec->shopList[static_cast<std::size_t>(r.idx() - 1)].leftNum = r.rest_cnt();
}

// With two groups stored, idx1 = 3 and idx2 = 1 append an empty group, then a goods slot, then
// write the state there; idx1 = 4 is logged and dropped.
void OpSprintKind::UpDataLimitedTimeGift(const OperateActResult& r) {
  auto rec = model_.GetOperateActData(r.act_id());
  if (!rec || r.kind_case() != OperateActResult::kLimitedTimeGift) return;
  const int idx1 = r.limited_time_gift().idx1(), idx2 = r.limited_time_gift().idx2();
  auto& groups = rec->info_list;
  // A group or goods list grows by one at most: a position further out is the server's error.
  if (idx1 == static_cast<int>(groups.size()) + 1) groups.emplace_back();
  // Tested after the growth above, so a group just appended passes.
  if (idx1 < 1 || idx1 > static_cast<int>(groups.size())) {
    Log("[OperateActivityData] info_list: group ", idx1, " outside 1..", groups.size());
    return;
  }
  std::vector<int>& goods = groups[static_cast<std::size_t>(idx1 - 1)];
  // The 0 only makes room: the state is written over it by the next call.
  if (idx2 == static_cast<int>(goods.size()) + 1) goods.push_back(0);
  operact::SetAt1(goods, idx2, r.state(), "info_list goods");
}

// The lambdas hold the kind by reference, so it must stay at the same address for as long as the
// rows can be called.
void RegisterOpSprintSets(OperateActivityData& data) {
  OpSprintKind& k = data.Kind<OpSprintKind>();
  for (int id : {ID::COMBINE_SPRINT_CHARGE, ID::COMBINE_SPRINT_COST})
    data.RegisterRow(
        id, {.update = [&k](const OperateActResult& r) { k.UpdateSprintChargeCost(r); }, .names = "sprint charge"});
  for (int id :
       {ID::COMBINE_SUANGDAO_SPRINT, ID::COMBINE_BAOSHI_SPRINT, ID::COMBINE_Wing_SPRINT, ID::COMBINE_CUIXING_SPRINT,
        ID::COMBINE_CIRCLE_SPRINT, ID::COMBINE_SUANGDAO_SPRINT2, ID::COMBINE_Wing_SPRINT2})
    data.RegisterRow(
        id, {.update = [&k](const OperateActResult& r) { k.UpdateSprintCharge(r); }, .names = "sprint target"});
  // These ids store a remaining count (rest_cnt), where the two groups above store a state.
  for (int id : {ID::COMBINE_SUANGDAO_SPRINT_GIFT, ID::COMBINE_BAOSHI_SPRINT_GIFT, ID::COMBINE_Wing_SPRINT_GIFT,
                 ID::COMBINE_CUIXING_SPRINT_GIFT, ID::COMBINE_CIRCLE_SPRINT_GIFT})
    data.RegisterRow(
        id, {.update = [&k](const OperateActResult& r) { k.UpdateSprintGiftCharge(r); }, .names = "sprint gift"});
  data.RegisterRow(ID::COMBINE_SHOP_SPRINT,
                   {.update = [&k](const OperateActResult& r) { k.UpdateSprintShopState(r); }, .names = "sprint shop"});
  data.RegisterRow(
      ID::XQTH_LIMITED_TIME_GIFT,
      {.update = [&k](const OperateActResult& r) { k.UpDataLimitedTimeGift(r); }, .names = "limited-time gift"});
}
