/*
 * Builds the pack lists of two acts from their configs and registers both acts with the model. The
 * lists come from config alone, while the number of buys left comes from a data message, so either
 * can change without the other.
 */
#include "game/back_stage_activity/kinds/limit_goods_kind.h"

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/reward_util.h"
#include "game/common/language.h"
#include "runtime/format_text.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/back_stage_activity/handlers/handler_sets.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
using bs_reward::Price;

}  // namespace

// The list is created before the config is looked up, so after init it is always set, if perhaps
// empty, and old packs never survive a failed rebuild.
void BsLimitGoodsKind::InitPacks(int act_id, std::optional<std::vector<BsPackRec>>& list) {
  list.emplace();
  const BsActCfg* cfg = model_.GetActCfgByActID(act_id);
  if (!cfg) return;
  const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg->config, "Rewards");
  const std::optional<nlohmann::json> money = bs_cfg::List(&cfg->config, "Money");
  const std::optional<nlohmann::json> gold = bs_cfg::List(&cfg->config, "Gold");
  // Rewards decides how many packs there are; Money and Gold only add to them by position, and
  // without Rewards their entries are not used.
  if (!rewards) return;
  for (std::size_t i = 1; i <= rewards->size(); ++i) {
    BsPackRec p;
    p.idx = static_cast<int>(i);
    if (money) p.money = Price(bs_cfg::At(*money, i));
    // The ingot text is always filled in: with no Gold list, or no usable entry at this position,
    // it shows 0.
    p.ingot = FormatText(Language::Text("Limited", "TextTitle"), gold ? bs_cfg::IntAt(*gold, i).value_or(0) : 0);
    p.awards = bs_cfg::Items(bs_cfg::At(*rewards, i), "pack awards");
    list->push_back(std::move(p));
  }
}

namespace {

namespace E = BackStageActivityEventType;
namespace RN = RemindName;

}  // namespace

void RegisterBsLimitGoodsSets(BackStageActivityData& data) {
  // One kind object serves both rows, and the rows share its functions' logic but no stored
  // values.
  auto& packs = data.Kind<BsLimitGoodsKind>();
  // No result handler is given, so a purchase shows here only when a new data message brings a
  // lower count.
  data.RegisterRow(ID::TIME_LIMIT_GOODS,
                   {.init = [&packs](int) { packs.InitLimitGoodsInfo(); },
                    .set = [&packs](const BsActData& a) { packs.SetLimitGoodsRestTime(a.rest_time()); },
                    .remind = [&packs](int) { return packs.IsLimitGoodsNeedRemind(); },
                    .clear = [&packs](int) { packs.ClearLimitGoodsData(); },
                    .remind_name = RN::BackStageActLimitGoods,
                    .event = &E::TIME_LIMITED_GOODS_DATA_CHANGE,
                    .data_kind = BsActData::kRestTime});
  // Both acts receive the same kind of message; it is the act's row that decides which count is
  // written and which event follows.
  data.RegisterRow(ID::TIME_LIMIT_GOODS_2,
                   {.init = [&packs](int) { packs.InitLimitGoodsInfoTwo(); },
                    .set = [&packs](const BsActData& a) { packs.SetLimitGoodsRestTimeTwo(a.rest_time()); },
                    .remind = [&packs](int) { return packs.IsLimitGoodsNeedRemindTwo(); },
                    .clear = [&packs](int) { packs.ClearLimitGoodsDataTwo(); },
                    .remind_name = RN::BackStageActLimitGoods2,
                    .event = &E::TIME_LIMITED_GOODS_DATA_CHANGE_2,
                    .data_kind = BsActData::kRestTime});
}
