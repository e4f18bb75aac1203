#pragma once
// Calls on the platform that are no channel SDK's: ending the game, freeing caches, the live
// object count, the network state and a diagnostic dump. The developer console and the exit
// dialogs use them.
#include <functional>
#include <string>

namespace engine {

class GameScene;
class Node;

struct Platform {
  // The app's ordered quit (teardown, exit code 0); logged and nothing else before the app
  // installed it.
  static void endGame();
  static void SetEndGame(std::function<void()> fn);
  // Unused frame-animation sheets leave the sheet cache; `force` is accepted for the callers'
  // sake: sheets in use always stay.
  static void clearUnusedAnimate(bool force);
  static long getRefCount();
  // A desktop is taken to be on an open network.
  static bool isWifiOpen() { return true; }
  // The node tree of the scene and the cached sheets, to the log.
  static void testDump();

  // The scene counts 1 and so does every node under it.
  static int CountSceneNodes(const GameScene& scene);
  static int CountNodes(const Node& node);
};

// Whether the backend draws the frame statistics over the screen.
struct Stats {
  static void SetDisplay(bool on);
  static bool IsDisplayed();
};

}  // namespace engine
