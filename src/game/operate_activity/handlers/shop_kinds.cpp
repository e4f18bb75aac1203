// The operated shops: the two real-money limited-goods offers, the spend-score shop (goods by
// open-server day window, and the temple bosses left), the secret shop, the discount limit-buy,
// the discount treasure and the score exchange with its recharge paybacks. The limited goods,
// the secret shop and the exchange have no result step: the server answers their operations
// with fresh data.
#include <algorithm>

#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/role/role_data.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"
#include "runtime/status.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

namespace {

// Answers 0 while RoleData has no instance, so the gold checks below then pass just for goods
// whose price is 0 or less.
std::int64_t RoleGold() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0; }

// Null and any JSON value that is not an array both give an empty list, so callers can pass the
// answer of a config lookup without testing it first.
std::vector<ItemDataWrapper> ItemsOf(const nlohmann::json* list, std::string_view what) {
  return list && list->is_array() ? ItemData::AwardsToItems(ReadAwardRecords(*list, what))
                                  : std::vector<ItemDataWrapper>{};
}

// Hands ok back unchanged, so a caller can test the kind and leave in one line. The FirstTime key
// is built from the kind name and not from the act id, so the two limited-goods acts share one
// key.
bool OfKind(bool ok, int act_id, std::string_view what) {
  if (!ok && engine::logging::FirstTime(std::string(what) + " kind"))
    Log("[OperateActivityData] act ", act_id, ": a record of another kind than ", what);
  return ok;
}

// A result's row by its idx: a stock above 0 is kept, 0 or less removes the row. Answers whether
// a row was found and whether it was removed.
template <class Row>
std::pair<bool, bool> ApplyStock(std::optional<std::vector<Row>>& rows, const OperateActResult& r) {
  // No list means no server data has built one yet. The result is then dropped and not kept for
  // later, since a later full answer brings its own counts.
  if (!rows) return {false, false};
  auto it = std::find_if(rows->begin(), rows->end(), [&r](const Row& row) { return row.idx == r.idx(); });
  if (it == rows->end()) return {false, false};
  if (r.rest_cnt() <= 0) {
    // erase invalidates the iterator, so this branch has to return before the stock is written
    // through it below.
    rows->erase(it);
    return {true, true};
  }
  it->rest_cnt = r.rest_cnt();
  return {true, false};
}

}  // namespace

// ---- Limited goods ----

void OperateActivityData::InitLimitGoods(int variant) {
  // Variants count from 1 while the state array counts from 0: variant 2 uses limit_goods[1]. The
  // range check must come before the index is formed.
  if (variant < 1 || variant > 2) return;
  LimitGoodsState& s = limit_goods[static_cast<std::size_t>(variant - 1)];
  // Rows are dropped before the config lookup, so an act without config ends with no rows at all,
  // while an act with config but no Rewards gets an empty list. rest_time is left alone here, as
  // it comes from the server through SetLimitGoods.
  s.rows.reset();
  const OperateActCfg* cfg = GetActCfgByActID(variant == 1 ? ID::TIME_LIMIT_GOODS : ID::TIME_LIMIT_GOODS_2);
  if (!cfg) return;
  s.rows.emplace();
  const nlohmann::json* row = cfg->config.get();
  const nlohmann::json* rewards = operact::List(row, "Rewards");
  const std::string title = Language::Text("Limited", "TextTitle");
  // Rewards, Money and Gold are parallel lists: offer 2 takes the second entry of each. The length
  // of Rewards sets the number of offers, and the idx stored in each one is this position, counted
  // from 1.
  for (std::size_t i = 1; rewards && i <= rewards->size(); ++i) {
    LimitGoodsOffer o;
    o.idx = static_cast<int>(i);
    o.money = operact::IntAt(operact::List(row, "Money"), i);
    o.ingot = FormatText(title, operact::IntAt(operact::List(row, "Gold"), i));
    o.awards = ItemsOf(operact::At(rewards, i), "limited goods awards");
    s.rows->push_back(std::move(o));
  }
}

void OperateActivityData::SetLimitGoods(int variant, const OperateActData& d) {
  if (variant < 1 || variant > 2) return;
  // The kind is checked before rest_time() is read, because a protobuf getter for a oneof member
  // that is not set answers default values, which would look like a real rest time of 0.
  if (!OfKind(d.kind_case() == OperateActData::kRestTime, d.act_id(), "limited goods")) return;
  limit_goods[static_cast<std::size_t>(variant - 1)].rest_time = d.rest_time().rest_time();
}

bool OperateActivityData::LimitGoodsRemind(int variant) const {
  if (variant < 1 || variant > 2) return false;
  // An empty rest_time means the server has not answered yet. It gives no red dot, the same as a
  // time that has run down to 0.
  const std::optional<int>& left = limit_goods[static_cast<std::size_t>(variant - 1)].rest_time;
  return left && *left > 0;
}

// ---- Spend score ----

void OperateActivityData::InitSpendScoreShopData(const OperateActData& d) {
  // Joins two sources: the server says which goods are left and how many, the config says what
  // they cost and give. Without a config list the method leaves before touching any state, so
  // earlier data stays as it was.
  const OperateActCfg* cfg = GetActCfgByActID(ID::SPEND_SCORE);
  const nlohmann::json* windows = cfg ? operact::List(cfg->config.get(), "Items") : nullptr;
  if (!windows || windows->empty()) return;
  if (!OfKind(d.kind_case() == OperateActData::kSpendScore, d.act_id(), "spend score")) return;
  const OpSpendScoreData& m = d.spend_score();
  const int day = OpenServerDay();
  // The first window is the fallback when no window holds the current day. With windows 1 to 7 and
  // 8 to 14, day 8 picks the second, while day 20 matches neither and gets the first.
  const nlohmann::json* window = operact::At(windows, 1);
  for (std::size_t i = 1; i <= windows->size(); ++i) {
    const nlohmann::json* cond = operact::List(operact::At(windows, i), "cond");
    // Both ends of a window are inclusive, and the first match wins, so where two windows overlap
    // the earlier one in the config is used.
    if (operact::IntAt(cond, 1) <= day && day <= operact::IntAt(cond, 2)) {
      window = operact::At(windows, i);
      break;
    }
  }
  const nlohmann::json* goods = operact::List(window, "itemList");
  // A fresh list replaces the old one, so goods missing from this answer disappear and nothing is
  // merged.
  spend_score_shop_data.emplace();
  own_spend_score = m.value();
  for (const OperateIdxRest& e : m.awar_info()) {
    // A negative idx is raised to 0 before the cast, since casting it straight to size_t would
    // turn it into a huge position. Valid positions start at 1.
    const nlohmann::json* good = operact::At(goods, static_cast<std::size_t>(std::max(e.idx(), 0)));
    // Goods without stock never enter the list. ApplyStock keeps this up by removing a row at 0,
    // and the red dot check relies on it.
    if (!good || e.rest_cnt() <= 0) continue;
    SpendScoreRow row;
    row.idx = e.idx();
    // limitNum is the configured limit and rest_cnt is what the server says is left, so the two
    // differ once something has been bought.
    row.limitNum = static_cast<int>(operact::Int(good, "limitNum"));
    row.cost = operact::Int(good, "needScore");
    row.rest_cnt = e.rest_cnt();
    row.awards_t = ItemsOf(operact::List(good, "award"), "spend score awards");
    spend_score_shop_data->push_back(std::move(row));
  }
  acient_temple_boss_info.assign(m.boss_info().begin(), m.boss_info().end());
}

void OperateActivityData::UpdateSpendScoreData(const OperateActResult& r) {
  // The score is stored before the row lookup, so a result whose idx matches no row still updates
  // the balance, and listeners to the events below already see the new score.
  if (r.kind_case() == OperateActResult::kScore) own_spend_score = r.score().value();
  const auto [found, removed] = ApplyStock(spend_score_shop_data, r);
  if (!found) return;
  if (removed) {
    // The row is already erased when this fires, so the event names no idx and a listener has to
    // read the whole list again. The update event does pass the idx, as its row still exists.
    GlobalEventSystem::Fire(E::SPEND_SCORE_DEL_ITEM);
  } else {
    GlobalEventSystem::Fire(E::SPEND_SCORE_UPDATE_ITEM, r.idx());
  }
}

void OperateActivityData::ClearSpendScoreData() {
  // Resetting to no list, and not to an empty one, makes UpdateSpendScoreData ignore results until
  // the next full answer builds a list again.
  spend_score_shop_data.reset();
  own_spend_score = 0;
}

bool OperateActivityData::IsSpendScoreNeedRemind() {
  if (!spend_score_shop_data) return false;
  const std::int64_t score = own_spend_score;
  // Price is the sole test because sold-out rows are not in the list. A cost equal to the score
  // counts as affordable.
  return std::any_of(spend_score_shop_data->begin(), spend_score_shop_data->end(),
                     [score](const SpendScoreRow& r) { return r.cost <= score; });
}

std::optional<int> OperateActivityData::GetAcientTempleBossInfo(int boss) const {
  // Bosses count from 1, in the order the server sent them. An unknown boss answers nullopt, which
  // a caller can tell apart from a stored 0.
  if (boss < 1 || boss > static_cast<int>(acient_temple_boss_info.size())) return std::nullopt;
  return acient_temple_boss_info[static_cast<std::size_t>(boss - 1)];
}

// ---- Secret shop ----

const OperateActCfg* OperateActivityData::GetSecretShopCfg() const { return GetActCfgByActID(ID::SECRET_SHOP); }

void OperateActivityData::SetSecretShopData(const OperateActData& d) {
  if (!OfKind(d.kind_case() == OperateActData::kSecretShop, d.act_id(), "secret shop")) return;
  const OpSecretShopData& m = d.secret_shop();
  // The server sends a time span and this stores the moment it ends: at NowTime 1000 a refr_cd of
  // 300 is kept as 1300. The span itself is kept next to it in secret_shop_last_refr_cd.
  secret_shop_refr_cd = Status::NowTime + m.refr_cd();
  secret_shop_last_refr_cd = m.refr_cd();
  secret_shop_hand_refr_cnt = m.hand_refr_cnt();
  const OperateActCfg* cfg = GetSecretShopCfg();
  // The refresh times and the count of manual refreshes are stored before this point, so they are
  // current even without a config. The refresh cost and the goods list then keep their earlier
  // values.
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  // The cost of a refresh is the count of the first refreshConsume entry; further entries are not
  // read.
  secret_shop_refr_cost = operact::Int(operact::At(operact::List(row, "refreshConsume"), 1), "count");
  const nlohmann::json* list = operact::List(row, "ItemList");
  secret_shop_items.emplace();
  for (const OpSecretShopData::Good& g : m.items_info()) {
    SecretShopRow r;
    r.index = g.key();
    r.buy_num = g.bought();
    // Unlike the other shops, a good whose key has no config record still gets a row, with its
    // index and bought count but without cfg_data filled in. Code that shows the row has to allow
    // for that.
    if (const nlohmann::json* e = operact::At(list, static_cast<std::size_t>(std::max(g.key(), 0)))) {
      SecretShopGood c;
      c.id = static_cast<int>(operact::Int(e, "id"));
      c.count = static_cast<int>(operact::Int(e, "count", 1));
      c.bind = static_cast<int>(operact::Int(e, "bind"));
      c.price = operact::Int(e, "price");
      c.priceType = static_cast<int>(operact::Int(e, "priceType"));
      c.discprice = operact::Int(e, "discprice");
      c.discpriceType = static_cast<int>(operact::Int(e, "discpriceType"));
      // The field is tested first so that a record without it leaves buyNumLimit at its default
      // and does not take the fallback value of Int.
      if (operact::Field(e, "buyNumLimit")) c.buyNumLimit = static_cast<int>(operact::Int(e, "buyNumLimit"));
      r.cfg_data = c;
    }
    secret_shop_items->push_back(std::move(r));
  }
}

// This is an end time, not a remaining time. Before any server data it answers the current time,
// so a countdown of end minus now starts at 0. Once the end has passed, the value lies in the
// past.
double OperateActivityData::GetSecretShopRefrCD() const { return secret_shop_refr_cd.value_or(Status::NowTime); }

// ---- Discount limit-buy and discount treasure ----

void OperateActivityData::InitDiscountLimitShopData(const OperateActData& d) {
  const OperateActCfg* cfg = GetActCfgByActID(ID::DISCOUNT_LIMIT_BUY);
  const nlohmann::json* goods = cfg ? operact::List(cfg->config.get(), "itemList") : nullptr;
  // A missing or empty goods list leaves the method before any state changes, and before the kind
  // of the record is looked at.
  if (!goods || goods->empty()) return;
  if (!OfKind(d.kind_case() == OperateActData::kIdxRest, d.act_id(), "discount limit-buy")) return;
  discount_limit_shop_data.emplace();
  for (const OperateIdxRest& e : d.idx_rest().awar_info()) {
    const nlohmann::json* good = operact::At(goods, static_cast<std::size_t>(std::max(e.idx(), 0)));
    // Two kinds of entries are skipped: those whose idx has no config record, as they would have
    // no price or awards, and those with no stock left. The list therefore holds purchasable
    // stock.
    if (!good || e.rest_cnt() <= 0) continue;
    DiscountLimitRow row;
    row.idx = e.idx();
    row.limitNum = static_cast<int>(operact::Int(good, "limitNum"));
    // needGoldNum is the price that the red dot check compares with the role's gold.
    // preNeedGoldNum is carried along in the row and takes no part in that check.
    row.now_price = operact::Int(good, "needGoldNum");
    row.old_price = operact::Int(good, "preNeedGoldNum");
    row.rest_cnt = e.rest_cnt();
    // A good without an icon field gets icon 1.
    row.icon = static_cast<int>(operact::Int(good, "icon", 1));
    row.name = operact::Str(good, "name");
    row.awards_t = ItemsOf(operact::List(good, "award"), "discount limit-buy awards");
    discount_limit_shop_data->push_back(std::move(row));
  }
}

void OperateActivityData::UpdateDiscountLimitData(const OperateActResult& r) {
  // Works like the spend-score update but takes no balance from the result: the price check reads
  // the role's gold afresh on each call, so there is nothing to keep in step here.
  const auto [found, removed] = ApplyStock(discount_limit_shop_data, r);
  if (!found) return;
  if (removed) {
    GlobalEventSystem::Fire(E::DISCOUNT_LIMIT_DEL_ITEM);
  } else {
    GlobalEventSystem::Fire(E::DISCOUNT_LIMIT_UPDATE_ITEM, r.idx());
  }
}

bool OperateActivityData::IsDiscountLimitNeedRemind() {
  if (!discount_limit_shop_data) return false;
  // Gold is read once for the whole scan, so all rows are compared with the same amount.
  const std::int64_t gold = RoleGold();
  return std::any_of(discount_limit_shop_data->begin(), discount_limit_shop_data->end(),
                     [gold](const DiscountLimitRow& r) { return r.now_price <= gold; });
}

void OperateActivityData::InitDiscountTreasureData(const OperateActData& d) {
  const OperateActCfg* cfg = GetActCfgByActID(ID::DISCOUNT_TREASURE);
  const nlohmann::json* goods = cfg ? operact::List(cfg->config.get(), "itemList") : nullptr;
  if (!goods || goods->empty()) return;
  if (!OfKind(d.kind_case() == OperateActData::kIdxRest, d.act_id(), "discount treasure")) return;
  discount_treasure_data.emplace();
  for (const OperateIdxRest& e : d.idx_rest().awar_info()) {
    const nlohmann::json* good = operact::At(goods, static_cast<std::size_t>(std::max(e.idx(), 0)));
    // Same filter as in the limit-buy, for the same reason: IsDiscountTreasureNeedRemind looks at
    // price and not at stock, so a sold-out row left in the list would light the red dot.
    if (!good || e.rest_cnt() <= 0) continue;
    DiscountTreasureRow row;
    row.idx = e.idx();
    row.limitNum = static_cast<int>(operact::Int(good, "limitNum"));
    row.need_money = operact::Int(good, "needGoldNum");
    row.rest_cnt = e.rest_cnt();
    row.desc = operact::Str(good, "describe");
    row.awards = ItemsOf(operact::List(good, "award"), "discount treasure awards");
    discount_treasure_data->push_back(std::move(row));
  }
}

void OperateActivityData::UpdateDiscountTreasureData(const OperateActResult& r) {
  // The answer of ApplyStock is dropped: this shop fires no event per item, so a changed row, a
  // removed row and an unknown idx are not told apart here.
  ApplyStock(discount_treasure_data, r);
}

bool OperateActivityData::IsDiscountTreasureNeedRemind() {
  if (!discount_treasure_data) return false;
  const std::int64_t gold = RoleGold();
  // Compares the price with the role's gold; a price equal to the gold counts.
  return std::any_of(discount_treasure_data->begin(), discount_treasure_data->end(),
                     [gold](const DiscountTreasureRow& r) { return r.need_money <= gold; });
}

// ---- Score exchange with paybacks ----

void OperateActivityData::InitSpendscoreExchage() {
  // The list is created before the config lookup, so after this call it exists even when the act
  // has no config. It is then empty, and SetSpendscoreExchageData tests for both cases.
  spendscore_exchange_item_data.emplace();
  spendscore_exchange_awards_info.clear();
  own_exchange_spendscore_num = 0;
  const OperateActCfg* cfg = GetActCfgByActID(ID::SPENDSCORE_EXCHANGE_PAYBACK);
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  const nlohmann::json* goods = operact::List(row, "itemList");
  const nlohmann::json* tiers = operact::List(row, "Awards");
  // Rows keep the config order, and that order is their identity: the server's stock list and the
  // tiers below are matched to them by position.
  for (std::size_t i = 1; goods && i <= goods->size(); ++i) {
    const nlohmann::json* g = operact::At(goods, i);
    SpendscoreExchRow r;
    r.limitNum = static_cast<int>(operact::Int(g, "limitNum"));
    r.needScore = operact::Int(g, "needScore");
    r.rateId = static_cast<int>(operact::Int(g, "rateId"));
    r.awardId = static_cast<int>(operact::Int(g, "awardId"));
    spendscore_exchange_item_data->push_back(r);
  }
  const std::string fmt =
      Language::Get("OperateActivity", "SpendscoreExchangePaybackTxts", 3).value_or("SpendscoreExchangePaybackTxts");
  // Each tier is used twice: it is kept whole for the payback lines, and its threshold and
  // matching rate are copied to the good at the same position.
  for (std::size_t i = 1; tiers && i <= tiers->size(); ++i) {
    const nlohmann::json* t = operact::At(tiers, i);
    SpendscoreExchTier tier;
    tier.needRechargeGold = operact::Int(t, "needRechargeGold");
    const nlohmann::json* rates = operact::List(t, "precentBack");
    for (std::size_t k = 1; rates && k <= rates->size(); ++k) {
      const nlohmann::json* rt = operact::At(rates, k);
      // The last value is the ticket count, which stays 0 until the server's answer fills it in.
      tier.rates.push_back(
          {static_cast<int>(operact::Int(rt, "rateId")), static_cast<int>(operact::Int(rt, "backRate")), 0});
    }
    // Goods beyond the last tier are not reached, so their restNum stays unset, which counts as 0
    // in the red dot check. Tiers beyond the last good are still stored below.
    if (i <= spendscore_exchange_item_data->size()) {
      SpendscoreExchRow& r = (*spendscore_exchange_item_data)[i - 1];
      // The full limit stands in as the stock until the server's numbers replace it.
      r.restNum = r.limitNum;
      r.needRechargeGold = tier.needRechargeGold;
      // The value used when the tier has no rate with this good's rateId. The loop below does not
      // stop at a match, so with a repeated rateId the last one wins.
      r.backRate = 30;
      for (const SpendscoreExchRate& rt : tier.rates)
        if (rt.rateId == r.rateId) r.backRate = rt.backRate;
      // The title shows a tenth of the threshold, by integer division: a needRechargeGold of 980
      // with a backRate of 30 gives the values 98 and 30%.
      r.titleTxt = FormatText(fmt, r.needRechargeGold / 10, std::to_string(r.backRate) + "%");
    }
    // The tier is moved into the list last, because the block above still reads its rates and its
    // threshold.
    spendscore_exchange_awards_info.push_back(std::move(tier));
  }
}

void OperateActivityData::SetSpendscoreExchageData(const OperateActData& d) {
  if (!OfKind(d.kind_case() == OperateActData::kSpendscoreExch, d.act_id(), "score exchange")) return;
  const OpSpendscoreExchData& m = d.spendscore_exch();
  // The balance is stored before the rows are checked, so it arrives even if InitSpendscoreExchage
  // has not built them. The stock numbers do need those rows, so Init has to run first.
  own_exchange_spendscore_num = m.spendscore();
  if (!spendscore_exchange_item_data || spendscore_exchange_item_data->empty()) return;
  auto& rows = *spendscore_exchange_item_data;
  // The shorter of the two lists sets the range. With 5 rows and 3 numbers from the server, rows 4
  // and 5 keep the stock they had.
  const std::size_t n = std::min(rows.size(), static_cast<std::size_t>(m.item_info().size()));
  for (std::size_t i = 0; i < n; ++i) rows[i].restNum = m.item_info().Get(static_cast<int>(i));
  for (std::size_t i = 0; i < spendscore_exchange_awards_info.size(); ++i) {
    // A tier that the answer does not cover gets a null pointer here, and all its ticket counts
    // are then set to 0. This differs from the goods above, which keep their old number.
    const OpSpendscoreExchData::Tier* t =
        i < static_cast<std::size_t>(m.payback_info().size()) ? &m.payback_info().Get(static_cast<int>(i)) : nullptr;
    auto& rates = spendscore_exchange_awards_info[i].rates;
    for (std::size_t j = 0; j < rates.size(); ++j)
      rates[j].restNum =
          t && j < static_cast<std::size_t>(t->tickets().size()) ? t->tickets().Get(static_cast<int>(j)) : 0;
  }
}

void OperateActivityData::ClearSpendscoreExchageData() {
  // Without rows the red dot check answers false, and server data updates just the balance until
  // InitSpendscoreExchage runs again.
  spendscore_exchange_item_data.reset();
  spendscore_exchange_awards_info.clear();
}

bool OperateActivityData::IsSpnedscoreExchangeNeedRemind() {
  if (!spendscore_exchange_item_data) return false;
  const std::int64_t score = own_exchange_spendscore_num.value_or(0);
  return std::any_of(spendscore_exchange_item_data->begin(), spendscore_exchange_item_data->end(),
                     [score](const SpendscoreExchRow& r) { return r.restNum.value_or(0) > 0 && r.needScore <= score; });
}

std::vector<SpendscoreExchLine> OperateActivityData::GetSpendscoreExchangeAwardsInfo() const {
  std::vector<SpendscoreExchLine> lines;
  const std::string fmt =
      Language::Get("OperateActivity", "SpendscoreExchangePaybackTxts", 1).value_or("SpendscoreExchangePaybackTxts");
  // Flattens the tiers into one line per rate, tier by tier: 2 tiers with 3 rates each give 6
  // lines. The threshold is shown divided by 10, as in the titles of the goods.
  for (const SpendscoreExchTier& t : spendscore_exchange_awards_info)
    for (const SpendscoreExchRate& r : t.rates)
      lines.push_back({FormatText(fmt, t.needRechargeGold / 10, std::to_string(r.backRate) + "%"), r.restNum});
  return lines;
}

void RegisterShopKindSets(OperateActivityData& data) {
  using D = OperateActivityData;
  // Designated initializers must follow the order in which the set's members are declared, and a
  // member that is not named keeps its default. The sets with an init build their rows from config
  // alone and let the server's answer add to them; the others build everything in set.
  data.RegisterSet(ID::TIME_LIMIT_GOODS, {.init = &D::InitLimitGoodsInfo,
                                          .set = &D::SetLimitGoodsRestTime,
                                          .clear = &D::ClearLimitGoodsData,
                                          .remind = &D::IsLimitGoodsNeedRemind,
                                          .event = &E::TIME_LIMITED_GOODS_DATA_CHANGE,
                                          .remind_name = RemindName::OpActLimitGoods,
                                          .names = "limited goods"});
  data.RegisterSet(ID::TIME_LIMIT_GOODS_2, {.init = &D::InitLimitGoodsInfoTwo,
                                            .set = &D::SetLimitGoodsRestTimeTwo,
                                            .clear = &D::ClearLimitGoodsDataTwo,
                                            .remind = &D::IsLimitGoodsNeedRemindTwo,
                                            .event = &E::TIME_LIMITED_GOODS_DATA_CHANGE_2,
                                            .remind_name = RemindName::OpActLimitGoods2,
                                            .names = "limited goods 2"});
  // No init here: the rows need the server's stock, so InitSpendScoreShopData builds them when the
  // answer arrives.
  data.RegisterSet(ID::SPEND_SCORE, {.set = &D::InitSpendScoreShopData,
                                     .update = &D::UpdateSpendScoreData,
                                     .clear = &D::ClearSpendScoreData,
                                     .remind = &D::IsSpendScoreNeedRemind,
                                     .event = &E::SPEND_SCORE_DATA_CHANGE,
                                     .remind_name = RemindName::OpActSpendScore,
                                     .names = "spend score"});
  data.RegisterSet(ID::SECRET_SHOP, {.set = &D::SetSecretShopData,
                                     .clear = &D::ClearSecretShopData,
                                     .remind = &D::IsSecretShopNeedRemind,
                                     .event = &E::SECRET_SHOP_DATA,
                                     .remind_name = RemindName::OpActSecretShop,
                                     .names = "secret shop"});
  data.RegisterSet(ID::DISCOUNT_LIMIT_BUY, {.set = &D::InitDiscountLimitShopData,
                                            .update = &D::UpdateDiscountLimitData,
                                            .clear = &D::ClearDiscountLimitData,
                                            .remind = &D::IsDiscountLimitNeedRemind,
                                            .event = &E::DISCOUNT_LIMIT_BUY_DATA_CHANGE,
                                            .remind_name = RemindName::OpActDiscountLimitBuy,
                                            .names = "discount limit-buy"});
  data.RegisterSet(ID::DISCOUNT_TREASURE, {.set = &D::InitDiscountTreasureData,
                                           .update = &D::UpdateDiscountTreasureData,
                                           .clear = &D::ClearDiscountTreasureData,
                                           .remind = &D::IsDiscountTreasureNeedRemind,
                                           .event = &E::DISCOUNT_TREASURE_DATA_CHANGE,
                                           .remind_name = RemindName::OpActDiscountTreasure,
                                           .names = "discount treasure"});
  data.RegisterSet(ID::SPENDSCORE_EXCHANGE_PAYBACK, {.init = &D::InitSpendscoreExchage,
                                                     .set = &D::SetSpendscoreExchageData,
                                                     .clear = &D::ClearSpendscoreExchageData,
                                                     .remind = &D::IsSpnedscoreExchangeNeedRemind,
                                                     .event = &E::SPENDSCORE_EXCH_PAYBACK_DATA,
                                                     .remind_name = RemindName::OpActSpendscoreExchPayback,
                                                     .names = "score exchange"});
}
