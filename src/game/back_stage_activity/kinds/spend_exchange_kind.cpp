// The spend-score exchange: entries priced in spend score that grant payback tickets (a recharge
// of an amount paid back at a rate), and the tickets held.
#include <algorithm>
#include <string>

#include "game/back_stage_activity/kinds/spend_exchange_kind.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// Holds a configured 64-bit number to the int range instead of letting the cast wrap: 3000000000
// becomes 2147483647.
int ClampInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

// "<recharge in yuan>" and "<rate>%" in element n of the exchange's texts.
std::string PaybackTitle(int n, std::int64_t need_recharge_gold, std::int64_t rate) {
  // The fallback takes the same two arguments in the same order, a number and then a string, so a
  // replacement text must keep to that.
  const std::string fmt = Language::Get("BackStageActivity", "SpendscoreExchangePaybackTxts", n).value_or("%d %s");
  // Ten gold make one yuan and the division drops the remainder: 1000 gold at rate 30 gives "100"
  // and "30%", and 1005 gold gives "100" as well.
  return FormatText(fmt, need_recharge_gold / 10, std::to_string(rate) + "%");
}

}  // namespace

// Everything is reset before the lookup, so a missing configuration leaves no old entries behind.
// The score is reset too, which means a record has to follow for it to be known again.
void BsSpendExchangeKind::InitSpendscoreExchage() {
  spendscore_exch_items_.reset();
  spendscore_exch_awards_.reset();
  spendscore_exch_score_ = 0;
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::SPENDSCORE_EXCH_PAYBACK);
  if (!cfg) return;
  std::vector<BsSpendscoreExchItem> items;
  if (const std::optional<nlohmann::json> list = bs_cfg::List(&cfg->config, "itemList"))
    for (const nlohmann::json& row : *list) {
      BsSpendscoreExchItem e;
      e.awardId = ClampInt(bs_cfg::Int(&row, "awardId"));
      e.needScore = bs_cfg::Int(&row, "needScore");
      e.limitNum = ClampInt(bs_cfg::Int(&row, "limitNum"));
      e.rateId = ClampInt(bs_cfg::Int(&row, "rateId"));
      // Until a record arrives, the full limit counts as remaining.
      e.restNum = e.limitNum;
      items.push_back(std::move(e));
    }
  std::vector<BsSpendscoreAward> awards;
  if (const std::optional<nlohmann::json> list = bs_cfg::List(&cfg->config, "Awards"))
    for (const nlohmann::json& row : *list) {
      BsSpendscoreAward a;
      a.needRechargeGold = bs_cfg::Int(&row, "needRechargeGold");
      if (const std::optional<nlohmann::json> rates = bs_cfg::List(&row, "precentBack"))
        for (const nlohmann::json& r : *rates)
          a.precentBack.push_back({ClampInt(bs_cfg::Int(&r, "rateId")), bs_cfg::Int(&r, "backRate"), 0});
      awards.push_back(std::move(a));
    }
  // Items and awards are paired by position, not by awardId. The loop ends with the shorter list,
  // so an item without a partner gets no title, recharge amount or rate here.
  for (std::size_t i = 0; i < awards.size() && i < items.size(); ++i) {
    BsSpendscoreExchItem& e = items[i];
    e.needRechargeGold = awards[i].needRechargeGold;
    // This rate stands when none of the award's rates has the item's rateId. With rates 1 at 20
    // and 2 at 50, an item with rateId 2 gets 50 and one with rateId 5 keeps 30.
    e.backRate = 30;
    // The last rate of the item's id counts.
    for (const BsSpendscoreRate& r : awards[i].precentBack)
      if (r.rateId == e.rateId) e.backRate = r.backRate;
    e.titleTxt = PaybackTitle(3, e.needRechargeGold, e.backRate);
  }
  spendscore_exch_items_ = std::move(items);
  spendscore_exch_awards_ = std::move(awards);
}

// Applies a whole record by position. The score is stored even when there is no configuration,
// while the counts need the lists built at initialisation.
void BsSpendExchangeKind::SetSpendscoreExchageData(const BsSpendscoreExchData& d) {
  spendscore_exch_score_ = d.spendscore();
  if (!spendscore_exch_items_) return;
  std::vector<BsSpendscoreExchItem>& items = *spendscore_exch_items_;
  // Bounded by both lists: extra counts are ignored, and items the record does not reach keep
  // their last count.
  for (int i = 0; i < d.item_info_size() && i < static_cast<int>(items.size()); ++i)
    items[static_cast<std::size_t>(i)].restNum = d.item_info(i);
  if (!spendscore_exch_awards_) return;
  for (std::size_t i = 0; i < spendscore_exch_awards_->size(); ++i) {
    std::vector<BsSpendscoreRate>& rates = (*spendscore_exch_awards_)[i].precentBack;
    // The outer position picks the award and the inner one its rate. Unlike the items above,
    // tickets missing from the record drop to 0, so tickets no longer reported do not linger.
    const BsPaybackTickets* held =
        i < static_cast<std::size_t>(d.payback_info_size()) ? &d.payback_info(static_cast<int>(i)) : nullptr;
    for (std::size_t j = 0; j < rates.size(); ++j)
      rates[j].restNum = held && j < static_cast<std::size_t>(held->nums_size()) ? held->nums(static_cast<int>(j)) : 0;
  }
}

// Flattens the awards into one row for each pair of award and rate, so two awards with three rates
// each give six rows. Rows with no tickets held are included, and the caller has to filter them if
// needed. The item type is reused here: restNum means tickets held, and awardId, needScore and
// limitNum keep their defaults.
std::vector<BsSpendscoreExchItem> BsSpendExchangeKind::GetSpendscoreExchangeAwardsInfo() const {
  std::vector<BsSpendscoreExchItem> rows;
  if (!spendscore_exch_awards_) return rows;
  for (const BsSpendscoreAward& a : *spendscore_exch_awards_)
    for (const BsSpendscoreRate& r : a.precentBack) {
      BsSpendscoreExchItem row;
      // Held tickets use text 1, while the exchange entries use text 3.
      row.titleTxt = PaybackTitle(1, a.needRechargeGold, r.backRate);
      row.restNum = r.restNum;
      row.needRechargeGold = a.needRechargeGold;
      row.backRate = r.backRate;
      row.rateId = r.rateId;
      rows.push_back(std::move(row));
    }
  return rows;
}

bool BsSpendExchangeKind::IsSpnedscoreExchangeNeedRemind() const {
  if (!spendscore_exch_items_) return false;
  const std::int64_t score = spendscore_exch_score_;
  // One entry is enough, but it must pass both tests: with a score of 100, an entry costing 100
  // with 1 left reminds, and one costing 50 with 0 left does not.
  return std::any_of(spendscore_exch_items_->begin(), spendscore_exch_items_->end(),
                     [score](const BsSpendscoreExchItem& e) { return e.restNum > 0 && e.needScore <= score; });
}

// Data and answers go through the same setter, and the row names the event because the setter
// fires none.
void RegisterBsSpendExchangeSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsSpendExchangeKind>();
  data.RegisterRow(ID::SPENDSCORE_EXCH_PAYBACK,
                   {.init = [&k](int) { k.InitSpendscoreExchage(); },
                    .set = [&k](const BsActData& a) { k.SetSpendscoreExchageData(a.spendscore_exch()); },
                    // An exchange is answered with the whole record.
                    .update = [&k](const BsActResult& r) { k.SetSpendscoreExchageData(r.spendscore_exch()); },
                    .remind = [&k](int) { return k.IsSpnedscoreExchangeNeedRemind(); },
                    .clear = [&k](int) { k.ClearSpendscoreExchageData(); },
                    .remind_name = RemindName::BackStageActSpendscoreExchPayback,
                    .event = &E::SPENDSCORE_EXCH_PAYBACK_DATA,
                    .data_kind = BsActData::kSpendscoreExch,
                    .result_kind = BsActResult::kSpendscoreExch});
}
