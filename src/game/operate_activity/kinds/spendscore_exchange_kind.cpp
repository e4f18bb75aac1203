/*
 * Prepares exchange goods and recharge payback tiers from config, then lays the server's remaining
 * counts over them. InitSpendscoreExchage has to run before SetSpendscoreExchageData, because the
 * latter fills existing rows and never creates any. Goods, tiers and the server's lists are
 * matched purely by position, so their order carries meaning. The reminder and the payback lines
 * read the merged result.
 */
#include "game/operate_activity/kinds/spendscore_exchange_kind.h"

#include <algorithm>
#include <string>

#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/shop_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/format_text.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

void OpSpendscoreExchangeKind::InitSpendscoreExchage() {
  // Resetting first means a missing config leaves an empty but present list and a score of 0, not
  // the values of an earlier run.
  spendscore_exchange_item_data.emplace();
  spendscore_exchange_awards_info.clear();
  own_exchange_spendscore_num = 0;
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::SPENDSCORE_EXCHANGE_PAYBACK);
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  const nlohmann::json* goods = operact::List(row, "itemList");
  const nlohmann::json* tiers = operact::List(row, "Awards");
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
  for (std::size_t i = 1; tiers && i <= tiers->size(); ++i) {
    const nlohmann::json* t = operact::At(tiers, i);
    SpendscoreExchTier tier;
    tier.needRechargeGold = operact::Int(t, "needRechargeGold");
    const nlohmann::json* rates = operact::List(t, "precentBack");
    for (std::size_t k = 1; rates && k <= rates->size(); ++k) {
      const nlohmann::json* rt = operact::At(rates, k);
      // The last member is the ticket count, 0 until a server record fills it.
      tier.rates.push_back(
          {static_cast<int>(operact::Int(rt, "rateId")), static_cast<int>(operact::Int(rt, "backRate")), 0});
    }
    // Tier i describes good i. With three goods and two tiers, the third good gets no title or
    // starting restNum here; extra tiers are still kept for the payback lines.
    if (i <= spendscore_exchange_item_data->size()) {
      SpendscoreExchRow& r = (*spendscore_exchange_item_data)[i - 1];
      r.restNum = r.limitNum;
      r.needRechargeGold = tier.needRechargeGold;
      // 30 stands when no rate of the tier has the good's rateId. With rates 1 at 50 and 2 at 80,
      // rateId 2 gives 80 and rateId 5 keeps 30. The loop does not stop at a match, so the last of
      // two equal ids wins.
      r.backRate = 30;
      for (const SpendscoreExchRate& rt : tier.rates)
        if (rt.rateId == r.rateId) r.backRate = rt.backRate;
      // The text takes a tenth of the recharge value: 1000 at a rate of 80 puts 100 and "80%" into
      // the format.
      r.titleTxt = FormatText(fmt, r.needRechargeGold / 10, std::to_string(r.backRate) + "%");
    }
    spendscore_exchange_awards_info.push_back(std::move(tier));
  }
}

void OpSpendscoreExchangeKind::SetSpendscoreExchageData(const OperateActData& d) {
  if (!op_shop::OfKind(d.kind_case() == OperateActData::kSpendscoreExch, d.act_id(), "score exchange")) return;
  const OpSpendscoreExchData& m = d.spendscore_exch();
  own_exchange_spendscore_num = m.spendscore();
  // The score above is kept even when there are no rows for the counts to land on.
  if (!spendscore_exchange_item_data || spendscore_exchange_item_data->empty()) return;
  auto& rows = *spendscore_exchange_item_data;
  // The shorter list sets the limit: three rows and two sent counts leave the third row's restNum
  // as it was, and surplus counts are ignored.
  const std::size_t n = std::min(rows.size(), static_cast<std::size_t>(m.item_info().size()));
  for (std::size_t i = 0; i < n; ++i) rows[i].restNum = m.item_info().Get(static_cast<int>(i));
  for (std::size_t i = 0; i < spendscore_exchange_awards_info.size(); ++i) {
    const OpSpendscoreExchData::Tier* t =
        i < static_cast<std::size_t>(m.payback_info().size()) ? &m.payback_info().Get(static_cast<int>(i)) : nullptr;
    auto& rates = spendscore_exchange_awards_info[i].rates;
    for (std::size_t j = 0; j < rates.size(); ++j)
      rates[j].restNum =
          t && j < static_cast<std::size_t>(t->tickets().size()) ? t->tickets().Get(static_cast<int>(j)) : 0;
  }
}

// After this, SetSpendscoreExchageData only stores the score until InitSpendscoreExchage builds
// the rows again.
void OpSpendscoreExchangeKind::ClearSpendscoreExchageData() {
  spendscore_exchange_item_data.reset();
  spendscore_exchange_awards_info.clear();
}

bool OpSpendscoreExchangeKind::IsSpnedscoreExchangeNeedRemind() {
  if (!spendscore_exchange_item_data) return false;
  const std::int64_t score = own_exchange_spendscore_num.value_or(0);
  // A good counts only when it has stock and is affordable; an unset restNum is read as 0, so a
  // row without a count gives no reminder.
  return std::any_of(spendscore_exchange_item_data->begin(), spendscore_exchange_item_data->end(),
                     [score](const SpendscoreExchRow& r) { return r.restNum.value_or(0) > 0 && r.needScore <= score; });
}

// Flattens the tiers into one line per rate, in config order: two tiers of three rates give six
// lines. The lines are built anew on each call, so they show the counts of that moment.
std::vector<SpendscoreExchLine> OpSpendscoreExchangeKind::GetSpendscoreExchangeAwardsInfo() const {
  std::vector<SpendscoreExchLine> lines;
  const std::string fmt =
      Language::Get("OperateActivity", "SpendscoreExchangePaybackTxts", 1).value_or("SpendscoreExchangePaybackTxts");
  for (const SpendscoreExchTier& t : spendscore_exchange_awards_info)
    for (const SpendscoreExchRate& r : t.rates)
      lines.push_back({FormatText(fmt, t.needRechargeGold / 10, std::to_string(r.backRate) + "%"), r.restNum});
  return lines;
}

void RegisterOpSpendscoreExchangeSets(OperateActivityData& data) {
  auto& k = data.Kind<OpSpendscoreExchangeKind>();
  // No update handler is given, so counts change through whole records only.
  data.RegisterRow(ID::SPENDSCORE_EXCHANGE_PAYBACK,
                   {.init = [&k](int) { k.InitSpendscoreExchage(); },
                    .set = [&k](const OperateActData& a) { k.SetSpendscoreExchageData(a); },
                    .remind = [&k](int) { return k.IsSpnedscoreExchangeNeedRemind(); },
                    .clear = [&k](int) { k.ClearSpendscoreExchageData(); },
                    .remind_name = RemindName::OpActSpendscoreExchPayback,
                    .event = &E::SPENDSCORE_EXCH_PAYBACK_DATA,
                    .names = "score exchange"});
}
