/*
 * Fills in the tables of settings and functions that shared activity pages run on when they show
 * operated activities. Each table pairs a data event with row factories and with functions that
 * read or push data when the page calls them. Those readers fetch the activity data afresh at each
 * call and fall back to an empty, zero or fixed value while there is none, so a page needs no null
 * checks of its own. The small helpers at the top turn config JSON and stored awards into the
 * types the rows take.
 */
#include "game/operate_activity/operate_charge_draw_twins.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "game/back_stage_activity/activity_source.h"
#include "game/common/language.h"
#include "game/operate_activity/boss_draw_pages.h"
#include "game/operate_activity/boss_items.h"
#include "game/operate_activity/draw_grid_items.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/multi_payback_kind.h"
#include "game/operate_activity/kinds/pray_tree_kind.h"
#include "game/operate_activity/kinds/secret_key_kind.h"
#include "game/operate_activity/kinds/sports_rank_kind.h"
#include "game/operate_activity/kinds/world_cup_boss_kind.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/operate_activity/operate_activity_items.h"
#include "game/operate_activity/operate_activity_views.h"
#include "runtime/format_text.h"

namespace {
namespace E = OperateActivityEventType;

// Carries over id, count and bind flag only; the wrapper's other fields keep their defaults. Order
// and duplicates are preserved, and an empty list gives an empty list.
std::vector<ItemDataWrapper> Wrapped(const std::vector<GiveGiftItem>& items) {
  std::vector<ItemDataWrapper> out;
  out.reserve(items.size());
  for (const GiveGiftItem& i : items) {
    ItemDataWrapper w;
    w.item_id = i.item_id;
    w.num = i.num;
    w.is_bind = i.is_bind;
    out.push_back(w);
  }
  return out;
}

// The initialisers are matched to the struct's fields by position, so their order has to follow
// its declaration. PrayTreeTwoTraits hands out this object's address, which stays valid because
// the object has static storage.
const PrayTreeTwoSource kPrayTreeTwo{
    ActFramework::Operated,
    &E::PRAY_MONEY_TREE_DATA_CHANGE_2,
    [] { return MakeRenderFactory<OperateActPrayYBPoolRenderTwo>(); },
    [] {
      const OperateActivityData* d = ActivitySource::OperatedData();
      if (!d) return BsPrayTreeInfo{};
      const PrayTreeInfo t = d->Kind<OpPrayTreeKind>().GetPrayMoneyTreeCfgInfoTwo();
      BsPrayTreeInfo out;
      out.cost_type = t.cost_type;
      out.exchange = t.exchange;
      out.show_item_list = Wrapped(t.show_item_list);
      return out;
    },
    [](GridScroll& grid) {
      const OperateActivityData* d = ActivitySource::OperatedData();
      grid.SetDataList(d ? d->Kind<OpPrayTreeKind>().GetPrayMoneyTreeCfgInfoTwo().yb_pool_info
                         : std::vector<PrayPoolRow>{});
    },
    [] {
      const OperateActivityData* d = ActivitySource::OperatedData();
      // The typed zero makes the result at least 64 bits wide, so a large score is not narrowed to
      // int by the fallback.
      return d ? d->Kind<OpPrayTreeKind>().GetPrayMoneyTreeTwoMyScore() : std::int64_t{0};
    },
    [] {
      // Reading the winnings also uses them up: they are copied into wrappers first and then
      // emptied from the store, so a second call returns an empty list and one win is not shown
      // twice. The pointer is non-const because of that emptying.
      OperateActivityData* d = ActivitySource::OperatedData();
      if (!d) return std::vector<ItemDataWrapper>{};
      std::vector<ItemDataWrapper> won = Wrapped(d->Kind<OpPrayTreeKind>().GetPrayMoneyGetAwardsInfoTwo());
      if (!won.empty()) d->Kind<OpPrayTreeKind>().EmptyGetAwardsInfoTwo();
      return won;
    },
};

// Returns a borrowed pointer into the activity data, so fetch it again for each use rather than
// keeping it. It is null when there is no data, no entry for the activity, or an entry without a
// config.
const nlohmann::json* SecretKeyConfig() {
  const OperateActivityData* d = ActivitySource::OperatedData();
  const OperateActCfg* cfg = d ? d->GetActCfgByActID(OPERATE_ACTIVITY_ID::SECRET_KEY_TREASURE) : nullptr;
  return cfg ? cfg->config.get() : nullptr;
}

// Limits a value instead of letting the cast wrap: 3000000000 becomes 2147483647. The comparison
// is forced to 64 bits because the limits themselves are of type int.
int ClampedInt(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The braces fill GiveGiftItem by position, so id, count and bind must stay in the order of its
// fields.
GiveGiftItem ItemAt(const nlohmann::json* e) {
  return {ClampedInt(operact::Int(e, "id")), ClampedInt(operact::Int(e, "count")), ClampedInt(operact::Int(e, "bind"))};
}

// Takes an index from 0 and treats a missing state as 0. With states {2, 1}, index 1 gives 1 and
// index 2 gives 0, so config entries beyond the stored states still get a value.
int StateAt(const std::vector<int>& states, std::size_t i) { return i < states.size() ? states[i] : 0; }

}  // namespace

namespace {
// Starts from a copy of the back-stage page's traits, so everything except the id and the source
// follows that page. Copying inside a function, when a page is constructed, avoids relying on the
// order in which source files initialise their statics.
BsPrayTreeTraits PrayTreeTwoTraits() {
  BsPrayTreeTraits t = BackStageActPrayTreePageTwo::kTraits;
  t.act_id = OPERATE_ACTIVITY_ID::PRAY_MONEY_TREE_2;
  t.source = &kPrayTreeTwo;
  return t;
}
}  // namespace

OperateActPrayTreePageTwo::OperateActPrayTreePageTwo() : BsPrayTreePage(PrayTreeTwoTraits()) {}

// Fields not named here keep the defaults of RepeatChargeTraits.
const RepeatChargeTraits OperateRepeatChargePage::kTraits{
    .sum_space = -10, .sum_scale = 1.2, .rest_mainui_digits = true, .rest_space = -6};

const MultiStagePaybackTraits OperateActMultiStagePayback::kTraits{
    &E::MULTI_PAYBACK_DATA,
    [] { return MakeRenderFactory<OperateActMultiStagePaybackRender>(); },
    [](ListView& list) {
      const OperateActivityData* d = ActivitySource::OperatedData();
      list.SetDataList(d ? d->Kind<OpMultiPaybackKind>().GetMultiPaybackData() : std::vector<MultiPaybackRow>{});
    },
    [] {
      const OperateActivityData* d = ActivitySource::OperatedData();
      // The fallback without data is 3, not 0.
      return d ? d->Kind<OpMultiPaybackKind>().GetMultiPaybackRestAwarCnt() : 3;
    },
    true,
};

const WorldCupBossTraits OperActWorldCupBossPage::kTraits{
    &E::WORLD_CUP_BOSS_DATA,
    [] { return MakeRenderFactory<OperateActWorldCupBossRender>(); },
    OperateActWorldCupBossRender::kW,
    []() -> const nlohmann::json* {
      const OperateActivityData* d = ActivitySource::OperatedData();
      const OperateActCfg* cfg = d ? d->GetActCfgByActID(OPERATE_ACTIVITY_ID::WORLD_CUP_BOSS) : nullptr;
      return cfg ? cfg->config.get() : nullptr;
    },
    []() -> std::optional<WorldCupBossScene> {
      const OperateActivityData* d = ActivitySource::OperatedData();
      // Points at the optional held in the activity data, so three things have to be ruled out in
      // this order: no data, an empty optional, and a place without a name. Any of them yields no
      // scene, and the dereferences below rely on all three checks.
      const std::optional<WorldCupBossPlace>* place =
          d ? &d->Kind<OpWorldCupBossKind>().GetWorldCupBossRefrSceneInfo() : nullptr;
      if (!place || !*place || !(*place)->name) return std::nullopt;
      return WorldCupBossScene{*(*place)->name, (*place)->pos_x, (*place)->pos_y};
    },
    [](ListView& list) {
      const OperateActivityData* d = ActivitySource::OperatedData();
      // The data pointer is tested before the getter is called, and the getter's result before it
      // is dereferenced. Both branches produce a vector by value, as the conditional needs one
      // common type.
      list.SetDataList(d && d->Kind<OpWorldCupBossKind>().GetWorldCupBossData()
                           ? *d->Kind<OpWorldCupBossKind>().GetWorldCupBossData()
                           : std::vector<WorldCupBossGoods>{});
    },
};

// ---- The open-day window's ranking panel ----

const SportsRankPanelTraits kOperateRankPanel{
    ActFramework::Operated,
    [] { return MakeRenderFactory<OperateSportsRankItem>(); },
    [](int act_id) -> std::optional<SportsRankShown> {
      const OperateActivityData* d = ActivitySource::OperatedData();
      if (!d) return std::nullopt;
      SportsRankShown s;
      // A missing schedule entry does not stop the panel: the description stays empty and both
      // thresholds become 0, while rank, value and money are still read by activity id.
      const OperateActCfg* cfg = d->GetActCfgByActID(act_id);
      // Always the schedule's description: the great rankings have no image here.
      s.desc = cfg ? cfg->act_desc : std::string();
      s.rank = d->Kind<OpSportsRankKind>().GetSportsRankMyRankByActID(act_id);
      s.need_min = cfg ? operact::Int(cfg->config.get(), "needMinValue") : 0;
      s.need_charge = cfg ? operact::Int(cfg->config.get(), "needRechargeValue") : 0;
      s.word = OperateActivityData::GetChargeOrSpendStr(act_id);
      s.type = OperateActivityData::GetSportsRankType(act_id).value_or(0);
      s.value = d->Kind<OpSportsRankKind>().GetSportsRankMyValuByActID(act_id);
      // The attribute name is assigned only when the lookup finds one, so otherwise the field
      // keeps its default.
      if (std::string name = OperateActivityData::GetAttrNameByActID(act_id); !name.empty())
        s.attr_name = std::move(name);
      s.money = d->Kind<OpSportsRankKind>().GetSportsRankMyMoneyByActID(act_id);
      return s;
    },
    [](ListView& list, int act_id) {
      const OperateActivityData* d = ActivitySource::OperatedData();
      // A null pointer stands for no ranking and becomes an empty list; otherwise the tiers are
      // copied.
      const std::vector<SportsRankTier>* tiers =
          d ? d->Kind<OpSportsRankKind>().GetSportsRankCfgByActID(act_id) : nullptr;
      list.SetDataList(tiers ? *tiers : std::vector<SportsRankTier>{});
    },
};

// ---- Secret-key treasure ----

const SecretKeyTraits OperateActSecretKeyTreasure::kTraits{
    &E::SECRET_KEY_TREASURE_DATA,
    [] { return MakeRenderFactory<OperateActSecretKeyNumRender>(); },
    [] { return MakeRenderFactory<OperateActSecretKeyLineAwardRender>(); },
    [] { return MakeRenderFactory<SecretKeyEvtRender>(); },
    [] { return MakeRenderFactory<SecretKeySecretAwardRender>(); },
    []() -> std::optional<SecretKeyShown> {
      const OperateActivityData* d = ActivitySource::OperatedData();
      // Until a state has been stored, the page gets nullopt rather than a set of zeros. The
      // struct below is filled by position, so its argument order matters.
      if (!d || !d->Kind<OpSecretKeyKind>().GetSecretKeyState()) return std::nullopt;
      const SecretKeyState& k = *d->Kind<OpSecretKeyKind>().GetSecretKeyState();
      return SecretKeyShown{k.cur_num, k.score,   k.used_cnt,       k.get_cnt,
                            k.can_buy, k.buy_cnt, k.first_buy_cost, k.per_buy_add_cost};
    },
    [](GridScroll* grid, const std::vector<engine::RefPtr<BaseRender>>& lines, ListView* events, ListView* secrets) {
      const OperateActivityData* d = ActivitySource::OperatedData();
      // Without a state this returns before touching any list, so the widgets keep what they last
      // showed. The grid, events and secrets pointers may each be null and are then skipped.
      if (!d || !d->Kind<OpSecretKeyKind>().GetSecretKeyState()) return;
      const SecretKeyState& k = *d->Kind<OpSecretKeyKind>().GetSecretKeyState();
      if (grid) {
        std::vector<SecretKeyNumTile> pool;
        for (int st : k.num_pool) pool.push_back({st});
        grid->SetDataList(pool);
      }
      const nlohmann::json* config = SecretKeyConfig();
      // A line award shows the first of its awards; a secret award every one of its awards.
      const nlohmann::json* line_list = operact::List(config, "lineList");
      // Stops at the shorter of the configured lines and the widgets passed in: with 8 configured
      // lines and 6 widgets, 6 are filled. Testing line_list first keeps a missing config from
      // being dereferenced.
      for (std::size_t i = 0; line_list && i < line_list->size() && i < lines.size(); ++i) {
        // The JSON helper is given positions counted from 1, while the widgets and states are
        // indexed from 0.
        const nlohmann::json* e = operact::At(line_list, i + 1);
        lines[i]->SetData(
            SecretKeyLineAward{StateAt(k.line_award_state, i), ItemAt(operact::At(operact::List(e, "awards"), 1))});
      }
      if (events) events->SetDataList(k.events);
      if (secrets) {
        std::vector<SecretKeySecretAward> rows;
        const nlohmann::json* ex = operact::List(config, "exLineAwards");
        // Makes one row per configured entry, whether or not a state exists for it. With 3 entries
        // and line_achieve_state {1}, the rows get the states 1, 0 and 0.
        for (std::size_t i = 0; ex && i < ex->size(); ++i) {
          const nlohmann::json* e = operact::At(ex, i + 1);
          SecretKeySecretAward a;
          a.str = FormatText(Language::Text("OperateActivity", "SecretKeyTreasureLineAchieve"),
                             ClampedInt(operact::Int(e, "lineNum")));
          a.state = StateAt(k.line_achieve_state, i);
          const nlohmann::json* awards = operact::List(e, "awards");
          // Here n itself is the position from 1, hence the inclusive upper bound.
          for (std::size_t n = 1; awards && n <= awards->size(); ++n)
            a.awards.push_back(ItemAt(operact::At(awards, n)));
          rows.push_back(std::move(a));
        }
        secrets->SetDataList(rows);
      }
    },
};
