#pragma once
// The violent challenge's crystals: the skill each crystal item casts, read from
// `crystalSkill` of CrossViolentChallengeCfg when the model is made.
#include <map>
#include <optional>

#include "runtime/singleton_slot.h"

class CrossViolentChallengeData : public Singleton<CrossViolentChallengeData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossViolentChallengeData]:Attempt to create singleton twice!";

  CrossViolentChallengeData();

  // The skill the crystal casts; nothing for any other item.
  std::optional<int> IsSkillItem(int item_id) const;

 private:
  std::map<int, int> crystal_skill_;  // item id -> skill id
};
