/*
 * Enlarges a button between touch down and lift or cancel, then restores the scale it had.
 */
#include "game/common/pressed_scale.h"

#include <memory>

void SetPressedScale(engine::Button& button, double scale) {
  struct Rest {
    bool held = false;
    double x = 1, y = 1;
  };
  // Shared, because std::function needs a copyable callable and copies must see the same state.
  auto rest = std::make_shared<Rest>();
  button.AddTouchEventListener([rest, scale](engine::Node* node, engine::TouchPhase phase, const engine::Touch&) {
    if (!node) return;
    // A second Began while held would otherwise save the enlarged scale as the resting one.
    if (phase == engine::TouchPhase::Began && !rest->held) {
      rest->held = true;
      rest->x = node->GetScaleX();
      rest->y = node->GetScaleY();
      node->SetScaleX(rest->x * scale);
      node->SetScaleY(rest->y * scale);
    } else if ((phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled) && rest->held) {
      rest->held = false;
      node->SetScaleX(rest->x);
      node->SetScaleY(rest->y);
    }
  });
}
