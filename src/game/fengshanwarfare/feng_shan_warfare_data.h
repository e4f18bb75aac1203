#pragma once
// The nation war's model: four records, each empty until its message arrives and kept until the
// controller goes. The union rank record keeps the occupier apart from the other unions.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/singleton_slot.h"

struct FengShanWarfareCountryTanks {
  int countryId = 0;
  int tankNum = 0;
};
struct FengShanWarfareCountryScore {
  int countryId = 0;
  std::int64_t score = 0;
};
struct FengShanWarfarePersonalScore {
  int countryId = 0;
  std::string roleName;
  std::int64_t score = 0;
};

// The windows treat the record as present once `countryId` is; the gift states may come alone.
struct FengShanWarfareInfoRecord {
  std::optional<int> countryId;
  std::int64_t haoYiNum = 0;
  int tankNum = 0;
  std::vector<FengShanWarfareCountryTanks> countryData;
  int personalRankState = 0;
  int unionRankState = 0;
  int winUnionState = 0;
};
struct FengShanWarfareUnionRankRecord {
  int occupyCountryId = 0;
  std::int64_t occupyCountryScore = 0;
  std::optional<std::vector<FengShanWarfareCountryScore>> rankData;         // every union but the occupier
  std::optional<std::vector<FengShanWarfareCountryScore>> countryRankData;  // the whole list
};
struct FengShanWarfarePersonalRankRecord {
  std::optional<std::vector<FengShanWarfarePersonalScore>> personalRankData;
  std::string firstName;
  std::int64_t firstScore = 0;
};
struct FengShanWarfareTankRecord {
  std::optional<int> countryId;
  int tankNum = 0;
  int surplusTankNum = 0;
};
struct FengShanWarfareGiftStates {
  int personalRankState = 0;
  int unionRankState = 0;
  int winUnionState = 0;
};

class FengShanWarfareData : public Singleton<FengShanWarfareData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FengShanWarfareData] Attemp to create a singleton twice !";

  void SetFengShanWarfareData(FengShanWarfareInfoRecord info) { fengShanWarfareData = std::move(info); }
  // Splits the occupier's score from the others' list (the last entry of the occupier wins).
  void SetCountryRankData(const std::vector<FengShanWarfareCountryScore>& list, int occupy_country_id);
  void SetPersonalRankData(FengShanWarfarePersonalRankRecord r) { personalRankData = std::move(r); }
  void SetTankData(FengShanWarfareTankRecord r) { tankData = std::move(r); }
  void SetGetRankGiftState(const FengShanWarfareGiftStates& s);

  const FengShanWarfareInfoRecord& GetFengShanWarfareData() const { return fengShanWarfareData; }
  const FengShanWarfareUnionRankRecord& GetCountryRankData() const { return countryRankData; }
  const FengShanWarfarePersonalRankRecord& GetPersonalRankData() const { return personalRankData; }
  const FengShanWarfareTankRecord& GetTankData() const { return tankData; }

 private:
  FengShanWarfareInfoRecord fengShanWarfareData;
  FengShanWarfareUnionRankRecord countryRankData;
  FengShanWarfarePersonalRankRecord personalRankData;
  FengShanWarfareTankRecord tankData;
};
