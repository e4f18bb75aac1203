/*
 * Keeps one state object that init, set and clear write and the getters read by value, so a result
 * already handed out does not follow a later record.
 */
#pragma once
// The lucky buy: the configured daily prizes and prices, and the buy counts of the day.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_gift_kinds.h"

class BsLuckyBuyKind : public ActKindBase {
 public:
  explicit BsLuckyBuyKind(BackStageActivityData& model) : model_(model) {}

  // all and mine come from the server's record, cost from the configured price of its day.
  struct LuckyBuyCnt {
    std::int64_t all = 0;
    std::int64_t mine = 0;
    std::int64_t cost = 0;
  };
  void InitLuckyBuyCfgInfo();
  void SetLuckyBuyData(const BsLuckyBuyData& d);
  // Drops the configuration too, so records are ignored until InitLuckyBuyCfgInfo has run again.
  void ClearLuckyBuyData() { lucky_buy_ = {}; }
  LuckyBuyCnt GetLuckyBuyCnt() const { return {lucky_buy_.all_buy_cnt, lucky_buy_.my_buy_cnt, lucky_buy_.today_cost}; }
  std::pair<std::optional<ItemDataWrapper>, std::optional<std::vector<ItemDataWrapper>>> GetAwardsData() const {
    return {lucky_buy_.today_special, lucky_buy_.today_pool};
  }
  int GetLuckyBuyAwarOpenTime() const { return lucky_buy_.cfg ? lucky_buy_.cfg->award_time : 0; }
  int GetLuckyBuyDay() const { return lucky_buy_.day; }

 private:
  BackStageActivityData& model_;
  BsLuckyBuyState lucky_buy_;
};
