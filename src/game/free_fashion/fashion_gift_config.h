#pragma once
// The fashion table "FashionGiftConfig": the four free fashions by tab, each with its conditions,
// award and preview, and the direct-buy fashion with its price, return period, diamonds, awards
// and preview.
#include <optional>
#include <string>
#include <vector>

#include "game/common/common_struct.h"

struct FashionGiftCond {
  std::string condDesc;
  int condId = 0;
  std::optional<std::string> welfareDesc;
  int teleId = 0;
};

struct FashionShowModel {
  int fashion_type = 0;
  int id = 0;
};

struct FashionAwardRow {
  std::vector<FashionGiftCond> giftCond;
  std::vector<AwardRecord> giftAward;
  std::optional<FashionShowModel> showModel;
};

struct DirectBuyRow {
  int rmb = 0;
  int returnTime = 0;
  int diamond = 0;
  std::vector<AwardRecord> buyAward;
  FashionShowModel showModel;
};

struct FashionGiftConfigView {
  std::vector<FashionAwardRow> FashionAward;
  std::vector<DirectBuyRow> directBuyCfg;
};

const FashionGiftConfigView& GetFashionGiftConfig();
// Row `tab` (1 to 4) of the free list; null, logged once per site, past the table.
const FashionAwardRow* FashionAwardAt(int tab, const char* site);
// The first direct-buy row; null without one.
const DirectBuyRow* DirectBuyCfg();
