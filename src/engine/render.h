#pragma once
// What a backend draws. Nodes describe themselves as DrawItems through Node::Draw; the shared
// visit (RenderTree, GameScene rendering) decides order, transforms, cascaded opacity and clips,
// so every backend draws the same tree the same way.
#include <cstddef>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

class Node;

enum class DrawKind { Image, Placeholder, Text, FillRect, Segment, Polygon, RadialSweep, BarFill };

struct DrawItem {
  DrawKind kind = DrawKind::Image;
  std::string_view label;  // image path or text
  Rect local;              // destination in the node's space
  Rect source;             // Image: rect in the sheet or file
  Color4F color;
  double font_size = 0;
  double percent = 100;    // RadialSweep, BarFill
  const Vec2* points = nullptr;  // Segment (2), Polygon (n), in the node's space
  std::size_t point_count = 0;
  double line_width = 0;
  bool flip_x = false;
  bool grey = false;
  bool nine_slice = false;
  bool outline = false;
  bool shadow = false;
  bool reverse = false;
};

struct DrawState {
  Transform transform;   // node space to screen
  double alpha = 1;      // cascaded opacity 0..1
  bool clipped = false;
  Rect clip;             // screen space, when clipped
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void BeginFrame() {}
  virtual void Submit(const Node& node, const DrawItem& item, const DrawState& state) = 0;
  virtual void EndFrame() {}
};

// Draws a subtree in draw order with base as its parent's transform. Invisible subtrees are skipped.
void RenderTree(Node* root, const Transform& base, Renderer& renderer, const DrawState* parent = nullptr);

}  // namespace engine
