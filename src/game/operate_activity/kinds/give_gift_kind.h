/*
 * Holds two separate gift states behind paired public methods that differ only in which state they
 * hand to the shared private helpers. A change to a helper therefore affects both activities.
 */
#pragma once
// The charge and consume give gifts: a gift per open day from the schedule, filtered by the
// player's job and sex, with the server's per-day states and open-day info.
#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpGiveGiftKind : public ActKindBase {
 public:
  explicit OpGiveGiftKind(OperateActivityData& model) : model_(model) {}

  void InitChargeGiveGiftCfgData();
  void InitConsumeGiveGiftCfgData();
  void SetChargeGiveGiftData(const OperateActData& d) { SetGiveGift(d, charge_give); }
  void SetConsumeGiveGiftData(const OperateActData& d) { SetGiveGift(d, consume_give); }
  void UpdateChargeGiveGiftData(const OperateActResult& r) { UpdateGiveGift(r, charge_give); }
  void UpdateConsumeGiveGiftData(const OperateActResult& r) { UpdateGiveGift(r, consume_give); }
  bool IsChargeGiveGiftNeedRemind() { return GiveGiftRemind(charge_give); }
  bool IsConsumeGiveGiftNeedRemind() { return GiveGiftRemind(consume_give); }
  // The reference is mutable, so a caller can change the open info in place, and a later init does
  // not reset it.
  GiveGiftOpenInfo& GetChargeGiveOpenInfo() { return charge_give.open_info; }
  GiveGiftOpenInfo& GetConsumeGiveOpenInfo() { return consume_give.open_info; }
  const GiveGiftState& GetChargeGiveState() const { return charge_give; }
  const GiveGiftState& GetConsumeGiveState() const { return consume_give; }

 private:
  // The id picks the schedule and s the state to refill; the caller must pass a matching pair, as
  // nothing here checks it.
  void InitGiveGiftCfg(int act_id, GiveGiftState& s);
  void SetGiveGift(const OperateActData& d, GiveGiftState& s);
  void UpdateGiveGift(const OperateActResult& r, GiveGiftState& s);
  static bool GiveGiftRemind(const GiveGiftState& s);

  // Held by reference, so the model must outlive the kind.
  OperateActivityData& model_;
  GiveGiftState charge_give;
  GiveGiftState consume_give;
};
