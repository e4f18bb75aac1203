#pragma once
// Skill icons and skill tips of the job-change windows.
#include <optional>
#include <vector>

#include "engine/widgets.h"

namespace ChangeJobSkill {
// The skill's icon; skill 1's without an id, icon 1 without a config.
void ShowIcon(engine::ImageView* img, std::optional<int> skill_id);
// The description pop-up with the skill's name and level-1 text; false (nothing opens) unless
// the skill and its level-1 row are configured.
bool OpenTip(int skill_id);
// The id at position i (from 1) of the list, or nothing.
std::optional<int> At(const std::vector<int>& ids, int i);
}  // namespace ChangeJobSkill
