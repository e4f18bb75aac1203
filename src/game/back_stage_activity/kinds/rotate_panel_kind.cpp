// The rotate panel: the turns the spent money earns, the sectors and their prizes, and the
// pointer's target.
#include "game/back_stage_activity/kinds/rotate_panel_kind.h"

#include <algorithm>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/periphery_cfg.h"
#include "game/back_stage_activity/national_day_acts/periphery_events.h"
#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;
using periphery::CfgOf;

ItemDataWrapper ItemOf(const nlohmann::json* row) {
  ItemDataWrapper w;
  w.item_id = static_cast<int>(bs_cfg::Int(row, "id"));
  w.num = static_cast<int>(bs_cfg::Int(row, "count"));
  w.is_bind = static_cast<int>(bs_cfg::Int(row, "bind"));
  return w;
}

}  // namespace

// The turns and the target are reset even when no configuration is found; the earlier summary then
// stays as it was.
void BsRotatePanelKind::InitRotatePanelAwardCfgInfo() {
  own_can_rotate_cnt = 0;
  rotate_panel_target_idx = 0;
  const nlohmann::json* cfg = CfgOf(model_, ID::ROTATE_PANEL_AWARD);
  if (!cfg) return;
  RotatePanelCfgInfo info;
  info.first_refe_cost = bs_cfg::Int(cfg, "firstRefreshCost");
  info.refresh_cost_add = bs_cfg::Int(cfg, "refreshCostAdd");
  info.refe_add_base_cnt = bs_cfg::Int(cfg, "addMoneyCount");
  info.per_cnt_need_gold = bs_cfg::Int(cfg, "everyCountNeedGold");
  // Prizes are keyed by their place in the list, counted from 1, which is the idx the server's
  // sectors refer to.
  if (const std::optional<nlohmann::json> list = bs_cfg::List(cfg, "ItemList"))
    for (std::size_t i = 1; i <= list->size(); ++i) info.icons_bag[static_cast<int>(i)] = ItemOf(bs_cfg::At(*list, i));
  rotate_panel_award_cfg_info = std::move(info);
}

namespace {
// floor(money / per) - used; a divisor of 0 or less earns no turn.
int TurnsLeft(std::int64_t money, std::int64_t per, int used) {
  if (per <= 0) return 0;
  // Money of 250 at 100 per turn earns 2; with 3 used the result is -1, which readers treat as no
  // turn.
  const std::int64_t earned = money > 0 ? money / per : 0;
  // The clamp keeps the cast to int in range for very large sums of money.
  return static_cast<int>(std::clamp<std::int64_t>(SaturatingSub(earned, used), -1'000'000'000, 1'000'000'000));
}
}  // namespace

// The configuration must come first, since the price of a turn is needed to count the turns.
void BsRotatePanelKind::SetRotatePanelAwardData(const BsRotatePanelData& d) {
  if (!rotate_panel_award_cfg_info) {
    model_.LogOnce(ID::ROTATE_PANEL_AWARD, "data before the configuration");
    return;
  }
  // The whole message is kept, because later results change its sectors and reuse its money and
  // position map.
  rotate_panel_award_data = d;
  if (rotate_panel_award_cfg_info->per_cnt_need_gold <= 0)
    model_.LogOnce(ID::ROTATE_PANEL_AWARD, "everyCountNeedGold of 0 or less");
  own_can_rotate_cnt = TurnsLeft(d.my_money(), rotate_panel_award_cfg_info->per_cnt_need_gold, d.use_cnt());
  GlobalEventSystem::Fire(E::ROTATE_PANEL_AWARD_TOTAL_DATA);
}

// Translates a prize idx into the sector where it is shown, counted from 1. If idx 7 maps to 3,
// the target is 3 and the sector is item_list(2). An idx without a valid sector leaves the target
// untouched, so callers that must notice this have to check for it.
void BsRotatePanelKind::SetRotatePanelAwardTargetIdx(int idx) {
  if (!rotate_panel_award_data) return;
  const auto& map = rotate_panel_award_data->itemidx_to_showidx();
  const auto it = map.find(idx);
  if (it == map.end() || it->second < 1 || it->second > rotate_panel_award_data->item_list_size()) {
    model_.LogOnce(ID::ROTATE_PANEL_AWARD, "a prize without a shown position among the sectors");
    return;
  }
  rotate_panel_target_idx = it->second;
}

void BsRotatePanelKind::UpdateRotatePanelAwardData(const BsRotatePanelResult& r) {
  if (!rotate_panel_award_cfg_info || !rotate_panel_award_data) {
    model_.LogOnce(ID::ROTATE_PANEL_AWARD, "a result before the data");
    return;
  }
  const std::int64_t per = rotate_panel_award_cfg_info->per_cnt_need_gold;
  switch (r.oper_type()) {
    case 1:
      SetRotatePanelAwardTargetIdx(r.idx());
      // The money comes from the stored data and the used count from the answer, so the turns drop
      // without a new full message.
      own_can_rotate_cnt = TurnsLeft(rotate_panel_award_data->my_money(), per, r.use_cnt());
      GlobalEventSystem::Fire(E::ROTATE_PANEL_AWARD_BEGIN_ROTATE);
      break;
    case 2: {
      // The setter reports nothing, so the target is zeroed first: if it is still below 1
      // afterwards, the lookup failed. The old target is then put back and no event goes out.
      const int before = rotate_panel_target_idx;
      rotate_panel_target_idx = 0;
      SetRotatePanelAwardTargetIdx(r.idx());
      const int pos = rotate_panel_target_idx;
      if (pos < 1) {
        rotate_panel_target_idx = before;
        return;
      }
      // The position was tested against the sector count in the setter, so pos - 1 is a valid
      // index. The change goes into the stored data, where GetRotatePanelAwardCfgInfo reads it.
      rotate_panel_award_data->mutable_item_list(pos - 1)->set_state(r.state());
      GlobalEventSystem::Fire(E::ROTATE_PANEL_RESULT_BACK, RotatePanelResult{r.pop_flag(), pos, {}, r.state()});
      break;
    }
    case 4:
      own_can_rotate_cnt = TurnsLeft(rotate_panel_award_data->my_money(), per, r.use_cnt());
      // Several prizes have no single sector, so the position is left empty. The prize indexes go
      // out as received, not translated into positions.
      GlobalEventSystem::Fire(
          E::ROTATE_PANEL_RESULT_BACK,
          RotatePanelResult{r.pop_flag(), std::nullopt, std::vector<int>(r.awar_idx_t().begin(), r.awar_idx_t().end()),
                            r.state()});
      break;
    default:
      break;  // a refresh: the new wheel comes as data
  }
}

// Joins the server's sectors with the configured items, in sector order. A sector whose idx is not
// configured keeps a default item instead of being skipped, so the entries still line up with the
// wheel.
std::vector<BsRotatePanelKind::RotatePanelPrize> BsRotatePanelKind::GetRotatePanelAwardCfgInfo() const {
  std::vector<RotatePanelPrize> out;
  if (!rotate_panel_award_cfg_info || !rotate_panel_award_data) return out;
  for (const BsRotatePanelSector& s : rotate_panel_award_data->item_list()) {
    const auto it = rotate_panel_award_cfg_info->icons_bag.find(s.idx());
    RotatePanelPrize p;
    p.idx = s.idx();
    if (it != rotate_panel_award_cfg_info->icons_bag.end()) p.item = it->second;
    p.state = s.state();
    out.push_back(p);
  }
  return out;
}

// The pointer leads into the stored summary, so it must not be kept across a new configuration or
// a clear.
const ItemDataWrapper* BsRotatePanelKind::GetRotatePanelOneAwardCfg(int idx) const {
  if (!rotate_panel_award_cfg_info) return nullptr;
  const auto it = rotate_panel_award_cfg_info->icons_bag.find(idx);
  return it == rotate_panel_award_cfg_info->icons_bag.end() ? nullptr : &it->second;
}

std::string BsRotatePanelKind::GetRotatePanelTipTxt() {
  if (!rotate_panel_award_cfg_info || !rotate_panel_award_data) return {};
  auto text = [](int n) { return Language::Get("BackStageActivity", "RotatePanelAward", n).value_or(""); };
  if (own_can_rotate_cnt > 0) return FormatText(text(1), own_can_rotate_cnt);
  const std::int64_t per = rotate_panel_award_cfg_info->per_cnt_need_gold;
  // Returns before the remainder below, which would divide by zero.
  if (per <= 0) {
    model_.LogOnce(ID::ROTATE_PANEL_AWARD, "everyCountNeedGold of 0 or less");
    return FormatText(text(2), 0);
  }
  // The text asks for the money still missing for the next turn, a whole turn's worth on a step.
  const std::int64_t money = std::max<std::int64_t>(0, rotate_panel_award_data->my_money());
  // At 100 per turn, money of 250 asks for 50 more and money of 300 for the full 100.
  return FormatText(text(2), per - money % per);
}

// The price rises in steps of several refreshes. With a first cost of 10, 5 added per step, 3
// refreshes a step and 7 done, 7 / 3 gives 2 steps and a price of 20.
std::int64_t BsRotatePanelKind::GetRotatePanelRefreNeedMoney() {
  if (!rotate_panel_award_cfg_info || !rotate_panel_award_data) return 0;
  const RotatePanelCfgInfo& c = *rotate_panel_award_cfg_info;
  // With no valid step size the price stays at the first cost, and the division below is not
  // reached.
  if (c.refe_add_base_cnt <= 0) {
    model_.LogOnce(ID::ROTATE_PANEL_AWARD, "addMoneyCount of 0 or less");
    return c.first_refe_cost;
  }
  const std::int64_t steps = std::max(0, rotate_panel_award_data->refr_cnt()) / c.refe_add_base_cnt;
  return SaturatingAdd(c.first_refe_cost, SaturatingMul(steps, c.refresh_cost_add));
}

// The callbacks keep a reference to the kind, so it has to outlive the row.
void RegisterBsRotatePanelSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsRotatePanelKind>();
  // No event: the handlers fire the page's events themselves.
  data.RegisterRow(ID::ROTATE_PANEL_AWARD,
                   {.init = [&k](int) { k.InitRotatePanelAwardCfgInfo(); },
                    .set = [&k](const BsActData& a) { k.SetRotatePanelAwardData(a.rotate_panel()); },
                    .update = [&k](const BsActResult& r) { k.UpdateRotatePanelAwardData(r.rotate_panel()); },
                    .remind = [&k](int) { return k.IsRotatePanelAwardNeedRemind(); },
                    .clear = [&k](int) { k.ClearRotatePanelAwardData(); },
                    .remind_name = RN::BackStageActRotatePanelAward,
                    .data_kind = BsActData::kRotatePanel,
                    .result_kind = BsActResult::kRotatePanel});
}
