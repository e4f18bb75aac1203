/*
 * Holds five independent money ladders and gives each the same small set of functions: take data,
 * apply a result, read tiers and money, check the dot, clear. The public functions are thin
 * wrappers that pick a ladder, and for data also an act id, and hand them to the three private
 * ladder functions. Data has to arrive before results count, since a result only changes a tier
 * that already exists.
 */
#pragma once
// The five money ladders (accumulated and daily recharge, accumulated and daily spend, the spring
// spend standard): one rule set, a ladder each.
#include <cstdint>
#include <optional>
#include <vector>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_act_id.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_kind.h"

// A forward declaration is enough here because the class only keeps a reference; code that calls
// into the model needs the full header.
class BackStageActivityData;

// The wrappers exist so that each act has member functions of one signature, which the
// registration table can point to.
class BsLadderKind : public ActKindBase {
 public:
  explicit BsLadderKind(BackStageActivityData& model) : model_(model) {}

  // The act id and the ladder must belong together: the id selects the config the tiers are read
  // from, the ladder is where they are stored.
  void InitRechargeData(const BsLadderData& d) { InitLadder(ID_ACCUMULATE_RECHARGE, recharge, d); }
  void UpdateRechargeData(const BsIdxStateResult& r) { UpdateLadder(recharge, r); }
  // Unset until a data message was taken in with the act's config present, and again after a
  // clear.
  const std::optional<std::vector<BsLadderTier>>& GetRechargeData() const { return recharge.data; }
  // Gives 0 when no data has come, so a caller who must tell that from a real 0 has to look at the
  // tier data.
  std::int64_t GetRechargeMoney() const { return recharge.money.value_or(0); }
  bool IsRechargeNeedRemind() const { return IsLadderNeedRemind(recharge); }
  // Assigning an empty ladder drops the money and the tiers together, which also turns the dot
  // off.
  void ClearRechargeData() { recharge = {}; }
  void InitDailyRechargeData(const BsLadderData& d) { InitLadder(ID_DAILY_CHARGE, daily_recharge, d); }
  void UpdateDailyRechargeData(const BsIdxStateResult& r) { UpdateLadder(daily_recharge, r); }
  const std::optional<std::vector<BsLadderTier>>& GetDailyRechargeData() const { return daily_recharge.data; }
  std::int64_t GetDailyRechargeMoney() const { return daily_recharge.money.value_or(0); }
  bool IsDailyRechargeNeedRemind() const { return IsLadderNeedRemind(daily_recharge); }
  void ClearDailyRechargeData() { daily_recharge = {}; }
  void InitConsumeData(const BsLadderData& d) { InitLadder(ID_ACCUMULATE_SPEND, consume, d); }
  void UpdateConsumeData(const BsIdxStateResult& r) { UpdateLadder(consume, r); }
  const std::optional<std::vector<BsLadderTier>>& GetConsumeData() const { return consume.data; }
  std::int64_t GetConsumeMoney() const { return consume.money.value_or(0); }
  bool IsConsumeNeedRemind() const { return IsLadderNeedRemind(consume); }
  void ClearConsumeData() { consume = {}; }
  void InitDailyConsumeData(const BsLadderData& d) { InitLadder(ID_DAILY_SPEND, daily_consume, d); }
  void UpdateDailyConsumeData(const BsIdxStateResult& r) { UpdateLadder(daily_consume, r); }
  const std::optional<std::vector<BsLadderTier>>& GetDailyConsumeData() const { return daily_consume.data; }
  std::int64_t GetDailyConsumeMoney() const { return daily_consume.money.value_or(0); }
  bool IsDailyConsumeNeedRemind() const { return IsLadderNeedRemind(daily_consume); }
  void ClearDailyConsumeData() { daily_consume = {}; }
  // This act's tiers also get a description text, chosen in InitLadder by the act id.
  void InitSpringSpendStandardData(const BsLadderData& d) {
    InitLadder(ID_SPRING_SPEND_STANDARD, spring_spend_standard, d);
  }
  void UpdateSpringSpendStandardData(const BsIdxStateResult& r) { UpdateLadder(spring_spend_standard, r); }
  const std::optional<std::vector<BsLadderTier>>& GetSpringSpendStandardData() const {
    return spring_spend_standard.data;
  }
  std::int64_t GetSpringSpendStandardMoney() const { return spring_spend_standard.money.value_or(0); }
  bool IsSpringSpendStandardNeedRemind() const { return IsLadderNeedRemind(spring_spend_standard); }
  void ClearSpringSpendStandardData() { spring_spend_standard = {}; }

 private:
  // Short names for the inline functions above; bodies written inside a class can use members
  // declared further down.
  static constexpr int ID_ACCUMULATE_RECHARGE = BACK_STAGE_ACT_ID::ACCUMULATE_RECHARGE;
  static constexpr int ID_DAILY_CHARGE = BACK_STAGE_ACT_ID::DAILY_CHARGE;
  static constexpr int ID_ACCUMULATE_SPEND = BACK_STAGE_ACT_ID::ACCUMULATE_SPEND;
  static constexpr int ID_DAILY_SPEND = BACK_STAGE_ACT_ID::DAILY_SPEND;
  static constexpr int ID_SPRING_SPEND_STANDARD = BACK_STAGE_ACT_ID::SPRING_SPEND_STANDARD;
  void InitLadder(int act_id, BsLadder& ladder, const BsLadderData& data);
  // Static, like the check below it, because both work on the ladder passed in alone and need
  // neither the model nor the config.
  static void UpdateLadder(BsLadder& ladder, const BsIdxStateResult& r);
  static bool IsLadderNeedRemind(const BsLadder& ladder);

  BackStageActivityData& model_;
  // One ladder for each act, so a message or clear for one leaves the other four untouched.
  BsLadder recharge, daily_recharge, consume, daily_consume, spring_spend_standard;
};
