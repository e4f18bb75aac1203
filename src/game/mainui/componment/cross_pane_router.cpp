#include "game/mainui/componment/cross_pane_router.h"

#include "core/login_event_type.h"
#include "core/scene_event_type.h"
#include "game/events/main_ui_event_type.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"

CrossPaneRouter::CrossPaneRouter(MainuiView* view, std::vector<CrossPaneRow> rows)
    : MainuiPart(view), rows_(std::move(rows)), active_(rows_.size(), 0) {}

void CrossPaneRouter::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int scene_id, int) { OnScene(scene_id); });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { Refresh(); });
  Bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { Refresh(); });
  // Made after every pane, so a HUD built inside a cross scene shows its panes at once.
  Refresh();
}

void CrossPaneRouter::Refresh() {
  if (Scene::Instance) OnScene(Scene::Instance->GetSceneId());
}

void CrossPaneRouter::OnScene(int scene_id) {
  if (!view_) return;
  // Leaving first: a pane shared by two rows ends up shown by the row entered.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (!active_[i] || (rows_[i].in_scene && rows_[i].in_scene(scene_id))) continue;
    active_[i] = 0;
    if (rows_[i].on_leave) rows_[i].on_leave(*view_);
  }
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (active_[i] || !rows_[i].in_scene || !rows_[i].in_scene(scene_id)) continue;
    active_[i] = 1;
    if (rows_[i].on_enter) rows_[i].on_enter(*view_);
  }
}

bool CrossPaneRouter::IsActive(std::string_view row) const {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].name == row) return active_[i] != 0;
  return false;
}
