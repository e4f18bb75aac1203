#pragma once
// The pre-merge sprint acts and the new-server limited-time gift: no state of their own, their
// answers patch the act's raw record in the model's store, which their readers read.
#include "game/common/activity_kind.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpSprintKind : public ActKindBase {
 public:
  explicit OpSprintKind(OperateActivityData& model) : model_(model) {}

  void UpdateSprintChargeCost(const OperateActResult& r);
  void UpdateSprintCharge(const OperateActResult& r);
  void UpdateSprintGiftCharge(const OperateActResult& r);
  void UpdateSprintShopState(const OperateActResult& r);
  void UpDataLimitedTimeGift(const OperateActResult& r);

 private:
  OperateActivityData& model_;
};

void RegisterOpSprintSets(OperateActivityData& data);
