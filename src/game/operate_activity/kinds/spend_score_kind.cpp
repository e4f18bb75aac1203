/*
 * Builds the spend-score shop from the goods window that fits the open-server day and the stock
 * the server reports, then keeps it current from single results. InitSpendScoreShopData makes the
 * rows, UpdateSpendScoreData changes or removes them, and the reminder compares their cost with
 * the score held here. The list holds only rows with stock left, and the other methods rely on
 * that.
 */
#include "game/operate_activity/kinds/spend_score_kind.h"

#include <algorithm>

#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/shop_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/event_system.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

void OpSpendScoreKind::InitSpendScoreShopData(const OperateActData& d) {
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::SPEND_SCORE);
  const nlohmann::json* windows = cfg ? operact::List(cfg->config.get(), "Items") : nullptr;
  // Missing or empty windows end the call before any field is touched, so earlier data stays.
  if (!windows || windows->empty()) return;
  if (!op_shop::OfKind(d.kind_case() == OperateActData::kSpendScore, d.act_id(), "spend score")) return;
  const OpSpendScoreData& m = d.spend_score();
  const int day = model_.OpenServerDay();
  // The first window is the fallback when no range holds the day. With ranges 1-3 and 4-7, day 5
  // picks the second window and day 9 falls back to the first. Both bounds are inclusive, and the
  // first match wins.
  const nlohmann::json* window = operact::At(windows, 1);
  for (std::size_t i = 1; i <= windows->size(); ++i) {
    const nlohmann::json* cond = operact::List(operact::At(windows, i), "cond");
    if (operact::IntAt(cond, 1) <= day && day <= operact::IntAt(cond, 2)) {
      window = operact::At(windows, i);
      break;
    }
  }
  const nlohmann::json* goods = operact::List(window, "itemList");
  spend_score_shop_data.emplace();
  own_spend_score = m.value();
  for (const OperateIdxRest& e : m.awar_info()) {
    const nlohmann::json* good = operact::At(goods, static_cast<std::size_t>(std::max(e.idx(), 0)));
    // A good that the chosen window lacks, or one with no stock, gets no row. ApplyStock keeps the
    // same rule later by erasing a row whose stock drops to 0.
    if (!good || e.rest_cnt() <= 0) continue;
    SpendScoreRow row;
    row.idx = e.idx();
    row.limitNum = static_cast<int>(operact::Int(good, "limitNum"));
    row.cost = operact::Int(good, "needScore");
    row.rest_cnt = e.rest_cnt();
    row.awards_t = op_shop::ItemsOf(operact::List(good, "award"), "spend score awards");
    spend_score_shop_data->push_back(std::move(row));
  }
  acient_temple_boss_info.assign(m.boss_info().begin(), m.boss_info().end());
}

void OpSpendScoreKind::UpdateSpendScoreData(const OperateActResult& r) {
  // The score is taken before the row lookup, so it is updated even when the result's idx matches
  // no row.
  if (r.kind_case() == OperateActResult::kScore) own_spend_score = r.score().value();
  const auto [found, removed] = op_shop::ApplyStock(spend_score_shop_data, r);
  if (!found) return;
  if (removed) {
    // The row is already erased when this fires, and the event carries no idx; an update passes
    // the idx of the row that stays.
    GlobalEventSystem::Fire(E::SPEND_SCORE_DEL_ITEM);
  } else {
    GlobalEventSystem::Fire(E::SPEND_SCORE_UPDATE_ITEM, r.idx());
  }
}

void OpSpendScoreKind::ClearSpendScoreData() {
  spend_score_shop_data.reset();
  own_spend_score = 0;
}

bool OpSpendScoreKind::IsSpendScoreNeedRemind() {
  if (!spend_score_shop_data) return false;
  const std::int64_t score = own_spend_score;
  // Stock needs no test here because sold-out rows are not in the list. A cost equal to the score
  // counts: score 50 against costs 80 and 50 gives true.
  return std::any_of(spend_score_shop_data->begin(), spend_score_shop_data->end(),
                     [score](const SpendScoreRow& r) { return r.cost <= score; });
}

std::optional<int> OpSpendScoreKind::GetAcientTempleBossInfo(int boss) const {
  // Bosses are numbered from 1: with three entries, boss 3 reads element 2, while 0 and 4 give
  // nullopt.
  if (boss < 1 || boss > static_cast<int>(acient_temple_boss_info.size())) return std::nullopt;
  return acient_temple_boss_info[static_cast<std::size_t>(boss - 1)];
}

void RegisterOpSpendScoreSets(OperateActivityData& data) {
  // The ancient temple shows the spend score's counts; its row only names it.
  data.RegisterRow(ID::ACIENT_TEMPLE, {.names = "ancient temple"});
  auto& k = data.Kind<OpSpendScoreKind>();
  data.RegisterRow(ID::SPEND_SCORE, {.set = [&k](const OperateActData& a) { k.InitSpendScoreShopData(a); },
                                     .update = [&k](const OperateActResult& r) { k.UpdateSpendScoreData(r); },
                                     .remind = [&k](int) { return k.IsSpendScoreNeedRemind(); },
                                     .clear = [&k](int) { k.ClearSpendScoreData(); },
                                     .remind_name = RemindName::OpActSpendScore,
                                     .event = &E::SPEND_SCORE_DATA_CHANGE,
                                     .names = "spend score"});
}
