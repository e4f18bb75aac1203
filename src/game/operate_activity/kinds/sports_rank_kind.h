#pragma once
// The rankings: 28 acts sharing one rule set. The schedule gives each act's tiers; the recharge
// and spend ranks also keep one shown line per rank, named from the server's rank list.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpSportsRankKind : public ActKindBase {
 public:
  explicit OpSportsRankKind(OperateActivityData& model) : model_(model) {}

  void InitSportsRankCfgData(int act_id);
  void SetSportsRankMyRankByActID(const OperateActData& d);
  void ClearSportsRankDataByActID(int act_id);
  const std::vector<SportsRankTier>* GetSportsRankCfgByActID(int act_id) const;
  const std::vector<MoneyRankLine>* GetSportsRankShowDataByActID(int act_id) const;
  int GetSportsRankMyRankByActID(int act_id) const;
  std::optional<std::int64_t> GetSportsRankMyMoneyByActID(int act_id) const;
  std::optional<std::int64_t> GetSportsRankMyValuByActID(int act_id) const;
  const std::vector<std::string>* GetSportsRankInfoList(int act_id) const;

 private:
  OperateActivityData& model_;
  std::map<int, std::vector<SportsRankTier>> sports_rank_cfg_t;
  std::map<int, std::vector<MoneyRankLine>> money_relate_rank_show_data;
  std::map<int, int> sports_rank_my_ranks;
  std::map<int, std::int64_t> sports_rank_my_money;
  std::map<int, std::int64_t> sports_rank_my_value;
  std::map<int, std::vector<std::string>> sports_rank_info_list;
};
