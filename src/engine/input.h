#pragma once
// Input delivered by the backend: touches, keys, accelerometer.
//
// Touch dispatch: scene-graph listeners (touch-enabled nodes) are visited topmost first —
// render group descending, then reverse draw order — skipping hidden subtrees and points
// outside a clipping ancestor; fixed-priority listeners follow, lowest number first (equal
// numbers in registration order). A listener that claims a began gets that touch's moved and
// ended/cancelled; a swallowing claim ends the walk, a non-swallowing one lets it go on. A node
// that was hidden or left the scene since its claim gets cancelled instead of moved/ended.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/node.h"

namespace engine {

class GameScene;

// One table of key codes (back = 6).
enum class KeyCode : int {
  None = 0,
  Pause = 1,
  Back = 6,
  Escape = 6,
  Backspace = 7,
  Tab = 8,
  Enter = 10,
  Shift = 12,
  Ctrl = 14,
  Alt = 16,
  Menu = 18,
  Insert = 20,
  Home = 21,
  PageUp = 22,
  Delete = 23,
  End = 24,
  PageDown = 25,
  LeftArrow = 26,
  RightArrow = 27,
  UpArrow = 28,
  DownArrow = 29,
  F1 = 47,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Space = 59,
  Digit0 = 76,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  A = 124,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
};

class InputDispatcher {
 public:
  using ListenerId = int;
  struct TouchListener {
    std::function<bool(const Touch&)> began;  // true claims the touch
    std::function<void(const Touch&)> moved, ended, cancelled;
    bool swallow = true;
  };
  using KeyListener = std::function<void(KeyCode, bool pressed)>;
  using AccelerationListener = std::function<void(double x, double y, double z)>;

  explicit InputDispatcher(GameScene& scene) : scene_(scene) {}

  ListenerId AddFixedPriorityListener(int priority, TouchListener l);
  void RemoveTouchListener(ListenerId id);

  void TouchBegan(int id, Vec2 screen);
  void TouchMoved(int id, Vec2 screen);
  void TouchEnded(int id, Vec2 screen);
  void TouchCancelled(int id);
  std::size_t ActiveTouchCount() const { return touches_.size(); }

  ListenerId AddKeyListener(KeyListener fn);
  void RemoveKeyListener(ListenerId id);
  void KeyPressed(KeyCode k);
  void KeyReleased(KeyCode k);

  ListenerId AddAccelerationListener(AccelerationListener fn);
  void RemoveAccelerationListener(ListenerId id);
  void SetAccelerometerEnabled(bool v) { accel_enabled_ = v; }
  bool IsAccelerometerEnabled() const { return accel_enabled_; }
  void SetAccelerometerInterval(double s) { accel_interval_ = s; }
  double GetAccelerometerInterval() const { return accel_interval_; }
  // Forwarded to the listeners only while enabled.
  void Acceleration(double x, double y, double z);

 private:
  struct Fixed {
    ListenerId id;
    int priority;
    TouchListener l;
  };
  struct Claim {
    RefPtr<Node> node;  // held until the touch ends, so it always hears the end
    bool world = false;
    ListenerId fixed = 0;
    // A scrolling container shown a touch that a node inside it took.
    bool scroller = false;
  };
  struct Active {
    Touch touch;
    std::vector<Claim> claims;
  };
  Touch ForClaim(const Touch& t, const Claim& c) const;
  void ClaimScroller(int id, Node* taker, bool world, const Touch& t);
  void HandOverDrags(int id);
  const Fixed* FindFixed(ListenerId id) const;
  void Finish(int id, Vec2 screen, bool cancelled);

  GameScene& scene_;
  ListenerId next_id_ = 1;
  std::vector<Fixed> fixed_;
  std::map<int, Active> touches_;
  std::vector<std::pair<ListenerId, KeyListener>> keys_;
  std::vector<std::pair<ListenerId, AccelerationListener>> accel_;
  bool accel_enabled_ = false;
  double accel_interval_ = 0.1;
  struct Target {
    RefPtr<Node> node;
    bool world;
  };
  std::vector<Target> targets_;
};

}  // namespace engine
