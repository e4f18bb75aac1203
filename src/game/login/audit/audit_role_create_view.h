#pragma once
// Role creation of the store-review build: two role buttons (male and female of profession
// 1), the name box and create; no preview, effects or sounds. Returning hides the window.
#include <array>

#include "game/login/role_create_view.h"

// One effect per sex and profession; this build shows no preview and reads none of them.
inline constexpr std::array<std::array<int, 3>, 2> AUDIT_ROLE_MODEL_SHOW_EFFECT = {{{101, 103, 105}, {102, 104, 106}}};

class AuditRoleCreateView : public RoleCreateView {
 public:
  static constexpr int kRoleButtons = 2;

  AuditRoleCreateView();

  void OpenRoleCreate() override;
  // Button i: profession i / 2 rounded up, sex (i - 1) mod 2; its mark alone shows.
  void ClickRoleBtn(int i);
  void ClearAllRoleBtnSelect();
  void TurnComplete() override;
  void SetCreateVisible(bool shown) override;
  void ReturnToLogin() override;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void CloseCallBack() override {}
  void ReleaseCallBack() override {}
};
