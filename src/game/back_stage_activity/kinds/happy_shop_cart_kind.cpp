// The happy-shopping cart.
#include "game/back_stage_activity/kinds/happy_shop_cart_kind.h"

#include <algorithm>
#include <cmath>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/kind_util.h"
#include "game/common/award_rows.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/role/role_data.h"
#include "runtime/saturating.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;
using bs_kind::ClampInt;

}  // namespace

// Rebuilds the configuration and empties the cart, so server data has to be applied after this
// call or it is lost. Without an act configuration an entry is still stored, only not marked as
// configured, and the two remaining-count getters then return 0.
void BsHappyShopCartKind::InitHappyShopCartData() {
  happy_cart_ = {};
  BsHapShopCartCfg c;
  if (const BsActCfg* cfg = model_.GetActCfgByActID(ID::HAPPY_SHOPPING_CART)) {
    c.configured = true;
    c.limitBuyNum = ClampInt(bs_cfg::Int(&cfg->config, "limitBuyNum"));
    c.limitItemNum = ClampInt(bs_cfg::Int(&cfg->config, "limitItemNum"));
    if (const std::optional<nlohmann::json> items = bs_cfg::List(&cfg->config, "ItemList")) {
      // Makes the list present even when ItemList has no entries, so the item list getter returns
      // an empty list here and null only when no list was read.
      c.items.emplace();
      for (std::size_t i = 0; i < items->size(); ++i) {
        const nlohmann::json& e = (*items)[i];
        BsHapShopGood g;
        // Positions count from 1 in ItemList order, which is what the cart stores and
        // GetHappyShopOneItemCfgByIdx looks up; itemIdx is a separate value from the row.
        g.pos = static_cast<int>(i) + 1;
        // The reader takes a list, so the one entry is wrapped in an array. A good that yields no
        // award record is still added, since skipping it would shift the positions of all goods
        // after it.
        const std::vector<AwardRecord> rec = ReadAwardRecords(nlohmann::json::array({e}), "happy-shopping good");
        if (!rec.empty()) g.award = rec.front();
        g.costNum = bs_cfg::Int(&e, "costNum");
        g.itemIdx = ClampInt(bs_cfg::Int(&e, "itemIdx"));
        c.items->push_back(std::move(g));
      }
    }
    // A later entry with the same count replaces an earlier one.
    if (const std::optional<nlohmann::json> discounts = bs_cfg::List(&cfg->config, "discountList"))
      for (const nlohmann::json& e : *discounts) {
        // A value that is not finite becomes 0, which the cost calculation treats as no discount.
        const double f = bs_cfg::Num(&e, "discount");
        c.count_discount[ClampInt(bs_cfg::Int(&e, "num"))] = std::isfinite(f) ? f : 0;
      }
  }
  happy_cart_cfg_ = std::move(c);
}

// Replaces the settled count and the whole cart, so adds and removes applied earlier do not pile
// up on top of the server's list.
void BsHappyShopCartKind::SetHappyShopCartData(const BsHappyCartData& d) {
  happy_cart_.settled_cnt = d.settled_cnt();
  happy_cart_.shop_cart_list.assign(d.shop_cart_list().begin(), d.shop_cart_list().end());
}

// Operation 1 appends and operation 2 removes the first match only: taking 3 out of 3, 5, 3 leaves
// 5, 3. Removing an absent position or sending another operation changes nothing, and the settled
// count is left alone.
void BsHappyShopCartKind::UpdateHappyShopCart(const BsHappyCartResult& r) {
  std::vector<int>& cart = happy_cart_.shop_cart_list;
  if (r.oper_type() == 1) {
    cart.push_back(r.idx());
  } else if (r.oper_type() == 2) {
    if (auto it = std::find(cart.begin(), cart.end(), r.idx()); it != cart.end()) cart.erase(it);
  }
}

const BsHapShopGood* BsHappyShopCartKind::GetHappyShopOneItemCfgByIdx(int pos) const {
  const std::vector<BsHapShopGood>* items = GetHappyShopCartShopItemList();
  if (!items || pos < 1 || static_cast<std::size_t>(pos) > items->size()) return nullptr;
  return &(*items)[static_cast<std::size_t>(pos - 1)];
}

// The discount is found by the exact number of cart entries: with entries for 2 and 4 goods, a
// cart of 3 gets none. Nothing falls back to the next lower count.
BsHapShopCost BsHappyShopCartKind::GetHappyShopCartCostMoneyInfo() const {
  BsHapShopCost c;
  if (!happy_cart_cfg_) return c;
  // A position without a configured good adds nothing to the total but still counts towards the
  // discount. The sum saturates instead of overflowing.
  for (int pos : happy_cart_.shop_cart_list)
    if (const BsHapShopGood* g = GetHappyShopOneItemCfgByIdx(pos)) c.total = SaturatingAdd(c.total, g->costNum);
  const auto it = happy_cart_cfg_->count_discount.find(GetHappyShopCartHasCnt());
  const double discount = it == happy_cart_cfg_->count_discount.end() ? 0 : it->second;
  if (discount > 0) {
    // The server prices the settle: the product of doubles rounded up (100 × 0.55 gives 56).
    const double v = std::ceil(static_cast<double>(c.total) * discount);
    // Converting a double outside the 64-bit range is undefined, so anything from 9.0e18 up, just
    // below that limit, gives 0 instead.
    c.discounted = std::isfinite(v) && std::fabs(v) < 9.0e18 ? static_cast<std::int64_t>(v) : 0;
  }
  // Discount in tenths: 0.55 is shown as 5.5, and 0 means no entry for this count.
  c.shown = discount * 10;
  return c;
}

// Floored at 0: a limit of 5 with 7 settled gives 0, not -2. The subtraction is done in 64 bits so
// it cannot overflow int.
int BsHappyShopCartKind::GetHappyShopCartRestCnt() const {
  if (!happy_cart_cfg_ || !happy_cart_cfg_->configured) return 0;
  return ClampInt(std::max<std::int64_t>(std::int64_t{happy_cart_cfg_->limitBuyNum} - happy_cart_.settled_cnt, 0));
}

// Places left in the cart itself, independent of the settled count: a limit of 6 with 2 entries
// gives 4.
int BsHappyShopCartKind::GetHappyShopCanInputCnt() const {
  if (!happy_cart_cfg_ || !happy_cart_cfg_->configured) return 0;
  return ClampInt(std::int64_t{happy_cart_cfg_->limitItemNum} - GetHappyShopCartHasCnt());
}

// One affordable good is enough, whatever the cart holds. Before the role data exists gold counts
// as 0, so only a good costing nothing would light the dot.
bool BsHappyShopCartKind::IsHappyShopCartNeedRemind() const {
  const std::vector<BsHapShopGood>* items = GetHappyShopCartShopItemList();
  if (!items) return false;
  const std::int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  for (const BsHapShopGood& g : *items)
    if (g.costNum <= gold) return true;
  return false;
}

// The lambdas refer to the kind object itself, which therefore has to live as long as the
// registered row.
void RegisterBsShoppingCartSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsHappyShopCartKind>();
  data.RegisterRow(ID::HAPPY_SHOPPING_CART,
                   {.init = [&k](int) { k.InitHappyShopCartData(); },
                    .set = [&k](const BsActData& a) { k.SetHappyShopCartData(a.happy_cart()); },
                    .update = [&k](const BsActResult& r) { k.UpdateHappyShopCart(r.happy_cart()); },
                    .remind = [&k](int) { return k.IsHappyShopCartNeedRemind(); },
                    .clear = [&k](int) { k.ClearHappyShopCartData(); },
                    .remind_name = RN::BackStageActHappyShopCart,
                    .event = &E::HAPPY_SHOP_CART_DATA,
                    .data_kind = BsActData::kHappyCart,
                    .result_kind = BsActResult::kHappyCart});
}
