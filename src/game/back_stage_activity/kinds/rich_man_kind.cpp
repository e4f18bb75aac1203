// The dice board: the board awards by lap, read from its configuration when it arrives; the
// player's dice, laps, cell and lap chests; rolls, purchases and chest fetches.
#include "engine/log.h"
#include "game/back_stage_activity/kinds/rich_man_kind.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

constexpr int kCells = 24;
constexpr int kChests = 5;

// Logs once per kind of fault, so a server repeating it does not flood the log.
void LogRichManOnce(const std::string& what) {
  // The whole message is part of the key, so cell 25 and cell 30 get one log line each.
  if (engine::logging::FirstTime("BackStageActivityData rich man " + what))
    Log("[BackStageActivityData] rich man: ", what);
}

// Saturates instead of wrapping, so a number beyond the int range cannot turn into some other
// valid lap or cell.
int ClampInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

// Builds the lap to cell to item map. A missing or empty configuration returns before anything is
// cleared, so an earlier map stays in use.
void BsRichManKind::InitRichManShowAwardCfgMap() {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::RICH_MAN);
  if (!cfg || !cfg->config.is_object() || cfg->config.empty()) return;
  richman_max_circle = ClampInt(bs_cfg::Int(&cfg->config, "maxCircleNum"));
  richman_showaward_cfg_map.clear();
  // Set before the groups are read, because SetRichManData refuses all data until this flag is
  // true.
  richman_map_built_ = true;
  const std::optional<nlohmann::json> groups = bs_cfg::List(&cfg->config, "AwardsList");
  if (!groups) return;
  for (const nlohmann::json& g : *groups) {
    const std::optional<nlohmann::json> laps = bs_cfg::List(&g, "circleList");
    if (!laps) continue;
    std::vector<int> group_laps;
    // IntAt counts from 1, hence the loop bounds. An entry that gives no integer is skipped and
    // the rest of the list still counts.
    for (std::size_t i = 1; i <= laps->size(); ++i)
      if (const std::optional<std::int64_t> lap = bs_cfg::IntAt(*laps, i)) {
        // A lap named again starts over: what an earlier group gave it is dropped.
        richman_showaward_cfg_map[ClampInt(*lap)] = {};
        group_laps.push_back(ClampInt(*lap));
      }
    const std::optional<nlohmann::json> awards = bs_cfg::List(&g, "awards");
    if (!awards) continue;
    for (const nlohmann::json& a : *awards) {
      const nlohmann::json* award = bs_cfg::Field(&a, "award");
      if (!award) continue;
      // The reader takes a list, so the single award object is wrapped in an array of one.
      const std::vector<AwardRecord> recs = ReadAwardRecords(nlohmann::json::array({*award}), "rich man award");
      if (recs.empty()) continue;
      // One shared item serves the cells it is put in: laps 1 and 2 with idxList 3 and 7 give four
      // map entries that point to the same object.
      const auto item = std::make_shared<const ItemDataWrapper>(ItemData::AwardToItem(recs.front()));
      const std::optional<nlohmann::json> cells = bs_cfg::List(&a, "idxList");
      if (!cells) continue;
      for (int lap : group_laps)
        for (std::size_t i = 1; i <= cells->size(); ++i)
          if (const std::optional<std::int64_t> cell = bs_cfg::IntAt(*cells, i))
            richman_showaward_cfg_map[lap][ClampInt(*cell)] = item;
    }
  }
}

// Replaces the whole record from a full server message. The checks come first, so a rejected
// message leaves the old record and fires no event.
void BsRichManKind::SetRichManData(const BsRichManData& d) {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::RICH_MAN);
  if (!cfg || !cfg->config.is_object() || cfg->config.empty() || !richman_map_built_) return;
  // An empty message is dropped here quietly, before its unset cell could be logged as out of
  // range.
  if (d.ByteSizeLong() == 0) return;
  if (d.pos() < 1 || d.pos() > kCells) {
    LogRichManOnce("cell " + std::to_string(d.pos()) + " outside 1..24");
    return;
  }
  BsRichManRec r;
  r.charge_money = d.charge_money();
  r.buy_cnt = d.buy_cnt();
  r.used_cnt = d.used_cnt();
  r.circle = std::max(d.circle(), 0);
  r.pos = d.pos();
  r.circle_awards_state.assign(d.circle_awards_state().begin(), d.circle_awards_state().end());
  const std::int64_t every = bs_cfg::Int(&cfg->config, "everyRechargeNum");
  // The division is whole: a charge of 250 with 100 per die gives 2 dice. The test also keeps a
  // zero divisor out.
  if (every > 0) {
    r.own_dice = std::max<std::int64_t>(r.charge_money, 0) / every;
  } else {
    LogRichManOnce("everyRechargeNum " + std::to_string(every) + " gives no dice");
  }
  richman_data_ = std::move(r);
  // No event row: the data event goes out here, so a roll's own event is not followed by a redraw.
  GlobalEventSystem::Fire(E::RICH_MAN_DATA);
}

// Applies one operation's answer to the record that SetRichManData made; without that record the
// answer is dropped. The dice earned by charging are not recomputed here.
void BsRichManKind::UpdateRichManData(const BsRichManResult& res) {
  if (!richman_data_) return;
  BsRichManRec& r = *richman_data_;
  // Shared by a roll and by case 5. The cell is tested before the first write, so a bad one
  // changes nothing, and a field the answer lacks keeps its old value.
  auto moved = [&]() {
    if (res.has_pos() && (res.pos() < 1 || res.pos() > kCells)) {
      LogRichManOnce("cell " + std::to_string(res.pos()) + " outside 1..24");
      return false;
    }
    if (res.has_used_cnt()) r.used_cnt = res.used_cnt();
    if (res.has_circle()) r.circle = std::max(res.circle(), 0);
    if (res.has_pos()) r.pos = res.pos();
    // A repeated field cannot show whether it was sent, so an empty list is read as no change.
    if (res.circle_awards_state_size() > 0)
      r.circle_awards_state.assign(res.circle_awards_state().begin(), res.circle_awards_state().end());
    return true;
  };
  switch (res.oper_type()) {
    case 1:
      if (!moved()) return;
      // Kept outside the record, so a later SetRichManData does not lose the last number rolled.
      if (res.has_num()) richman_cur_num_ = res.num();
      GlobalEventSystem::Fire(E::RICH_MAN_DICES);
      return;
    case 3:
      if (res.has_buy_cnt()) r.buy_cnt = res.buy_cnt();
      GlobalEventSystem::Fire(E::RICH_MAN_DATA);
      return;
    case 4: {
      const int idx = res.idx();
      if (idx < 1 || idx > kChests) {
        LogRichManOnce("chest " + std::to_string(idx) + " outside 1..5");
        return;
      }
      // The stored list may be shorter than the chest's number. With 2 states and idx 4 it grows
      // to 4 entries, the third being 0, and the fourth is then written.
      if (r.circle_awards_state.size() < static_cast<std::size_t>(idx)) r.circle_awards_state.resize(idx, 0);
      r.circle_awards_state[static_cast<std::size_t>(idx - 1)] = res.state();
      GlobalEventSystem::Fire(E::RICH_MAN_DATA);
      return;
    }
    case 5: {
      if (!moved()) return;
      std::vector<BsRichManCellRec> cells;
      // Each entry is a lap and cell pair, the same pair GetRichManGotAwardCfg takes to find the
      // item.
      for (const BsRichManCell& c : res.get_award_list()) cells.push_back({c.circle(), c.pos()});
      GlobalEventSystem::Fire(E::RICH_MAN_DATA2, cells);
      return;
    }
    default:
      return;  // 2, an arrival, changes nothing
  }
}

// Either ground is enough. With 2 dice earned, 1 bought and 2 used, 3 > 2 raises the reminder;
// with none left, a lap chest in state 1 still does.
bool BsRichManKind::IsRichManNeedRemind() const {
  if (!richman_data_) return false;
  const BsRichManRec& r = *richman_data_;
  if (r.own_dice + r.buy_cnt > r.used_cnt) return true;
  return std::any_of(r.circle_awards_state.begin(), r.circle_awards_state.end(), [](int s) { return s == 1; });
}

// Needs the configuration, the built map and the player's record; without one of them the list is
// empty rather than filled with null entries.
std::vector<std::shared_ptr<const ItemDataWrapper>> BsRichManKind::GetRichManShowAwards() const {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::RICH_MAN);
  if (!cfg || !richman_map_built_ || !richman_data_) return {};
  const int cells = std::clamp(ClampInt(bs_cfg::Int(&cfg->config, "circleGridNum")), 0, kCells);
  const int circle = richman_data_->circle;
  // A lap past the maximum, or one the map lacks, shows the last lap's awards: with a maximum of
  // 5, lap 7 shows lap 5.
  auto lap = richman_showaward_cfg_map.find(circle);
  if (circle > richman_max_circle || lap == richman_showaward_cfg_map.end())
    lap = richman_showaward_cfg_map.find(richman_max_circle);
  // Sized up front with null pointers, so cell i is at index i - 1 even when some cells have no
  // award.
  std::vector<std::shared_ptr<const ItemDataWrapper>> out(static_cast<std::size_t>(cells));
  if (lap == richman_showaward_cfg_map.end()) return out;
  for (int i = 1; i <= cells; ++i)
    if (auto it = lap->second.find(i); it != lap->second.end()) out[static_cast<std::size_t>(i - 1)] = it->second;
  return out;
}

// Laps above the maximum use the maximum's awards, as on the board. A lap at or below it that the
// map lacks gives null, with no fallback to the last lap.
std::shared_ptr<const ItemDataWrapper> BsRichManKind::GetRichManGotAwardCfg(int circle, int pos) const {
  auto lap = richman_showaward_cfg_map.find(std::min(circle, richman_max_circle));
  if (lap == richman_showaward_cfg_map.end()) return nullptr;
  auto it = lap->second.find(pos);
  return it == lap->second.end() ? nullptr : it->second;
}

std::optional<std::vector<int>> BsRichManKind::GetRichManCircleAwardState() const {
  if (!richman_data_) return std::nullopt;
  return richman_data_->circle_awards_state;
}

// Read from the configuration at each call, so it needs neither the built map nor the player's
// record.
std::optional<nlohmann::json> BsRichManKind::GetRichmanCircleAwardsCfg() const {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::RICH_MAN);
  return cfg ? bs_cfg::List(&cfg->config, "CircleAward") : std::nullopt;
}

// The callbacks hold the kind by reference, so it must live as long as the rows. The clear
// callback leaves the record and the map in place.
void RegisterBsRichManSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsRichManKind>();
  data.RegisterRow(ID::RICH_MAN, {.init = [&k](int) { k.InitRichManShowAwardCfgMap(); },
                                  .set = [&k](const BsActData& a) { k.SetRichManData(a.rich_man()); },
                                  .update = [&k](const BsActResult& r) { k.UpdateRichManData(r.rich_man()); },
                                  .remind = [&k](int) { return k.IsRichManNeedRemind(); },
                                  .clear = [&k](int) { k.ClearRichManData(); },
                                  .remind_name = RemindName::BackStageRichMan,
                                  .data_kind = BsActData::kRichMan,
                                  .result_kind = BsActResult::kRichMan});
}
