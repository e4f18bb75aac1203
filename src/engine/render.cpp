#include "engine/render.h"

#include "engine/node.h"

namespace engine {

const DrawItem kBlankDrawItem{};

void SubmitTextRule(Renderer& r, const Node& node, const DrawState& s, const Rect& text, double height,
                    const Color4F& color) {
  const double y = text.origin.y + text.size.height * height;
  const Vec2 points[2] = {{text.origin.x, y}, {text.origin.x + text.size.width, y}};
  DrawItem item = kBlankDrawItem;
  item.kind = DrawKind::Segment;
  item.points = points;
  item.point_count = 2;
  item.color = color;
  item.line_width = 1;
  r.Submit(node, item, s);
}

namespace {

void Visit(const Node& node, const DrawState& parent, Renderer& r);

// The state a visible child draws with: its transform, cascaded opacity and the clip above it.
inline DrawState ChildState(const Node& node, const DrawState& parent) {
  return DrawState{parent.transform * node.NodeToParentTransform(),
                   parent.alpha * kUnitOfByte<double>[node.GetOpacity()], parent.clipped, parent.clip};
}

// A leaf is drawn in its parent's loop, without a call of its own.
inline void VisitChild(const Node& child, const DrawState& parent, Renderer& r) {
  if (!child.IsVisible()) return;
  if (!child.GetChildren().empty()) {
    Visit(child, parent, r);
    return;
  }
  child.Draw(r, ChildState(child, parent));
}

// Recursion keeps each level's state on the stack: nothing is allocated per node.
void Visit(const Node& node, const DrawState& parent, Renderer& r) {
  const DrawState s = ChildState(node, parent);
  const DrawState* below = &s;
  DrawState clipped;
  if (node.ClipsChildren()) {
    clipped = s;
    const Size sz = node.GetContentSize();
    const Rect box = s.transform.ApplyRect(Rect(0, 0, sz.width, sz.height));
    clipped.clip = parent.clipped ? parent.clip.Intersect(box) : box;
    clipped.clipped = true;
    below = &clipped;
  }
  const auto& kids = node.GetChildren();
  const std::size_t n = kids.size();
  // Siblings lie apart in memory: ask for the next ones while this one is drawn.
  auto ahead = [&kids, n](std::size_t i) {
    if (i + 2 < n) {
      const char* p = reinterpret_cast<const char*>(kids[i + 2].get());
      __builtin_prefetch(p);
      __builtin_prefetch(p + 64);
      // Where a widget's own fields (what its Draw reads) begin.
      __builtin_prefetch(p + sizeof(Node));
      __builtin_prefetch(p + sizeof(Node) + 64);
    }
  };
  std::size_t i = 0;
  for (; i < n && kids[i]->GetLocalZOrder() < 0; ++i) {
    ahead(i);
    VisitChild(*kids[i], *below, r);
  }
  node.Draw(r, s);
  for (; i < n; ++i) {
    ahead(i);
    VisitChild(*kids[i], *below, r);
  }
}

}  // namespace

void RenderTree(Node* root, const Transform& base, Renderer& renderer, const DrawState* parent) {
  if (!root || !root->IsVisible()) return;
  DrawState p;
  if (parent) p = *parent;
  p.transform = base;
  Visit(*root, p, renderer);
}

}  // namespace engine
