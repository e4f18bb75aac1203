/*
 * Builds the touch layer that lets a click beside a panel close it, and keeps it to one per panel
 * by finding it again under a fixed name.
 */
#include "game/common/panel_close_layer.h"

#include <utility>

#include "engine/game_scene.h"
#include "game/common/xui.h"

namespace {
constexpr const char* kLayerName = "panel_close_layer";
}  // namespace

engine::Layout* AttachCloseLayer(engine::Node* panel, std::function<void()> on_touch) {
  if (!panel) return nullptr;
  // The existing layer keeps its first callback; the `on_touch` of this call is dropped.
  if (auto* have = dynamic_cast<engine::Layout*>(panel->GetChildByName(kLayerName))) return have;
  const engine::Size screen =
      engine::GameScene::Current() ? engine::GameScene::Current()->GetScreenSize() : engine::Size{1136, 640};
  engine::RefPtr<engine::Layout> layer = engine::Layout::Create();
  layer->SetName(kLayerName);
  layer->SetContentSize(screen);
  layer->SetAnchorPoint({0, 0});
  // The panel need not sit at the screen's corner, so the screen's origin is converted into its
  // space: for an unscaled panel with its origin at (100, 50) the layer lands at (-100, -50).
  layer->SetPosition(panel->ConvertToNodeSpace({0, 0}));
  layer->SetTouchEnabled(true);
  XUI::AddClickEventListener(layer.get(), [fn = std::move(on_touch)](engine::Node*) {
    if (fn) fn();
  });
  panel->SetTouchEnabled(true);
  panel->AddChild(layer, -1);
  return layer.get();
}

void ShowClosablePanel(engine::Node* panel) {
  if (!panel) return;
  // The layer is the panel's child, so the panel outlives every touch on it.
  AttachCloseLayer(panel, [panel] { panel->SetVisible(false); });
  panel->SetVisible(true);
}
