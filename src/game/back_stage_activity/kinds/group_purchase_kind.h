/*
 * Keeps two separate states, one for the single-good purchase and one for the super purchase, and
 * answers every getter from them. Single-purchase data goes through a build or update choice,
 * while super data is passed straight to its Init. Getters for the chosen goods fall back to
 * default values when none are stored, and both remind checks apply the same claimable-tier test
 * to their own tiers. Clearing one purchase leaves the other untouched.
 */
#pragma once
// The group purchases: one offered good (or several, in the super group purchase) and the
// server-wide count tiers.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/kinds/kind_util.h"

class BsGroupPurchaseKind : public ActKindBase {
 public:
  explicit BsGroupPurchaseKind(BackStageActivityData& model) : model_(model) {}

  // Data records and answers both land here: the first record (after a clear) builds, later ones
  // update in place.
  void SetGroupPurchaseData(const BsGroupPurchaseData& d);
  void InitGroupPurchaseData(const BsGroupPurchaseData& d);
  void UpdateGroupPurchaseData(const BsGroupPurchaseData& d);
  // The reference points into the kind's own state, so a later update or clear shows through it;
  // copy the map to keep a snapshot.
  const std::optional<std::map<int, BsTierRec>>& GetGroupPurchaseStandardData() const { return group_purchase_.tiers; }
  int GetGroupPurchaseRestBuyTime() const { return group_purchase_.rest_buy_time; }
  std::int64_t GetGroupPurchaseAllBuyTime() const { return group_purchase_.all_server_buy_time; }
  BsGroupItem GetGroupPurchaseChosenItem() const { return group_purchase_.item.value_or(BsGroupItem{}); }
  // 0 stands for no stored item.
  int GetChosenItemIdx() const { return group_purchase_.item ? group_purchase_.item->idx : 0; }
  bool IsGroupPurchaseNeedRemind() const { return bs_kind::AnyTierClaimable(group_purchase_.tiers); }
  void ClearGroupPurchaseData() { group_purchase_ = {}; }
  void SetSuperGroupPurchaseData(const BsSuperGroupPurchaseData& d) { InitSuperGroupPurchaseData(d); }
  void InitSuperGroupPurchaseData(const BsSuperGroupPurchaseData& d);
  const std::optional<std::map<int, BsTierRec>>& GetSuperGroupPurchaseStandardData() const {
    return super_group_purchase_.tiers;
  }
  std::int64_t GetSuperGroupPurchaseAllBuyTime() const { return super_group_purchase_.all_server_buy_time; }
  // Each call builds a new vector, empty when no items are stored, so keep the result in a local
  // before taking references or iterators into it.
  std::vector<BsSuperGroupItem> GetSuperGroupPurchaseChosenItems() const {
    return super_group_purchase_.items.value_or(std::vector<BsSuperGroupItem>{});
  }
  bool IsSuperGroupPurchaseNeedRemind() const { return bs_kind::AnyTierClaimable(super_group_purchase_.tiers); }
  void ClearSuperGroupPurchaseData() { super_group_purchase_ = {}; }

 private:
  BackStageActivityData& model_;
  BsGroupPurchaseState group_purchase_;
  BsSuperGroupPurchaseState super_group_purchase_;
};
