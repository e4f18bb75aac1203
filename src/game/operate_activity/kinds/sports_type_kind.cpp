// The races: the places rule and the red dot shared by the 22 race acts.
#include "game/operate_activity/kinds/sports_type_kind.h"

#include <algorithm>
#include <array>

#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace FS = STANDARD_SPROTS_FETCH_STATE;

namespace {

std::vector<ItemDataWrapper> Items(const nlohmann::json* row, std::string_view key, std::string_view what) {
  const nlohmann::json* l = operact::List(row, key);
  return l ? ItemData::AwardsToItems(ReadAwardRecords(*l, what)) : std::vector<ItemDataWrapper>{};
}

// The places rule: a limited tier with no places left shows NO_CNT unless already fetched.
int PlacesState(int sent, int rest_cnt, int max_cnt) {
  // A limit of -1 means unlimited places, so the server's state passes unchanged. With a limit of
  // 10 and none left, CAN_FETCH becomes NO_CNT but HAVE_FETCHED stays.
  if (max_cnt == -1) return sent;
  return rest_cnt > 0 || sent == FS::HAVE_FETCHED ? sent : FS::NO_CNT;
}
// CAN_FETCH ranks highest with 3 and NOT_COMPLETE gets 2; fetched tiers and those without places
// share 1. It depends on the state alone, so it must be recomputed after each state change.
int RankL(int state) { return state == FS::NOT_COMPLETE ? 2 : state == FS::CAN_FETCH ? 3 : 1; }

}  // namespace

// The first record of an act builds all its tiers from config and merges the sent states; later
// records only patch those rows. Static fields such as awards and limits are therefore read once,
// until the act's data is cleared.
void OpSportsTypeKind::SetOperateSportsTypeData(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kSports) {
    Log("[OperateActivityData] act ", d.act_id(), ": race data of another kind");
    return;
  }
  const OperateSportsTypeData& s = d.sports();
  // The server's tiers by their position.
  std::map<int, const OperateSportsTypeData::Tier*> sent;
  for (const auto& t : s.awar_info()) {
    // Positions count from 1, like the config rows they are matched with. One bad entry is logged
    // and skipped without losing the rest of the record.
    if (t.idx() < 1 || t.idx() > operact::kMaxServerPositions) {
      Log("[OperateActivityData] race tier at bad position ", t.idx());
      continue;
    }
    // The pointer leads into the record, which is fine because the map ends with this call. A
    // repeated position keeps the last entry.
    sent[t.idx()] = &t;
  }
  auto it = sports_type_data_t.find(d.act_id());
  if (it == sports_type_data_t.end()) {
    const OperateActCfg* cfg = model_.GetActCfgByActID(d.act_id());
    const nlohmann::json* awards = cfg ? operact::List(cfg->config.get(), "Awards") : nullptr;
    // Nothing is stored without awards, so the next record is treated as the first one again.
    if (!awards) return;
    SportsTypeState state;
    state.value = s.value();
    for (std::size_t i = 1; i <= awards->size(); ++i) {
      const nlohmann::json* tier = operact::At(awards, i);
      SportsTier row;
      row.idx = static_cast<int>(i);
      row.cmd_id = d.cmd_id();
      row.act_id = d.act_id();
      // A tier without maxCount gets -1, which PlacesState reads as unlimited.
      row.max_cnt = static_cast<int>(operact::Int(tier, "maxCount", -1));
      row.desc = operact::Str(tier, "desc");
      row.icon = static_cast<int>(operact::Int(tier, "icon"));
      row.awards = Items(tier, "awards", "race awards");
      row.mail_reward = operact::Int(tier, "mailReward") == 1;
      auto e = sent.find(row.idx);
      // A tier missing from the first record starts with state 0 and no places, so PlacesState
      // sees a limited one as having none left.
      const int st = e == sent.end() ? 0 : e->second->state();
      row.rest_cnt = e == sent.end() ? 0 : e->second->rest_cnt();
      // The order matters: PlacesState needs rest_cnt and max_cnt already set, and RankL needs the
      // adjusted state, not the sent one.
      row.state = PlacesState(st, row.rest_cnt, row.max_cnt);
      row.rank_l = RankL(row.state);
      if (row.mail_reward) {
        // The role id is copied only when sent, so a missing id is not turned into a 0.
        if (s.has_top1_role_id()) row.top1_role_id = s.top1_role_id();
        row.top1_name = s.top1_name();
      }
      state.awards_info.push_back(std::move(row));
    }
    sports_type_data_t[d.act_id()] = std::move(state);
    return;
  }
  SportsTypeState& state = it->second;
  state.value = s.value();
  for (SportsTier& row : state.awards_info) {
    // A first player named only by a later record still reaches the mail tiers.
    if (row.mail_reward) {
      row.top1_name = s.top1_name();
      if (s.has_top1_role_id()) row.top1_role_id = s.top1_role_id();
    }
    auto e = sent.find(row.idx);
    // A tier not mentioned by a later record keeps its state and places, unlike in the first
    // record, where it starts from 0.
    if (e == sent.end()) continue;
    row.rest_cnt = e->second->rest_cnt();
    // The limit is the one stored at the first build, so the config is not read again here.
    row.state = PlacesState(e->second->state(), row.rest_cnt, row.max_cnt);
    row.rank_l = RankL(row.state);
  }
}

const SportsTypeState* OpSportsTypeKind::GetStandardSportsDataByActId(int act_id) const {
  auto it = sports_type_data_t.find(act_id);
  return it == sports_type_data_t.end() ? nullptr : &it->second;
}

// Tests the state after the places rule, so a completed tier with no places left raises no red
// dot. An act without data gives false.
bool OpSportsTypeKind::IsStandardSportsNeedRemindByActId(int act_id) {
  const SportsTypeState* s = GetStandardSportsDataByActId(act_id);
  return s && std::any_of(s->awards_info.begin(), s->awards_info.end(),
                          [](const SportsTier& t) { return t.state == FS::CAN_FETCH; });
}
void RegisterSportsSets(OperateActivityData& data) {
  using D = OperateActivityData;
  auto& k = data.Kind<OpSportsTypeKind>();
  data.RegisterBigTypeRow(D::BigTypeKey::SportsType,
                          {.set = [&k](const OperateActData& a) { k.SetOperateSportsTypeData(a); },
                           .clear = [&k](int id) { k.ClearSportsTypeActDataByActID(id); },
                           .event = &OperateActivityEventType::SPORTS_TYPE_DATA_CHANGE,
                           .names = "races",
                           .data_kind = OperateActData::kSports});
  // The red-dot test is registered under a second group key, apart from the data handlers above;
  // both work on the same kind object.
  data.RegisterBigTypeRow(
      D::BigTypeKey::SportsTypeActs,
      {.remind = [&k](int id) { return k.IsStandardSportsNeedRemindByActId(id); }, .names = "race red dots"});
  struct Race {
    int act_id;
    std::string_view remind;
  };
  // The size must match the entries. Too many fail to compile, but too few would leave zero-filled
  // elements, which the loop below would register under act id 0.
  static constexpr std::array<Race, 22> kRaces = {{
      {ID::EXP_SPORTS, RemindName::OpActExpSports},
      {ID::BOSS_SPORTS, RemindName::OpActBossSports},
      {ID::BLOOD_SPORTS, RemindName::OpActBloodSports},
      {ID::SHIELD_SPORTS, RemindName::OpActShieldSports},
      {ID::DIAMOND_SPORTS, RemindName::OpActDiamondSports},
      {ID::SEALBEAD_SPORTS, RemindName::OpActSealBeadSports},
      {ID::INJECT_SPORTS, RemindName::OpActInjectSports},
      {ID::SWING_SPORTS, RemindName::OpActSwingSports},
      {ID::SOUL_STONE_SPORTS, RemindName::OpActSoulStoneSports},
      {ID::DOUBLE_WEAPON_SPORTS, RemindName::OpActDoubleWeaponSports},
      {ID::GEM_STONE_SPORTS, RemindName::OpActGemStoneSports},
      {ID::COURAGE_SHILD_SPORTS, RemindName::OpActCourageShildSports},
      {ID::SCARE_RING_SPORTS, RemindName::OpActScareRingSports},
      {ID::DAILY_EXP_SPORTS, RemindName::OpActDailyExpSports},
      {ID::DAILY_BOSS_SPORTS, RemindName::OpActDailyBossSports},
      {ID::DAILY_BLOOD_SPORTS, RemindName::OpActDailyBloodSports},
      {ID::DAILY_SHIELD_SPORTS, RemindName::OpActDailyShieldSports},
      {ID::DAILY_DIAMOND_SPORTS, RemindName::OpActDailyDiamondSports},
      {ID::DAILY_SEALBEAD_SPORTS, RemindName::OpActDailySealBeadSports},
      {ID::DAILY_INJECT_SPORTS, RemindName::OpActDailyInjectSports},
      {ID::DAILY_SWING_SPORTS, RemindName::OpActDailySwingSports},
      {ID::DAILY_SOUL_STONE_SPORTS, RemindName::OpActDailySoulStoneSports},
  }};
  // These rows add just the reminder name of each act; the behaviour comes from the two group rows
  // above.
  for (const Race& r : kRaces) data.RegisterRow(r.act_id, {.remind_name = r.remind, .names = "race"});
}
