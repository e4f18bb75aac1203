#include "game/bag/compose/compose_item_ctrl.h"

#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"

namespace {

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

bool Within(std::int64_t v, const std::pair<int, int>& range) { return range.first <= v && v <= range.second; }

}  // namespace

void ComposeItemCtrl::CheackTips(int, bool) {}

void ComposeItemCtrl::CheackAllTips() { compose_tip_list.clear(); }

const ComposeRecipe* ComposeItemCtrl::GetJobEqpComposeCfgByJobAndNeedId(int, int) const { return nullptr; }

bool ComposeItemCtrl::CheckCaneUse(const ComposeRecipe& recipe) {
  const OtherData* other = OtherData::Instance;
  const int open_day = other ? other->GetOpenServerDays() : 0;
  const int merge_day = other ? other->GetCombindDays() : 0;
  if (open_day < recipe.openday || merge_day < recipe.combineday) return false;
  const std::int64_t circle = RoleAttr(OBJ_ATTR::ACTOR_CIRCLE);
  if (!Within(circle, recipe.circle)) return false;
  const std::int64_t level = RoleAttr(OBJ_ATTR::CREATURE_LEVEL);
  const std::int64_t lv_checked = recipe.reallevel ? RoleAttr(OBJ_ATTR::ACTOR_REAL_LEVEL) : level;
  if (!Within(lv_checked, recipe.reallevel.value_or(recipe.level.value_or(std::pair{0, 0})))) return false;
  const auto [need_level, need_circle] = ItemData::GetItemLevel(recipe.award_id);
  if (need_circle > circle || need_level > level) return false;
  if (!recipe.joblevel) return true;
  const ComposeRecipe::JobLevel& jl = *recipe.joblevel;
  const std::int64_t job_level = RoleAttr(OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL);
  return jl.job == RoleAttr(OBJ_ATTR::ACTOR_PROF) && jl.from <= job_level && (!jl.to || job_level <= *jl.to);
}
