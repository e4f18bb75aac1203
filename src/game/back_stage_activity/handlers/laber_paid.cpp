// The labour-day paid acts' state: the recharge and spend rankings and the two-part shop. Each
// handler fires its own event; the shop's red dot counts the medal shop only.
#include <algorithm>

#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// Server positions are kept only within this bound, so a wild position cannot grow a list.
constexpr int kMaxPos = 1000;

bool InRange(int pos, std::size_t size) { return pos >= 1 && static_cast<std::size_t>(pos) <= size; }

// Returns the element at a position counted from 1 and lengthens the list if needed; it never
// shortens it. Skipped places are value-initialised, so position 3 in an empty int list gives {0,
// 0, x}. The caller must check that pos is at least 1 and within a bound first. The reference
// holds only until the same list grows again.
template <class T>
T& Grow(std::vector<T>& list, int pos) {
  if (list.size() < static_cast<std::size_t>(pos)) list.resize(static_cast<std::size_t>(pos));
  return list[static_cast<std::size_t>(pos - 1)];
}

}  // namespace

// Both positions count from 1, and null means the stored state has no such shop or gift. The
// pointer leads into the state itself, so it is lost when new shop data replaces it.
const std::vector<int>* BackStageActivityData::LaberShopState::Gift(int shop, int gift) const {
  if (!InRange(shop, shop_data.size())) return nullptr;
  const auto& gifts = shop_data[static_cast<std::size_t>(shop - 1)];
  return InRange(gift, gifts.size()) ? &gifts[static_cast<std::size_t>(gift - 1)] : nullptr;
}

BackStageActivityData::LaberRankState BackStageActivityData::ReadLaberRank(const BsLaberRankData& d) {
  LaberRankState s;
  s.cur_money = d.cur_money();
  s.my_rank = d.my_rank();
  // Entries keep the server's order; nothing is sorted by rank here.
  for (const BsLaberRankEntry& e : d.rank_list())
    s.rank_list.push_back({e.rank(), engine::utf8::Valid(e.name()), e.money()});
  return s;
}

void BackStageActivityData::SetLaberFuFei_Charge(const BsLaberRankData& d) {
  // Stored before the event fires, so that listeners read the new ranking.
  laberFuFei_Charge_data = ReadLaberRank(d);
  GlobalEventSystem::Fire(E::LABER_FUFEI_CHARGE_DATA);
}

void BackStageActivityData::SetLaberFuFei_Cost(const BsLaberRankData& d) {
  laberFuFei_cost_data = ReadLaberRank(d);
  GlobalEventSystem::Fire(E::LABER_FUFEI_COST_DATA);
}

void BackStageActivityData::SetLaberFuFei_Shop(const BsLaberShopData& d) {
  LaberShopState s;
  s.jifen = d.jifen();
  for (const BsLaberShopShop& shop : d.shop_data()) {
    // Only shops 1 and 2 are kept. If shop 2 comes alone, shop 1 still gets an empty place, so
    // shop_data[1] is the second shop whatever the order of the payload.
    if (shop.pos() < 1 || shop.pos() > 2) continue;
    auto& gifts = Grow(s.shop_data, shop.pos());
    for (const BsLaberShopGift& gift : shop.gifts()) {
      // Gift and tier positions are bounded by kMaxPos before Grow sees them. A tier the server
      // leaves out below a listed one reads as state 0, the state the red dot looks for.
      if (gift.pos() < 1 || gift.pos() > kMaxPos) continue;
      auto& tiers = Grow(gifts, gift.pos());
      for (const BsPosState& t : gift.tiers())
        if (t.pos() >= 1 && t.pos() <= kMaxPos) Grow(tiers, t.pos()) = t.state();
    }
  }
  // Built apart and swapped in whole, so gifts and tiers missing from the new payload disappear.
  laberFuFei_Shop_data = std::move(s);
}

void BackStageActivityData::UpdateLaberFuFei_Shop(const BsLaberShopResult& r) {
  if (!laberFuFei_Shop_data) return;
  const BsLaberShopInfo& info = r.info();
  LaberShopState& s = *laberFuFei_Shop_data;
  // Only a tier the stored state holds is changed.
  if (!s.Gift(info.type_index(), info.type()) ||
      !InRange(info.index(), s.Gift(info.type_index(), info.type())->size())) {
    LogOnce(ID::LABER_FUFEI_SHOP, "shop result outside the stored shop state dropped");
    return;
  }
  // Changed only after the range check, so a dropped result leaves the points untouched too. The
  // write goes through shop_data because Gift gives a const view. Here type_index is the shop,
  // type the gift and index the tier, each counted from 1.
  s.jifen = info.jifen();
  s.shop_data[static_cast<std::size_t>(info.type_index() - 1)][static_cast<std::size_t>(info.type() - 1)]
             [static_cast<std::size_t>(info.index() - 1)] = info.state();
  GlobalEventSystem::Fire(E::LABER_FUFEI_SHOP_DATA);
}

bool BackStageActivityData::BackStageLaberShopRemind() const {
  const BsActCfg* cfg = GetActCfgByActID(ID::LABER_FUFEI_SHOP);
  // Without points the dot is off at once, even if a tier were priced at 0.
  if (!laberFuFei_Shop_data || !cfg || laberFuFei_Shop_data->jifen <= 0) return false;
  const std::optional<nlohmann::json> shops = bs_cfg::List(&cfg->config, "itemList");
  if (!shops) return false;
  // Position 2 here and shop_data[1] below are the same shop: configuration positions count from
  // 1, vector indexes from 0.
  const std::optional<nlohmann::json> items = bs_cfg::List(bs_cfg::At(*shops, 2), "items");
  if (!items) return false;
  const auto& s = *laberFuFei_Shop_data;
  // The payload may have held only the first shop, or none.
  if (s.shop_data.size() < 2) return false;
  const auto& gifts = s.shop_data[1];
  for (std::size_t g = 0; g < gifts.size(); ++g) {
    const std::optional<nlohmann::json> tiers = bs_cfg::List(bs_cfg::At(*items, g + 1), "awards");
    if (!tiers) continue;
    // A tier counts when its state is 0, it has a configured row and its price is within the
    // points: with 50 points a price of 50 lights the dot and 51 does not. The row is tested
    // before its price is read, so a tier that only the server knows never counts.
    for (std::size_t t = 0; t < gifts[g].size(); ++t)
      if (gifts[g][t] == 0 && bs_cfg::At(*tiers, t + 1) &&
          bs_cfg::Int(bs_cfg::At(*tiers, t + 1), "needGoldNum") <= s.jifen)
        return true;
  }
  return false;
}

void RegisterBsLaberPaidSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  {
    BsHandlerSet s;
    // Both rankings arrive as the same payload kind, so the act id they are registered under is
    // what tells them apart.
    s.set_data = [d](const BsActData& a) { d->SetLaberFuFei_Charge(a.laber_rank()); };
    s.data_kind = BsActData::kLaberRank;
    s.fires = E::LABER_FUFEI_CHARGE_DATA.name;
    data.RegisterActHandlers(ID::LABER_FUFEI_CHARGE, std::move(s));
  }
  {
    BsHandlerSet s;
    s.set_data = [d](const BsActData& a) { d->SetLaberFuFei_Cost(a.laber_rank()); };
    s.data_kind = BsActData::kLaberRank;
    s.fires = E::LABER_FUFEI_COST_DATA.name;
    data.RegisterActHandlers(ID::LABER_FUFEI_COST, std::move(s));
  }
  BsHandlerSet s;
  s.set_data = [d](const BsActData& a) { d->SetLaberFuFei_Shop(a.laber_shop()); };
  s.update = [d](const BsActResult& r) { d->UpdateLaberFuFei_Shop(r.laber_shop()); };
  s.check = [d] { return d->BackStageLaberShopRemind(); };
  s.data_kind = BsActData::kLaberShop;
  s.result_kind = BsActResult::kLaberShop;
  s.fires = E::LABER_FUFEI_SHOP_DATA.name;
  data.RegisterActHandlers(ID::LABER_FUFEI_SHOP, std::move(s));
}

// ---- Lottery ----

void BackStageActivityData::SetLaberFuFei_lottery(const BsLaberLotteryData& d) {
  // The board holds 24 cells: slots by their place, the first 24 only; a pool other than 0 or 1
  // names no prize and the slot is dropped.
  std::vector<LaberLotterySlot> slots;
  for (const BsLaberLotterySlot& s : d.lottery_info()) {
    // The place is checked before Grow, which would otherwise lengthen the board without limit or
    // index before its start.
    if (s.pos() < 1 || static_cast<std::size_t>(s.pos()) > kLaberLotterySlots ||
        (s.lib_idx() != 0 && s.lib_idx() != 1)) {
      LogOnce(ID::LABER_FUFEI_LOTTERY, "lottery slot outside the board or of an unknown pool dropped");
      continue;
    }
    // The vector is only as long as the highest place received. With slots 1 and 5 it has 5
    // entries, and 2 to 4 hold default values.
    Grow(slots, s.pos()) = {s.id(), s.lib_idx(), s.state()};
  }
  // The whole board is replaced and the reset event is sent, unlike a single draw, which changes
  // one slot and sends its own event.
  laberFuFei_lottery_data = std::move(slots);
  GlobalEventSystem::Fire(E::LABER_FUFEI_LOTTERY_DATA_RESET);
}

void BackStageActivityData::UpdateLaberFuFei_lottery(const BsLaberLotteryResult& r) {
  if (!laberFuFei_lottery_data) return;
  const BsLaberLotteryInfo& info = r.info();
  auto& slots = *laberFuFei_lottery_data;
  // A result may only change a place the last board data reached; it never lengthens the board.
  // The pool must be 0 or 1, as in the setter, so stored slots keep to the same rule.
  if (!InRange(info.award_index(), slots.size()) || (info.lib_idx() != 0 && info.lib_idx() != 1)) {
    LogOnce(ID::LABER_FUFEI_LOTTERY, "lottery result outside the board dropped");
    return;
  }
  slots[static_cast<std::size_t>(info.award_index() - 1)] = {info.id(), info.lib_idx(), info.state()};
  // The slot is written first, so listeners see the new board, and the result goes along to tell
  // them which place was drawn.
  GlobalEventSystem::Fire(E::LABER_FUFEI_LOTTERY_DATA, r);
}

// Registered apart from the other paid acts. It has no check handler, so this set adds no red dot.
void RegisterBsLaberLotterySets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  BsHandlerSet s;
  s.set_data = [d](const BsActData& a) { d->SetLaberFuFei_lottery(a.laber_lottery()); };
  s.update = [d](const BsActResult& r) { d->UpdateLaberFuFei_lottery(r.laber_lottery()); };
  s.data_kind = BsActData::kLaberLottery;
  s.result_kind = BsActResult::kLaberLottery;
  s.fires = E::LABER_FUFEI_LOTTERY_DATA.name;
  data.RegisterActHandlers(ID::LABER_FUFEI_LOTTERY, std::move(s));
}
