/*
 * Keeps two parallel sets of gift-day data, one for charging and one for spending, behind matching
 * pairs of public methods. Each public method only picks its set and hands it to a private helper,
 * so a rule changed in a helper changes for both activities. Callers read awards by day number,
 * and fetch states as a whole list.
 */
#pragma once
// The charge and spend give-gift days: one rule set, a day list and fetch states each; their
// progress stays with the model, which the day change and the hub list read.
#include <vector>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_act_id.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_kind.h"

class BsGiveGiftKind : public ActKindBase {
 public:
  explicit BsGiveGiftKind(BackStageActivityData& model) : model_(model) {}

  // The day list and the state list passed here must belong to the same activity, as the helper
  // clears and refills them together.
  void InitChargeGiveGiftCfgData() {
    InitGiveGift(ID_CHARGE_GIVE_GIFT, charge_give_show_awards_list, charge_give_all_fetch_state_list);
  }
  void SetChargeGiveGiftData(const BsGiveGiftData& d);
  void UpdateChargeGiveGiftData(const BsGiveGiftResult& r);
  bool IsChargeGiveGiftNeedRemind() const { return AnyFetchable(charge_give_all_fetch_state_list); }
  // Clearing leaves everything in place: the lists last until the next init rebuilds them, and the
  // progress until a record or result overwrites it.
  void ClearChargeGiveGiftData() {}
  const BsGiveGiftDay* GetChargeGiveOneDayAwards(int day) const { return DayOf(charge_give_show_awards_list, day); }
  const std::vector<BsFetchState>& GetChargeGiveAllFetchStateList() const { return charge_give_all_fetch_state_list; }
  // The progress, read by the day change, the hub list and the HUD icon.
  BsGiveGiftProgress& GetChargeGiveOpenInfo() { return charge_give_gift_open_info; }
  // The non-const overloads return the stored progress itself, so a caller can change it in place
  // and later readers see the change.
  BsGiveGiftProgress& GetConsumeGiveOpenInfo() { return consume_give_gift_open_info; }
  const BsGiveGiftProgress& GetChargeGiveOpenInfo() const { return charge_give_gift_open_info; }
  const BsGiveGiftProgress& GetConsumeGiveOpenInfo() const { return consume_give_gift_open_info; }
  void InitConsumeGiveGiftCfgData() {
    InitGiveGift(ID_CONSUME_GIVE_GIFT, consume_give_show_awards_list, consume_give_all_fetch_state_list);
  }
  void SetConsumeGiveGiftData(const BsGiveGiftData& d);
  void UpdateConsumeGiveGiftData(const BsGiveGiftResult& r);
  bool IsConsumeGiveGiftNeedRemind() const { return AnyFetchable(consume_give_all_fetch_state_list); }
  void ClearConsumeGiveGiftData() {}
  const BsGiveGiftDay* GetConsumeGiveOneDayAwards(int day) const { return DayOf(consume_give_show_awards_list, day); }
  const std::vector<BsFetchState>& GetConsumeGiveAllFetchStateList() const { return consume_give_all_fetch_state_list; }

 private:
  // Init does not touch the progress, so values from an earlier record survive a rebuild of the
  // lists.
  BsGiveGiftProgress charge_give_gift_open_info;
  BsGiveGiftProgress consume_give_gift_open_info;
  static constexpr int ID_CHARGE_GIVE_GIFT = BACK_STAGE_ACT_ID::CHARGE_GIVE_GIFT;
  static constexpr int ID_CONSUME_GIVE_GIFT = BACK_STAGE_ACT_ID::CONSUME_GIVE_GIFT;
  void InitGiveGift(int act_id, std::vector<BsGiveGiftDay>& days, std::vector<BsFetchState>& states);
  // The three shared steps that take no activity id are static: they work only on the lists and
  // progress handed to them.
  static void SetGiveGift(const BsGiveGiftData& d, std::vector<BsFetchState>& states, BsGiveGiftProgress& p);
  static void UpdateGiveGift(const BsGiveGiftResult& r, std::vector<BsFetchState>& states, BsGiveGiftProgress& p);
  static bool AnyFetchable(const std::vector<BsFetchState>& states);
  static const BsGiveGiftDay* DayOf(const std::vector<BsGiveGiftDay>& days, int day);

  BackStageActivityData& model_;
  // Index i in a day list and in its state list stands for the same day, i + 1.
  std::vector<BsGiveGiftDay> charge_give_show_awards_list, consume_give_show_awards_list;
  std::vector<BsFetchState> charge_give_all_fetch_state_list, consume_give_all_fetch_state_list;
};
