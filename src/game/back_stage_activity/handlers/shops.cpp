// The shop state sets: the secret shop.
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/status.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// Holds the secret shop's refresh timer and current offers. Data and results both run
// SetSecretShopData, which takes the server's positions and bought counts and looks up each good
// in the configured ItemList through GoodOf. The whole offer list is replaced on each call that
// finds a configuration. ClampInt pins wide configured numbers to the int range.
int ClampInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

BsSecretShopGood GoodOf(const nlohmann::json& row) {
  BsSecretShopGood g;
  g.id = ClampInt(bs_cfg::Int(&row, "id"));
  g.count = ClampInt(bs_cfg::Int(&row, "count"));
  g.bind = bs_cfg::Int(&row, "bind") != 0;
  g.price = bs_cfg::Int(&row, "price");
  g.priceType = ClampInt(bs_cfg::Int(&row, "priceType"));
  g.discprice = bs_cfg::Int(&row, "discprice");
  g.discpriceType = ClampInt(bs_cfg::Int(&row, "discpriceType"));
  // The third argument makes 1 the limit when the row names none.
  g.buyNumLimit = ClampInt(bs_cfg::Int(&row, "buyNumLimit", 1));
  return g;
}

}  // namespace

void BackStageActivityData::SetSecretShopData(const BsSecretShopData& d) {
  // Stored as a point in time: at 1000 a refr_cd of 60 gives 1060.
  secret_shop_due_ = Status::NowTime + d.refr_cd();
  secret_shop_hand_refr_cnt_ = d.hand_refr_cnt();
  secret_shop_refr_cd_ = d.refr_cd();
  const BsActCfg* cfg = GetSecretShopCfg();
  // Without a configuration the timer and refresh count above are already updated, while the cost
  // and offers keep their earlier values.
  if (!cfg) return;
  secret_shop_refr_cost_ = 0;
  if (const std::optional<nlohmann::json> refresh = bs_cfg::List(&cfg->config, "refreshConsume"))
    if (const nlohmann::json* first = bs_cfg::At(*refresh, 1)) secret_shop_refr_cost_ = bs_cfg::Int(first, "count");
  const std::optional<nlohmann::json> goods = bs_cfg::List(&cfg->config, "ItemList");
  std::vector<BsSecretShopOffer> offers;
  offers.reserve(static_cast<std::size_t>(d.items_info_size()));
  for (const BsSecretShopItem& e : d.items_info()) {
    BsSecretShopOffer o;
    o.index = e.pos();
    o.buy_num = e.buy_num();
    // Positions count from 1. GoodOf copies the values out, so an offer does not point into goods,
    // which ends with this call.
    if (goods && e.pos() >= 1)
      if (const nlohmann::json* row = bs_cfg::At(*goods, static_cast<std::size_t>(e.pos()))) o.cfg_data = GoodOf(*row);
    if (!o.cfg_data) LogOnce(ID::SECRET_SHOP, "an offer outside the ItemList");
    // An offer without a configured good is kept, so readers must check cfg_data first.
    offers.push_back(std::move(o));
  }
  secret_shop_items_ = std::move(offers);
}

// While no due time is held this is the current time, so no wait is left.
double BackStageActivityData::GetSecretShopRefrCD() const { return secret_shop_due_.value_or(Status::NowTime); }

void RegisterBsShopSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  BsHandlerSet s;
  s.set_data = [d](const BsActData& a) { d->SetSecretShopData(a.secret_shop()); };
  s.update = [d](const BsActResult& r) { d->SetSecretShopData(r.secret_shop()); };
  s.check = [d] { return d->IsSecretShopNeedRemind(); };
  s.clear = [d] { d->ClearSecretShopData(); };
  s.event = &E::SECRET_SHOP_DATA;
  s.data_kind = BsActData::kSecretShop;
  s.result_kind = BsActResult::kSecretShop;
  data.RegisterActHandlers(ID::SECRET_SHOP, std::move(s));
}
