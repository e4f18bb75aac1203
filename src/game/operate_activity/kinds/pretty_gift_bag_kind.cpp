/*
 * Turns the schedule's bags and the server's goods states into one list, then keeps that list
 * current as single results come in. The full data rebuilds the list from the schedule, while a
 * result only changes one goods' state in place, so it has an effect only after the full data has
 * arrived. Readers ask for the first goods of a bag whose state is still 0. Bags and goods are
 * numbered from 1 in messages and in the schedule, while the vectors behind them count from 0.
 */
#include "game/operate_activity/kinds/pretty_gift_bag_kind.h"

#include <map>
#include <string>

#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/saturating.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

namespace {

// A bag's goods in selling order: its numbered members "1", "2", ... up to the first gap (beside
// `priority` and `open_day`), or the elements of a bag written as a plain list.
std::vector<const nlohmann::json*> BagGoods(const nlohmann::json* bag) {
  // The pointers lead into the schedule's json and are not copies, so they must not outlive it.
  std::vector<const nlohmann::json*> out;
  if (bag && bag->is_array()) {
    for (const nlohmann::json& g : *bag) out.push_back(&g);
    return out;
  }
  // Members "1", "2" and "4" give two goods: the missing "3" ends the loop and "4" is not reached.
  for (int k = 1;; ++k) {
    const nlohmann::json* g = operact::Field(bag, std::to_string(k));
    if (!g) break;
    out.push_back(g);
  }
  return out;
}

}  // namespace

void OpPrettyGiftBagKind::InitPrettyGiftBagData(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kPrettyGiftBag) {
    Log("[OperateActivityData] act ", d.act_id(), ": data of another kind than the pretty gift bag");
    return;
  }
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::PRETTY_GIFT_BAG);
  if (!cfg) return;
  std::map<int, std::vector<int>> states;
  // The server's bags may come in any order and are looked up later by idx1. Positions outside the
  // allowed range are dropped, and a repeated idx1 keeps the last one sent.
  for (const auto& g : d.pretty_gift_bag().info_list())
    if (g.idx1() >= 1 && g.idx1() <= operact::kMaxServerPositions)
      states[g.idx1()] = operact::StatesByIdx(g.goods(), "pretty gift bag goods");
  const nlohmann::json* bags = operact::List(cfg->config.get(), "Awards");
  // The old list goes only after the checks above, so data of another kind or an absent schedule
  // leaves it as it was. Pointers handed out by GetPrettyGiftNowInfo end here.
  pretty_gift_bag_data.clear();
  for (std::size_t i = 1; bags && i <= bags->size(); ++i) {
    const nlohmann::json* b = operact::At(bags, i);
    PrettyGiftBag bag;
    bag.idx = static_cast<int>(i);
    if (operact::Field(b, "priority")) bag.priority = SaturatingInt(operact::Int(b, "priority", 1000));
    // The first and the last element make the window: [3, 5, 7] gives 3 to 7, and a single [4]
    // gives 4 to 4. Without a list, or with an empty one, open_day keeps its default.
    if (const nlohmann::json* od = operact::List(b, "open_day"); od && !od->empty())
      bag.open_day =
          std::pair<int, int>{SaturatingInt(operact::IntAt(od, 1)), SaturatingInt(operact::IntAt(od, od->size()))};
    const std::vector<int>* sent = states.count(bag.idx) ? &states[bag.idx] : nullptr;
    const std::vector<const nlohmann::json*> goods = BagGoods(b);
    for (std::size_t k = 1; k <= goods.size(); ++k) {
      const nlohmann::json* g = goods[k - 1];
      PrettyGiftGoods item;
      item.idx = static_cast<int>(k);
      item.needGoldNum = operact::Int(g, "needGoldNum");
      item.needGoldNum2 = operact::Int(g, "needGoldNum2");
      const nlohmann::json* award = operact::List(g, "award");
      item.showAwards = award ? ItemData::AwardsToItems(ReadAwardRecords(*award, "pretty gift bag awards"))
                              : std::vector<ItemDataWrapper>{};
      // Goods without a sent state count as 0, which is on sale: with three goods and two states
      // sent, the third gets 0.
      item.state = sent && k <= sent->size() ? (*sent)[k - 1] : 0;
      item.cfg = *g;
      bag.goods.push_back(std::move(item));
    }
    pretty_gift_bag_data.push_back(std::move(bag));
  }
}

void OpPrettyGiftBagKind::UpdatePrettyGiftBagData(const OperateActResult& r) {
  if (r.kind_case() != OperateActResult::kPrettyGiftBag) {
    Log("[OperateActivityData] act ", r.act_id(), ": result of another kind than the pretty gift bag");
    return;
  }
  const int bag = r.pretty_gift_bag().idx1(), goods = r.pretty_gift_bag().idx2();
  // Before the first full data the list is empty, so any bag number is refused here and the result
  // is dropped with a log line.
  if (bag < 1 || bag > static_cast<int>(pretty_gift_bag_data.size())) {
    Log("[OperateActivityData] pretty gift bag: bag ", bag, " outside 1..", pretty_gift_bag_data.size());
    return;
  }
  auto& list = pretty_gift_bag_data[static_cast<std::size_t>(bag - 1)].goods;
  if (goods < 1 || goods > static_cast<int>(list.size())) {
    Log("[OperateActivityData] pretty gift bag: goods ", goods, " outside 1..", list.size());
    return;
  }
  list[static_cast<std::size_t>(goods - 1)].state = r.state();
}

// Goes through the goods in selling order, so states 1, 0, 0 give the second goods. The pointer
// leads into the kept list and is void after the next InitPrettyGiftBagData.
const PrettyGiftGoods* OpPrettyGiftBagKind::GetPrettyGiftNowInfo(int bag) const {
  if (bag < 1 || bag > static_cast<int>(pretty_gift_bag_data.size())) return nullptr;
  for (const PrettyGiftGoods& g : pretty_gift_bag_data[static_cast<std::size_t>(bag - 1)].goods)
    if (g.state == 0) return &g;
  return nullptr;
}

// There is no init step in this row, because the schedule is read anew each time the data is set.
// The lambdas hold the kind by reference, so it has to live as long as the row.
void RegisterOpPrettyGiftBagSets(OperateActivityData& data) {
  auto& k = data.Kind<OpPrettyGiftBagKind>();
  data.RegisterRow(ID::PRETTY_GIFT_BAG, {.set = [&k](const OperateActData& a) { k.InitPrettyGiftBagData(a); },
                                         .update = [&k](const OperateActResult& r) { k.UpdatePrettyGiftBagData(r); },
                                         .event = &E::PRETTY_GIFT_BAG_DATA,
                                         .names = "pretty gift bag"});
}
