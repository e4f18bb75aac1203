/*
 * Keeps the input limit and the dungeon kind in one Globals() slot that every caller shares; the
 * setters store what they get, with no check or event.
 */
#include "game/scene/scene_logic.h"

#include "runtime/script_globals.h"

namespace {
struct SceneLogicState {
  bool limit_user_input = false;
  int fuben_type = 0;
};
SceneLogicState& State() { return Globals().Slot<SceneLogicState>(); }
}  // namespace

bool SceneLogic::GetIsLimitUserInput() { return State().limit_user_input; }

void SceneLogic::SetIsLimitUserInput(bool flag) { State().limit_user_input = flag; }

int SceneLogic::GetFubenType() { return State().fuben_type; }

void SceneLogic::SetFubenType(int type) { State().fuben_type = type; }
