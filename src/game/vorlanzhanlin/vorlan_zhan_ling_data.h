#pragma once
// The season pass: the server's pass record (level, points, gold track, claims per level), the
// pass table, the rule that reveals a day's challenge tasks six at a time, the task states read
// from the achievements, and the two red dots.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

struct VorlanZhanLingGift {
  int platinumState = 0;  // 1 claimed
  int goldState = 0;
  bool operator==(const VorlanZhanLingGift&) const = default;
};

struct VorlanZhanLingRecord {
  int level = 0;
  int progress = 0;
  int isBuyGold = 0;                            // 1 bought
  std::map<int, VorlanZhanLingGift> giftState;  // by pass level
};

// One challenge day (or span) of the table.
struct WarOrderTaskEntry {
  int firstDay = 0;
  int lastDay = 0;
  std::vector<int> achieveList;
  std::vector<std::optional<int>> teleIdList;  // parallel to achieveList; nothing: no go-to button
};

struct WarOrderAwardRow {
  int level = 0;
  std::vector<AwardRecord> platinum;
  std::vector<AwardRecord> gold;
};

struct WarOrderBuyLevel {
  int level = 0;
  int costNum = 0;
  int awardType = 0;
};

struct WarOrderShowAward {
  AwardRecord award;
  bool isGold = false;
};

struct WarOrderShowRow {
  std::string title;
  std::vector<WarOrderShowAward> awards;
};

struct WarOrderCfg {
  int OpenLevel = 0;
  std::pair<int, int> OpenDay{0, 0};
  int progress = 0;
  std::vector<WarOrderTaskEntry> Tasks;
  std::vector<WarOrderAwardRow> Awards;  // in level order
  int buyGoldCost = 0;
  std::vector<AwardRecord> buyGoldAwards;
  std::vector<WarOrderBuyLevel> BuyLevel;
  std::vector<WarOrderShowRow> ShowAwards;
};

class VorlanZhanLingData : public Singleton<VorlanZhanLingData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[VorlanZhanLingData]:Attempt to create singleton twice!";
  // Tasks show in groups of this many.
  static constexpr int kRevealStep = 6;

  const VorlanZhanLingRecord& GetVorlanZhanLingData() const { return vorLanZhanLingDataInfo; }
  void SetVorlanZhanLingData(VorlanZhanLingRecord record) { vorLanZhanLingDataInfo = std::move(record); }
  void SetBuyVorlanZhanLingGold(int state) { vorLanZhanLingDataInfo.isBuyGold = state; }
  void SetVorlanZhanLingLv(int level, int progress);
  // type 1 the platinum state, any other the gold state; a level below 1 is refused (logged).
  void SetVorlanZhanLingGift(int type, int level, int state);
  // The claims of a level; both 0 when the record has no entry for it.
  VorlanZhanLingGift GetGift(int level) const;
  bool IsBuyGold() const { return vorLanZhanLingDataInfo.isBuyGold == 1; }

  // The pass table; the empty value without one.
  static const WarOrderCfg& GetConfig();
  static const WarOrderAwardRow* GetAwardRow(int level);

  // How many tasks from the front of a day entry's list show, for the entry's first day.
  static int CanShowAchieveNum(int first_day, const std::vector<int>& list);
  // A finished task (by its finish flag or its event count) and one finished but not yet claimed.
  static bool IsTaskComplete(int achieve_id);
  static bool IsTaskClaimable(int achieve_id);
  static bool IsTaskRewarded(int achieve_id);
  // Entries whose first day has come.
  static bool IsEntryOpen(const WarOrderTaskEntry& entry);

  // The red dots: a claimable revealed task, and a claimable level reward.
  static int CheckTiaoZhan();
  int CheckJiangLi() const;
  // The tutorial's check for a level: an unclaimed reward there that the role may take.
  bool HasLevelAward(int level) const;

 private:
  VorlanZhanLingRecord vorLanZhanLingDataInfo;
};
