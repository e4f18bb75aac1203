/*
 * Six parallel groups of methods share one private builder, and each group has its own state
 * member. A full server record goes through an Init method, which replaces that ladder, while a
 * claim result goes through an Update method, which changes the state of a single tier. The
 * schedule must be in the model before an Init, and an Init must have succeeded before an Update
 * has any effect.
 */
#pragma once
// The six amount and day ladders: the day-number spend and recharge, the accumulated and daily
// recharge and spend. Each is rebuilt from its schedule and the server's tier states.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpMoneyLadderKind : public ActKindBase {
 public:
  explicit OpMoneyLadderKind(OperateActivityData& model) : model_(model) {}

  static constexpr std::int64_t kDayNumRechargeCntCond = 1980;
  void InitDayNumSpendData(const OperateActData& d);
  void UpdateDayNumSpendData(const OperateActResult& r);
  void ClearDayNumSpendData();
  bool IsDayNumSpendNeedRemind();
  // An empty optional means no ladder has been built or it was cleared; an empty vector means the
  // schedule listed no rewards. The next record replaces the vector, so do not keep pointers to
  // its tiers.
  const std::optional<std::vector<LadderTier>>& GetDayNumSpendData() const { return day_num_spend.tiers; }
  // Empty until the first day-number record, and again after a clear.
  std::optional<int> GetSpendDayNum() const { return day_num_spend.days; }
  std::int64_t GetDaySpendNum() const { return day_num_spend.count; }

  void InitDayNumRechargeData(const OperateActData& d);
  void UpdateDayNumRechargeData(const OperateActResult& r);
  void ClearDayNumChargeData();
  bool IsDayNumRechargeNeedRemind();
  const std::optional<std::vector<LadderTier>>& GetDayNumRechargeData() const { return day_num_recharge.tiers; }
  std::optional<int> GetRechargeDayNum() const { return day_num_recharge.days; }
  std::int64_t GetDayRechargeNum() const { return day_num_recharge.count; }
  // The amount a day needs to count: the schedule's `Gold`, 1980 before the schedule.
  std::int64_t GetDayNumRechargeCntCond() const;

  void InitRechargeData(const OperateActData& d);
  void UpdateRechargeData(const OperateActResult& r);
  void ClearRechargeData();
  bool IsRechargeNeedRemind();
  const std::optional<std::vector<LadderTier>>& GetRechargeData() const { return recharge.tiers; }
  // The record's count read as an amount of money; the day-number ladders expose the same field as
  // GetDaySpendNum and GetDayRechargeNum.
  std::int64_t GetRechargeMoney() const { return recharge.count; }

  void InitDailyRechargeData(const OperateActData& d);
  void UpdateDailyRechargeData(const OperateActResult& r);
  void ClearDailyRechargeData();
  bool IsDailyRechargeNeedRemind();
  const std::optional<std::vector<LadderTier>>& GetDailyRechargeData() const { return daily_recharge.tiers; }
  std::int64_t GetDailyRechargeMoney() const { return daily_recharge.count; }

  void InitConsumeData(const OperateActData& d);
  void UpdateConsumeData(const OperateActResult& r);
  void ClearConsumeData();
  bool IsConsumeNeedRemind();
  const std::optional<std::vector<LadderTier>>& GetConsumeData() const { return consume.tiers; }
  std::int64_t GetConsumeMoney() const { return consume.count; }

  void InitDailyConsumeData(const OperateActData& d);
  void UpdateDailyConsumeData(const OperateActResult& r);
  void ClearDailyConsumeData();
  bool IsDailyConsumeNeedRemind();
  const std::optional<std::vector<LadderTier>>& GetDailyConsumeData() const { return daily_consume.tiers; }
  std::int64_t GetDailyConsumeMoney() const { return daily_consume.count; }

 private:
  // Takes the state to fill by reference, which lets one builder serve all six ladders. It returns
  // nothing, so a caller cannot tell a rebuilt ladder from one left unchanged.
  void BuildMoneyLadder(int act_id, std::string_view threshold, const OperateActData& d, MoneyLadderState& s);

  OperateActivityData& model_;
  MoneyLadderState day_num_spend;
  MoneyLadderState day_num_recharge;
  // This state and the three after it are built from "Gold", so their days member stays empty.
  MoneyLadderState recharge;
  MoneyLadderState daily_recharge;
  MoneyLadderState consume;
  MoneyLadderState daily_consume;
};
