// The main role's combat side as the HUD drives it: the prepared skill, the target it may hit,
// where auto-fight starts, and the selection ring.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/draw_obj_layers.h"
#include "core/render_group.h"
#include "engine/action.h"
#include "engine/log.h"
#include "engine/node_cleaner.h"
#include "engine/widgets.h"
#include "game/fight/fight_ctrl.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/skill/skill_data.h"

namespace {

constexpr double kSelectAreaSeconds = 0.5;
constexpr double kSelectAreaStartScale = 0.6;
// Above the shadow in the shadow group, so the ring lies under every body.
constexpr int kSelectAreaLayer = InnerLayerType::Shadow + 1;

// For these spell types a skill needs no picked target, so SetPrepareSkill can cast it by itself.
bool AimsAtNoTarget(int spell_type) {
  return spell_type == SKILL_SPELL_TYPE::SELF || spell_type == SKILL_SPELL_TYPE::AREA ||
         spell_type == SKILL_SPELL_TYPE::NONE;
}

}  // namespace

// Remembers the skill and, for a known skill that aims at no target, queues its cast with a zero
// delay. A skill that needs a target, or one without a config, just stays in prepare_skill_id_.
void MainRole::SetPrepareSkill(int skill_id) {
  prepare_skill_id_ = skill_id;
  // Cancelled before the config check, because CastPreparedSkill reads the id only when the timer
  // fires: a cast still queued for the previous skill would otherwise go out with the new id, even
  // one that needs a target.
  cast_timer_.Cancel();
  const auto cfg = SkillData::GetSkillCfg(skill_id);
  if (!cfg || !AimsAtNoTarget(cfg->skillSpellType)) return;
  // The press that prepared it finishes its frame first (the bar may still stop the walk).
  cast_timer_ = GlobalTimerQuest::AddDelayTimer([this] { CastPreparedSkill(); }, 0);
}

void MainRole::CastPreparedSkill() {
  // Taking the id and clearing it in one step means a prepared skill is used up once, also when
  // there is no FightCtrl to send it.
  const int skill_id = std::exchange(prepare_skill_id_, 0);
  if (skill_id == 0) return;
  if (!FightCtrl::Instance) {
    Log("MainRole: no FightCtrl to cast skill ", skill_id);
    return;
  }
  // With no target to name, the request carries the role's own id, tile and facing.
  const TilePoint pos = GetLogicPos();
  FightCtrl::SendPerformSkillReq(skill_id, GetObjId(), pos.x, pos.y, GetDirNumber());
}

// The player's selection comes first and is not held to kAtkSearchRange; only when it is missing,
// not an enemy or not visible does the nearest enemy in range count. Null means nothing can be
// hit.
SceneObj* MainRole::GetCanAtkTarget() const {
  Scene* scene = Scene::Instance;
  if (!scene) return nullptr;
  if (SceneObj* selected = scene->GetObjectByObjId(CurrentSelectObj);
      selected && selected != this && scene->IsEnemy(*selected) && selected->GetObjAlpha() > 0) {
    return selected;
  }
  SceneObj* best = nullptr;
  int best_distance = std::numeric_limits<int>::max();
  for (int type : {SceneObjType::Monster, SceneObjType::Role}) {
    for (SceneObj* obj : scene->GetObjListByType(type)) {
      if (!scene->IsEnemy(*obj) || obj->GetObjAlpha() <= 0) continue;
      const int d = TileDistance(obj->GetLogicPos(), GetLogicPos());
      // Equal distances go to the lower object id, so the choice does not depend on list order:
      // with ids 12 and 7 both 3 tiles away, 7 wins.
      if (d <= kAtkSearchRange && (d < best_distance || (d == best_distance && obj->GetObjId() < best->GetObjId()))) {
        best = obj;
        best_distance = d;
      }
    }
  }
  return best;
}

// Picks the tile of the nearest living monster at any distance, the first listed winning a tie.
// Without a scene or a living monster it is the role's own tile. The result is also kept in
// auto_point_.
TilePoint MainRole::CalNearAutoPoint() {
  TilePoint point = GetLogicPos();
  int best_distance = std::numeric_limits<int>::max();
  if (Scene* scene = Scene::Instance) {
    for (Monster* monster : scene->GetMonsterList()) {
      if (monster->IsDead()) continue;
      const int d = TileDistance(monster->GetLogicPos(), GetLogicPos());
      if (d < best_distance) {
        best_distance = d;
        point = monster->GetLogicPos();
      }
    }
  }
  auto_point_ = point;
  return point;
}

// Groups appear in the order their first buff does, and buffs keep their order inside a group.
// Each group is created with one buff in it, so front() always has an element to compare.
std::vector<std::vector<BuffRecord>> MainRole::GetFilterBuffGroupList() const {
  std::vector<std::vector<BuffRecord>> groups;
  for (const BuffRecord& buff : GetBuffList()) {
    auto it = std::find_if(groups.begin(), groups.end(),
                           [&](const std::vector<BuffRecord>& g) { return g.front().buff_group == buff.buff_group; });
    if (it == groups.end()) groups.push_back({buff});
    else it->push_back(buff);
  }
  return groups;
}

bool MainRole::HasFilterBuff(int buff_type) const {
  for (const auto& group : GetFilterBuffGroupList())
    for (const BuffRecord& buff : group)
      if (buff.buff_type == buff_type) return true;
  return false;
}

// An empty path only takes away the current ring and clears the remembered image.
void MainRole::PlaySlectAreaEffect(const std::string& image_path) {
  select_area_effect_ = image_path;
  // A ring still widening gives way to the new one.
  if (select_area_node_ && select_area_node_->GetParent()) {
    // select_area_node_ is not reset when a ring ends by itself, so the parent check tells a ring
    // still attached from one already taken off.
    if (auto* cleaner = engine::NodeCleaner::Current()) cleaner->Add(select_area_node_);
  }
  select_area_node_ = nullptr;
  if (image_path.empty()) return;
  // A ring under the feet that widens and fades: the swipe's area found nothing to pick.
  auto ring = engine::Sprite::Create(image_path);
  ring->SetName("select_area_effect");
  ring->SetScale(kSelectAreaStartScale);
  GetDrawObj().AttachNode(ring, engine::Vec2{0, 0}, GRQ_SHADOW, kSelectAreaLayer);
  engine::Node* node = ring.get();
  ring->RunAction(engine::Sequence::Create({engine::Spawn::Create({engine::ScaleTo::Create(kSelectAreaSeconds, 1.0),
                                                                   engine::FadeOut::Create(kSelectAreaSeconds)}),
                                            engine::CallFunc::Create([node] {
                                              // The ring goes to the cleaner instead of being
                                              // removed inside its own running action. The
                                              // callback holds a plain pointer, so the action
                                              // keeps no reference to the node that runs it.
                                              if (auto* cleaner = engine::NodeCleaner::Current()) cleaner->Add(node);
                                            })}));
  select_area_node_ = ring;
}
