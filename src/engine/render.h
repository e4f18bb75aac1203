#pragma once
// What a backend draws. Nodes describe themselves as DrawItems through Node::Draw; the shared
// visit (RenderTree, GameScene rendering) decides order, transforms, cascaded opacity and clips,
// so every backend draws the same tree the same way.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

class Node;

// A colour channel or opacity 0..255 as 0..1, by table: the very values of v / 255, without
// a division per node drawn.
template <class T>
inline constexpr std::array<T, 256> kUnitOfByte = [] {
  std::array<T, 256> t{};
  for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = static_cast<T>(i) / static_cast<T>(255);
  return t;
}();

inline Color4F ToColor4F(Color3B c, double alpha = 1) {
  return {kUnitOfByte<float>[c.r], kUnitOfByte<float>[c.g], kUnitOfByte<float>[c.b], static_cast<float>(alpha)};
}

enum class DrawKind { Image, Placeholder, Text, FillRect, Segment, Polygon, RadialSweep, BarFill };

struct DrawItem {
  DrawKind kind = DrawKind::Image;
  std::string_view label;  // image path or text
  Rect local;              // destination in the node's space
  Rect source;             // Image: rect in the sheet or file
  // Image: the sheet or file `source` is a rect of, as looked up when the picture was set (a sheet
  // loaded later must not move the rect onto another texture); empty: look the label up.
  std::string_view file;
  Color4F color;
  double font_size = 0;
  double percent = 100;          // RadialSweep, BarFill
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

// Draw functions start from a copy of this rather than a value-initialised item: the
// compiler clears a struct this size with `rep stos`, which is slow for one per node drawn.
extern const DrawItem kBlankDrawItem;

struct DrawState {
  Transform transform;  // node space to screen
  double alpha = 1;     // cascaded opacity 0..1
  bool clipped = false;
  Rect clip;  // screen space, when clipped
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

// A straight line across a text's laid-out rect at `height` (0 its foot, 0.5 its middle):
// underlines and strike-through lines, drawn as one segment after the text.
void SubmitTextRule(Renderer& r, const Node& node, const DrawState& s, const Rect& text, double height,
                    const Color4F& color);

}  // namespace engine
