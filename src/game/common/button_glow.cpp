/*
 * Creates the effect on first need into the caller's reference, placed at half the button's size,
 * and afterwards only switches its visibility.
 */
#include "game/common/button_glow.h"

#include <optional>

#include "core/render_unit.h"

void ShowButtonGlow(engine::Node* btn, engine::RefPtr<engine::Node>& glow, bool on) {
  if (!btn) return;
  if (!glow) {
    if (!on) return;
    const engine::Size s = btn->GetContentSize();
    glow = HandleRenderUnit::CreateEffect("11", btn, 300, std::nullopt, std::nullopt, s.width / 2, s.height / 2);
    if (glow) glow->SetScaleX(0.95);
  }
  // If creation gave null, glow stays empty and the next call with `on` set tries again.
  if (glow) glow->SetVisible(on);
}
