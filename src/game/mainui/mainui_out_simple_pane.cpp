/*
 * Builds a container holding one button on the HUD's texture layout and ties its visibility to the
 * simple-model flag kept by MainuiCtrl. A tap only clears that flag; the container itself follows
 * when MAINUI_SIMPLE_CHANGE arrives or SetVisible is called, and both read the flag afresh.
 */
#include "game/mainui/mainui_out_simple_pane.h"

#include "core/render_unit.h"
#include "game/common/res_path.h"
#include "game/events/main_ui_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"

namespace {
bool SimpleOn() { return MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel(); }
}  // namespace

// Bound here rather than in Init, so the event can arrive before the container exists;
// OnChangeModel tests for that.
MainuiOutSimplePane::MainuiOutSimplePane(MainuiView* view) : MainuiPart(view) {
  Bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { OnChangeModel(); });
}

void MainuiOutSimplePane::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  if (!root || !root->TextureLayout()) return;
  const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
  container_ = engine::Layout::Create();
  container_->SetContentSize({1, 1});
  container_->SetAnchorPoint({0, 0});
  container_->SetPosition(VIEW_BORDER_RECT.l, h - 286);
  // Starts hidden even if simple mode is already on, until the next change event or
  // SetVisible(true).
  container_->SetVisible(false);
  root->TextureLayout()->AddChild(container_, 999);
  button_ = engine::Button::Create(ResPath::GetMainui("outSimpleBg"));
  button_->SetName("btn_out_simple");
  button_->SetContentSize({64, 64});
  button_->SetPosition(24, -80);
  button_->AddClickEventListener([](engine::Node*) {
    if (MainuiCtrl::Instance) MainuiCtrl::Instance->SetSimpleModel(false);
  });
  container_->AddChild(button_);
}

void MainuiOutSimplePane::DeleteMe() {
  if (container_) container_->RemoveFromParent();
  container_ = nullptr;
  button_ = nullptr;
  MainuiPart::DeleteMe();
}

void MainuiOutSimplePane::SetVisible(bool flag) {
  if (container_) container_->SetVisible(flag && SimpleOn());
}

void MainuiOutSimplePane::OnChangeModel() {
  if (container_) container_->SetVisible(SimpleOn());
}
