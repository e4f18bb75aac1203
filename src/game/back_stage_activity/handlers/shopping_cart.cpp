// The happy-shopping cart's state set: the goods and count discounts of the configuration, and
// the cart as the server reports it (adds and removes from results, the rest from data).
#include <cmath>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/award_rows.h"
#include "game/common/obj_attr.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/role/role_data.h"
#include "runtime/saturating.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// Keeps the happy-shopping cart and prices it. InitHappyShopCartData empties the cart and reads
// goods and discounts, SetHappyShopCartData then replaces the cart with the server's, and
// UpdateHappyShopCart applies single adds and removes. The cart holds 1-based positions into the
// configured goods, so the cost getter has to join the two. ClampInt pins wide configured numbers
// to the int range.
int ClampInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

void BackStageActivityData::InitHappyShopCartData() {
  // The cart is emptied even when no configuration is found, so the server's data has to arrive
  // after this call.
  happy_cart_ = {};
  BsHapShopCartCfg c;
  if (const BsActCfg* cfg = GetActCfgByActID(ID::HAPPY_SHOPPING_CART)) {
    c.configured = true;
    c.limitBuyNum = ClampInt(bs_cfg::Int(&cfg->config, "limitBuyNum"));
    c.limitItemNum = ClampInt(bs_cfg::Int(&cfg->config, "limitItemNum"));
    if (const std::optional<nlohmann::json> items = bs_cfg::List(&cfg->config, "ItemList")) {
      // Set even when the list has no entries, which keeps an empty list distinct from a missing
      // one.
      c.items.emplace();
      for (std::size_t i = 0; i < items->size(); ++i) {
        const nlohmann::json& e = (*items)[i];
        BsHapShopGood g;
        g.pos = static_cast<int>(i) + 1;
        const std::vector<AwardRecord> rec = ReadAwardRecords(nlohmann::json::array({e}), "happy-shopping good");
        if (!rec.empty()) g.award = rec.front();
        g.costNum = bs_cfg::Int(&e, "costNum");
        g.itemIdx = ClampInt(bs_cfg::Int(&e, "itemIdx"));
        // An entry whose award cannot be read is stored too. Skipping it would shift the later
        // goods, and cart positions would then name the wrong ones.
        c.items->push_back(std::move(g));
      }
    }
    // A later entry with the same count replaces an earlier one.
    if (const std::optional<nlohmann::json> discounts = bs_cfg::List(&cfg->config, "discountList"))
      for (const nlohmann::json& e : *discounts) {
        const double f = bs_cfg::Num(&e, "discount");
        c.count_discount[ClampInt(bs_cfg::Int(&e, "num"))] = std::isfinite(f) ? f : 0;
      }
  }
  happy_cart_cfg_ = std::move(c);
}

void BackStageActivityData::SetHappyShopCartData(const BsHappyCartData& d) {
  happy_cart_.settled_cnt = d.settled_cnt();
  happy_cart_.shop_cart_list.assign(d.shop_cart_list().begin(), d.shop_cart_list().end());
}

void BackStageActivityData::UpdateHappyShopCart(const BsHappyCartResult& r) {
  std::vector<int>& cart = happy_cart_.shop_cart_list;
  if (r.oper_type() == 1) {
    cart.push_back(r.idx());
  } else if (r.oper_type() == 2) {
    // Removes one copy only: taking 3 from 3, 5, 3 leaves 5, 3. An index that is not in the cart
    // changes nothing.
    if (auto it = std::find(cart.begin(), cart.end(), r.idx()); it != cart.end()) cart.erase(it);
  }
}

const BsHapShopGood* BackStageActivityData::GetHappyShopOneItemCfgByIdx(int pos) const {
  const std::vector<BsHapShopGood>* items = GetHappyShopCartShopItemList();
  // Position 1 is element 0. Zero, negatives and positions past the end give null, which the cost
  // sum skips.
  if (!items || pos < 1 || static_cast<std::size_t>(pos) > items->size()) return nullptr;
  return &(*items)[static_cast<std::size_t>(pos - 1)];
}

BsHapShopCost BackStageActivityData::GetHappyShopCartCostMoneyInfo() const {
  BsHapShopCost c;
  if (!happy_cart_cfg_) return c;
  for (int pos : happy_cart_.shop_cart_list)
    if (const BsHapShopGood* g = GetHappyShopOneItemCfgByIdx(pos)) c.total = SaturatingAdd(c.total, g->costNum);
  // The discount belongs to the exact count. With no entry for it, discounted keeps its default
  // and shown is 0.
  const auto it = happy_cart_cfg_->count_discount.find(GetHappyShopCartHasCnt());
  const double discount = it == happy_cart_cfg_->count_discount.end() ? 0 : it->second;
  if (discount > 0) {
    // The server prices the settle: the product of doubles rounded up (100 × 0.55 gives 56).
    const double v = std::ceil(static_cast<double>(c.total) * discount);
    // Converting a double beyond the 64-bit range is undefined, so a product of 9.0e18 or more
    // becomes 0 instead.
    c.discounted = std::isfinite(v) && std::fabs(v) < 9.0e18 ? static_cast<std::int64_t>(v) : 0;
  }
  c.shown = discount * 10;
  return c;
}

int BackStageActivityData::GetHappyShopCartRestCnt() const {
  if (!happy_cart_cfg_ || !happy_cart_cfg_->configured) return 0;
  // Subtracted in 64 bits and floored at 0: a limit of 5 with 7 settled gives 0.
  return ClampInt(std::max<std::int64_t>(std::int64_t{happy_cart_cfg_->limitBuyNum} - happy_cart_.settled_cnt, 0));
}

int BackStageActivityData::GetHappyShopCanInputCnt() const {
  if (!happy_cart_cfg_ || !happy_cart_cfg_->configured) return 0;
  return ClampInt(std::int64_t{happy_cart_cfg_->limitItemNum} - GetHappyShopCartHasCnt());
}

bool BackStageActivityData::IsHappyShopCartNeedRemind() const {
  const std::vector<BsHapShopGood>* items = GetHappyShopCartShopItemList();
  if (!items) return false;
  // Without a role the gold counts as 0. One good within the gold is enough; the cart and the
  // purchase limit play no part.
  const std::int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  for (const BsHapShopGood& g : *items)
    if (g.costNum <= gold) return true;
  return false;
}

void RegisterBsShoppingCartSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  BsHandlerSet s;
  s.init_cfg = [d] { d->InitHappyShopCartData(); };
  s.set_data = [d](const BsActData& a) { d->SetHappyShopCartData(a.happy_cart()); };
  s.update = [d](const BsActResult& r) { d->UpdateHappyShopCart(r.happy_cart()); };
  s.check = [d] { return d->IsHappyShopCartNeedRemind(); };
  s.clear = [d] { d->ClearHappyShopCartData(); };
  s.event = &E::HAPPY_SHOP_CART_DATA;
  s.data_kind = BsActData::kHappyCart;
  s.result_kind = BsActResult::kHappyCart;
  data.RegisterActHandlers(ID::HAPPY_SHOPPING_CART, std::move(s));
}
