#pragma once
// The multi-stage payback: the schedule's stages with the server's states and money, and the
// stages still to be paid.
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpMultiPaybackKind : public ActKindBase {
 public:
  explicit OpMultiPaybackKind(OperateActivityData& model) : model_(model) {}

  void InitMultiPaybackData();
  void SetMultiPaybackData(const OperateActData& d);
  void UpdateMultiPaybackData(const OperateActResult& r);
  bool IsMultiPaybackNeedRemind();
  const std::vector<MultiPaybackRow>& GetMultiPaybackData() const { return multi_payback_data; }
  int GetMultiPaybackRestAwarCnt() const { return multi_payback_rest_award_cnt; }

 private:
  OperateActivityData& model_;
  std::vector<MultiPaybackRow> multi_payback_data;
  int multi_payback_total_cnt = 3;
  int multi_payback_rest_award_cnt = 3;
};
