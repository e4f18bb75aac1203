// The secret shop.
#include "game/back_stage_activity/kinds/secret_shop_kind.h"

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/kind_util.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/status.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;
using bs_kind::ClampInt;

// Builds an offer's goods from one ItemList row. A row without buyNumLimit gets a limit of 1, and
// any non-zero bind counts as bound.
BsSecretShopGood GoodOf(const nlohmann::json& row) {
  BsSecretShopGood g;
  g.id = ClampInt(bs_cfg::Int(&row, "id"));
  g.count = ClampInt(bs_cfg::Int(&row, "count"));
  g.bind = bs_cfg::Int(&row, "bind") != 0;
  g.price = bs_cfg::Int(&row, "price");
  g.priceType = ClampInt(bs_cfg::Int(&row, "priceType"));
  g.discprice = bs_cfg::Int(&row, "discprice");
  g.discpriceType = ClampInt(bs_cfg::Int(&row, "discpriceType"));
  g.buyNumLimit = ClampInt(bs_cfg::Int(&row, "buyNumLimit", 1));
  return g;
}

}  // namespace

void BsSecretShopKind::SetSecretShopData(const BsSecretShopData& d) {
  // The remaining time is turned into a fixed moment on the client clock, so it needs no ticking
  // down: at clock 1000 with a refr_cd of 60 the selection is due at 1060.
  secret_shop_due_ = Status::NowTime + d.refr_cd();
  secret_shop_hand_refr_cnt_ = d.hand_refr_cnt();
  secret_shop_refr_cd_ = d.refr_cd();
  const BsActCfg* cfg = GetSecretShopCfg();
  // Without a configuration the countdown and the hand refreshes are already updated, but the
  // previous offers and refresh cost stay.
  if (!cfg) return;
  // Set to 0 first, so a missing or empty refreshConsume does not leave the cost of an earlier
  // configuration.
  secret_shop_refr_cost_ = 0;
  // The cost is the count of the first entry; further entries are not looked at.
  if (const std::optional<nlohmann::json> refresh = bs_cfg::List(&cfg->config, "refreshConsume"))
    if (const nlohmann::json* first = bs_cfg::At(*refresh, 1)) secret_shop_refr_cost_ = bs_cfg::Int(first, "count");
  const std::optional<nlohmann::json> goods = bs_cfg::List(&cfg->config, "ItemList");
  std::vector<BsSecretShopOffer> offers;
  offers.reserve(static_cast<std::size_t>(d.items_info_size()));
  for (const BsSecretShopItem& e : d.items_info()) {
    BsSecretShopOffer o;
    o.index = e.pos();
    o.buy_num = e.buy_num();
    // Positions count from 1. Testing this before the cast keeps a negative position from turning
    // into a huge unsigned one.
    if (goods && e.pos() >= 1)
      if (const nlohmann::json* row = bs_cfg::At(*goods, static_cast<std::size_t>(e.pos()))) o.cfg_data = GoodOf(*row);
    if (!o.cfg_data) model_.LogOnce(ID::SECRET_SHOP, "an offer outside the ItemList");
    // An offer without a matching row is still added, with cfg_data empty, so readers must check
    // cfg_data before using it.
    offers.push_back(std::move(o));
  }
  // The new selection replaces the old one in a single step, and a record without offers leaves an
  // empty list, which differs from no list at all.
  secret_shop_items_ = std::move(offers);
}

// Gives a moment on the clock and not a remaining time; callers subtract the current time
// themselves.
double BsSecretShopKind::GetSecretShopRefrCD() const { return secret_shop_due_.value_or(Status::NowTime); }

void RegisterBsSecretShopSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsSecretShopKind>();
  // There is no init callback: the configuration is looked up again with each record.
  data.RegisterRow(ID::SECRET_SHOP, {.set = [&k](const BsActData& a) { k.SetSecretShopData(a.secret_shop()); },
                                     .update = [&k](const BsActResult& r) { k.SetSecretShopData(r.secret_shop()); },
                                     .remind = [&k](int) { return k.IsSecretShopNeedRemind(); },
                                     .clear = [&k](int) { k.ClearSecretShopData(); },
                                     .remind_name = RN::BackStageActSecretShop,
                                     .event = &E::SECRET_SHOP_DATA,
                                     .data_kind = BsActData::kSecretShop,
                                     .result_kind = BsActResult::kSecretShop});
}
