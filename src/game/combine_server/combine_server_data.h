#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/singleton_slot.h"

// The last common shop data, whichever shop it is of.
struct CommonShopGoods {
  int shopIdx = 0;
  int myBuyNum = 0;
};
struct CommonShopRecord {
  int shopId = 0;
  int shopSubIdx = 0;
  std::vector<CommonShopGoods> itemList;
  std::int64_t djs = 0;
};

class CombineServerData : public Singleton<CombineServerData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CombineServerData]:Attempt to create singleton twice!";
  // The merge events run on merge days 1 to 7.
  bool GetIsOpen() const;

  std::optional<CommonShopRecord> shopData;
};
