// Races (one set for the 22 race acts) and rankings (one set for the 28 ranking acts).
#include <algorithm>

#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace FS = STANDARD_SPROTS_FETCH_STATE;

namespace {

// A row without the key gives an empty award list.
std::vector<ItemDataWrapper> Items(const nlohmann::json* row, std::string_view key, std::string_view what) {
  const nlohmann::json* l = operact::List(row, key);
  return l ? ItemData::AwardsToItems(ReadAwardRecords(*l, what)) : std::vector<ItemDataWrapper>{};
}

// The places rule: a limited tier with no places left shows NO_CNT unless already fetched.
int PlacesState(int sent, int rest_cnt, int max_cnt) {
  // -1 means a tier without a limit on places; it is also the value used when the config has no
  // maxCount. For a limit of 10 with 0 left, CAN_FETCH becomes NO_CNT, while HAVE_FETCHED stays as
  // sent.
  if (max_cnt == -1) return sent;
  return rest_cnt > 0 || sent == FS::HAVE_FETCHED ? sent : FS::NO_CNT;
}
// Claimable tiers get 3, unfinished ones 2, and the rest, such as fetched ones or those without
// places, 1. The number follows from the state alone, so it has to be computed again after each
// change of state.
int RankL(int state) { return state == FS::NOT_COMPLETE ? 2 : state == FS::CAN_FETCH ? 3 : 1; }

}  // namespace

// The first answer for an act builds its tiers from config and server data together. Later answers
// patch those tiers in place, so the config texts and awards are read once.
void OperateActivityData::SetOperateSportsTypeData(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kSports) {
    Log("[OperateActivityData] act ", d.act_id(), ": race data of another kind");
    return;
  }
  const OperateSportsTypeData& s = d.sports();
  // The server's tiers by their position.
  std::map<int, const OperateSportsTypeData::Tier*> sent;
  for (const auto& t : s.awar_info()) {
    // Positions outside the accepted range are logged and skipped, and the other tiers of the same
    // answer are still used.
    if (t.idx() < 1 || t.idx() > operact::kMaxServerPositions) {
      Log("[OperateActivityData] race tier at bad position ", t.idx());
      continue;
    }
    // The map points into the message d, so it must not outlive this call. If a position comes
    // twice, the last one counts.
    sent[t.idx()] = &t;
  }
  auto it = sports_type_data_t.find(d.act_id());
  if (it == sports_type_data_t.end()) {
    const OperateActCfg* cfg = GetActCfgByActID(d.act_id());
    const nlohmann::json* awards = cfg ? operact::List(cfg->config.get(), "Awards") : nullptr;
    // Nothing is stored without config tiers, so the next answer takes this building path again.
    if (!awards) return;
    SportsTypeState state;
    state.value = s.value();
    for (std::size_t i = 1; i <= awards->size(); ++i) {
      const nlohmann::json* tier = operact::At(awards, i);
      SportsTier row;
      row.idx = static_cast<int>(i);
      row.cmd_id = d.cmd_id();
      row.act_id = d.act_id();
      row.max_cnt = static_cast<int>(operact::Int(tier, "maxCount", -1));
      row.desc = operact::Str(tier, "desc");
      row.icon = static_cast<int>(operact::Int(tier, "icon"));
      row.awards = Items(tier, "awards", "race awards");
      row.mail_reward = operact::Int(tier, "mailReward") == 1;
      auto e = sent.find(row.idx);
      // A tier the server did not send starts with state 0 and no places left, and still goes
      // through the places rule below.
      const int st = e == sent.end() ? 0 : e->second->state();
      row.rest_cnt = e == sent.end() ? 0 : e->second->rest_cnt();
      // The order matters: PlacesState needs rest_cnt and max_cnt, and RankL needs the state that
      // PlacesState has settled.
      row.state = PlacesState(st, row.rest_cnt, row.max_cnt);
      row.rank_l = RankL(row.state);
      if (row.mail_reward) {
        // The role id is optional in the message and copied just when present, so a missing leader
        // is not mistaken for role 0.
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
    if (row.top1_name && row.top1_role_id) {
      row.top1_name = s.top1_name();
      if (s.has_top1_role_id()) row.top1_role_id = s.top1_role_id();
    }
    auto e = sent.find(row.idx);
    // A tier missing from a later answer keeps its last state and count, whereas on the first
    // build it would start from 0.
    if (e == sent.end()) continue;
    row.rest_cnt = e->second->rest_cnt();
    row.state = PlacesState(e->second->state(), row.rest_cnt, row.max_cnt);
    row.rank_l = RankL(row.state);
  }
}

const SportsTypeState* OperateActivityData::GetStandardSportsDataByActId(int act_id) const {
  auto it = sports_type_data_t.find(act_id);
  // Null until a race answer has built the act's state. The pointer leads into the stored map, so
  // it must not be kept once the act's data is cleared.
  return it == sports_type_data_t.end() ? nullptr : &it->second;
}

bool OperateActivityData::IsStandardSportsNeedRemindByActId(int act_id) {
  const SportsTypeState* s = GetStandardSportsDataByActId(act_id);
  // The state already went through PlacesState, so a reached tier that has run out of places is
  // NO_CNT and lights no red dot.
  return s && std::any_of(s->awards_info.begin(), s->awards_info.end(),
                          [](const SportsTier& t) { return t.state == FS::CAN_FETCH; });
}

void OperateActivityData::InitSportsRankCfgData(int act_id) {
  const OperateActCfg* cfg = GetActCfgByActID(act_id);
  // A stored entry marks the act as done, which makes repeated calls cheap and harmless.
  // ClearSportsRankDataByActID removes the entry, and the next call then builds it again.
  if (!cfg || sports_rank_cfg_t.count(act_id)) return;
  const nlohmann::json* awards = operact::List(cfg->config.get(), "Awards");
  if (!awards) return;
  std::vector<SportsRankTier> tiers;
  for (std::size_t i = 1; i <= awards->size(); ++i) {
    const nlohmann::json* t = operact::At(awards, i);
    SportsRankTier r;
    r.desc = operact::Str(t, "desc");
    r.icon = static_cast<int>(operact::Int(t, "icon"));
    // Config rows give their rank range in one of two forms, and both end up as an inclusive pair.
    // A firstRank of 4 with a num of 7 becomes 4 to 10; the minus 1 keeps rank 11 out.
    if (operact::Field(t, "firstRank") && operact::Field(t, "num")) {
      const int first = static_cast<int>(operact::Int(t, "firstRank"));
      r.cond = {first, first + static_cast<int>(operact::Int(t, "num")) - 1};
    } else {
      const nlohmann::json* c = operact::List(t, "cond");
      // The first and last elements of cond are the range, so a list holding just 5 gives 5 to 5.
      // The size is read only when the list exists.
      r.cond = {static_cast<int>(operact::IntAt(c, 1)), static_cast<int>(operact::IntAt(c, c ? c->size() : 0))};
    }
    r.act_id = act_id;
    r.awards = Items(t, "awards", "rank awards");
    r.need_min_value = operact::Int(t, "needMinValue");
    r.need_min_charge = operact::Int(t, "needRechargeValue");
    r.rank_des = operact::Str(t, "rankDes");
    tiers.push_back(std::move(r));
  }
  if ((act_id == ID::RECHARGE_RANK || act_id == ID::SPEND_RANK) && !tiers.empty()) {
    std::vector<MoneyRankLine> lines;
    // The end of the last tier sets the number of lines, which relies on the config listing its
    // tiers in rising order. The cap keeps a large configured range from creating a huge list.
    const int last = std::min(tiers.back().cond.second, operact::kMaxServerPositions);
    for (int rank = 1; rank <= last; ++rank) {
      MoneyRankLine line;
      line.name = Language::Text("Common", "ZanWu");
      line.act_id = act_id;
      // A rank that no tier covers keeps an empty line.
      for (const SportsRankTier& t : tiers) {
        // The first tier that covers the rank wins if ranges overlap.
        if (t.cond.first <= rank && rank <= t.cond.second) {
          line.awards = t.awards;
          line.need_min_value = t.need_min_value;
          break;
        }
      }
      lines.push_back(std::move(line));
    }
    money_relate_rank_show_data[act_id] = std::move(lines);
  }
  // Stored last, because the tiers are still read above and the move empties them.
  sports_rank_cfg_t[act_id] = std::move(tiers);
}

void OperateActivityData::SetSportsRankMyRankByActID(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kSportsRank) {
    Log("[OperateActivityData] act ", d.act_id(), ": ranking data of another kind");
    return;
  }
  const OperateSportsRankData& s = d.sports_rank();
  const int act_id = d.act_id();
  sports_rank_my_ranks[act_id] = s.my_rank();
  // Money and value are optional in the message. When one is absent, the number from an earlier
  // answer stays, while my_rank is overwritten each time.
  if (s.has_cur_money()) sports_rank_my_money[act_id] = s.cur_money();
  if (s.has_value()) sports_rank_my_value[act_id] = s.value();
  // Sorts the sent names by rank and merges repeats, the last one winning. Ranks outside the
  // accepted range are dropped, which also bounds the resize below.
  std::map<int, std::string> by_rank;
  for (const auto& e : s.rank_info_list())
    if (e.rank() >= 1 && e.rank() <= operact::kMaxServerPositions) by_rank[e.rank()] = e.name();
  std::vector<std::string>& list = sports_rank_info_list[act_id];
  // Cleared first so that names from the previous answer do not survive at ranks that are now
  // empty.
  list.clear();
  for (const auto& [rank, name] : by_rank) {
    // Gaps are filled with empty names so that index rank - 1 holds: ranks 1 and 3 give a list of
    // 3 whose second entry is empty.
    if (static_cast<std::size_t>(rank) > list.size()) list.resize(static_cast<std::size_t>(rank));
    list[static_cast<std::size_t>(rank - 1)] = name;
  }
  auto lines = money_relate_rank_show_data.find(act_id);
  // Display lines exist just for the money rankings, and InitSportsRankCfgData has to have built
  // them before names can be put in.
  if (lines == money_relate_rank_show_data.end()) return;
  for (std::size_t i = 0; i < lines->second.size(); ++i) {
    // Back to the placeholder text first, so a rank that has lost its holder does not keep the old
    // name.
    lines->second[i].name = Language::Text("Common", "ZanWu");
    if (i < list.size() && !list[i].empty()) lines->second[i].name = list[i];
  }
}

void OperateActivityData::ClearSportsRankDataByActID(int act_id) {
  // Dropping the tiers is what lets InitSportsRankCfgData build this act again.
  sports_rank_cfg_t.erase(act_id);
  sports_rank_my_ranks.erase(act_id);
  sports_rank_my_money.erase(act_id);
  sports_rank_my_value.erase(act_id);
}

const std::vector<SportsRankTier>* OperateActivityData::GetSportsRankCfgByActID(int act_id) const {
  auto it = sports_rank_cfg_t.find(act_id);
  return it == sports_rank_cfg_t.end() ? nullptr : &it->second;
}
const std::vector<MoneyRankLine>* OperateActivityData::GetSportsRankShowDataByActID(int act_id) const {
  auto it = money_relate_rank_show_data.find(act_id);
  // Null for an act without display lines, which includes the rankings that are not about money.
  return it == money_relate_rank_show_data.end() ? nullptr : &it->second;
}
int OperateActivityData::GetSportsRankMyRankByActID(int act_id) const {
  auto it = sports_rank_my_ranks.find(act_id);
  // 0 stands for no answer yet, so callers cannot tell that case from a rank of 0 sent by the
  // server.
  return it == sports_rank_my_ranks.end() ? 0 : it->second;
}
std::optional<std::int64_t> OperateActivityData::GetSportsRankMyMoneyByActID(int act_id) const {
  auto it = sports_rank_my_money.find(act_id);
  // No value means that no stored answer carried the money field, which is different from a sent
  // 0.
  if (it == sports_rank_my_money.end()) return std::nullopt;
  return it->second;
}
std::optional<std::int64_t> OperateActivityData::GetSportsRankMyValuByActID(int act_id) const {
  auto it = sports_rank_my_value.find(act_id);
  if (it == sports_rank_my_value.end()) return std::nullopt;
  return it->second;
}
const std::vector<std::string>* OperateActivityData::GetSportsRankInfoList(int act_id) const {
  auto it = sports_rank_info_list.find(act_id);
  // The entry for a rank is at index rank - 1, and an empty string there means that no name was
  // sent for that rank.
  return it == sports_rank_info_list.end() ? nullptr : &it->second;
}

void RegisterSportsSets(OperateActivityData& data) {
  using D = OperateActivityData;
  data.RegisterBigTypeSet(D::BigTypeKey::SportsType, {.set = &D::SetOperateSportsTypeData,
                                                      .clear_with_id = &D::ClearSportsTypeActDataByActID,
                                                      .event = &OperateActivityEventType::SPORTS_TYPE_DATA_CHANGE,
                                                      .names = "races"});
  // The red dot check has a key of its own, apart from the data handlers above, and takes the act
  // id, so one function serves all the races.
  data.RegisterBigTypeSet(D::BigTypeKey::SportsTypeActs,
                          {.remind_with_id = &D::IsStandardSportsNeedRemindByActId, .names = "race red dots"});
  data.RegisterBigTypeSet(D::BigTypeKey::SportsRank, {.init_with_id = &D::InitSportsRankCfgData,
                                                      .set = &D::SetSportsRankMyRankByActID,
                                                      .clear_with_id = &D::ClearSportsRankDataByActID,
                                                      .names = "rankings"});
  struct Race {
    int act_id;
    std::string_view remind;
  };
  // The size is written out, so it has to change with the list: an extra entry does not compile,
  // and a missing one would leave an element with act id 0 that the loop below would register.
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
  // The sets per act carry just a red dot name and a label; the handlers that do the work are the
  // shared ones registered above.
  for (const Race& r : kRaces) data.RegisterSet(r.act_id, {.remind_name = r.remind, .names = "race"});
}
