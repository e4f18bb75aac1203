// The main role's walk by the stick and the arrow keys, and its buff groups.
#include <algorithm>

#include "core/game_map_helper.h"
#include "core/map_zone_type.h"
#include "game/common/game_vo_manager.h"
#include "game/scene/obj/main_role.h"

namespace {

// Tile steps of the eight directions, 0 up (y growing) and clockwise.
constexpr int kStepX[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int kStepY[8] = {1, 1, 0, -1, -1, -1, 0, 1};

// C++ keeps the sign of a remainder, so 8 is added before the second modulo: -1 becomes 7 and 8
// becomes 0, always a valid index into the step tables.
int NormalDir(int dir) { return ((dir % 8) + 8) % 8; }

}  // namespace

// Clearing the flag does not cut the current step short; it only keeps StepByDir from starting
// another for the stick.
void MainRole::SetIsJoyStickMove(bool flag) {
  is_joystick_move_ = flag;
  if (flag) StepByDir();
}

void MainRole::SetJoyStickDir(int dir) {
  joystick_dir_ = NormalDir(dir);
  if (is_joystick_move_) StepByDir();
}

void MainRole::SetIsKeyPressMove(bool flag) {
  is_key_press_move_ = flag;
  if (flag) StepByDir();
}

void MainRole::SetKeyPressDir(int dir) {
  key_press_dir_ = NormalDir(dir);
  if (is_key_press_move_) StepByDir();
}

void MainRole::CheckBreakAtkWait() { atk_wait_ = false; }

// Starts a walk of one tile, and only from standing, so a direction changed during a step waits
// for a later call. The stick wins over the keys when both are held.
void MainRole::StepByDir() {
  if (!is_joystick_move_ && !is_key_press_move_) return;
  if (IsMoving() || IsDead()) return;
  const int dir = is_joystick_move_ ? joystick_dir_ : key_press_dir_;
  const TilePoint at = GetLogicPos();
  const int x = at.x + kStepX[dir], y = at.y + kStepY[dir];
  HandleGameMapHandler* helper = HandleGameMapHandler::Instance;
  const engine::TileMap* map = helper ? helper->GetGameMap() : nullptr;
  if (map) {
    // The bounds are checked before the zone lookup, and a step off the map does not even turn the
    // role. Without a map neither check applies.
    if (x < 0 || y < 0 || x >= map->GetWidth() || y >= map->GetHeight()) return;
    if (!helper->GetIsIgnoreBlock() && map->GetZoneType(x, y) == ZONE_TYPE_BLOCK) {
      // A blocked tile still turns the role to face it.
      SetDirNumber(dir);
      return;
    }
  }
  MoveTo(x, y, dir);
}

// Lists each group id once, in order of first appearance, leaving out buffs whose icon is 0.
std::vector<int> MainRole::GetFilterBuffGroupIds() const {
  std::vector<int> groups;
  const MainRoleVo* role = GetVo();
  if (!role) return groups;
  for (const BuffVo& buff : role->buff_list) {
    if (buff.icon == 0) continue;
    if (std::find(groups.begin(), groups.end(), buff.group) == groups.end()) groups.push_back(buff.group);
  }
  return groups;
}
