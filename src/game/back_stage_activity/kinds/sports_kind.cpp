/*
 * Turns race records from the server into per-act tier states that the views read. The first
 * record of an act joins the configured tiers with the server's states and places, and later
 * records refresh those tiers in place without reading the configuration again. Both paths go
 * through the same two helpers, which filter tier positions and work out the state to show.
 * Lookup, reminder and clearing all use the act id as key. Two static lookups map an act id to its
 * attribute name and icon without touching any race state.
 */
#include "game/back_stage_activity/kinds/sports_kind.h"

#include <algorithm>
#include <array>

#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/language.h"
#include "game/common/race_icons.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
using bs_cfg::Int;
using bs_cfg::Str;

constexpr int NO_CNT = STANDARD_SPROTS_FETCH_STATE::NO_CNT;

// A maximum of -1 means no limit on places, so the server's state passes through. Otherwise the
// places left decide: with a maximum of 10 and 0 left the result is NO_CNT whatever the server
// sent, and with 3 left the server's state stands.
int TierState(int server_state, int rest_cnt, int max_cnt) {
  if (max_cnt == -1) return server_state;
  return rest_cnt > 0 ? server_state : NO_CNT;
}

// Tier -> (state, places left) from the message, positions outside the tiers dropped.
std::map<int, std::pair<int, int>> AwarInfoByTier(const BsSportsTypeData& d, std::size_t tiers) {
  std::map<int, std::pair<int, int>> out;
  for (const BsSportsAwarInfo& e : d.awar_info()) {
    // The test for values below 1 must come first, because the cast would turn a negative position
    // into a large one. With 5 tiers, positions 1 to 5 pass and 6 is logged and skipped.
    if (e.pos() < 1 || static_cast<std::size_t>(e.pos()) > tiers) {
      Log("[BackStageActivityData] race tier ", e.pos(), " outside 1..", tiers);
      continue;
    }
    // If a position occurs twice, the later entry wins. A negative count is stored as 0.
    out[e.pos()] = {e.state(), std::max(e.rest_cnt(), 0)};
  }
  return out;
}

}  // namespace

void BsSportsKind::SetOperateSportsTypeData(const BsActData& data) {
  // The presence of an entry decides the path. If the first record found no configuration, nothing
  // was stored, so the next one tries to build the tiers again.
  if (sports_type_data_t.count(data.act_id()) == 0) {
    InitSportsTypeData(data);
  } else {
    UpdateSportsTypeData(data);
  }
}

void BsSportsKind::InitSportsTypeData(const BsActData& data) {
  const BsActCfg* cfg = model_.GetActCfgByActID(data.act_id());
  if (!cfg) return;
  const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
  if (!awards) return;
  const BsSportsTypeData& d = data.sports_type();
  const auto info = AwarInfoByTier(d, awards->size());
  BsSportsState state;
  state.value = d.value();
  for (std::size_t i = 0; i < awards->size(); ++i) {
    const nlohmann::json& e = (*awards)[i];
    BsSportsTier t;
    // Tier numbers start at 1 to match the positions in the message, so element 0 is tier 1.
    t.idx = static_cast<int>(i + 1);
    t.cmd_id = data.cmd_id();
    t.act_id = data.act_id();
    const auto it = info.find(t.idx);
    // A tier the message leaves out starts with state 0 and no places, which TierState turns into
    // NO_CNT if the tier is limited.
    const int s = it != info.end() ? it->second.first : 0;
    t.rest_cnt = it != info.end() ? it->second.second : 0;
    // The lower bound is -1, not 0, because -1 marks a tier without a limit and has to survive the
    // clamp.
    t.max_cnt = static_cast<int>(std::clamp<std::int64_t>(Int(&e, "maxCount"), -1, 1 << 30));
    t.desc = Str(&e, "desc");
    t.icon = static_cast<int>(Int(&e, "icon"));
    t.awards = bs_cfg::Items(&e, "awards", "race tier awards");
    t.state = TierState(s, t.rest_cnt, t.max_cnt);
    // Only tiers flagged this way receive the leader's id and name, and UpdateSportsTypeData
    // relies on that to know which tiers to refresh.
    if (Int(&e, "mailReward") == 1) {
      t.top1_role_id = d.top1_role_id();
      t.top1_name = engine::utf8::Valid(d.top1_name());
    }
    state.awards_info.push_back(std::move(t));
  }
  // Stored only once complete, so an early return above leaves no half-built entry that would send
  // later records to the update path.
  sports_type_data_t[data.act_id()] = std::move(state);
}

void BsSportsKind::UpdateSportsTypeData(const BsActData& data) {
  auto found = sports_type_data_t.find(data.act_id());
  if (found == sports_type_data_t.end()) return;
  BsSportsState& state = found->second;
  const BsSportsTypeData& d = data.sports_type();
  state.value = d.value();
  const auto info = AwarInfoByTier(d, state.awards_info.size());
  for (BsSportsTier& t : state.awards_info) {
    // Refreshes the leader only where the tier already carries one, so the configuration flag need
    // not be read again.
    if (t.top1_name && t.top1_role_id) {
      t.top1_name = engine::utf8::Valid(d.top1_name());
      t.top1_role_id = d.top1_role_id();
    }
    const auto it = info.find(t.idx);
    // Unlike in the first build, a tier missing from the message keeps its last state and count.
    if (it == info.end()) continue;
    t.rest_cnt = it->second.second;
    t.state = TierState(it->second.first, t.rest_cnt, t.max_cnt);
  }
}

// The pointer leads into the map and is valid until the act is cleared, so callers should not keep
// it. Null means no record was accepted for the act.
const BsSportsState* BsSportsKind::GetStandardSportsDataByActId(int act_id) const {
  auto it = sports_type_data_t.find(act_id);
  return it == sports_type_data_t.end() ? nullptr : &it->second;
}

bool BsSportsKind::IsStandardSportsNeedRemindByActId(int act_id) const {
  const BsSportsState* s = GetStandardSportsDataByActId(act_id);
  if (!s) return false;
  // The first tier never lights the dot.
  for (std::size_t i = 1; i < s->awards_info.size(); ++i)
    if (s->awards_info[i].state == STANDARD_SPROTS_FETCH_STATE::CAN_FETCH) return true;
  return false;
}

std::optional<std::string> BsSportsKind::GetAttrNameByActID(int act_id) {
  struct Row {
    int entry;
    std::array<int, 3> ids;
  };
  // Each row lists the acts that share one attribute text: the race, its daily form and, where
  // there is one, its second ranking. A 0 fills the unused third place. For example,
  // DAILY_BLOOD_SPORTS is found in the third row and gives text entry 3.
  static constexpr std::array<Row, 9> kRows{{
      {1, {ID::EXP_SPORTS, ID::DAILY_EXP_SPORTS, 0}},
      {2, {ID::BOSS_SPORTS, ID::DAILY_BOSS_SPORTS, 0}},
      {3, {ID::BLOOD_SPORTS, ID::DAILY_BLOOD_SPORTS, ID::BLOOD_SPORTS_RANK_2}},
      {4, {ID::SHIELD_SPORTS, ID::DAILY_SHIELD_SPORTS, ID::SHIELD_SPORTS_RANK_2}},
      {5, {ID::DIAMOND_SPORTS, ID::DAILY_DIAMOND_SPORTS, ID::DIAMOND_SPORTS_RANK_2}},
      {6, {ID::SEALBEAD_SPORTS, ID::DAILY_SEALBEAD_SPORTS, ID::SEALBEAD_SPORTS_RANK_2}},
      {7, {ID::INJECT_SPORTS, ID::DAILY_INJECT_SPORTS, ID::INJECT_SPORTS_RANK_2}},
      {8, {ID::SWING_SPORTS, ID::DAILY_SWING_SPORTS, 0}},
      {9, {ID::SOUL_STONE_SPORTS, ID::DAILY_SOUL_STONE_SPORTS, ID::SOUL_STONE_SPORTS_RANK_2}},
  }};
  // Id 0 must be turned away before the search, or it would match the filler 0 in the first row
  // and return that row's name.
  if (act_id == 0) return std::nullopt;
  for (const Row& r : kRows)
    if (std::find(r.ids.begin(), r.ids.end(), act_id) != r.ids.end())
      return Language::Get("BackStageActivity", "AttrName", r.entry);
  return std::nullopt;
}

int BsSportsKind::GetSportsAndRankIconIDByActID(int act_id) {
  // The rows come from a shared list, expanded here by two macros: one keeps the plain icon with
  // its act ids, and the other drops its rows. Both are undefined afterwards so the list can be
  // expanded differently elsewhere.
  static constexpr RaceIconRow kRows[] = {
#define RACE_ICON(operated_icon, icon, ...) {icon, {__VA_ARGS__}},
#define RACE_ICON_OPERATED(icon, ...)
#include "game/common/race_icon_rows.inc"
#undef RACE_ICON
#undef RACE_ICON_OPERATED
  };
  return RaceIconOf(kRows, act_id);
}

namespace {

using Big = BackStageActivityData::BackStageActBigType;

}  // namespace

void RegisterBsSportsSets(BackStageActivityData& data) {
  auto& race = data.Kind<BsSportsKind>();
  data.RegisterGroupRow(Big::SPORTS_TYPE,
                        {.set =
                             [&race](const BsActData& a) {
                               // Reading an unset message field gives a default object, so without
                               // this check a record of another kind would be taken for a race
                               // with value 0 and no tier states.
                               if (a.kind_case() == BsActData::kSportsType) race.SetOperateSportsTypeData(a);
                             },
                         .remind = [&race](int act_id) { return race.IsStandardSportsNeedRemindByActId(act_id); },
                         .clear = [&race](int act_id) { race.ClearSportsTypeActDataByActID(act_id); }});
}
