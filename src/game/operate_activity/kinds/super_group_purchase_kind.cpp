/*
 * Turns the server's record into the chosen items, the server-wide purchase count and the reward
 * tiers, with the act's schedule row supplying what the record only refers to by key. The
 * registered set step fills this state, the remind check reads the tiers and the clear step
 * empties them. There is no update step, so state changes only when a full record arrives.
 */
#include "game/operate_activity/kinds/super_group_purchase_kind.h"

#include "game/common/remind_name.h"
#include "game/operate_activity/kinds/group_purchase_tiers.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

// Without a schedule entry, or with a record of another kind, the earlier state stays untouched.
void OpSuperGroupPurchaseKind::SetSuperGroupPurchaseData(const OperateActData& d) {
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::SUPER_GROUP_PURCHASE);
  if (!cfg || d.kind_case() != OperateActData::kSuperGroupPurchase) return;
  const OpSuperGroupPurchaseData& s = d.super_group_purchase();
  const nlohmann::json* row = cfg->config.get();
  std::vector<GroupPurchaseItem> items;
  for (const auto& c : s.chosen_items_data()) {
    std::optional<GroupPurchaseItem> it = op_group::ItemAt(row, c.key());
    // A key for which the schedule row yields no item is skipped, so the list can be shorter than
    // the one sent.
    if (!it) continue;
    it->rest_buy_time = c.rest_buy_time();
    items.push_back(*it);
  }
  super_group_chose_items = std::move(items);
  super_all_server_buy_time = s.all_server_buy_time();
  // A missing, zero, negative or too large count becomes nullopt, and the getter then answers with
  // its own default.
  const std::int64_t n = operact::Int(row, "choiceItemNum", 0);
  choice_item_num = n > 0 && n <= operact::kMaxServerPositions ? std::optional<int>(static_cast<int>(n)) : std::nullopt;
  // The empty map marks that no tiers are built yet. Clearing it therefore makes the next record
  // build from the schedule again instead of refreshing.
  if (super_group_standard_award_data.empty())
    op_group::BuildTiers(row, s.awar_info(), super_group_standard_award_data);
  else op_group::UpdateTiers(s.awar_info(), super_group_standard_award_data);
}

void OpSuperGroupPurchaseKind::ClearSuperGroupPurchaseData() {
  super_group_chose_items.clear();
  super_group_standard_award_data.clear();
  super_all_server_buy_time = 0;
}

bool OpSuperGroupPurchaseKind::IsSuperGroupPurchaseNeedRemind() {
  return op_group::AnyClaimable(super_group_standard_award_data);
}

void RegisterOpSuperGroupPurchaseSets(OperateActivityData& data) {
  auto& k = data.Kind<OpSuperGroupPurchaseKind>();
  // Its results carry no state of its own: the page refreshes on the event and the server's next
  // data brings the counts.
  data.RegisterRow(ID::SUPER_GROUP_PURCHASE, {.set = [&k](const OperateActData& a) { k.SetSuperGroupPurchaseData(a); },
                                              .remind = [&k](int) { return k.IsSuperGroupPurchaseNeedRemind(); },
                                              .clear = [&k](int) { k.ClearSuperGroupPurchaseData(); },
                                              .remind_name = RemindName::OpActSuperGroupPurchase,
                                              .event = &E::SUPER_GROUP_PURCHASE_DATA_CHANGE,
                                              .names = "super group purchase"});
}
