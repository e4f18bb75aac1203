#pragma once
// The one-yuan gift from the last answer: whether it is bought and each bag's state in bag order
// (0 not yet claimable, 1 claimable, 2 claimed); empty until the first answer. The ten-yuan buy
// state has a setter no message calls yet, so it reads 0.
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

class SCOneYuanGiftDataBack;

class OneYuanGiftData : public Singleton<OneYuanGiftData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OneYuanGiftData]:Attempt to create singleton twice!";
  static constexpr int kCanFetch = 1;
  static constexpr int kFetched = 2;

  void SetOneYuanGiftData(const SCOneYuanGiftDataBack& msg);
  void SetTenYuanGiftData(int buy_state) { ten_yuan_buy_state_ = buy_state; }
  int GetOneYuanGiftBuyState() const { return one_yuan_buy_state_; }
  const std::vector<int>& GetOneYuanGiftData() const { return giftbag_data_list_; }
  int GetTenYuanGiftBuyState() const { return ten_yuan_buy_state_; }
  // False on a cross server, before the table's open day or level, or once any bag is claimed
  // (later bags are reached from the open window). It does not wait for the first answer: an
  // empty list has no claimed bag.
  bool IsShowOneYuanGiftIcon() const;

 private:
  int one_yuan_buy_state_ = 0;
  std::vector<int> giftbag_data_list_;
  int ten_yuan_buy_state_ = 0;
};

struct TenYuanGiftCfg {
  int rmb = 0;
  int titleId = 0;
  std::vector<AttrRecord> titleAttr;
  std::vector<AwardRecord> awards;
};

// The offer's table: open day and level, the price in whole yuan, each bag's awards, the ten-yuan
// gift.
struct OneYuanGiftConfig {
  int openDay = 0;
  int level = 0;
  int rmb = 0;
  std::vector<std::vector<AwardRecord>> buyAward;
  TenYuanGiftCfg tenGiftCfg;
};
// Read from the server table "OneYuanGiftConfig"; zeros when it is missing (logged once).
const OneYuanGiftConfig& GetOneYuanGiftConfig();
