// Who the main role may pick and attack, and the drop it walks to.
#include <algorithm>
#include <cstdlib>

#include "game/common/attack_mode.h"
#include "game/common/obj_attr.h"
#include "game/scene/scene.h"

namespace {

bool SameNonZero(std::int64_t a, std::int64_t b) { return a != 0 && a == b; }

// Whether the main role's attack mode puts the object's side against its own.
bool ModeAllows(const SceneObj& obj, const SceneObj& me) {
  if (obj.IsDead()) return false;
  switch (static_cast<int>(me.GetAttr(OBJ_ATTR::ACTOR_PK_MODE))) {
    case AttackMode::PEACE:
      return false;
    case AttackMode::TEAM:
      return !SameNonZero(obj.GetTeamId(), me.GetTeamId());
    case AttackMode::GUILD:
      return !SameNonZero(obj.GetGuildId(), me.GetGuildId());
    case AttackMode::CAMP:
      return obj.GetCampId() != me.GetCampId();
    case AttackMode::ALL:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool Scene::IsFriend(const SceneObj& obj) const {
  if (obj.GetType() == SceneObjType::MainRole || obj.GetType() == SceneObjType::Npc) return true;
  if (obj.GetType() != SceneObjType::Role || !main_role_) return false;
  return SameNonZero(obj.GetTeamId(), main_role_->GetTeamId()) ||
         SameNonZero(obj.GetGuildId(), main_role_->GetGuildId());
}

bool Scene::IsCanSelecetByMode(const SceneObj& obj) const {
  return obj.GetType() == SceneObjType::Role && main_role_ && ModeAllows(obj, *main_role_);
}

bool Scene::IsEnemy(const SceneObj& obj) const {
  switch (obj.GetType()) {
    case SceneObjType::Monster:
      return !obj.IsDead();
    // A gather belongs to no side: whoever comes first takes it.
    case SceneObjType::Gather:
      return true;
    // A pet fights on its owner's side, whose team, guild and camp it carries.
    case SceneObjType::SpriteObj:
      return main_role_ && ModeAllows(obj, *main_role_);
    default:
      return IsCanSelecetByMode(obj);
  }
}

std::optional<Scene::FallItemInfo> Scene::SelectMinRemindFallItem(int x, int y, int x2, int y2) const {
  std::optional<FallItemInfo> best;
  int best_distance = 0;
  for (const FallItemInfo& item : fall_item_list) {
    const int d = std::min(TileDistance(item.logic_pos, {x, y}), TileDistance(item.logic_pos, {x2, y2}));
    if (!best || d < best_distance) {
      best = item;
      best_distance = d;
    }
  }
  return best;
}
