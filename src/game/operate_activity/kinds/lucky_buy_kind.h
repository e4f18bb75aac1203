/*
 * Keeps the parsed configuration apart from the values picked for the current day, so the getters
 * read plain members and never search the day lists. Counts and awards are handed out by value.
 */
#pragma once
// The lucky buy: a day-priced buy into the day's award pool, with the server-wide and the
// player's own buy counts.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/group_draw_kinds.h"

class OperateActivityData;
class OperateActData;

class OpLuckyBuyKind : public ActKindBase {
 public:
  explicit OpLuckyBuyKind(OperateActivityData& model) : model_(model) {}

  void InitLuckyBuyCfgInfo();
  void SetLuckyBuyData(const OperateActData& d);
  void ClearLuckyBuyData();
  struct LuckyBuyCnt {
    std::int64_t all = 0;
    std::int64_t mine = 0;
    std::int64_t cost = 0;
  };
  LuckyBuyCnt GetLuckyBuyCnt() const { return {lucky_buy_all_cnt, lucky_buy_my_cnt, lucky_buy_cur_cost}; }
  // Both parts are copies, so a caller may keep them across the next server record.
  std::pair<std::optional<ItemDataWrapper>, std::vector<ItemDataWrapper>> GetAwardsData() const {
    return {lucky_buy_cur_group_award, lucky_buy_cur_daily_awards};
  }
  int GetLuckyBuyAwarOpenTime() const { return lucky_buy_cfg ? lucky_buy_cfg->open_award_time : 0; }
  int GetLuckyBuyOpenedDay() const { return lucky_buy_opened_day; }

 private:
  OperateActivityData& model_;
  // Empty until an init has found a schedule, and again after a clear; meanwhile server records
  // are ignored and the open time reads 0.
  std::optional<LuckyBuyCfg> lucky_buy_cfg;
  // Never below 1: the init and the clear write 1, and the set raises smaller days to it.
  int lucky_buy_opened_day = 1;
  std::int64_t lucky_buy_all_cnt = 0;
  std::int64_t lucky_buy_my_cnt = 0;
  std::optional<ItemDataWrapper> lucky_buy_cur_group_award;
  std::vector<ItemDataWrapper> lucky_buy_cur_daily_awards;
  std::int64_t lucky_buy_cur_cost = 0;
};
