// The discount shops' state sets: the limit-buy and treasure shops list only goods with purchases
// left; the festival shop lists every bag with its purchases made and a VIP band limit.
#include "game/back_stage_activity/kinds/discount_shop_kind.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/role/role_data.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// Matches the entries of a shop record by idx to rows of the act's itemList and keeps the outcome
// as three separate lists. The handlers registered at the end drive it: set builds a list, update
// changes one good in it by idx, remind weighs it against the role's gold and clear drops it. A
// list not built yet is an empty optional, so until a record arrives updates just log and
// reminders answer no.
constexpr int kFestivalDefaultBags = 8;

// Values beyond int stop at its ends: 3,000,000,000 becomes 2,147,483,647 instead of wrapping in
// the cast.
int ClampInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

// Without a role the gold reads as 0, so a good priced above 0 then lights no reminder.
std::int64_t RoleGold() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0; }

// Goods are numbered from 1. An idx below 1 is turned away before the cast, which would make a
// negative one a huge index.
const nlohmann::json* GoodAt(const nlohmann::json& goods, int idx) {
  return idx >= 1 ? bs_cfg::At(goods, static_cast<std::size_t>(idx)) : nullptr;
}

// Copies the limit out as raw JSON, whatever its shape; a row without the field gives a JSON null.
// The festival shop reads the same field as bands through BandsOf.
const nlohmann::json LimitOf(const nlohmann::json* row) {
  const nlohmann::json* f = bs_cfg::Field(row, "limitNum");
  return f ? *f : nlohmann::json();
}

// Keeps the bands in configured order, which matters because the festival reminder looks at the
// last one. Without a list the result is empty, and such a bag lights no reminder.
std::vector<BsVipBuyBand> BandsOf(const nlohmann::json* row) {
  std::vector<BsVipBuyBand> out;
  const std::optional<nlohmann::json> bands = bs_cfg::List(row, "limitNum");
  if (!bands) return out;
  for (const nlohmann::json& b : *bands) {
    BsVipBuyBand band;
    // A band without cond keeps the lo and hi it was created with; a number missing inside cond
    // reads as 0.
    if (const std::optional<nlohmann::json> cond = bs_cfg::List(&b, "cond")) {
      band.lo = ClampInt(bs_cfg::IntAt(*cond, 1).value_or(0));
      band.hi = ClampInt(bs_cfg::IntAt(*cond, 2).value_or(0));
    }
    band.num = ClampInt(bs_cfg::Int(&b, "num"));
    out.push_back(band);
  }
  return out;
}

template <class List>
auto* FirstWithIdx(List& list, int idx) {
  // With a duplicate idx the first good wins. The pointer goes into the list itself, so callers
  // can edit in place, but an erase or rebuild ends its use.
  auto it = std::find_if(list.begin(), list.end(), [idx](const auto& g) { return g.idx == idx; });
  return it == list.end() ? nullptr : &*it;
}

}  // namespace

std::optional<nlohmann::json> BsDiscountShopKind::DiscountGoods(int act_id) const {
  const BsActCfg* cfg = model_.GetActCfgByActID(act_id);
  // A missing or empty configuration gives nothing and stops a build early. One without an
  // itemList gives an empty array instead, and the build goes on to an empty list.
  if (!cfg || !cfg->config.is_object() || cfg->config.empty()) return std::nullopt;
  return bs_cfg::List(&cfg->config, "itemList").value_or(nlohmann::json::array());
}

// Without configuration or a shop part in the record the earlier list stays. Otherwise a new list
// is built aside and replaces it whole, so goods absent from the record disappear.
void BsDiscountShopKind::InitDiscountLimitShopData(const BsActData& record) {
  const std::optional<nlohmann::json> goods = DiscountGoods(ID::DISCOUNT_LIMIT_BUY);
  if (!goods || !record.has_discount_shop()) return;
  std::vector<BsDiscountLimitGood> list;
  for (const BsDiscountGood& e : record.discount_shop().awar_info()) {
    const nlohmann::json* row = GoodAt(*goods, e.idx());
    // Dropped entries leave gaps, so a good's place in the list need not match its idx; updates
    // therefore search by idx.
    if (!row || e.rest_cnt() <= 0) continue;
    BsDiscountLimitGood g;
    g.idx = e.idx();
    g.limitNum = LimitOf(row);
    g.now_price = bs_cfg::Int(row, "needGoldNum");
    g.old_price = bs_cfg::Int(row, "preNeedGoldNum");
    g.rest_cnt = e.rest_cnt();
    g.awards_t = bs_cfg::Items(row, "award", "the discount limit-buy award");
    list.push_back(std::move(g));
  }
  discount_limit_ = std::move(list);
}

void BsDiscountShopKind::UpdateDiscountLimitData(const BsActResult& result) {
  const BsIdxRestResult& r = result.idx_rest();
  BsDiscountLimitGood* g = discount_limit_ ? FirstWithIdx(*discount_limit_, r.idx()) : nullptr;
  if (!g) {
    model_.LogOnce(ID::DISCOUNT_LIMIT_BUY, "a result for a good not listed");
    return;
  }
  if (r.rest_cnt() <= 0) {
    // The distance from data() is the position to erase: the third good gives 2. After the erase g
    // must not be used, and the event that follows carries no good.
    discount_limit_->erase(discount_limit_->begin() + (g - discount_limit_->data()));
    GlobalEventSystem::Fire(E::DISCOUNT_LIMIT_DEL_ITEM);
    return;
  }
  g->rest_cnt = r.rest_cnt();
  GlobalEventSystem::Fire(E::DISCOUNT_LIMIT_UPDATE_ITEM, *g);
}

// One affordable good is enough: prices 300 and 500 with 300 gold give true. The remainder needs
// no test here, since init and update keep out goods with none left.
bool BsDiscountShopKind::IsDiscountLimitNeedRemind() const {
  if (!discount_limit_) return false;
  const std::int64_t gold = RoleGold();
  return std::any_of(discount_limit_->begin(), discount_limit_->end(),
                     [gold](const BsDiscountLimitGood& g) { return g.now_price <= gold; });
}

void BsDiscountShopKind::InitDiscountTreasureData(const BsActData& record) {
  const std::optional<nlohmann::json> goods = DiscountGoods(ID::DISCOUNT_TREASURE);
  if (!goods || !record.has_discount_shop()) return;
  std::vector<BsDiscountTreasureGood> list;
  for (const BsDiscountGood& e : record.discount_shop().awar_info()) {
    const nlohmann::json* row = GoodAt(*goods, e.idx());
    if (!row || e.rest_cnt() <= 0) continue;
    BsDiscountTreasureGood g;
    g.idx = e.idx();
    g.limitNum = LimitOf(row);
    g.need_money = bs_cfg::Int(row, "needGoldNum");
    g.rest_cnt = e.rest_cnt();
    g.desc = bs_cfg::Str(row, "describe");
    g.awards = bs_cfg::Items(row, "award", "the discount treasure award");
    list.push_back(std::move(g));
  }
  discount_treasure_ = std::move(list);
}

// Follows the limit-buy update, a good with nothing left being erased, but fires no event itself.
void BsDiscountShopKind::UpdateDiscountTreasureData(const BsActResult& result) {
  const BsIdxRestResult& r = result.idx_rest();
  BsDiscountTreasureGood* g = discount_treasure_ ? FirstWithIdx(*discount_treasure_, r.idx()) : nullptr;
  if (!g) {
    model_.LogOnce(ID::DISCOUNT_TREASURE, "a result for a good not listed");
    return;
  }
  if (r.rest_cnt() > 0) g->rest_cnt = r.rest_cnt();
  else discount_treasure_->erase(discount_treasure_->begin() + (g - discount_treasure_->data()));
}

bool BsDiscountShopKind::IsDiscountTreasureNeedRemind() const {
  if (!discount_treasure_) return false;
  const std::int64_t gold = RoleGold();
  return std::any_of(discount_treasure_->begin(), discount_treasure_->end(),
                     [gold](const BsDiscountTreasureGood& g) { return g.need_money <= gold; });
}

// Unlike the other two builds, this one drops the earlier bags before its checks, so an unusable
// record leaves an empty but present list and the default count.
void BsDiscountShopKind::InitFestivalDiscountLimitShopData(const BsActData& record) {
  festival_bag_count_ = kFestivalDefaultBags;
  festival_bags_.emplace();
  const std::optional<nlohmann::json> goods = DiscountGoods(ID::FESTIVAL_LIMIT_BUY);
  if (!goods || !record.has_discount_shop()) return;
  // The count comes from the configuration and not from the record: 12 configured goods give 12
  // even when the record names 5.
  festival_bag_count_ = ClampInt(static_cast<std::int64_t>(goods->size()));
  for (const BsDiscountGood& e : record.discount_shop().awar_info()) {
    const nlohmann::json* row = GoodAt(*goods, e.idx());
    if (!row) continue;
    BsFestivalGiftBag b;
    b.idx = e.idx();
    b.limitNum = BandsOf(row);
    b.now_price = bs_cfg::Int(row, "needGoldNum");
    b.old_price = bs_cfg::Int(row, "preNeedGoldNum");
    // In this shop rest_cnt is held against a band's num as purchases made, so a bag at 0 stays
    // listed.
    b.rest_cnt = e.rest_cnt();
    b.awards_t = bs_cfg::Items(row, "award", "the festival gift bag award");
    festival_bags_->push_back(std::move(b));
  }
}

void BsDiscountShopKind::UpdateFestivalDiscountLimitData(const BsActResult& result) {
  const BsIdxRestResult& r = result.idx_rest();
  BsFestivalGiftBag* b = festival_bags_ ? FirstWithIdx(*festival_bags_, r.idx()) : nullptr;
  if (!b) {
    model_.LogOnce(ID::FESTIVAL_LIMIT_BUY, "a result for a bag not listed");
    return;
  }
  // The bag stays listed whatever the new count is, so positions in the list hold until the next
  // build or clear.
  b->rest_cnt = r.rest_cnt();
  GlobalEventSystem::Fire(E::FESTIVAL_DISCOUNT_LIMIT_UPDATE_ITEM, *b);
}

bool BsDiscountShopKind::IsFestivalDiscountLimitNeedRemind() const {
  if (!festival_bags_) return false;
  const std::int64_t gold = RoleGold();
  // Only the last band counts, whatever the player's VIP grade.
  return std::any_of(festival_bags_->begin(), festival_bags_->end(), [gold](const BsFestivalGiftBag& b) {
    // With a last band of num 3, a bag at 2 can light the reminder and one at 3 cannot. The empty
    // test comes first because back() on an empty vector is undefined.
    return !b.limitNum.empty() && b.rest_cnt < b.limitNum.back().num && b.now_price <= gold;
  });
}

// The position runs along the built list and is not the bag's idx: with bags of idx 2 and 5,
// position 2 gives idx 5. The pointer holds until the list is rebuilt or cleared.
const BsFestivalGiftBag* BsDiscountShopKind::GetFestivalDiscountLimitOneItemData(int position) const {
  if (!festival_bags_ || position < 1 || static_cast<std::size_t>(position) > festival_bags_->size()) return nullptr;
  return &(*festival_bags_)[static_cast<std::size_t>(position) - 1];
}

// The handlers hold the kind by reference, so it must outlive the rows. The three acts share one
// data kind and one result kind; the row's act id decides which list is reached.
void RegisterBsDiscountShopSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsDiscountShopKind>();
  data.RegisterRow(ID::DISCOUNT_LIMIT_BUY, {.set = [&k](const BsActData& a) { k.InitDiscountLimitShopData(a); },
                                            .update = [&k](const BsActResult& r) { k.UpdateDiscountLimitData(r); },
                                            .remind = [&k](int) { return k.IsDiscountLimitNeedRemind(); },
                                            .clear = [&k](int) { k.ClearDiscountLimitData(); },
                                            .remind_name = RemindName::BackStageActDiscountLimitBuy,
                                            .event = &E::DISCOUNT_LIMIT_BUY_DATA_CHANGE,
                                            .data_kind = BsActData::kDiscountShop,
                                            .result_kind = BsActResult::kIdxRest});
  data.RegisterRow(ID::DISCOUNT_TREASURE, {.set = [&k](const BsActData& a) { k.InitDiscountTreasureData(a); },
                                           .update = [&k](const BsActResult& r) { k.UpdateDiscountTreasureData(r); },
                                           .remind = [&k](int) { return k.IsDiscountTreasureNeedRemind(); },
                                           .clear = [&k](int) { k.ClearDiscountTreasureData(); },
                                           .remind_name = RemindName::BackStageActDiscountTreasure,
                                           .event = &E::DISCOUNT_TREASURE_DATA_CHANGE,
                                           .data_kind = BsActData::kDiscountShop,
                                           .result_kind = BsActResult::kIdxRest});
  data.RegisterRow(ID::FESTIVAL_LIMIT_BUY,
                   {.set = [&k](const BsActData& a) { k.InitFestivalDiscountLimitShopData(a); },
                    .update = [&k](const BsActResult& r) { k.UpdateFestivalDiscountLimitData(r); },
                    .remind = [&k](int) { return k.IsFestivalDiscountLimitNeedRemind(); },
                    .clear = [&k](int) { k.ClearFestivalDiscountLimitData(); },
                    .remind_name = RemindName::BackStageFestivalLimitBuy,
                    .event = &E::FESTIVAL_LIMIT_BUY_DATA,
                    .data_kind = BsActData::kDiscountShop,
                    .result_kind = BsActResult::kIdxRest});
}
