/*
 * Keeps a shopping cart of good numbers and prices it from the schedule. Init reads prices, limits
 * and discounts and empties the cart; server data then replaces the whole cart, and results add or
 * remove one good. The cost, the counts and the red dot are worked out from these on each call.
 * The list of goods is read from the schedule directly and does not depend on init.
 */
#include "game/operate_activity/kinds/happy_shop_cart_kind.h"

#include <algorithm>
#include <cmath>

#include "game/common/award_rows.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/common/server_numbers.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/shop_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

void OpHappyShopCartKind::InitHappyShopCartData() {
  // The configuration is set before the schedule lookup, so without a schedule it is present but
  // has no prices or discounts. The cart is emptied too, which is why server data must come after
  // init.
  happy_shop_cart_cfg = HappyShopCartCfg{};
  happy_shop_cart_data = {};
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::HAPPY_SHOPPING_CART);
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  HappyShopCartCfg& c = *happy_shop_cart_cfg;
  const nlohmann::json* items = operact::List(row, "ItemList");
  for (std::size_t i = 1; items && i <= items->size(); ++i)
    c.item_cost.push_back(operact::Int(operact::At(items, i), "costNum"));
  c.limitBuyNum = static_cast<int>(operact::Int(row, "limitBuyNum"));
  c.limitItemNum = static_cast<int>(operact::Int(row, "limitItemNum"));
  const nlohmann::json* discounts = operact::List(row, "discountList");
  for (std::size_t i = 1; discounts && i <= discounts->size(); ++i) {
    const nlohmann::json* d = operact::At(discounts, i);
    // The key is a number of goods and the value a price factor; if two entries share a num, the
    // later one wins.
    c.discount_num_info[static_cast<int>(operact::Int(d, "num"))] = operact::Num(d, "discount");
  }
}

void OpHappyShopCartKind::SetHappyShopCartData(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kHappyShopCart) return;
  happy_shop_cart_data.settled_cnt = d.happy_shop_cart().settled_cnt();
  happy_shop_cart_data.shop_cart_list.assign(d.happy_shop_cart().shop_cart_list().begin(),
                                             d.happy_shop_cart().shop_cart_list().end());
}

// Type 1 adds a good and type 2 removes one; other types leave the cart alone. Removal takes the
// first match only, so taking 3 out of 3, 5, 3 leaves 5, 3. A good that is not in the cart is
// ignored.
void OpHappyShopCartKind::UpdateHappyShopCart(const OperateActResult& r) {
  auto& cart = happy_shop_cart_data.shop_cart_list;
  if (r.oper_type() == 1) {
    cart.push_back(r.idx());
  } else if (r.oper_type() == 2) {
    if (auto it = std::find(cart.begin(), cart.end(), r.idx()); it != cart.end()) cart.erase(it);
  }
}

OpHappyShopCartKind::CartMoney OpHappyShopCartKind::GetHappyShopCartCostMoneyInfo() const {
  CartMoney m;
  if (!happy_shop_cart_cfg) return m;
  for (int idx : happy_shop_cart_data.shop_cart_list)
    if (idx >= 1 && idx <= static_cast<int>(happy_shop_cart_cfg->item_cost.size()))
      m.total += happy_shop_cart_cfg->item_cost[static_cast<std::size_t>(idx - 1)];
  // The count must match an entry exactly. Without one the factor is 0, so the discounted price
  // and the shown discount are 0 while the total stands.
  auto f = happy_shop_cart_cfg->discount_num_info.find(GetHappyShopCartHasCnt());
  const double factor = f == happy_shop_cart_cfg->discount_num_info.end() ? 0 : f->second;
  // Fractions round up, and the small subtraction absorbs floating-point noise. 100 * 0.55 comes
  // out slightly above 55 and would round to 56 without it; a true fraction such as 99 * 0.55 =
  // 54.45 still gives 55.
  m.discounted = static_cast<std::int64_t>(std::ceil(static_cast<double>(m.total) * factor - 1e-9));
  // A factor of 0.8 is shown as 8.
  m.shown_discount = factor * 10;
  return m;
}

int OpHappyShopCartKind::GetHappyShopCartRestCnt() const {
  return happy_shop_cart_cfg ? CountLeft(happy_shop_cart_cfg->limitBuyNum, happy_shop_cart_data.settled_cnt) : 0;
}

// How many more goods fit: a limit of 10 with 3 in the cart gives 7.
int OpHappyShopCartKind::GetHappyShopCanInputCnt() const {
  return happy_shop_cart_cfg ? happy_shop_cart_cfg->limitItemNum - GetHappyShopCartHasCnt() : 0;
}

// Looks at the schedule's prices, not at the cart or the purchases left; one good priced at or
// below the gold held is enough.
bool OpHappyShopCartKind::IsHappyShopCartNeedRemind() {
  if (!happy_shop_cart_cfg) return false;
  const std::int64_t gold = op_shop::RoleAttr(OBJ_ATTR::ACTOR_GOLD);
  const auto& costs = happy_shop_cart_cfg->item_cost;
  return std::any_of(costs.begin(), costs.end(), [gold](std::int64_t c) { return c <= gold; });
}

std::vector<HappyShopGood> OpHappyShopCartKind::GetHappyShopCartShopItemList() const {
  std::vector<HappyShopGood> goods;
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::HAPPY_SHOPPING_CART);
  const nlohmann::json* items = cfg ? operact::List(cfg->config.get(), "ItemList") : nullptr;
  for (std::size_t i = 1; items && i <= items->size(); ++i) {
    const nlohmann::json* e = operact::At(items, i);
    // The reader takes a list of awards, so the single entry is wrapped in an array of one. The
    // loop keeps i within the list, which the dereference depends on.
    const std::vector<AwardRecord> award = ReadAwardRecords(nlohmann::json::array({*e}), "happy shopping goods");
    HappyShopGood g;
    if (!award.empty()) g.award = award.front();
    g.costNum = operact::Int(e, "costNum");
    // An entry without its own itemIdx takes its place in the list, from 1.
    g.itemIdx = static_cast<int>(operact::Int(e, "itemIdx", static_cast<std::int64_t>(i)));
    goods.push_back(g);
  }
  return goods;
}

// Each lookup rebuilds the whole list, so a caller that needs many goods does better to fetch the
// list once. The first match wins, and an unknown number gives nothing.
std::optional<HappyShopGood> OpHappyShopCartKind::GetHappyShopOneItemCfgByIdx(int idx) const {
  for (const HappyShopGood& g : GetHappyShopCartShopItemList())
    if (g.itemIdx == idx) return g;
  return std::nullopt;
}

void RegisterOpHappyShopCartSets(OperateActivityData& data) {
  auto& k = data.Kind<OpHappyShopCartKind>();
  // No clear is registered; the stored state is reset by the next init.
  data.RegisterRow(ID::HAPPY_SHOPPING_CART, {.init = [&k](int) { k.InitHappyShopCartData(); },
                                             .set = [&k](const OperateActData& a) { k.SetHappyShopCartData(a); },
                                             .update = [&k](const OperateActResult& r) { k.UpdateHappyShopCart(r); },
                                             .remind = [&k](int) { return k.IsHappyShopCartNeedRemind(); },
                                             .remind_name = RemindName::OpActHappyShopCart,
                                             .event = &E::HAPPY_SHOP_CART_DATA,
                                             .names = "happy shopping cart"});
}
