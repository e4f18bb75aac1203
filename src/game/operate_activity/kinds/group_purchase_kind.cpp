/*
 * Keeps the chosen item, the purchase counts and the tiers in step with the server. The first data
 * builds item and tiers from the schedule; later data replaces the counts, the item if its index
 * changed, and the tiers' states. Clearing brings back the first case.
 */
#include "game/operate_activity/kinds/group_purchase_kind.h"

#include "game/common/remind_name.h"
#include "game/operate_activity/kinds/group_purchase_tiers.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

void OpGroupPurchaseKind::SetGroupPurchaseData(const OperateActData& d) {
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::GROUP_PURCHASE);
  if (!cfg || d.kind_case() != OperateActData::kGroupPurchase) return;
  const OpGroupPurchaseData& s = d.group_purchase();
  const nlohmann::json* row = cfg->config.get();
  group_rest_buy_time = s.rest_buy_time();
  all_server_buy_time = s.all_server_buy_time();
  // Having no tiers also counts as a first time, so they are built again as soon as the schedule
  // and the data give some.
  if (!group_chose_item || group_standard_award_data.empty()) {
    std::optional<GroupPurchaseItem> it = op_group::ItemAt(row, s.item_idx());
    // An index that names no item still stores an empty item, so the optional is set whenever the
    // later path reads it.
    group_chose_item = it ? *it : GroupPurchaseItem{};
    if (it) group_chose_item->is_bind = 0;
    group_standard_award_data.clear();
    op_group::BuildTiers(row, s.awar_info(), group_standard_award_data);
    return;
  }
  // An index that names no item keeps the earlier choice. With item 2 chosen and 5 listed, index 3
  // switches to item 3, while index 9 changes nothing.
  if (s.item_idx() != group_chose_item->idx) {
    if (std::optional<GroupPurchaseItem> it = op_group::ItemAt(row, s.item_idx())) {
      group_chose_item = *it;
      group_chose_item->is_bind = 0;
    }
  }
  op_group::UpdateTiers(s.awar_info(), group_standard_award_data);
}

void OpGroupPurchaseKind::ClearGroupPurchaseData() {
  group_chose_item.reset();
  group_standard_award_data.clear();
  group_rest_buy_time = 0;
  all_server_buy_time = 0;
}

bool OpGroupPurchaseKind::IsGroupPurchaseNeedRemind() { return op_group::AnyClaimable(group_standard_award_data); }

void RegisterOpGroupPurchaseSets(OperateActivityData& data) {
  auto& k = data.Kind<OpGroupPurchaseKind>();
  // Its results carry no state of its own: the page refreshes on the event and the server's next
  // data brings the counts.
  data.RegisterRow(ID::GROUP_PURCHASE, {.set = [&k](const OperateActData& a) { k.SetGroupPurchaseData(a); },
                                        .remind = [&k](int) { return k.IsGroupPurchaseNeedRemind(); },
                                        .clear = [&k](int) { k.ClearGroupPurchaseData(); },
                                        .remind_name = RemindName::OpActGroupPurchase,
                                        .event = &E::GROUP_PURCHASE_DATA_CHANGE,
                                        .names = "group purchase"});
}
