/*
 * Moves a node out of its parent into the list; `keep` holds it alive between the two.
 */
#include "game/common/tail_mask.h"

#include "engine/node.h"
#include "game/common/list_view.h"

void TakeTailMask(ListView* list, engine::Node* node) {
  if (!list || !node) return;
  engine::RefPtr<engine::Node> keep(node);
  node->RemoveFromParent();
  list->SetTailMaskImg(std::move(keep));
}
