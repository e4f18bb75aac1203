/*
 * Holds the challenge's state for the controller and windows, and loads the crystal skill map
 * once, in the constructor. A missing or malformed table is logged and leaves the map empty, so
 * item lookups then find nothing.
 */
#include "game/cross_activity_violentchallenge/cross_violent_challenge_data.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"

CrossViolentChallengeData::CrossViolentChallengeData() {
  TablePtr doc = NamedTables::Get("CrossViolentChallengeCfg");
  if (!doc || !doc->is_object() || !doc->contains("crystalSkill") || !(*doc)["crystalSkill"].is_array()) {
    Log("CrossViolentChallengeData: no crystalSkill");
    return;
  }
  for (const nlohmann::json& row : (*doc)["crystalSkill"]) {
    std::optional<int> item, skill;
    if (row.is_object() && row.contains("itemId") && row.contains("skill_id")) {
      item = NumberAs<int>(row["itemId"], "itemId");
      skill = NumberAs<int>(row["skill_id"], "skill_id");
    }
    // Both numbers must convert; a bad row is dropped alone and the rest still load.
    if (!item || !skill) {
      Log("CrossViolentChallengeData: skipped a malformed crystalSkill row");
      continue;
    }
    item_toskill_map[*item] = *skill;
  }
}

std::optional<int> CrossViolentChallengeData::IsSkillItem(int item_id) const {
  auto it = item_toskill_map.find(item_id);
  if (it == item_toskill_map.end()) return std::nullopt;
  return it->second;
}

const std::vector<ViolentChallengeRankEntry>& CrossViolentChallengeData::GetRankInfo(int type) const {
  // A static empty list lets the method return a reference that stays valid for an unknown type,
  // without adding a map entry.
  static const std::vector<ViolentChallengeRankEntry> kNone;
  auto it = rankInfo.find(type);
  return it == rankInfo.end() ? kNone : it->second;
}

const ViolentChallengeMyInfoRecord& CrossViolentChallengeData::GetMyInfo() {
  if (!myInfo.myRank) myInfo = {0, 0, 0};
  return myInfo;
}
