// The labour-day paid shop: its tier states by shop, gift and tier, and the medal shop's red dot.
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/laber_kind_util.h"
#include "game/back_stage_activity/kinds/laber_shop_kind.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using laber_kind::Grow;
using laber_kind::InRange;

// Server positions are kept only within this bound, so a wild position cannot grow a list.
constexpr int kMaxPos = 1000;

}  // namespace

// Both positions count from 1, and either one out of range gives null. The pointer leads into
// shop_data, so it must not be kept across a new data record, which replaces the lists.
const std::vector<int>* BsLaberShopKind::LaberShopState::Gift(int shop, int gift) const {
  if (!InRange(shop, shop_data.size())) return nullptr;
  const auto& gifts = shop_data[static_cast<std::size_t>(shop - 1)];
  return InRange(gift, gifts.size()) ? &gifts[static_cast<std::size_t>(gift - 1)] : nullptr;
}

// Fills a fresh state and moves it in at the end, so tiers missing from the new data do not linger
// from the old.
void BsLaberShopKind::SetLaberFuFei_Shop(const BsLaberShopData& d) {
  LaberShopState s;
  s.jifen = d.jifen();
  for (const BsLaberShopShop& shop : d.shop_data()) {
    // Two shops are kept; the second is the one the red dot reads.
    if (shop.pos() < 1 || shop.pos() > 2) continue;
    // Growing a list can move its elements, so this reference is good only until shop_data grows
    // again. Within this pass only the inner lists grow. Skipped positions are filled in: gift 3
    // alone leaves gifts 1 and 2 with no tiers.
    auto& gifts = Grow(s.shop_data, shop.pos());
    for (const BsLaberShopGift& gift : shop.gifts()) {
      if (gift.pos() < 1 || gift.pos() > kMaxPos) continue;
      auto& tiers = Grow(gifts, gift.pos());
      for (const BsPosState& t : gift.tiers())
        if (t.pos() >= 1 && t.pos() <= kMaxPos) Grow(tiers, t.pos()) = t.state();
    }
  }
  laberFuFei_Shop_data = std::move(s);
}

// Unlike the setter, this never grows a list, so a result cannot add a shop, gift or tier.
void BsLaberShopKind::UpdateLaberFuFei_Shop(const BsLaberShopResult& r) {
  if (!laberFuFei_Shop_data) return;
  const BsLaberShopInfo& info = r.info();
  LaberShopState& s = *laberFuFei_Shop_data;
  // Only a tier the stored state holds is changed.
  if (!s.Gift(info.type_index(), info.type()) ||
      !InRange(info.index(), s.Gift(info.type_index(), info.type())->size())) {
    model_.LogOnce(ID::LABER_FUFEI_SHOP, "shop result outside the stored shop state dropped");
    return;
  }
  // Takes the balance the server sends rather than subtracting a price. It is set after the check,
  // so a dropped result leaves the balance unchanged too.
  s.jifen = info.jifen();
  // All three positions were checked above, which is what permits the unchecked indexing from 0.
  s.shop_data[static_cast<std::size_t>(info.type_index() - 1)][static_cast<std::size_t>(info.type() - 1)]
             [static_cast<std::size_t>(info.index() - 1)] = info.state();
  GlobalEventSystem::Fire(E::LABER_FUFEI_SHOP_DATA);
}

// Lit when an untaken tier of the second shop, one with state 0, is within the balance: with a
// jifen of 50, a needGoldNum of 40 lights it and 60 does not. A balance of 0 or less ends the
// check early, whatever the tiers cost.
bool BsLaberShopKind::BackStageLaberShopRemind() const {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::LABER_FUFEI_SHOP);
  if (!laberFuFei_Shop_data || !cfg || laberFuFei_Shop_data->jifen <= 0) return false;
  const std::optional<nlohmann::json> shops = bs_cfg::List(&cfg->config, "itemList");
  if (!shops) return false;
  // Position 2 here and index 1 in shop_data below are the same shop: bs_cfg::At counts from 1,
  // the stored vectors from 0.
  const std::optional<nlohmann::json> items = bs_cfg::List(bs_cfg::At(*shops, 2), "items");
  if (!items) return false;
  const auto& s = *laberFuFei_Shop_data;
  if (s.shop_data.size() < 2) return false;
  const auto& gifts = s.shop_data[1];
  for (std::size_t g = 0; g < gifts.size(); ++g) {
    const std::optional<nlohmann::json> tiers = bs_cfg::List(bs_cfg::At(*items, g + 1), "awards");
    if (!tiers) continue;
    // Walks the stored tiers, so a configured tier the server sent no place for is not considered,
    // and a stored tier without a configured row is passed over.
    for (std::size_t t = 0; t < gifts[g].size(); ++t)
      if (gifts[g][t] == 0 && bs_cfg::At(*tiers, t + 1) &&
          bs_cfg::Int(bs_cfg::At(*tiers, t + 1), "needGoldNum") <= s.jifen)
        return true;
  }
  return false;
}

// No clear entry is registered, so the stored shop state stays until the next data record replaces
// it.
void RegisterBsLaberShopSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsLaberShopKind>();
  data.RegisterRow(ID::LABER_FUFEI_SHOP,
                   {.set = [&k](const BsActData& a) { k.SetLaberFuFei_Shop(a.laber_shop()); },
                    .update = [&k](const BsActResult& r) { k.UpdateLaberFuFei_Shop(r.laber_shop()); },
                    .remind = [&k](int) { return k.BackStageLaberShopRemind(); },
                    .remind_name = RemindName::BackStageLaberShop,
                    .fires = E::LABER_FUFEI_SHOP_DATA.name,
                    .data_kind = BsActData::kLaberShop,
                    .result_kind = BsActResult::kLaberShop});
}
