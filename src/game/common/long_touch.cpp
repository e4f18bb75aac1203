/*
 * Wraps a node's touch listener so that a touch beginning also starts a tagged delay action, which
 * calls `on_long` unless the touch ends first.
 */
#include "game/common/long_touch.h"

#include <utility>

#include "engine/action.h"
#include "engine/node.h"

void SetLongTouchListener(engine::Node* node, XUI::TouchFn phases, std::function<void()> on_long, double seconds) {
  if (!node) return;
  XUI::AddTouchEventListener(node, [phases = std::move(phases), on_long = std::move(on_long), seconds](
                                       engine::Node* n, XuiTouchEventType e, const engine::Touch& t) {
    // A new touch also clears the old wait, so two never run together. The tag spares the node's
    // other actions.
    if (e == XuiTouchEventType::Began || e == XuiTouchEventType::Ended || e == XuiTouchEventType::Canceled)
      if (n->GetActionByTag(kLongTouchActionTag)) n->StopActionByTag(kLongTouchActionTag);
    if (e == XuiTouchEventType::Began && on_long) {
      auto wait = engine::Sequence::Create({engine::DelayTime::Create(seconds), engine::CallFunc::Create(on_long)});
      wait->SetTag(kLongTouchActionTag);
      n->RunAction(wait);
    }
    if (phases) phases(n, e, t);
  });
}
