/*
 * Shows a list of won items in a modal window with a grid and an OK button. SetData may come
 * before or after loading: the items are kept, and Apply runs again once the window is loaded or
 * opened.
 */
#include "game/common/rotate_panel_award_result_wnd.h"

#include "game/common/base_cell.h"
#include "game/common/xui.h"

namespace {
class RotateResultCell : public BaseCell {
 public:
  const char* Kind() const override { return "RotateResultCell"; }

 protected:
  void CreateSelectEffect() override {}
};
}  // namespace

RotatePanelAwardResultWnd::RotatePanelAwardResultWnd() {
  is_async_load = false;
  is_modal = true;
  zorder = kZOrder;
  config_tab = {XuiConfigEntry{"rotate_panel_award_result_ui_cfg", 1, {0}}};
}

RotatePanelAwardResultWnd::~RotatePanelAwardResultWnd() = default;

void RotatePanelAwardResultWnd::SetData(std::vector<ItemDataWrapper> items) {
  // Items past kMaxItems are dropped from the end.
  if (items.size() > kMaxItems) items.resize(kMaxItems);
  items_ = std::move(items);
  Apply();
}

void RotatePanelAwardResultWnd::LoadCallBack(int /*tab*/, int loaded_times) {
  // Grid and button are set up on the first load only; a cell is half the placeholder's height, so
  // two rows fill it.
  if (loaded_times <= 1) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_rotate_result_grid");
    if (engine::Node* root = GetNode("layout_rotate_result"); root && ph) {
      grid_ = std::make_unique<GridScroll>();
      grid_->Create(root, ph->x, ph->y, ph->w, ph->h, kColumns, ph->w / kColumns, ph->h / 2,
                    MakeRenderFactory<RotateResultCell>(), 10);
      if (grid_->GetView()) grid_->GetView()->SetName("rotate_result_grid");
    }
    XUI::AddClickEventListener(GetNode("btn_rotate_result_ok"), [this](engine::Node*) { Close(); });
  }
  Apply();
}

void RotatePanelAwardResultWnd::OpenCallBack() { Apply(); }

void RotatePanelAwardResultWnd::Apply() {
  // Does nothing until the grid exists, and again after ReleaseCallBack drops it.
  if (!GetRootNode() || !grid_) return;
  grid_->SetDataList(items_);
  grid_->JumpToTop();
}

void RotatePanelAwardResultWnd::ReleaseCallBack() { grid_.reset(); }
