/*
 * Builds exchange rows from the schedule, fills in the counts left from the server and works out
 * which rows the role can pay for. The init must come first, because the set and update handlers
 * do nothing without rows. Both end by recomputing the can_convert flags, and the reminder
 * recomputes them once more before it reads them, since the bag and the role's money can change
 * between messages.
 */
#include "game/operate_activity/kinds/convert_award_kind.h"

#include <algorithm>
#include <map>

#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/shop_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

std::optional<int> OpConvertAwardKind::GetMoneyObjAttrIndex(int award_type) {
  return ItemData::CoinOrDiamondAttr(award_type);
}

// The rows are gathered in a local list and moved in at the end. With a missing or empty schedule
// list the function leaves early and the earlier rows stay.
void OpConvertAwardKind::InitConvertAwardConfig() {
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::CONVERT_AWARD);
  const nlohmann::json* list = cfg ? operact::List(cfg->config.get(), "itemList") : nullptr;
  if (!list || list->empty()) return;
  std::vector<ConvertAwardRow> rows;
  for (std::size_t i = 1; i <= list->size(); ++i) {
    const nlohmann::json* e = operact::At(list, i);
    ConvertAwardRow row;
    row.idx = static_cast<int>(i);
    if (const nlohmann::json* a = operact::List(e, "awards"))
      row.awards_t = ItemData::AwardsToItems(ReadAwardRecords(*a, "convert awards"));
    const nlohmann::json* consumes = operact::List(e, "consumes");
    for (std::size_t k = 1; consumes && k <= consumes->size(); ++k) {
      const nlohmann::json* c = operact::At(consumes, k);
      const int type = static_cast<int>(operact::Int(c, "type"));
      // Type 0 is a cost in bag items, identified by its id; other types are money and go to the
      // separate list below.
      if (type == 0) {
        row.convert_item.push_back({static_cast<int>(operact::Int(c, "id")), static_cast<int>(operact::Int(c, "count")),
                                    static_cast<int>(operact::Int(c, "bind"))});
        continue;
      }
      ConvertAwardRow::Money m;
      // The icon is optional: it is set only if the type has a virtual item, the item data exists
      // and the item has a config. The cost itself is recorded in either case.
      if (const std::optional<int> vid = ItemData::GetVirtualItemId(type))
        if (ItemData::Instance)
          if (auto ic = ItemData::Instance->GetItemConfig(*vid)) m.icon_id = ic->icon;
      m.count = operact::Int(c, "count");
      // Left empty for a type that cannot pay an exchange; such a cost later keeps the row from
      // being convertible.
      m.money_attr = GetMoneyObjAttrIndex(type);
      row.convert_money.push_back(m);
    }
    rows.push_back(std::move(row));
  }
  convert_award_data = std::move(rows);
}

void OpConvertAwardKind::SetConvertAwardData(const OperateActData& d) {
  if (!convert_award_data || d.kind_case() != OperateActData::kConvertAward) return;
  std::map<int, int> rest;
  for (const auto& e : d.convert_award().awar_info()) rest[e.idx()] = e.rest_cnt();
  // Rows the record does not mention keep their earlier count. If an idx is sent twice, the last
  // count wins.
  for (ConvertAwardRow& row : *convert_award_data)
    if (auto it = rest.find(row.idx); it != rest.end()) row.rest_cnt = it->second;
  SetConvertAwardCanConvert();
}

void OpConvertAwardKind::UpdateConvertAwardData(const OperateActResult& r) {
  if (!convert_award_data) return;
  for (ConvertAwardRow& row : *convert_award_data)
    if (row.idx == r.idx()) row.rest_cnt = r.rest_cnt();
  SetConvertAwardCanConvert();
}

// A row is convertible when it has count left and each of its costs is covered. With 2 left and a
// cost of 5 items, a bag holding 4 gives false and a bag holding 5 gives true.
void OpConvertAwardKind::SetConvertAwardCanConvert() {
  if (!convert_award_data) return;
  for (ConvertAwardRow& row : *convert_award_data) {
    // A count of -1 passes as no limit, while 0 blocks the row.
    bool ok = row.rest_cnt == -1 || row.rest_cnt > 0;
    for (const GiveGiftItem& it : row.convert_item) ok = ok && op_shop::BagCount(it.item_id) >= it.num;
    // The attribute is tested before it is dereferenced, so a cost without one yields false
    // instead of reading an empty optional.
    for (const ConvertAwardRow::Money& m : row.convert_money)
      ok = ok && m.money_attr && op_shop::RoleAttr(*m.money_attr) >= m.count;
    row.can_convert = ok;
  }
}

bool OpConvertAwardKind::IsConvetAwardNeedRemind() {
  if (!convert_award_data) return false;
  SetConvertAwardCanConvert();
  return std::any_of(convert_award_data->begin(), convert_award_data->end(),
                     [](const ConvertAwardRow& r) { return r.can_convert; });
}

void RegisterOpConvertAwardSets(OperateActivityData& data) {
  auto& k = data.Kind<OpConvertAwardKind>();
  data.RegisterRow(ID::CONVERT_AWARD, {.init = [&k](int) { k.InitConvertAwardConfig(); },
                                       .set = [&k](const OperateActData& a) { k.SetConvertAwardData(a); },
                                       .update = [&k](const OperateActResult& r) { k.UpdateConvertAwardData(r); },
                                       .remind = [&k](int) { return k.IsConvetAwardNeedRemind(); },
                                       .clear = [&k](int) { k.ClearConvertAwardData(); },
                                       .remind_name = RemindName::OpActConvertAward,
                                       .event = &E::CONVERT_AWARD_DATA,
                                       .names = "convert award"});
}
