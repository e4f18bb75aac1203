#pragma once
// The scene list `Config_scenelist`: which scene ids have a descriptor, and whose map art each
// scene uses. Read from the named table, keyed by scene id.
#include <optional>
#include <string>

struct SceneListRow {
  int id = 0;
  std::string name;
  std::optional<int> res_id;  // the scene whose map art this one uses; absent in a row without one
  int res_x = 0;
  int res_y = 0;
  int sceneType = 0;
};

// The row of a scene id, or nothing (also while the list is not loaded).
std::optional<SceneListRow> FindSceneListRow(int id);
bool IsListedScene(int id);
