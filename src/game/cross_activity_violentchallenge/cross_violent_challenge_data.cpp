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
    if (!item || !skill) {
      Log("CrossViolentChallengeData: skipped a malformed crystalSkill row");
      continue;
    }
    crystal_skill_.emplace(*item, *skill);
  }
}

std::optional<int> CrossViolentChallengeData::IsSkillItem(int item_id) const {
  auto it = crystal_skill_.find(item_id);
  if (it == crystal_skill_.end()) return std::nullopt;
  return it->second;
}
