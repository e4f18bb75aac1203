#pragma once
// The firework red envelopes: envelopes on offer, rob records, the player's robbed total and
// latest rob, and the envelopes earned from the recharge sum and left to send.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsFireworkKind : public ActKindBase {
 public:
  explicit BsFireworkKind(BackStageActivityData& model) : model_(model) {}

  struct FireworkEnvelop {
    std::optional<int> id;  // an envelope without an id cannot be robbed
    std::string give_name;
    int rest_cnt = 0;
    std::int64_t count = 0;
  };
  struct FireworkRecord {
    std::string rob_name;
    std::string give_name;
    std::int64_t count = 0;
  };
  struct FireworkCurRob {
    std::int64_t money = 0;
    std::optional<std::string> name;
  };
  static constexpr int kFireworkDefaultSaveCount = 30;
  void InitFireworkRedEnvelopData();
  void SetFireworkRedEnvelopData(const BsFireworkData& d);
  void UpdateFireworkRedEnvelopData(const BsFireworkResult& r);
  bool IsFireworkRedEnvelopNeedRemind() const { return firework_redenvelop_rest_cnt > 0; }
  const std::vector<FireworkEnvelop>& GetFireworkRedEnvelopList() const { return give_firework_redenvelop_list; }
  const std::vector<FireworkRecord>& GetFireworkRedEnvelopRecords() const { return rob_firework_redenvelop_recds; }
  std::int64_t GetFireworkRedEnvelopMyRobMoney() const { return my_firework_rob_money; }
  const FireworkCurRob& GetFireworkRedEnvelopCurRobInfo() const { return my_firework_red_my_cur_info; }
  int GetFireworkRedEnvelopRestCnt() const { return firework_redenvelop_rest_cnt; }
  std::int64_t GetFireworkRedEnvelopTotalCnt() const { return firework_redenvelop_total_cnt; }
  // The most records kept: the configuration's saveCount, 30 without one or below 0.
  int GetFireworkSaveCount() const;
  // The tier's award row for the open-server day (the last row that applies); nothing when none does.
  std::optional<std::vector<ItemDataWrapper>> GetFireworkTierAwards(int tier, int open_day) const;
  // The tier's number of red packets (0 without configuration).
  std::int64_t GetFireworkTierPacketNum(int tier) const;

 private:
  void SetFireworkRestCnt(std::int64_t gave);

  BackStageActivityData& model_;
  std::vector<FireworkEnvelop> give_firework_redenvelop_list;
  std::vector<FireworkRecord> rob_firework_redenvelop_recds;
  std::int64_t my_firework_rob_money = 0;
  FireworkCurRob my_firework_red_my_cur_info;
  std::int64_t firework_redenvelop_total_cnt = 0;
  int firework_redenvelop_rest_cnt = 0;
};
