/*
 * Keeps the spend-score shop in step with the server and the act's configuration. A full record
 * rebuilds the goods list by joining each goods position with its "itemList" entry, while a later
 * result changes one goods entry and the score, then fires an event for the view. The reminder
 * compares the prices left in the list with the score owned. The registration at the end ties
 * these steps to the act's row, so the rest of the model reaches them through callbacks.
 */
#include "game/back_stage_activity/kinds/spend_score_kind.h"

#include <algorithm>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/common/remind_name.h"
#include "game/back_stage_activity/handlers/handler_sets.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using bs_cfg::Int;

}  // namespace

void BsSpendScoreKind::InitSpendScoreShopData(const BsSpendScoreData& d) {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::SPEND_SCORE);
  if (!cfg || cfg->config.empty()) return;
  if (d.value() == 0 && d.awar_info_size() == 0) return;  // an empty record
  spend_score_shop_data.emplace();
  own_spend_score = d.value();
  const std::optional<nlohmann::json> items = bs_cfg::List(&cfg->config, "itemList");
  for (const BsSpendScoreGoods& g : d.awar_info()) {
    // The clamp to 0 comes before the cast, since a negative position would turn into a huge
    // unsigned index.
    const nlohmann::json* e = items ? bs_cfg::At(*items, static_cast<std::size_t>(std::max(g.pos(), 0))) : nullptr;
    // Sold-out goods never enter the list, which matches UpdateSpendScoreData erasing an entry
    // once its count runs out.
    if (!e || g.rest_cnt() <= 0) continue;
    BsSpendScoreGoodsRec r;
    r.idx = g.pos();
    // Limits the 64-bit value to 0..1073741824 so that the narrowing to int cannot overflow.
    r.limitNum = static_cast<int>(std::clamp<std::int64_t>(Int(e, "limitNum"), 0, 1 << 30));
    r.cost = Int(e, "needScore");
    r.rest_cnt = g.rest_cnt();
    r.awards_t = bs_cfg::Items(e, "award", "spend-score goods");
    spend_score_shop_data->push_back(std::move(r));
  }
}

void BsSpendScoreKind::UpdateSpendScoreData(const BsSpendScoreResult& r) {
  // The score is stored before the list is checked, so it stays current even when the goods are
  // not loaded or the index is unknown.
  own_spend_score = r.value();
  if (!spend_score_shop_data) return;
  auto it = std::find_if(spend_score_shop_data->begin(), spend_score_shop_data->end(),
                         [&](const BsSpendScoreGoodsRec& g) { return g.idx == r.idx(); });
  if (it == spend_score_shop_data->end()) return;
  if (r.rest_cnt() <= 0) {
    spend_score_shop_data->erase(it);
    GlobalEventSystem::Fire(E::SPEND_SCORE_DEL_ITEM);
    return;
  }
  it->rest_cnt = r.rest_cnt();
  // Listeners get a copy because one that clears or rebuilds the list would leave a reference into
  // the vector dangling.
  const BsSpendScoreGoodsRec copy = *it;
  GlobalEventSystem::Fire(E::SPEND_SCORE_UPDATE_ITEM, copy);
}

bool BsSpendScoreKind::IsSpendScoreNeedRemind() const {
  if (!spend_score_shop_data || spend_score_shop_data->empty()) return false;
  const std::int64_t score = GetOwnSpendScoreVal();
  // A price equal to the score counts: with 50 owned, goods at 50 light the reminder and goods at
  // 51 do not.
  return std::any_of(spend_score_shop_data->begin(), spend_score_shop_data->end(),
                     [score](const BsSpendScoreGoodsRec& g) { return g.cost <= score; });
}

namespace {

namespace RN = RemindName;

}  // namespace

void RegisterBsSpendScoreSets(BackStageActivityData& data) {
  auto& score = data.Kind<BsSpendScoreKind>();
  data.RegisterRow(ID::SPEND_SCORE,
                   {.set = [&score](const BsActData& a) { score.InitSpendScoreShopData(a.spend_score()); },
                    .update = [&score](const BsActResult& r) { score.UpdateSpendScoreData(r.spend_score()); },
                    .remind = [&score](int) { return score.IsSpendScoreNeedRemind(); },
                    .clear = [&score](int) { score.ClearSpendScoreData(); },
                    .remind_name = RN::BackStageActSpendScore,
                    .event = &E::SPEND_SCORE_DATA_CHANGE,
                    .data_kind = BsActData::kSpendScore,
                    .result_kind = BsActResult::kSpendScore});
}
