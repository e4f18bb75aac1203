/*
 * Parses the schedule's JSON into lists indexed by day, then on each server record picks that
 * day's price, special award and pool out of them. The init has to find a schedule first, because
 * the set does nothing without a stored configuration. Registration ties init, set and clear to
 * the activity's row.
 */
#include "game/operate_activity/kinds/lucky_buy_kind.h"

#include <algorithm>

#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/shop_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

namespace {

// The entry of the day (from 1): a day past the list's end takes the last one, a day below 1
// the first.
template <class T>
const T* DayEntry(const std::vector<T>& list, int day) {
  // Has to come before the clamp, whose upper bound of 0 would lie below its lower bound of 1.
  if (list.empty()) return nullptr;
  // With three entries, day 5 becomes 3 and reads index 2, and day 0 becomes 1 and reads index 0.
  const std::size_t i =
      static_cast<std::size_t>(std::clamp<std::int64_t>(day, 1, static_cast<std::int64_t>(list.size())));
  // Points into the caller's list, so it is good only until that list changes.
  return &list[i - 1];
}

}  // namespace

void OpLuckyBuyKind::InitLuckyBuyCfgInfo() {
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::LUCKY_BUY);
  // Without a schedule nothing is reset, and an earlier configuration stays in use.
  if (!cfg) return;
  lucky_buy_opened_day = 1;
  lucky_buy_all_cnt = 0;
  lucky_buy_my_cnt = 0;
  lucky_buy_cur_group_award.reset();
  lucky_buy_cur_daily_awards.clear();
  lucky_buy_cur_cost = 0;
  const nlohmann::json* row = cfg->config.get();
  LuckyBuyCfg c;
  const nlohmann::json* cost = operact::List(row, "buyCost");
  for (std::size_t i = 1; cost && i <= cost->size(); ++i) c.buy_cost_t.push_back(operact::IntAt(cost, i));
  c.open_award_time = static_cast<int>(operact::Int(row, "AwardTime"));
  c.group_awards = op_shop::ItemsOf(operact::List(row, "dailySpecialItems"), "lucky buy special");
  const nlohmann::json* pools = operact::List(row, "dailyItems");
  for (std::size_t i = 1; pools && i <= pools->size(); ++i) {
    const nlohmann::json* p = operact::At(pools, i);
    // A pool that is not an array still takes its place in the list, so the days after it keep
    // their positions.
    c.daily_awards_pool.push_back(op_shop::ItemsOf(p && p->is_array() ? p : nullptr, "lucky buy pool"));
  }
  lucky_buy_cfg = std::move(c);
}

void OpLuckyBuyKind::SetLuckyBuyData(const OperateActData& d) {
  if (!lucky_buy_cfg || d.kind_case() != OperateActData::kLuckyBuy) return;
  const OpLuckyBuyData& s = d.lucky_buy();
  // Only the lower end is bounded here: day 9 of a seven-entry list is stored as 9, while DayEntry
  // serves the seventh entry.
  lucky_buy_opened_day = std::max(1, s.act_opened_day());
  lucky_buy_all_cnt = s.all_buy_cnt();
  lucky_buy_my_cnt = s.my_buy_cnt();
  const ItemDataWrapper* special = DayEntry(lucky_buy_cfg->group_awards, lucky_buy_opened_day);
  // Copied out of the configuration, so the chosen award does not depend on the list staying in
  // place.
  lucky_buy_cur_group_award = special ? std::optional<ItemDataWrapper>(*special) : std::nullopt;
  const std::vector<ItemDataWrapper>* pool = DayEntry(lucky_buy_cfg->daily_awards_pool, lucky_buy_opened_day);
  lucky_buy_cur_daily_awards = pool ? *pool : std::vector<ItemDataWrapper>{};
  const std::int64_t* cost = DayEntry(lucky_buy_cfg->buy_cost_t, lucky_buy_opened_day);
  lucky_buy_cur_cost = cost ? *cost : 0;
}

void OpLuckyBuyKind::ClearLuckyBuyData() {
  lucky_buy_cfg.reset();
  lucky_buy_opened_day = 1;
  lucky_buy_all_cnt = 0;
  lucky_buy_my_cnt = 0;
  lucky_buy_cur_group_award.reset();
  lucky_buy_cur_daily_awards.clear();
}

void RegisterOpLuckyBuySets(OperateActivityData& data) {
  auto& k = data.Kind<OpLuckyBuyKind>();
  data.RegisterRow(ID::LUCKY_BUY, {.init = [&k](int) { k.InitLuckyBuyCfgInfo(); },
                                   .set = [&k](const OperateActData& a) { k.SetLuckyBuyData(a); },
                                   .clear = [&k](int) { k.ClearLuckyBuyData(); },
                                   .event = &E::LUCKY_BUY_DATA,
                                   .names = "lucky buy"});
}
