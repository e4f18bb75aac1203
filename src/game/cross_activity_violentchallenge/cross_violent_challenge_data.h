#pragma once
// The violent challenge's model: the rank lists by type, the player's standing, and the skill
// each crystal item casts (`crystalSkill` of CrossViolentChallengeCfg; a later row of the same
// item wins).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/singleton_slot.h"

struct ViolentChallengeRankEntry {
  std::string name;
  std::int64_t score = 0;
};

// The standing as the server sent it; a record without `myRank` reads as all zero.
struct ViolentChallengeMyInfoRecord {
  std::optional<int> myRank;
  std::optional<std::int64_t> myScore;
  std::optional<int> giftState;
};

class CrossViolentChallengeData : public Singleton<CrossViolentChallengeData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossViolentChallengeData] Attemp to create a singleton twice !";

  CrossViolentChallengeData();

  // The skill the crystal casts; nothing for any other item.
  std::optional<int> IsSkillItem(int item_id) const;
  std::optional<int> IsSkillItem(std::optional<int> item_id) const {
    return item_id ? IsSkillItem(*item_id) : std::nullopt;
  }

  void SetRankInfo(int type, std::vector<ViolentChallengeRankEntry> list) { rankInfo[type] = std::move(list); }
  // Empty for a type that never came.
  const std::vector<ViolentChallengeRankEntry>& GetRankInfo(int type) const;
  void SetMyInfo(ViolentChallengeMyInfoRecord r) { myInfo = r; }
  // Completes a record without `myRank` to zeros, in place; one with it is returned as it is.
  const ViolentChallengeMyInfoRecord& GetMyInfo();

 private:
  std::map<int, std::vector<ViolentChallengeRankEntry>> rankInfo;
  ViolentChallengeMyInfoRecord myInfo;
  std::map<int, int> item_toskill_map;  // item id -> skill id
};
