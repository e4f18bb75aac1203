#pragma once
// The headless backend: no window, no pixels. Rendering a frame records what would be drawn,
// in draw order, for tests; input is injected by calls.
#include <string>
#include <vector>

#include "engine/game_scene.h"
#include "engine/render.h"

namespace engine {

struct DrawRecord {
  const Node* node = nullptr;
  std::string name;  // the node's name
  std::string node_kind;
  DrawKind kind = DrawKind::Image;
  std::string label;
  Rect bounds;  // screen space
  uint8_t opacity = 255;
  bool clipped = false;
  Rect clip;
  double percent = 100;
  bool flip_x = false, grey = false, reverse = false, nine_slice = false;
  bool outline = false;  // a text drawn with its node's ring (OutlineOf)
  std::size_t point_count = 0;
  Color4F color;  // the item's tint
  // Frame animations: the animation, the frame shown, whether its last loop ran out.
  std::string animation;
  int frame = -1;
  bool finished = false;
};

class HeadlessRenderer : public Renderer {
 public:
  void BeginFrame() override;
  void Submit(const Node& node, const DrawItem& item, const DrawState& state) override;
  // Off: only count items (benchmarks).
  void SetRecording(bool v) { recording_ = v; }
  const std::vector<DrawRecord>& Records() const { return records_; }
  std::size_t ItemCount() const { return count_; }

 private:
  bool recording_ = true;
  std::size_t count_ = 0;
  std::vector<DrawRecord> records_;
};

class HeadlessBackend {
 public:
  explicit HeadlessBackend(GameScene& scene) : scene_(scene) {}
  void RenderFrame() { scene_.Render(renderer_); }
  HeadlessRenderer& Renderer() { return renderer_; }
  const std::vector<DrawRecord>& LastFrame() const { return renderer_.Records(); }
  // Names of the drawn nodes in draw order (consecutive items of one node appear once).
  std::vector<std::string> DrawnNames() const;

  void Tap(Vec2 p, int id = 0);
  void TouchBegan(Vec2 p, int id = 0) { scene_.Input().TouchBegan(id, p); }
  void TouchMoved(Vec2 p, int id = 0) { scene_.Input().TouchMoved(id, p); }
  void TouchEnded(Vec2 p, int id = 0) { scene_.Input().TouchEnded(id, p); }
  void TouchCancelled(int id = 0) { scene_.Input().TouchCancelled(id); }
  void Key(KeyCode k);

 private:
  GameScene& scene_;
  HeadlessRenderer renderer_;
};

}  // namespace engine
