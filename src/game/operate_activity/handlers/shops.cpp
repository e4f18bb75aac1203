// Shops, gift bags and exchanges: the happy shopping cart, the convert award, the boss-treasure
// shop, the discount payback gift bag, the pretty gift bag, the pre-merge sprint shop and the
// new-server limited-time gift.
#include <algorithm>
#include <cmath>

#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/common/server_numbers.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "runtime/saturating.h"
#include "runtime/status.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

namespace {

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
std::int64_t BagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

}  // namespace

// ---- Happy shopping cart ----

void OperateActivityData::InitHappyShopCartData() {
  happy_shop_cart_cfg = HappyShopCartCfg{};
  happy_shop_cart_data = {};
  const OperateActCfg* cfg = GetActCfgByActID(ID::HAPPY_SHOPPING_CART);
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
    c.discount_num_info[static_cast<int>(operact::Int(d, "num"))] = operact::Num(d, "discount");
  }
}

void OperateActivityData::SetHappyShopCartData(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kHappyShopCart) return;
  happy_shop_cart_data.settled_cnt = d.happy_shop_cart().settled_cnt();
  happy_shop_cart_data.shop_cart_list.assign(d.happy_shop_cart().shop_cart_list().begin(),
                                             d.happy_shop_cart().shop_cart_list().end());
}

void OperateActivityData::UpdateHappyShopCart(const OperateActResult& r) {
  auto& cart = happy_shop_cart_data.shop_cart_list;
  if (r.oper_type() == 1) {
    cart.push_back(r.idx());
  } else if (r.oper_type() == 2) {
    if (auto it = std::find(cart.begin(), cart.end(), r.idx()); it != cart.end()) cart.erase(it);
  }
}

OperateActivityData::CartMoney OperateActivityData::GetHappyShopCartCostMoneyInfo() const {
  CartMoney m;
  if (!happy_shop_cart_cfg) return m;
  for (int idx : happy_shop_cart_data.shop_cart_list)
    if (idx >= 1 && idx <= static_cast<int>(happy_shop_cart_cfg->item_cost.size()))
      m.total += happy_shop_cart_cfg->item_cost[static_cast<std::size_t>(idx - 1)];
  auto f = happy_shop_cart_cfg->discount_num_info.find(GetHappyShopCartHasCnt());
  const double factor = f == happy_shop_cart_cfg->discount_num_info.end() ? 0 : f->second;
  m.discounted = static_cast<std::int64_t>(std::ceil(static_cast<double>(m.total) * factor - 1e-9));
  m.shown_discount = factor * 10;
  return m;
}

int OperateActivityData::GetHappyShopCartRestCnt() const {
  return happy_shop_cart_cfg ? CountLeft(happy_shop_cart_cfg->limitBuyNum, happy_shop_cart_data.settled_cnt) : 0;
}

int OperateActivityData::GetHappyShopCanInputCnt() const {
  return happy_shop_cart_cfg ? happy_shop_cart_cfg->limitItemNum - GetHappyShopCartHasCnt() : 0;
}

bool OperateActivityData::IsHappyShopCartNeedRemind() {
  if (!happy_shop_cart_cfg) return false;
  const std::int64_t gold = RoleAttr(OBJ_ATTR::ACTOR_GOLD);
  const auto& costs = happy_shop_cart_cfg->item_cost;
  return std::any_of(costs.begin(), costs.end(), [gold](std::int64_t c) { return c <= gold; });
}

// ---- Convert award ----

void OperateActivityData::InitConvertAwardConfig() {
  const OperateActCfg* cfg = GetActCfgByActID(ID::CONVERT_AWARD);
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
      if (type == 0) {
        row.convert_item.push_back({static_cast<int>(operact::Int(c, "id")), static_cast<int>(operact::Int(c, "count")),
                                    static_cast<int>(operact::Int(c, "bind"))});
        continue;
      }
      ConvertAwardRow::Money m;
      if (const std::optional<int> vid = ItemData::GetVirtualItemId(type))
        if (ItemData::Instance)
          if (auto ic = ItemData::Instance->GetItemConfig(*vid)) m.icon_id = ic->icon;
      m.count = operact::Int(c, "count");
      m.money_attr = ShopData::GetMoneyObjAttrIndex(type);
      row.convert_money.push_back(m);
    }
    rows.push_back(std::move(row));
  }
  convert_award_data = std::move(rows);
}

void OperateActivityData::SetConvertAwardData(const OperateActData& d) {
  if (!convert_award_data || d.kind_case() != OperateActData::kConvertAward) return;
  std::map<int, int> rest;
  for (const auto& e : d.convert_award().awar_info()) rest[e.idx()] = e.rest_cnt();
  for (ConvertAwardRow& row : *convert_award_data)
    if (auto it = rest.find(row.idx); it != rest.end()) row.rest_cnt = it->second;
  SetConvertAwardCanConvert();
}

void OperateActivityData::UpdateConvertAwardData(const OperateActResult& r) {
  if (!convert_award_data) return;
  for (ConvertAwardRow& row : *convert_award_data)
    if (row.idx == r.idx()) row.rest_cnt = r.rest_cnt();
  SetConvertAwardCanConvert();
}

void OperateActivityData::SetConvertAwardCanConvert() {
  if (!convert_award_data) return;
  for (ConvertAwardRow& row : *convert_award_data) {
    bool ok = row.rest_cnt == -1 || row.rest_cnt > 0;
    for (const GiveGiftItem& it : row.convert_item) ok = ok && BagCount(it.item_id) >= it.num;
    for (const ConvertAwardRow::Money& m : row.convert_money)
      ok = ok && m.money_attr && RoleAttr(*m.money_attr) >= m.count;
    row.can_convert = ok;
  }
}

bool OperateActivityData::IsConvetAwardNeedRemind() {
  if (!convert_award_data) return false;
  SetConvertAwardCanConvert();
  return std::any_of(convert_award_data->begin(), convert_award_data->end(),
                     [](const ConvertAwardRow& r) { return r.can_convert; });
}

// ---- Boss treasure ----

void OperateActivityData::SetBossTreasureData(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kBossTreasure) return;
  const OperateBossTreasureData& s = d.boss_treasure();
  boss_treasure_refr_cd = Status::NowTime + s.refr_cd();
  boss_treasure_hand_refr_cnt = s.hand_refr_cnt();
  boss_suipian_id = 1981;
  const OperateActCfg* cfg = GetActCfgByActID(ID::BOSS_TREASURE);
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  boss_treasure_item_show_num = static_cast<int>(operact::Int(row, "drawNum", 4));
  boss_treasure_refr_cost_first = operact::Int(row, "firstRefreshCost", 10);
  boss_treasure_refr_cost_add = operact::Int(row, "refreshCostAdd", 10);
  const nlohmann::json* items = operact::List(row, "ItemList");
  boss_treasure_items.clear();
  // Walked in ascending shop index.
  for (const auto& [k, n] : std::map<int, int>(s.items_info().begin(), s.items_info().end())) {
    const nlohmann::json* e = operact::At(items, static_cast<std::size_t>(std::max(k, 0)));
    if (!e) continue;
    boss_treasure_items.push_back({*e, k, n});
    const nlohmann::json* cost = operact::At(operact::List(e, "consume"), 1);
    if (const std::int64_t id = operact::Int(cost, "id"); id > 0) boss_suipian_id = static_cast<int>(id);
  }
}

double OperateActivityData::GetBossTreasureRefrCD() const { return boss_treasure_refr_cd.value_or(Status::NowTime); }

std::int64_t OperateActivityData::GetBossTreasureRefrCost() const {
  return boss_treasure_refr_cost_first + boss_treasure_hand_refr_cnt * boss_treasure_refr_cost_add;
}

bool OperateActivityData::IsBossTreasureNeedRemind() {
  for (const BossTreasureRow& row : boss_treasure_items) {
    const std::int64_t limit = operact::Int(&row.cfg_data, "buyNumLimit");
    if (limit > 0 && row.buy_num >= limit) continue;
    const nlohmann::json* price = operact::At(operact::List(&row.cfg_data, "consume"), 1);
    const std::int64_t count = operact::Int(price, "count");
    const int money_type = static_cast<int>(operact::Int(&row.cfg_data, "discpriceType", -1));
    if (money_type >= 0) {
      const std::optional<int> attr = ShopData::GetMoneyObjAttrIndex(money_type);
      if (attr && RoleAttr(*attr) >= count) return true;
    } else if (BagCount(static_cast<int>(operact::Int(price, "id"))) >= count) {
      return true;
    }
  }
  return false;
}

// ---- Discount payback gift bag ----

// A purchase is answered by the kind's full data.
void OperateActivityData::SetDiscountPaybackGiftBag(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kDiscountPaybackGiftBag) {
    Log("[OperateActivityData] act ", d.act_id(), ": data of another kind than the discount payback gift bag");
    return;
  }
  discount_payback_gift_bag_data = d.discount_payback_gift_bag().bought_idx();
}

// ---- Pretty gift bag ----

namespace {

// A bag's goods in selling order: its numbered members "1", "2", ... up to the first gap (beside
// `priority` and `open_day`), or the elements of a bag written as a plain list.
std::vector<const nlohmann::json*> BagGoods(const nlohmann::json* bag) {
  std::vector<const nlohmann::json*> out;
  if (bag && bag->is_array()) {
    for (const nlohmann::json& g : *bag) out.push_back(&g);
    return out;
  }
  for (int k = 1;; ++k) {
    const nlohmann::json* g = operact::Field(bag, std::to_string(k));
    if (!g) break;
    out.push_back(g);
  }
  return out;
}

}  // namespace

void OperateActivityData::InitPrettyGiftBagData(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kPrettyGiftBag) {
    Log("[OperateActivityData] act ", d.act_id(), ": data of another kind than the pretty gift bag");
    return;
  }
  const OperateActCfg* cfg = GetActCfgByActID(ID::PRETTY_GIFT_BAG);
  if (!cfg) return;
  std::map<int, std::vector<int>> states;
  for (const auto& g : d.pretty_gift_bag().info_list())
    if (g.idx1() >= 1 && g.idx1() <= operact::kMaxServerPositions)
      states[g.idx1()] = operact::StatesByIdx(g.goods(), "pretty gift bag goods");
  const nlohmann::json* bags = operact::List(cfg->config.get(), "Awards");
  pretty_gift_bag_data.clear();
  for (std::size_t i = 1; bags && i <= bags->size(); ++i) {
    const nlohmann::json* b = operact::At(bags, i);
    PrettyGiftBag bag;
    bag.idx = static_cast<int>(i);
    if (operact::Field(b, "priority")) bag.priority = SaturatingInt(operact::Int(b, "priority", 1000));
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
      item.state = sent && k <= sent->size() ? (*sent)[k - 1] : 0;
      item.cfg = *g;
      bag.goods.push_back(std::move(item));
    }
    pretty_gift_bag_data.push_back(std::move(bag));
  }
}

void OperateActivityData::UpdatePrettyGiftBagData(const OperateActResult& r) {
  if (r.kind_case() != OperateActResult::kPrettyGiftBag) {
    Log("[OperateActivityData] act ", r.act_id(), ": result of another kind than the pretty gift bag");
    return;
  }
  const int bag = r.pretty_gift_bag().idx1(), goods = r.pretty_gift_bag().idx2();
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

const PrettyGiftGoods* OperateActivityData::GetPrettyGiftNowInfo(int bag) const {
  if (bag < 1 || bag > static_cast<int>(pretty_gift_bag_data.size())) return nullptr;
  for (const PrettyGiftGoods& g : pretty_gift_bag_data[static_cast<std::size_t>(bag - 1)].goods)
    if (g.state == 0) return &g;
  return nullptr;
}

void RegisterShopSets(OperateActivityData& data) {
  using D = OperateActivityData;
  data.RegisterSet(ID::HAPPY_SHOPPING_CART, {.init = &D::InitHappyShopCartData,
                                             .set = &D::SetHappyShopCartData,
                                             .update = &D::UpdateHappyShopCart,
                                             .remind = &D::IsHappyShopCartNeedRemind,
                                             .event = &E::HAPPY_SHOP_CART_DATA,
                                             .remind_name = RemindName::OpActHappyShopCart,
                                             .names = "happy shopping cart"});
  data.RegisterSet(ID::CONVERT_AWARD, {.init = &D::InitConvertAwardConfig,
                                       .set = &D::SetConvertAwardData,
                                       .update = &D::UpdateConvertAwardData,
                                       .clear = &D::ClearConvertAwardData,
                                       .remind = &D::IsConvetAwardNeedRemind,
                                       .event = &E::CONVERT_AWARD_DATA,
                                       .remind_name = RemindName::OpActConvertAward,
                                       .names = "convert award"});
  data.RegisterSet(ID::BOSS_TREASURE, {.set = &D::SetBossTreasureData,
                                       .remind = &D::IsBossTreasureNeedRemind,
                                       .event = &E::BOSS_TREASURE_DATA,
                                       .remind_name = RemindName::OpActBossTreasure,
                                       .names = "boss treasure"});
  data.RegisterSet(ID::DISCOUNT_PAYBACK_GIFT_BAG, {.set = &D::SetDiscountPaybackGiftBag,
                                                   .event = &E::DISCOUNT_PAYBACK_GIFT_BAG_DATA,
                                                   .names = "discount payback gift bag"});
  data.RegisterSet(ID::PRETTY_GIFT_BAG, {.set = &D::InitPrettyGiftBagData,
                                         .update = &D::UpdatePrettyGiftBagData,
                                         .event = &E::PRETTY_GIFT_BAG_DATA,
                                         .names = "pretty gift bag"});
  data.RegisterSet(ID::COMBINE_SHOP_SPRINT, {.update = &D::UpdateSprintShopState, .names = "sprint shop"});
  data.RegisterSet(ID::XQTH_LIMITED_TIME_GIFT, {.update = &D::UpDataLimitedTimeGift, .names = "limited-time gift"});
}

std::vector<HappyShopGood> OperateActivityData::GetHappyShopCartShopItemList() const {
  std::vector<HappyShopGood> goods;
  const OperateActCfg* cfg = GetActCfgByActID(ID::HAPPY_SHOPPING_CART);
  const nlohmann::json* items = cfg ? operact::List(cfg->config.get(), "ItemList") : nullptr;
  for (std::size_t i = 1; items && i <= items->size(); ++i) {
    const nlohmann::json* e = operact::At(items, i);
    const std::vector<AwardRecord> award = ReadAwardRecords(nlohmann::json::array({*e}), "happy shopping goods");
    HappyShopGood g;
    if (!award.empty()) g.award = award.front();
    g.costNum = operact::Int(e, "costNum");
    g.itemIdx = static_cast<int>(operact::Int(e, "itemIdx", static_cast<std::int64_t>(i)));
    goods.push_back(g);
  }
  return goods;
}

std::optional<HappyShopGood> OperateActivityData::GetHappyShopOneItemCfgByIdx(int idx) const {
  for (const HappyShopGood& g : GetHappyShopCartShopItemList())
    if (g.itemIdx == idx) return g;
  return std::nullopt;
}
