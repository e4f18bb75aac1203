/*
 * Turns submitted draw items into records that can be read after the frame, and injects taps and
 * key strokes as begin and end pairs. BeginFrame empties the list; names and kinds are copied into
 * a record, but its node pointer owns nothing.
 */
#include "engine/backend/headless/headless_backend.h"

#include <cmath>

#include "engine/anim_sprite.h"
#include "engine/node.h"

namespace engine {

void HeadlessRenderer::BeginFrame() {
  records_.clear();
  count_ = 0;
}

void HeadlessRenderer::Submit(const Node& node, const DrawItem& item, const DrawState& state) {
  // Counted before the recording test, so ItemCount also works with recording off.
  ++count_;
  if (!recording_) return;
  DrawRecord r;
  r.node = &node;
  r.name = node.GetName();
  r.node_kind = node.Kind();
  r.kind = item.kind;
  r.label = std::string(item.label);
  if (item.points && item.point_count) {
    // The bounds enclose the transformed points: (0,0), (10,0), (0,5) at scale 2 give a 20 by 10
    // rectangle.
    Vec2 p0 = state.transform.Apply(item.points[0]);
    double x0 = p0.x, x1 = p0.x, y0 = p0.y, y1 = p0.y;
    for (std::size_t i = 1; i < item.point_count; ++i) {
      Vec2 p = state.transform.Apply(item.points[i]);
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    r.bounds = Rect(x0, y0, x1 - x0, y1 - y0);
  } else {
    r.bounds = state.transform.ApplyRect(item.local);
  }
  // Rounded, not cut: alpha 0.5 gives 127.5 and is stored as 128.
  r.opacity = static_cast<uint8_t>(std::lround(state.alpha * 255.0));
  r.clipped = state.clipped;
  r.clip = state.clip;
  r.percent = item.percent;
  r.flip_x = item.flip_x;
  r.grey = item.grey;
  r.nine_slice = item.nine_slice;
  r.outline = item.outline;
  r.color = item.color;
  if (const auto* anim = dynamic_cast<const AnimSprite*>(&node)) {
    r.animation = anim->GetAnimationName();
    r.frame = anim->GetFrameIndex();
    r.finished = anim->IsFinished();
  }
  r.reverse = item.reverse;
  r.point_count = item.point_count;
  records_.push_back(std::move(r));
}

std::vector<std::string> HeadlessBackend::DrawnNames() const {
  std::vector<std::string> out;
  const Node* last = nullptr;
  for (const auto& r : renderer_.Records()) {
    // Compares node pointers with the previous record alone, so items from A, A, B, A list A, B,
    // A.
    if (r.node == last) continue;
    last = r.node;
    out.push_back(r.name);
  }
  return out;
}

void HeadlessBackend::Tap(Vec2 p, int id) {
  scene_.Input().TouchBegan(id, p);
  scene_.Input().TouchEnded(id, p);
}

void HeadlessBackend::Key(KeyCode k) {
  scene_.Input().KeyPressed(k);
  scene_.Input().KeyReleased(k);
}

}  // namespace engine
