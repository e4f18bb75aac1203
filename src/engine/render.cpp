#include "engine/render.h"

#include "engine/node.h"

namespace engine {
namespace {
void Visit(Node* node, const DrawState& parent, Renderer& r) {
  if (!node->IsVisible()) return;
  DrawState s;
  s.transform = parent.transform * node->NodeToParentTransform();
  s.alpha = parent.alpha * (node->GetOpacity() / 255.0);
  s.clipped = parent.clipped;
  s.clip = parent.clip;
  DrawState child = s;
  if (node->ClipsChildren()) {
    Size sz = node->GetContentSize();
    Rect box = s.transform.ApplyRect(Rect(0, 0, sz.width, sz.height));
    child.clip = parent.clipped ? parent.clip.Intersect(box) : box;
    child.clipped = true;
  }
  const auto& kids = node->GetChildren();
  std::size_t i = 0;
  for (; i < kids.size() && kids[i]->GetLocalZOrder() < 0; ++i) Visit(kids[i].get(), child, r);
  node->Draw(r, s);
  for (; i < kids.size(); ++i) Visit(kids[i].get(), child, r);
}
}  // namespace

void RenderTree(Node* root, const Transform& base, Renderer& renderer, const DrawState* parent) {
  if (!root) return;
  DrawState p;
  if (parent) p = *parent;
  p.transform = base;
  Visit(root, p, renderer);
}

}  // namespace engine
