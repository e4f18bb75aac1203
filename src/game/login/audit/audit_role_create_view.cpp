/*
 * Lets the player choose between two role buttons, then name and create the role. ClickRoleBtn
 * sets the profession and sex that the base class's fields hold, moves the mark and calls
 * TurnComplete, which enables the enter and return buttons and draws a random name. Opening and
 * returning only show and hide the window, so ReturnToLogin also puts the fields back for the next
 * opening.
 */
#include "game/login/audit/audit_role_create_view.h"

#include <string>

#include "game/common/game_vo_manager.h"
#include "game/common/xui.h"
#include "game/login/login_controller.h"

namespace {
std::string RoleBtnName(int i) { return "role_btn_" + std::to_string(i); }
// The selection mark inside role button i.
std::string MarkName(int i) { return "img_select_" + std::to_string(i); }
}  // namespace

AuditRoleCreateView::AuditRoleCreateView() {
  texture_path_list = {"res/xui/audit_role_create.png", "res/xui/login.png"};
  config_tab = {XuiConfigEntry{"audit_role_create_ui_cfg", 1, {0}}};
}

void AuditRoleCreateView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  FitRoleWindowToScreen(GetRootNode());
  InitNameBox();
  // Nothing to create or leave until a role is chosen.
  XUI::SetButtonEnabled(GetNode("btn_enter"), false);
  XUI::SetButtonEnabled(GetNode("btn_return"), false);
  for (int i = 1; i <= kRoleButtons; ++i)
    XUI::AddClickEventListener(GetNode(RoleBtnName(i)), [this, i](engine::Node*) { ClickRoleBtn(i); });
  XUI::AddClickEventListener(GetNode("btn_random"), [this](engine::Node*) { RandomName(); });
  XUI::AddClickEventListener(GetNode("btn_enter"), [this](engine::Node*) { EnterCreateRole(); });
  XUI::AddClickEventListener(GetNode("btn_return"), [this](engine::Node*) { ReturnToLogin(); });
  // Hides the marks the layout may show, so none is seen before the first choice.
  ClearAllRoleBtnSelect();
}

void AuditRoleCreateView::OpenRoleCreate() {
  SetCreateVisible(true);
  // Preselects button 2, which also enables the enter and return buttons that LoadCallBack
  // switched off.
  ClickRoleBtn(2);
}

void AuditRoleCreateView::ClickRoleBtn(int i) {
  if (i < 1 || i > kRoleButtons) return;
  // Integer division pairs the buttons: button 1 gives profession 1 and sex 0, button 2 gives (2 +
  // 1) / 2 = 1 and sex 1.
  prof_index = (i + 1) / 2;
  role_sex = (i - 1) % 2;
  ClearAllRoleBtnSelect();
  if (engine::Node* mark = GetNode(MarkName(i))) mark->SetVisible(true);
  // Called directly, since no preview has to finish turning first.
  TurnComplete();
}

void AuditRoleCreateView::ClearAllRoleBtnSelect() {
  for (int i = 1; i <= kRoleButtons; ++i)
    if (engine::Node* mark = GetNode(MarkName(i))) mark->SetVisible(false);
}

void AuditRoleCreateView::TurnComplete() {
  XUI::SetButtonEnabled(GetNode("btn_enter"), true);
  XUI::SetButtonEnabled(GetNode("btn_return"), true);
  RandomName();
}

void AuditRoleCreateView::SetCreateVisible(bool shown) {
  RoleCreateView::SetCreateVisible(shown);
  // The root is hidden, not released, so its nodes and listeners are there for the next opening.
  if (engine::Layout* root = GetRootNode()) root->SetVisible(shown);
}

void AuditRoleCreateView::ReturnToLogin() {
  SetCreateVisible(false);
  // The same profession and sex that button 2 sets.
  prof_index = 1;
  role_sex = 1;
  role_name.clear();
  SetNameText("");
  LoginController* c = LoginController::Instance;
  const bool has_roles = GameVoManager::Instance && !GameVoManager::Instance->GetUserVo().GetRoleList().empty();
  if (!c) return;
  // An account with roles goes back to the role list; one without has nothing to list and returns
  // to the login.
  if (has_roles) c->DoOpenCombineSelectRoleView();
  else c->CreateRoleViewReturnLogin();
}
