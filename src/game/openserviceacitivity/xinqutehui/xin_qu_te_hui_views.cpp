#include "game/openserviceacitivity/xinqutehui/xin_qu_te_hui_views.h"

#include "game/common/view_name.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"

XinQuTeHuiView::XinQuTeHuiView() : XuiBaseView(ViewName::XinQuTeHuiView) {
  is_modal = true;
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"common_ui_cfg", 2, {0}}};
}

XinQuTeHuiTrackBossView::XinQuTeHuiTrackBossView() : XuiBaseView(ViewName::XinQuTeHuiTrackBossView) {
  config_tab = {XuiConfigEntry{"common_small_ui_cfg", 1, {0}}, XuiConfigEntry{"common_small_ui_cfg", 2, {0}}};
}

XinQuTeHuiTrackBossView::~XinQuTeHuiTrackBossView() = default;

void XinQuTeHuiTrackBossView::UpdataBossData(const XinQuTeHuiTrackLink& link) {
  scene_id_ = link.sceneId;
  monster_id_ = link.monsterId;
}
