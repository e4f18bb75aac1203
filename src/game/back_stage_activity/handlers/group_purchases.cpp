// The group purchase state sets: one offered good, or several, and the server-wide count tiers.
#include <algorithm>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

int ClampInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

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
    if (!row) continue;
    BsTierRec t;
    t.idx = e.idx();
    t.state = e.state();
    t.buyCnt = ClampInt(bs_cfg::Int(row, "buyCount"));
    t.awards = bs_cfg::Items(row, "Awards", "group purchase tier");
    tiers[t.idx] = std::move(t);
  }
  return tiers;
}

// A stored tier takes the state of the record's element at its own key, when that element still
// names it: a list in another order changes nothing it does not name.
void TakeStates(std::map<int, BsTierRec>& tiers, const google::protobuf::RepeatedPtrField<BsGroupTierState>& info) {
  for (auto& [k, t] : tiers)
    if (k >= 1 && k <= info.size() && info[k - 1].idx() == t.idx) t.state = info[k - 1].state();
}

}  // namespace

void BackStageActivityData::SetGroupPurchaseData(const BsGroupPurchaseData& d) {
  if (!group_purchase_.item || !group_purchase_.tiers) InitGroupPurchaseData(d);
  else UpdateGroupPurchaseData(d);
}

void BackStageActivityData::InitGroupPurchaseData(const BsGroupPurchaseData& d) {
  const BsActCfg* cfg = GetActCfgByActID(ID::GROUP_PURCHASE);
  if (!cfg) return;
  BsGroupPurchaseState s;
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
    LogOnce(ID::GROUP_PURCHASE, "an item_idx outside the itemList");
  }
  s.tiers = TiersOf(*cfg, d.awar_info());
  group_purchase_ = std::move(s);
}

void BackStageActivityData::UpdateGroupPurchaseData(const BsGroupPurchaseData& d) {
  const BsActCfg* cfg = GetActCfgByActID(ID::GROUP_PURCHASE);
  if (!cfg) return;
  group_purchase_.rest_buy_time = d.rest_buy_time();
  group_purchase_.all_server_buy_time = d.all_server_buy_time();
  if (!group_purchase_.item) group_purchase_.item = BsGroupItem{};
  if (d.item_idx() != group_purchase_.item->idx) {
    const std::optional<nlohmann::json> goods = bs_cfg::List(&cfg->config, "itemList");
    if (const nlohmann::json* row = GoodAt(goods, d.item_idx())) {
      BsGroupItem& it = *group_purchase_.item;
      it = BsGroupItem{};
      it.item_id = ClampInt(bs_cfg::Int(row, "id"));
      it.num = ClampInt(bs_cfg::Int(row, "count"));
      it.now_price = bs_cfg::Int(row, "nowPrice");
      it.old_price = bs_cfg::Int(row, "oldPrice");
      it.idx = d.item_idx();
    }
  }
  if (group_purchase_.tiers) TakeStates(*group_purchase_.tiers, d.awar_info());
}

void BackStageActivityData::InitSuperGroupPurchaseData(const BsSuperGroupPurchaseData& d) {
  const BsActCfg* cfg = GetActCfgByActID(ID::SUPER_GROUP_PURCHASE);
  if (!cfg) return;
  BsSuperGroupPurchaseState& s = super_group_purchase_;
  s.all_server_buy_time = d.all_server_buy_time();
  const std::optional<nlohmann::json> goods = bs_cfg::List(&cfg->config, "itemList");
  std::vector<BsSuperGroupItem> items;
  items.reserve(static_cast<std::size_t>(d.chosen_items_data_size()));
  for (const BsChosenItem& c : d.chosen_items_data()) {
    const nlohmann::json* row = GoodAt(goods, c.key());
    if (!row) {
      LogOnce(ID::SUPER_GROUP_PURCHASE, "a chosen item outside the itemList");
      continue;
    }
    BsSuperGroupItem g;
    g.item.item_id = ClampInt(bs_cfg::Int(row, "id"));
    g.item.num = ClampInt(bs_cfg::Int(row, "count"));
    g.item.is_bind = ClampInt(bs_cfg::Int(row, "bind"));
    g.now_price = bs_cfg::Int(row, "nowPrice");
    g.old_price = bs_cfg::Int(row, "oldPrice");
    g.idx = c.key();
    g.rest_buy_time = c.rest_buy_time();
    items.push_back(std::move(g));
  }
  s.items = std::move(items);
  if (!s.tiers || s.tiers->empty()) s.tiers = TiersOf(*cfg, d.awar_info());
  else TakeStates(*s.tiers, d.awar_info());
}

bool BackStageActivityData::AnyTierClaimable(const std::optional<std::map<int, BsTierRec>>& tiers) {
  return tiers && std::any_of(tiers->begin(), tiers->end(), [](const auto& kv) { return kv.second.state == 1; });
}

void RegisterBsGroupPurchaseSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  {
    BsHandlerSet s;
    s.set_data = [d](const BsActData& a) { d->SetGroupPurchaseData(a.group_purchase()); };
    s.update = [d](const BsActResult& r) { d->UpdateGroupPurchaseData(r.group_purchase()); };
    s.check = [d] { return d->IsGroupPurchaseNeedRemind(); };
    s.clear = [d] { d->ClearGroupPurchaseData(); };
    s.event = &E::GROUP_PURCHASE_DATA_CHANGE;
    s.data_kind = BsActData::kGroupPurchase;
    s.result_kind = BsActResult::kGroupPurchase;
    data.RegisterActHandlers(ID::GROUP_PURCHASE, std::move(s));
  }
  {
    // The answers to purchases and fetches carry the whole record: the data setter takes them.
    BsHandlerSet s;
    s.set_data = [d](const BsActData& a) { d->SetSuperGroupPurchaseData(a.super_group_purchase()); };
    s.update = [d](const BsActResult& r) { d->SetSuperGroupPurchaseData(r.super_group_purchase()); };
    s.check = [d] { return d->IsSuperGroupPurchaseNeedRemind(); };
    s.clear = [d] { d->ClearSuperGroupPurchaseData(); };
    s.event = &E::SUPER_GROUP_PURCHASE_DATA_CHANGE;
    s.data_kind = BsActData::kSuperGroupPurchase;
    s.result_kind = BsActResult::kSuperGroupPurchase;
    data.RegisterActHandlers(ID::SUPER_GROUP_PURCHASE, std::move(s));
  }
}
