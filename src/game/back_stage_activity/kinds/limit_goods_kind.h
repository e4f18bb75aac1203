/*
 * Keeps a pack list and a count of buys left for each of two acts, and derives the red dot from
 * the count. Init fills the list from config and a data message sets the count; clearing an act
 * unsets both.
 */
#pragma once
// The two paid-pack acts: one rule set, a pack list and a count of buys left each.
#include <algorithm>
#include <optional>
#include <vector>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_act_id.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_kind.h"

class BackStageActivityData;

class BsLimitGoodsKind : public ActKindBase {
 public:
  // Only the reference is stored, so the model has to outlive this object.
  explicit BsLimitGoodsKind(BackStageActivityData& model) : model_(model) {}

  void InitLimitGoodsInfo() { InitPacks(ID_TIME_LIMIT_GOODS, limit_goods_info); }
  // A negative count from the server is stored as 0, which keeps the dot off.
  void SetLimitGoodsRestTime(const BsRestTimeData& d) { limit_goods_rest_time = std::max(d.rest_time(), 0); }
  const std::optional<std::vector<BsPackRec>>& GetLimitGoodsInfo() const { return limit_goods_info; }
  // Before any data the count reads as 10, yet the dot check takes the same unset value as 0, so
  // the dot waits for a real message.
  int GetLimitGoodsRestCount() const { return limit_goods_rest_time.value_or(10); }
  bool IsLimitGoodsNeedRemind() const { return limit_goods_rest_time.value_or(0) > 0; }
  // Unsetting the count, rather than writing 0, brings back the defaults for an act without data.
  void ClearLimitGoodsData() { limit_goods_info.reset(), limit_goods_rest_time.reset(); }
  void InitLimitGoodsInfoTwo() { InitPacks(ID_TIME_LIMIT_GOODS_2, limit_goods_info_2); }
  void SetLimitGoodsRestTimeTwo(const BsRestTimeData& d) { limit_goods_rest_time_2 = std::max(d.rest_time(), 0); }
  const std::optional<std::vector<BsPackRec>>& GetLimitGoodsInfoTwo() const { return limit_goods_info_2; }
  int GetLimitGoodsRestCountTwo() const { return limit_goods_rest_time_2.value_or(10); }
  bool IsLimitGoodsNeedRemindTwo() const { return limit_goods_rest_time_2.value_or(0) > 0; }
  void ClearLimitGoodsDataTwo() { limit_goods_info_2.reset(), limit_goods_rest_time_2.reset(); }

 private:
  static constexpr int ID_TIME_LIMIT_GOODS = BACK_STAGE_ACT_ID::TIME_LIMIT_GOODS;
  static constexpr int ID_TIME_LIMIT_GOODS_2 = BACK_STAGE_ACT_ID::TIME_LIMIT_GOODS_2;
  void InitPacks(int act_id, std::optional<std::vector<BsPackRec>>& list);

  BackStageActivityData& model_;
  std::optional<std::vector<BsPackRec>> limit_goods_info, limit_goods_info_2;
  // Set only by data messages; init does not touch them, so rebuilding a list keeps the known
  // count.
  std::optional<int> limit_goods_rest_time, limit_goods_rest_time_2;
};
