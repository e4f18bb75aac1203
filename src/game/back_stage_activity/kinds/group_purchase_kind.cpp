// The group purchases.
#include "game/back_stage_activity/kinds/group_purchase_kind.h"

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/kind_util.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;

using bs_kind::ClampInt;

// Positions count from 1. The test stops 0 and negative values before the cast to an unsigned
// size. Callers keep the goods list alive in a local while they read the row.
const nlohmann::json* GoodAt(const std::optional<nlohmann::json>& goods, int pos) {
  return goods && pos >= 1 ? bs_cfg::At(*goods, static_cast<std::size_t>(pos)) : nullptr;
}

// The tiers the record names by a Rewards position, keyed by it.
std::map<int, BsTierRec> TiersOf(const BsActCfg& cfg,
                                 const google::protobuf::RepeatedPtrField<BsGroupTierState>& info) {
  std::map<int, BsTierRec> tiers;
  const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg.config, "Rewards");
  for (const BsGroupTierState& e : info) {
    const nlohmann::json* row =
        rewards && e.idx() >= 1 ? bs_cfg::At(*rewards, static_cast<std::size_t>(e.idx())) : nullptr;
    // A tier whose position has no Rewards row is left out, so each stored tier has its buy count
    // and awards from the configuration and only its state from the record.
    if (!row) continue;
    BsTierRec t;
    t.idx = e.idx();
    t.state = e.state();
    t.buyCnt = ClampInt(bs_cfg::Int(row, "buyCount"));
    t.awards = bs_cfg::Items(row, "Awards", "group purchase tier");
    // Keyed by position, so a position named twice keeps its last entry.
    tiers[t.idx] = std::move(t);
  }
  return tiers;
}

// A stored tier takes the state of the record's element at its own key, when that element still
// names it: a list in another order changes nothing it does not name.
void TakeStates(std::map<int, BsTierRec>& tiers, const google::protobuf::RepeatedPtrField<BsGroupTierState>& info) {
  // Key 2 looks at info[1] and takes its state only if that element's idx is 2. For a list in the
  // order 2, 1, key 1 meets idx 2 and key 2 meets idx 1, so both keep their state.
  for (auto& [k, t] : tiers)
    if (k >= 1 && k <= info.size() && info[k - 1].idx() == t.idx) t.state = info[k - 1].state();
}

}  // namespace

// The first record builds the item and tiers from the configuration; later ones only refresh them.
// Both parts must be present, as an update that came first can leave an item without tiers.
void BsGroupPurchaseKind::SetGroupPurchaseData(const BsGroupPurchaseData& d) {
  if (!group_purchase_.item || !group_purchase_.tiers) InitGroupPurchaseData(d);
  else UpdateGroupPurchaseData(d);
}

void BsGroupPurchaseKind::InitGroupPurchaseData(const BsGroupPurchaseData& d) {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::GROUP_PURCHASE);
  if (!cfg) return;
  BsGroupPurchaseState s;
  // The item exists even if its position turns out to be unknown, so the next record goes to the
  // update path, which tries the lookup again when its index differs from the stored one.
  s.item = BsGroupItem{};
  s.rest_buy_time = d.rest_buy_time();
  s.all_server_buy_time = d.all_server_buy_time();
  const std::optional<nlohmann::json> goods = bs_cfg::List(&cfg->config, "itemList");
  if (const nlohmann::json* row = GoodAt(goods, d.item_idx())) {
    s.item->item_id = ClampInt(bs_cfg::Int(row, "id"));
    s.item->num = ClampInt(bs_cfg::Int(row, "count"));
    s.item->now_price = bs_cfg::Int(row, "nowPrice");
    s.item->old_price = bs_cfg::Int(row, "oldPrice");
    s.item->idx = d.item_idx();
  } else {
    model_.LogOnce(ID::GROUP_PURCHASE, "an item_idx outside the itemList");
  }
  s.tiers = TiersOf(*cfg, d.awar_info());
  // The state is assembled aside and moved in whole, so without a configuration the old state is
  // untouched.
  group_purchase_ = std::move(s);
}

// Serves both later full records and the answers to purchases. The two counters are always taken
// once the configuration is found; item and tiers change only under the conditions below.
void BsGroupPurchaseKind::UpdateGroupPurchaseData(const BsGroupPurchaseData& d) {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::GROUP_PURCHASE);
  if (!cfg) return;
  group_purchase_.rest_buy_time = d.rest_buy_time();
  group_purchase_.all_server_buy_time = d.all_server_buy_time();
  if (!group_purchase_.item) group_purchase_.item = BsGroupItem{};
  // The itemList is read only when the item on sale has changed. A new index without a row keeps
  // the item shown so far, its old index included, so the next message tries again.
  if (d.item_idx() != group_purchase_.item->idx) {
    const std::optional<nlohmann::json> goods = bs_cfg::List(&cfg->config, "itemList");
    if (const nlohmann::json* row = GoodAt(goods, d.item_idx())) {
      BsGroupItem& it = *group_purchase_.item;
      // Reset before filling, so no field of the previous item survives in the new one.
      it = BsGroupItem{};
      it.item_id = ClampInt(bs_cfg::Int(row, "id"));
      it.num = ClampInt(bs_cfg::Int(row, "count"));
      it.now_price = bs_cfg::Int(row, "nowPrice");
      it.old_price = bs_cfg::Int(row, "oldPrice");
      it.idx = d.item_idx();
    }
  }
  // Tiers are never built here. When they are absent they stay so, and the next full record then
  // goes through InitGroupPurchaseData.
  if (group_purchase_.tiers) TakeStates(*group_purchase_.tiers, d.awar_info());
}

// Rebuilds the chosen items from each record, but the tiers only while there are none; after that
// just their states move.
void BsGroupPurchaseKind::InitSuperGroupPurchaseData(const BsSuperGroupPurchaseData& d) {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::SUPER_GROUP_PURCHASE);
  if (!cfg) return;
  // A reference to the stored state, so the writes below take effect one by one, unlike the single
  // move of the normal group purchase.
  BsSuperGroupPurchaseState& s = super_group_purchase_;
  s.all_server_buy_time = d.all_server_buy_time();
  const std::optional<nlohmann::json> goods = bs_cfg::List(&cfg->config, "itemList");
  std::vector<BsSuperGroupItem> items;
  items.reserve(static_cast<std::size_t>(d.chosen_items_data_size()));
  for (const BsChosenItem& c : d.chosen_items_data()) {
    const nlohmann::json* row = GoodAt(goods, c.key());
    // One bad key costs only its own item: with five goods, keys 1, 9 and 3 leave items 1 and 3,
    // in that order.
    if (!row) {
      model_.LogOnce(ID::SUPER_GROUP_PURCHASE, "a chosen item outside the itemList");
      continue;
    }
    BsSuperGroupItem g;
    g.item.item_id = ClampInt(bs_cfg::Int(row, "id"));
    g.item.num = ClampInt(bs_cfg::Int(row, "count"));
    g.item.is_bind = ClampInt(bs_cfg::Int(row, "bind"));
    g.now_price = bs_cfg::Int(row, "nowPrice");
    g.old_price = bs_cfg::Int(row, "oldPrice");
    // The position is kept with the item; the purchases left come from the record, while the
    // prices come from the configuration.
    g.idx = c.key();
    g.rest_buy_time = c.rest_buy_time();
    items.push_back(std::move(g));
  }
  s.items = std::move(items);
  // An empty map counts as not built, so a first record that named no valid tier does not block a
  // later one from filling the tiers.
  if (!s.tiers || s.tiers->empty()) s.tiers = TiersOf(*cfg, d.awar_info());
  else TakeStates(*s.tiers, d.awar_info());
}

// The two rows treat answers differently: a normal purchase answer goes straight to the update and
// cannot build the tiers. The callbacks keep a reference to the kind, which must outlive the rows.
void RegisterBsGroupPurchaseSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsGroupPurchaseKind>();
  data.RegisterRow(ID::GROUP_PURCHASE,
                   {.set = [&k](const BsActData& a) { k.SetGroupPurchaseData(a.group_purchase()); },
                    .update = [&k](const BsActResult& r) { k.UpdateGroupPurchaseData(r.group_purchase()); },
                    .remind = [&k](int) { return k.IsGroupPurchaseNeedRemind(); },
                    .clear = [&k](int) { k.ClearGroupPurchaseData(); },
                    .remind_name = RN::BackStageActGroupPurchase,
                    .event = &E::GROUP_PURCHASE_DATA_CHANGE,
                    .data_kind = BsActData::kGroupPurchase,
                    .result_kind = BsActResult::kGroupPurchase});
  // The answers to purchases and fetches carry the whole record: the data setter takes them.
  data.RegisterRow(ID::SUPER_GROUP_PURCHASE,
                   {.set = [&k](const BsActData& a) { k.SetSuperGroupPurchaseData(a.super_group_purchase()); },
                    .update = [&k](const BsActResult& r) { k.SetSuperGroupPurchaseData(r.super_group_purchase()); },
                    .remind = [&k](int) { return k.IsSuperGroupPurchaseNeedRemind(); },
                    .clear = [&k](int) { k.ClearSuperGroupPurchaseData(); },
                    .remind_name = RN::BackStageActSuperGroupPurchase,
                    .event = &E::SUPER_GROUP_PURCHASE_DATA_CHANGE,
                    .data_kind = BsActData::kSuperGroupPurchase,
                    .result_kind = BsActResult::kSuperGroupPurchase});
}
