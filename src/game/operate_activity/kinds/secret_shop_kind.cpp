/*
 * Joins the server's drawn goods with the activity config into display rows, and keeps the refresh
 * cooldown, count and cost beside them. The registration at the end hands SetSecretShopData to the
 * model, and each accepted record replaces the row list. Rows refer to config goods by position,
 * so a record is useful only together with the config.
 */
#include "game/operate_activity/kinds/secret_shop_kind.h"

#include <algorithm>

#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/shop_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/status.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

const OperateActCfg* OpSecretShopKind::GetSecretShopCfg() const { return model_.GetActCfgByActID(ID::SECRET_SHOP); }

void OpSecretShopKind::SetSecretShopData(const OperateActData& d) {
  if (!op_shop::OfKind(d.kind_case() == OperateActData::kSecretShop, d.act_id(), "secret shop")) return;
  const OpSecretShopData& m = d.secret_shop();
  // Kept as an end time, not a span: with NowTime 1000 and refr_cd 60 this stores 1060, while the
  // field below keeps the plain 60.
  secret_shop_refr_cd = Status::NowTime + m.refr_cd();
  secret_shop_last_refr_cd = m.refr_cd();
  secret_shop_hand_refr_cnt = m.hand_refr_cnt();
  const OperateActCfg* cfg = GetSecretShopCfg();
  // Without config the cooldown and count above are already updated; the cost and the rows keep
  // their earlier values.
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  secret_shop_refr_cost = operact::Int(operact::At(operact::List(row, "refreshConsume"), 1), "count");
  const nlohmann::json* list = operact::List(row, "ItemList");
  secret_shop_items.emplace();
  for (const OpSecretShopData::Good& g : m.items_info()) {
    SecretShopRow r;
    r.index = g.key();
    r.buy_num = g.bought();
    // The clamp stops a negative key from becoming a huge position in the cast. A key that finds
    // no config entry still gives a row, with cfg_data left unassigned.
    if (const nlohmann::json* e = operact::At(list, static_cast<std::size_t>(std::max(g.key(), 0)))) {
      SecretShopGood c;
      c.id = static_cast<int>(operact::Int(e, "id"));
      c.count = static_cast<int>(operact::Int(e, "count", 1));
      c.bind = static_cast<int>(operact::Int(e, "bind"));
      c.price = operact::Int(e, "price");
      c.priceType = static_cast<int>(operact::Int(e, "priceType"));
      c.discprice = operact::Int(e, "discprice");
      c.discpriceType = static_cast<int>(operact::Int(e, "discpriceType"));
      // Set only when the config has the field, so an unlimited good keeps the struct's default.
      if (operact::Field(e, "buyNumLimit")) c.buyNumLimit = static_cast<int>(operact::Int(e, "buyNumLimit"));
      r.cfg_data = c;
    }
    secret_shop_items->push_back(std::move(r));
  }
}

// Gives the current time before the first record, so a countdown computed from it reads zero.
double OpSecretShopKind::GetSecretShopRefrCD() const { return secret_shop_refr_cd.value_or(Status::NowTime); }

void RegisterOpSecretShopSets(OperateActivityData& data) {
  auto& k = data.Kind<OpSecretShopKind>();
  data.RegisterRow(ID::SECRET_SHOP, {.set = [&k](const OperateActData& a) { k.SetSecretShopData(a); },
                                     .remind = [&k](int) { return k.IsSecretShopNeedRemind(); },
                                     .clear = [&k](int) { k.ClearSecretShopData(); },
                                     .remind_name = RemindName::OpActSecretShop,
                                     .event = &E::SECRET_SHOP_DATA,
                                     .names = "secret shop"});
}
