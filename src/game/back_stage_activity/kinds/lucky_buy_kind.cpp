// The lucky buy: the day's special prize, pool and price from the configuration, and the counts.
#include <algorithm>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/lucky_buy_kind.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;

// Reads the act's configuration into per-day lists, then lets each server record pick the entries
// of its day. InitLuckyBuyCfgInfo has to run before SetLuckyBuyData, which ignores a record while
// no configuration is held. Both write the single lucky_buy_ state that the getters read, and the
// row registered at the end ties them to the act's id and data event.
int ClampInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

// Entry `day` of a list, or its last entry for a day past the end; nothing for an empty list.
template <class T>
const T* DayEntry(const std::vector<T>& list, int day) {
  // Has to come first: for an empty list size() - 1 would wrap around to a huge index.
  if (list.empty()) return nullptr;
  // With three entries day 2 reads index 1, day 7 is cut from index 6 to 2, and day 0 reads index
  // 0.
  const std::size_t i = static_cast<std::size_t>(std::max(day, 1)) - 1;
  return &list[std::min(i, list.size() - 1)];
}

}  // namespace

void BsLuckyBuyKind::InitLuckyBuyCfgInfo() {
  // Reset before the lookup, so nothing of an earlier run stays when the act has no configuration.
  lucky_buy_ = {};
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::LUCKY_BUY);
  if (!cfg) return;
  BsLuckyBuyCfg c;
  // An entry that gives no integer is kept as 0 instead of being skipped, so the later prices stay
  // on their own days.
  if (const std::optional<nlohmann::json> cost = bs_cfg::List(&cfg->config, "buyCost"))
    for (std::size_t i = 1; i <= cost->size(); ++i) c.buy_cost.push_back(bs_cfg::IntAt(*cost, i).value_or(0));
  c.award_time = ClampInt(bs_cfg::Int(&cfg->config, "AwardTime"));
  c.special = bs_cfg::Items(bs_cfg::List(&cfg->config, "dailySpecialItems"), "lucky-buy special awards");
  if (const std::optional<nlohmann::json> pools = bs_cfg::List(&cfg->config, "dailyItems"))
    for (std::size_t i = 1; i <= pools->size(); ++i)
      c.pools.push_back(bs_cfg::Items(bs_cfg::At(*pools, i), "lucky-buy pool"));
  lucky_buy_.cfg = std::move(c);
}

void BsLuckyBuyKind::SetLuckyBuyData(const BsLuckyBuyData& d) {
  if (!lucky_buy_.cfg) return;
  // A day below 1 reads day 1.
  lucky_buy_.day = std::max(d.act_opened_day(), 1);
  lucky_buy_.all_buy_cnt = d.all_buy_cnt();
  lucky_buy_.my_buy_cnt = d.my_buy_cnt();
  const BsLuckyBuyCfg& c = *lucky_buy_.cfg;
  const ItemDataWrapper* special = DayEntry(c.special, lucky_buy_.day);
  lucky_buy_.today_special = special ? std::optional<ItemDataWrapper>(*special) : std::nullopt;
  const std::vector<ItemDataWrapper>* pool = DayEntry(c.pools, lucky_buy_.day);
  // Empty optional means no pool list at all; a configured pool without items is a present, empty
  // vector.
  lucky_buy_.today_pool = pool ? std::optional<std::vector<ItemDataWrapper>>(*pool) : std::nullopt;
  const std::int64_t* cost = DayEntry(c.buy_cost, lucky_buy_.day);
  lucky_buy_.today_cost = cost ? *cost : 0;
}

void RegisterBsLuckyBuySets(BackStageActivityData& data) {
  auto& k = data.Kind<BsLuckyBuyKind>();
  data.RegisterRow(ID::LUCKY_BUY, {.init = [&k](int) { k.InitLuckyBuyCfgInfo(); },
                                   .set = [&k](const BsActData& a) { k.SetLuckyBuyData(a.lucky_buy()); },
                                   .clear = [&k](int) { k.ClearLuckyBuyData(); },
                                   .event = &BackStageActivityEventType::LUCKY_BUY_DATA,
                                   .data_kind = BsActData::kLuckyBuy});
}
