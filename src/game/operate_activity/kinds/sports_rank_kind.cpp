// The rankings: each act's tiers from the schedule, the player's rank, money and value from the
// server, and the shown lines of the recharge and spend ranks.
#include "game/operate_activity/kinds/sports_rank_kind.h"

#include <algorithm>

#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"

namespace ID = OPERATE_ACTIVITY_ID;

namespace {

std::vector<ItemDataWrapper> Items(const nlohmann::json* row, std::string_view key, std::string_view what) {
  const nlohmann::json* l = operact::List(row, key);
  return l ? ItemData::AwardsToItems(ReadAwardRecords(*l, what)) : std::vector<ItemDataWrapper>{};
}

}  // namespace

void OpSportsRankKind::InitSportsRankCfgData(int act_id) {
  const OperateActCfg* cfg = model_.GetActCfgByActID(act_id);
  // An act is built once; repeated calls do nothing until ClearSportsRankDataByActID erases its
  // tiers. This also keeps names already written into the shown lines.
  if (!cfg || sports_rank_cfg_t.count(act_id)) return;
  const nlohmann::json* awards = operact::List(cfg->config.get(), "Awards");
  if (!awards) return;
  std::vector<SportsRankTier> tiers;
  for (std::size_t i = 1; i <= awards->size(); ++i) {
    const nlohmann::json* t = operact::At(awards, i);
    SportsRankTier r;
    r.desc = operact::Str(t, "desc");
    r.icon = static_cast<int>(operact::Int(t, "icon"));
    // A tier's ranks come in two config forms, both stored as an inclusive pair. Here firstRank 4
    // with num 7 gives 4 to 4 + 7 - 1 = 10.
    if (operact::Field(t, "firstRank") && operact::Field(t, "num")) {
      const int first = static_cast<int>(operact::Int(t, "firstRank"));
      r.cond = {first, first + static_cast<int>(operact::Int(t, "num")) - 1};
    } else {
      const nlohmann::json* c = operact::List(t, "cond");
      // The other form takes the first and last elements of the list, so a single element 1 gives
      // the pair 1 to 1. The null test guards the size call when the list is missing.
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
    // The last tier's upper bound sets how many lines there are, so the tiers must be listed in
    // rising order: 1-1, 2-3 and 4-10 give ten lines. The cap keeps a huge bound from building a
    // huge list.
    const int last = std::min(tiers.back().cond.second, operact::kMaxServerPositions);
    for (int rank = 1; rank <= last; ++rank) {
      MoneyRankLine line;
      // A placeholder name, shown until a server record names the holder of this rank.
      line.name = Language::Text("Common", "ZanWu");
      line.act_id = act_id;
      // A rank that no tier covers keeps an empty line.
      for (const SportsRankTier& t : tiers) {
        // The first tier covering the rank wins; with 1-1, 2-3 and 4-10, rank 3 takes the awards
        // of the second tier.
        if (t.cond.first <= rank && rank <= t.cond.second) {
          line.awards = t.awards;
          line.need_min_value = t.need_min_value.value_or(0);
          break;
        }
      }
      lines.push_back(std::move(line));
    }
    money_relate_rank_show_data[act_id] = std::move(lines);
  }
  // This comes last because the move empties tiers, which the shown lines above still read.
  sports_rank_cfg_t[act_id] = std::move(tiers);
}

void OpSportsRankKind::SetSportsRankMyRankByActID(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kSportsRank) {
    Log("[OperateActivityData] act ", d.act_id(), ": ranking data of another kind");
    return;
  }
  const OperateSportsRankData& s = d.sports_rank();
  const int act_id = d.act_id();
  sports_rank_my_ranks[act_id] = s.my_rank();
  // Money and value are overwritten only when the record carries them, so a record without them
  // leaves the earlier numbers in place.
  if (s.has_cur_money()) sports_rank_my_money[act_id] = s.cur_money();
  if (s.has_value()) sports_rank_my_value[act_id] = s.value();
  // The map sorts the ranks and lets the last of two equal ranks win. The range test keeps rank -
  // 1 from going below 0 and bounds the resize further down.
  std::map<int, std::string> by_rank;
  for (const auto& e : s.rank_info_list())
    if (e.rank() >= 1 && e.rank() <= operact::kMaxServerPositions) by_rank[e.rank()] = e.name();
  std::vector<std::string>& list = sports_rank_info_list[act_id];
  list.clear();
  for (const auto& [rank, name] : by_rank) {
    // Ranks without an entry become empty strings: ranks 1 and 4 give a list of four with the
    // middle two empty.
    if (static_cast<std::size_t>(rank) > list.size()) list.resize(static_cast<std::size_t>(rank));
    list[static_cast<std::size_t>(rank - 1)] = name;
  }
  auto lines = money_relate_rank_show_data.find(act_id);
  // Only acts whose tiers were built as a recharge or spend rank have shown lines; for the others
  // the name list is the end result.
  if (lines == money_relate_rank_show_data.end()) return;
  for (std::size_t i = 0; i < lines->second.size(); ++i) {
    // The placeholder goes back first, so a player who has dropped out of the list does not keep a
    // line. An empty name leaves the placeholder too.
    lines->second[i].name = Language::Text("Common", "ZanWu");
    if (i < list.size() && !list[i].empty()) lines->second[i].name = list[i];
  }
}

// Erasing the tiers is what allows the next InitSportsRankCfgData to rebuild them.
void OpSportsRankKind::ClearSportsRankDataByActID(int act_id) {
  sports_rank_cfg_t.erase(act_id);
  sports_rank_my_ranks.erase(act_id);
  sports_rank_my_money.erase(act_id);
  sports_rank_my_value.erase(act_id);
}

// The pointer leads into the map and is valid until the act's tiers are cleared; null means they
// were not built.
const std::vector<SportsRankTier>* OpSportsRankKind::GetSportsRankCfgByActID(int act_id) const {
  auto it = sports_rank_cfg_t.find(act_id);
  return it == sports_rank_cfg_t.end() ? nullptr : &it->second;
}
const std::vector<MoneyRankLine>* OpSportsRankKind::GetSportsRankShowDataByActID(int act_id) const {
  auto it = money_relate_rank_show_data.find(act_id);
  return it == money_relate_rank_show_data.end() ? nullptr : &it->second;
}
// 0 stands for no record yet, and cannot be told from a 0 the server sent.
int OpSportsRankKind::GetSportsRankMyRankByActID(int act_id) const {
  auto it = sports_rank_my_ranks.find(act_id);
  return it == sports_rank_my_ranks.end() ? 0 : it->second;
}
// Returns nullopt when no amount was sent, which keeps that case apart from a real 0.
std::optional<std::int64_t> OpSportsRankKind::GetSportsRankMyMoneyByActID(int act_id) const {
  auto it = sports_rank_my_money.find(act_id);
  if (it == sports_rank_my_money.end()) return std::nullopt;
  return it->second;
}
std::optional<std::int64_t> OpSportsRankKind::GetSportsRankMyValuByActID(int act_id) const {
  auto it = sports_rank_my_value.find(act_id);
  if (it == sports_rank_my_value.end()) return std::nullopt;
  return it->second;
}
const std::vector<std::string>* OpSportsRankKind::GetSportsRankInfoList(int act_id) const {
  auto it = sports_rank_info_list.find(act_id);
  return it == sports_rank_info_list.end() ? nullptr : &it->second;
}

void RegisterSportsRankSets(OperateActivityData& data) {
  auto& k = data.Kind<OpSportsRankKind>();
  // One row serves the whole group of acts, so the handlers take the act id from their argument or
  // the record, and all state is kept in maps by that id.
  data.RegisterBigTypeRow(OperateActivityData::BigTypeKey::SportsRank,
                          {.init = [&k](int id) { k.InitSportsRankCfgData(id); },
                           .set = [&k](const OperateActData& a) { k.SetSportsRankMyRankByActID(a); },
                           .clear = [&k](int id) { k.ClearSportsRankDataByActID(id); },
                           .names = "rankings",
                           .data_kind = OperateActData::kSportsRank});
}
