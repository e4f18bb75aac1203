// The group purchase state sets (one offered good, or several, and the server-wide count tiers)
// and the convert award's.
#include <algorithm>

#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// Configuration numbers are 64-bit and many fields are int: 3000000000 becomes 2147483647 instead
// of wrapping to a negative number.
int ClampInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

// Null stands for a missing list, a position below 1 or no such row, so callers need one test
// only. The position is checked before the cast, which would turn a negative one into a huge
// index. Callers keep the list in a local for as long as they use the row.
const nlohmann::json* GoodAt(const std::optional<nlohmann::json>& goods, int pos) {
  return goods && pos >= 1 ? bs_cfg::At(*goods, static_cast<std::size_t>(pos)) : nullptr;
}

// The tiers the record names by a Rewards position, keyed by it.
std::map<int, BsTierRec> TiersOf(const BsActCfg& cfg,
                                 const google::protobuf::RepeatedPtrField<BsGroupTierState>& info) {
  // Tiers come from the record, not from the whole configuration: a Rewards row the record does
  // not name gets no entry, and a named position without a row is skipped. Without a Rewards list
  // the map is empty. If an idx comes twice, the later element replaces the earlier one.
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
  // The key is used as a position in the record's list too. With elements idx 1 and idx 3, key 1
  // takes the first state, while key 3 lies past the list's end of 2 and keeps its old state. The
  // idx comparison stops a tier from taking the state of another one.
  for (auto& [k, t] : tiers)
    if (k >= 1 && k <= info.size() && info[k - 1].idx() == t.idx) t.state = info[k - 1].state();
}

}  // namespace

void BackStageActivityData::SetGroupPurchaseData(const BsGroupPurchaseData& d) {
  // The first record builds the good and the tiers from the configuration; later ones refresh
  // counts and states and leave the tiers' buyCnt and awards alone. If the configuration was
  // missing, nothing was stored and the next record tries to build again.
  if (!group_purchase_.item || !group_purchase_.tiers) InitGroupPurchaseData(d);
  else UpdateGroupPurchaseData(d);
}

void BackStageActivityData::InitGroupPurchaseData(const BsGroupPurchaseData& d) {
  const BsActCfg* cfg = GetActCfgByActID(ID::GROUP_PURCHASE);
  if (!cfg) return;
  // Filled apart and moved in at the end, so the old state is replaced as a whole.
  BsGroupPurchaseState s;
  // The item is set even when item_idx names no good. Its presence is what sends the next record
  // to UpdateGroupPurchaseData, which looks the good up again if the index differs from the stored
  // one.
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

// Reached from SetGroupPurchaseData and also straight from the result handler, so neither the item
// nor the tiers can be taken as present. A result that comes before any data leaves the tiers
// absent, and the next data therefore still takes the building path.
void BackStageActivityData::UpdateGroupPurchaseData(const BsGroupPurchaseData& d) {
  const BsActCfg* cfg = GetActCfgByActID(ID::GROUP_PURCHASE);
  if (!cfg) return;
  group_purchase_.rest_buy_time = d.rest_buy_time();
  group_purchase_.all_server_buy_time = d.all_server_buy_time();
  if (!group_purchase_.item) group_purchase_.item = BsGroupItem{};
  // The list is read only when the offered good changes. An index without a row keeps the previous
  // good, with its previous idx, so the lookup is repeated on the next record.
  if (d.item_idx() != group_purchase_.item->idx) {
    const std::optional<nlohmann::json> goods = bs_cfg::List(&cfg->config, "itemList");
    if (const nlohmann::json* row = GoodAt(goods, d.item_idx())) {
      BsGroupItem& it = *group_purchase_.item;
      // Cleared first, so no field of the previous good can stay behind.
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
  // Edited in place, unlike the single-good state: the goods are rebuilt on every record, but the
  // tiers must live on between records.
  BsSuperGroupPurchaseState& s = super_group_purchase_;
  s.all_server_buy_time = d.all_server_buy_time();
  const std::optional<nlohmann::json> goods = bs_cfg::List(&cfg->config, "itemList");
  std::vector<BsSuperGroupItem> items;
  items.reserve(static_cast<std::size_t>(d.chosen_items_data_size()));
  for (const BsChosenItem& c : d.chosen_items_data()) {
    const nlohmann::json* row = GoodAt(goods, c.key());
    if (!row) {
      LogOnce(ID::SUPER_GROUP_PURCHASE, "a chosen item outside the itemList");
      // A skipped choice leaves no gap, so a good's place in items may differ from its place in
      // the record. The idx field keeps the itemList position and is the one to match by.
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
  // An empty map counts as not built yet, so a first record that named no tier does not block
  // later ones. Once there are tiers, only their states change and newly named ones are not added.
  if (!s.tiers || s.tiers->empty()) s.tiers = TiersOf(*cfg, d.awar_info());
  else TakeStates(*s.tiers, d.awar_info());
}

bool BackStageActivityData::AnyTierClaimable(const std::optional<std::map<int, BsTierRec>>& tiers) {
  // State 1 marks a tier that can be claimed; absent tiers give false.
  return tiers && std::any_of(tiers->begin(), tiers->end(), [](const auto& kv) { return kv.second.state == 1; });
}

// ---- Convert award ----

std::optional<int> BackStageActivityData::GetMoneyObjAttrIndex(int award_type) {
  // Maps a cost's award type to the role attribute that holds that money. A kind without one gives
  // nullopt, which SetConvertAwardCanConvert treats as impossible to pay.
  switch (award_type) {
    case tagAwardType::qatBindMoney:
      return OBJ_ATTR::ACTOR_BIND_COIN;
    case tagAwardType::qatMoney:
      return OBJ_ATTR::ACTOR_COIN;
    case tagAwardType::qatBindYb:
      return OBJ_ATTR::ACTOR_BIND_GOLD;
    case tagAwardType::qatYuanbao:
      return OBJ_ATTR::ACTOR_GOLD;
    default:
      return std::nullopt;
  }
}

void BackStageActivityData::InitConvertAwardConfig() {
  const BsActCfg* cfg = GetActCfgByActID(ID::CONVERT_AWARD);
  const std::optional<nlohmann::json> list = cfg ? bs_cfg::List(&cfg->config, "itemList") : std::nullopt;
  // A missing or empty list keeps whatever rows were there before.
  if (!list || list->empty()) return;
  std::vector<BsConvertAwardRec> entries;
  int idx = 0;
  for (const nlohmann::json& row : *list) {
    BsConvertAwardRec e;
    // The position from 1 is the key the server's idx is matched against, so the order of itemList
    // matters.
    e.idx = ++idx;
    e.awards_t = bs_cfg::Items(&row, "awards", "convert award");
    if (const std::optional<nlohmann::json> consumes = bs_cfg::List(&row, "consumes"))
      for (const nlohmann::json& c : *consumes) {
        const int type = ClampInt(bs_cfg::Int(&c, "type"));
        const int id = ClampInt(bs_cfg::Int(&c, "id"));
        const std::int64_t count = bs_cfg::Int(&c, "count");
        // Type 0 is an item cost with an id and a bind flag; any other type is money. Money keeps
        // its full 64-bit count, while an item number is clamped to int.
        if (type == 0) {
          ItemDataWrapper item;
          item.item_id = id;
          item.num = ClampInt(count);
          item.is_bind = ClampInt(bs_cfg::Int(&c, "bind"));
          e.convert_item.push_back(item);
          continue;
        }
        BsConvertMoney m;
        m.count = count;
        m.money_attr = GetMoneyObjAttrIndex(type);
        // The icon is for display only: when the virtual item or its configuration is missing, the
        // cost still stands and just keeps the default icon.
        if (const std::optional<int> virt = ItemData::GetVirtualItemId(type))
          if (const ItemConfigPtr item = ItemData::Config(*virt)) m.icon_id = item->icon;
        e.convert_money.push_back(m);
      }
    entries.push_back(std::move(e));
  }
  convert_award_ = std::move(entries);
}

void BackStageActivityData::SetConvertAwardData(const BsConvertAwardData& d) {
  // Rows come from InitConvertAwardConfig, so a record that arrives before it is dropped. Rows the
  // record does not name keep their count.
  if (!convert_award_) return;
  for (const BsConvertRest& r : d.awar_info())
    for (BsConvertAwardRec& e : *convert_award_)
      if (e.idx == r.idx()) e.rest_cnt = r.rest_cnt();
  SetConvertAwardCanConvert();
}

void BackStageActivityData::UpdateConvertAwardData(const BsConvertRest& r) {
  if (!convert_award_) return;
  for (BsConvertAwardRec& e : *convert_award_)
    if (e.idx == r.idx()) e.rest_cnt = r.rest_cnt();
  // All rows are judged again, not just the changed one, because each depends on the bag and purse
  // as well as on its own count.
  SetConvertAwardCanConvert();
}

// Every item in the bag in its number, every money in the purse, and an exchange left (-1: no
// limit). A money kind without a role attribute cannot be paid.
void BackStageActivityData::SetConvertAwardCanConvert() {
  if (!convert_award_) return;
  const ItemData* bag = ItemData::Instance;
  const RoleData* role = RoleData::Instance;
  for (BsConvertAwardRec& e : *convert_award_) {
    // all_of is true for an empty list, so a row without item costs passes even when there is no
    // bag; the same holds for money and the role. A row with no costs at all depends on its
    // remaining count alone.
    const bool items = std::all_of(e.convert_item.begin(), e.convert_item.end(), [bag](const ItemDataWrapper& i) {
      return bag && bag->GetItemNumInBagById(i.item_id) >= i.num;
    });
    const bool money = std::all_of(e.convert_money.begin(), e.convert_money.end(), [role](const BsConvertMoney& m) {
      return role && m.money_attr && m.count <= role->GetAttr(*m.money_attr);
    });
    e.can_convert = items && money && (e.rest_cnt == -1 || e.rest_cnt > 0);
  }
}

bool BackStageActivityData::IsConvetAwardNeedRemind() {
  if (!convert_award_ || convert_award_->empty()) return false;
  // Bag and purse can change without a new record, so the flags are worked out again before they
  // are read. This is why the check is not const.
  SetConvertAwardCanConvert();
  return std::any_of(convert_award_->begin(), convert_award_->end(),
                     [](const BsConvertAwardRec& e) { return e.can_convert; });
}

void RegisterBsGroupPurchaseSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  {
    BsHandlerSet s;
    s.set_data = [d](const BsActData& a) { d->SetGroupPurchaseData(a.group_purchase()); };
    // Results skip SetGroupPurchaseData and go straight to the update, so a result by itself never
    // builds the tiers.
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
  {
    BsHandlerSet s;
    // Has to run before the first data, since SetConvertAwardData ignores a record while there are
    // no rows.
    s.init_cfg = [d] { d->InitConvertAwardConfig(); };
    s.set_data = [d](const BsActData& a) { d->SetConvertAwardData(a.convert_award()); };
    s.update = [d](const BsActResult& r) { d->UpdateConvertAwardData(r.convert_award()); };
    s.check = [d] { return d->IsConvetAwardNeedRemind(); };
    s.clear = [d] { d->ClearConvertAwardData(); };
    s.event = &E::CONVERT_AWARD_DATA;
    s.data_kind = BsActData::kConvertAward;
    s.result_kind = BsActResult::kConvertAward;
    data.RegisterActHandlers(ID::CONVERT_AWARD, std::move(s));
  }
}
