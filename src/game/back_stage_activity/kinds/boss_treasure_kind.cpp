// The boss-treasure shop: its stock, the refresh price and countdown, and the fragment item it
// is priced in.
#include "game/back_stage_activity/kinds/boss_treasure_kind.h"

#include <algorithm>
#include <cmath>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/periphery_cfg.h"
#include "game/back_stage_activity/national_day_acts/periphery_events.h"
#include "game/bag/item_data.h"
#include "game/common/remind_name.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "runtime/saturating.h"
#include "runtime/status.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;
using periphery::CfgOf;

// The first consume record of a good: its price item (0 for money) and count.
std::pair<int, std::int64_t> PriceOf(const nlohmann::json& good) {
  const std::optional<nlohmann::json> consume = bs_cfg::List(&good, "consume");
  // At counts from 1, so this is the first record.
  const nlohmann::json* first = consume ? bs_cfg::At(*consume, 1) : nullptr;
  return {static_cast<int>(bs_cfg::Int(first, "id")), bs_cfg::Int(first, "count")};
}

}  // namespace

const nlohmann::json* BsBossTreasureKind::GetBossTreasureCfg() const { return CfgOf(model_, ID::BOSS_TREASURE); }

// The countdown, the refresh count and the fragment item are updated before the configuration is
// checked. Without a configuration the method ends there, and the stock, cell count and prices
// keep their earlier values.
void BsBossTreasureKind::SetBossTreasureData(const BsBossTreasureData& d) {
  if (d.refr_cd() >= 0) {
    // The remaining seconds become a fixed moment on the client clock: 600 received at 1000 is
    // stored as 1600, so readers subtract the current time and need no ticking counter.
    boss_treasure_refr_cd = Status::NowTime + d.refr_cd();
  } else {
    // A countdown already past would ask for the refresh every second: none runs until a
    // payload brings a real one.
    model_.LogOnce(ID::BOSS_TREASURE, "a negative refresh countdown");
    boss_treasure_refr_cd.reset();
  }
  boss_treasure_hand_refr_cnt = d.hand_refr_cnt();
  // Going back to the default first keeps the item of an earlier payload from surviving when no
  // good in this one is priced in an item.
  boss_suipian_id = kBossSuipianDefault;
  const nlohmann::json* cfg = GetBossTreasureCfg();
  if (!cfg) return;
  boss_treasure_item_show_num = static_cast<int>(std::clamp<std::int64_t>(bs_cfg::Int(cfg, "drawNum", 4), 0, 64));
  boss_treasure_refr_cost_first = bs_cfg::Int(cfg, "firstRefreshCost");
  boss_treasure_refr_cost_add = bs_cfg::Int(cfg, "refreshCostAdd");
  const std::optional<nlohmann::json> list = bs_cfg::List(cfg, "ItemList");
  std::vector<BossTreasureEntry> goods;
  for (const BsBossTreasureItem& item : d.items_info()) {
    // The index counts from 1 and is tested before the cast, since a negative one would turn into
    // a huge unsigned position.
    const nlohmann::json* row =
        list && item.index() >= 1 ? bs_cfg::At(*list, static_cast<std::size_t>(item.index())) : nullptr;
    if (!row || !row->is_object()) {
      model_.LogOnce(ID::BOSS_TREASURE, "a good outside the configured list");
      continue;
    }
    // The row is copied into the entry because `list` is local and is destroyed when this method
    // returns.
    goods.push_back({*row, item.index(), item.count()});
    // The last good with a price item wins: goods priced in items 5, 0 and 7 leave 7, as 0 means
    // money and is passed over.
    if (const int price_item = PriceOf(*row).first; price_item > 0) boss_suipian_id = price_item;
  }
  // The old stock is replaced only once the new one is complete. If no good was accepted, an empty
  // list is stored, which still differs from having no data.
  boss_treasure_items = std::move(goods);
}

double BsBossTreasureKind::GetBossTreasureRefrCD() const { return boss_treasure_refr_cd.value_or(Status::NowTime); }

// The price grows by a fixed step per paid refresh. With the default 10 and 10, after two
// refreshes the next costs 10 + 2 x 10 = 30. The saturating arithmetic stops at the limit of the
// type instead of overflowing.
std::int64_t BsBossTreasureKind::GetBossTreasureRefrCost() const {
  return SaturatingAdd(
      boss_treasure_refr_cost_first,
      SaturatingMul(static_cast<std::int64_t>(boss_treasure_hand_refr_cnt), boss_treasure_refr_cost_add));
}

// True as soon as one good is both within its purchase limit and affordable.
bool BsBossTreasureKind::IsBossTreasureNeedRemind() const {
  if (!boss_treasure_items) return false;
  for (const BossTreasureEntry& e : *boss_treasure_items) {
    const std::int64_t limit = bs_cfg::Int(&e.cfg_data, "buyNumLimit");
    // A limit of 0 or less means no limit.
    if (limit > 0 && e.buy_num >= limit) continue;
    const auto [price_item, count] = PriceOf(e.cfg_data);
    const std::int64_t type = bs_cfg::Int(&e.cfg_data, "discpriceType");
    // A type of 0 or more is paid from a role attribute, a negative one with price_item from the
    // bag. If the attribute or the needed instance is missing, the good does not count and the
    // search goes on.
    if (type >= 0) {
      const std::optional<int> attr = ShopData::GetMoneyObjAttrIndex(static_cast<int>(type));
      if (attr && RoleData::Instance && RoleData::Instance->GetAttr(*attr) >= count) return true;
    } else if (ItemData::Instance && ItemData::Instance->GetItemNumInBagById(price_item) >= count) {
      return true;
    }
  }
  return false;
}

void RegisterBsBossTreasureSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsBossTreasureKind>();
  data.RegisterRow(ID::BOSS_TREASURE, {.set = [&k](const BsActData& a) { k.SetBossTreasureData(a.boss_treasure()); },
                                       .remind = [&k](int) { return k.IsBossTreasureNeedRemind(); },
                                       .clear = [&k](int) { k.ClearBossTreasureData(); },
                                       .remind_name = RN::BackStageActBossTreasure,
                                       .event = &E::BOSS_TREASURE_DATA,
                                       .data_kind = BsActData::kBossTreasure});
  // The defend-city act gets its row here, although its boss rows are read by BsBossIncomeKind.
  data.RegisterRow(ID::DEFEND_CITY, {.clear = [&k](int) { k.ClearDefendCity(); }});
}
