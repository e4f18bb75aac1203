#pragma once
// Rules of the current scene that the HUD asks about. A cut-scene or a story limits user input:
// the HUD's controls then drop the player's touches and keys.
class SceneLogic {
 public:
  static bool GetIsLimitUserInput();
  static void SetIsLimitUserInput(bool flag);
  // The dungeon kind of the current scene (FubenType), 0 outside a dungeon.
  static int GetFubenType();
  static void SetFubenType(int type);
};
