#include "engine/platform/platform.h"

#include <string>

#include "engine/game_scene.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/sheet_cache.h"

namespace engine {

namespace {
// Process-wide like the backend that reads them; set by the app, never by a game layer.
std::function<void()>& EndGameFn() {
  static std::function<void()> fn;
  return fn;
}
bool& StatsShown() {
  static bool shown = false;
  return shown;
}

void DumpNode(const Node& node, int depth) {
  Log("testDump: ", std::string(static_cast<std::size_t>(depth) * 2, ' '), node.Kind(), " \"", node.GetName(), "\"",
      node.IsVisible() ? "" : " (hidden)");
  for (const auto& child : node.GetChildren()) DumpNode(*child, depth + 1);
}
}  // namespace

void Platform::endGame() {
  if (!EndGameFn()) {
    Log("Platform: endGame before the app can end the game");
    return;
  }
  EndGameFn()();
}

void Platform::SetEndGame(std::function<void()> fn) { EndGameFn() = std::move(fn); }

void Platform::clearUnusedAnimate(bool /*force*/) {
  if (SheetCache* sheets = SheetCache::Current()) sheets->RemoveUnusedAnimations();
}

long Platform::getRefCount() { return Ref::LiveCount(); }

void Platform::testDump() {
  if (const GameScene* scene = GameScene::Current()) {
    for (const auto& [number, group] : scene->Groups()) {
      Log("testDump: group ", number, group.world ? " (world)" : "");
      if (group.root) DumpNode(*group.root, 1);
    }
  }
  if (const SheetCache* sheets = SheetCache::Current()) {
    for (const auto& s : sheets->List()) Log("testDump: sheet ", s.path, " refs ", s.refs, " bytes ", s.bytes);
  }
}

int Platform::CountNodes(const Node& node) {
  int n = 1;
  for (const auto& child : node.GetChildren()) n += CountNodes(*child);
  return n;
}

int Platform::CountSceneNodes(const GameScene& scene) {
  int n = 1;
  for (const auto& [number, group] : scene.Groups())
    if (group.root) n += CountNodes(*group.root);
  return n;
}

void Stats::SetDisplay(bool on) { StatsShown() = on; }
bool Stats::IsDisplayed() { return StatsShown(); }

}  // namespace engine
