/*
 * Serves the job-change windows with skill icons, skill tips and a one-based lookup in id lists.
 * The lookup returns nothing for a position outside the list, and ShowIcon accepts that result
 * directly, so an icon slot without a skill still gets a picture.
 */
#include "game/role/changejob/change_job_skill.h"

#include <string>
#include <vector>

#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/skill/skill_data.h"
#include "runtime/format_text.h"

namespace ChangeJobSkill {

void ShowIcon(engine::ImageView* img, std::optional<int> skill_id) {
  if (!img) return;
  const std::optional<SkillCfg> cfg = SkillData::GetSkillCfg(skill_id.value_or(1));
  const std::string icon = cfg && !cfg->iconID.empty() ? cfg->iconID : std::string("1");
  img->LoadTexture(ResPath::GetSkillIcon(icon));
}

bool OpenTip(int skill_id) {
  const std::optional<SkillCfg> cfg = SkillData::GetSkillCfg(skill_id);
  // The tip text comes from the level 1 row, whatever level the player has.
  const std::optional<SkillLvCfg> lv = SkillData::GetSkillLvCfg(skill_id, 1);
  if (!cfg || !lv || !DescTip::Instance) return false;
  DescTip::Instance->SetContent(FormatText(Language::Text("Role", "SkillDescContent"), cfg->name, lv->desc),
                                Language::Text("Role", "SkillDescTitle"));
  return true;
}

std::optional<int> At(const std::vector<int>& ids, int i) {
  // For ids of size 2, positions 1 and 2 give ids[0] and ids[1]; 0 and 3 give nothing.
  if (i < 1 || i > static_cast<int>(ids.size())) return std::nullopt;
  return ids[static_cast<std::size_t>(i - 1)];
}

}  // namespace ChangeJobSkill
