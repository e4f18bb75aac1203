#pragma once
// Role creation: a name box with its checks, a random name, the sex, create and return.
#include <optional>
#include <string>
#include <string_view>

#include "game/common/xui_base_view.h"

class RoleCreateView : public XuiBaseView {
 public:
  static constexpr int kNameMaxChars = 6;
  static constexpr int kNameMaxUnits = 12;

  RoleCreateView();

  // The language text (module, key) that refuses a typed name. `filtered` receives the name as
  // the word filter leaves it, which is what would be sent.
  struct Refusal {
    std::string_view module;
    std::string_view key;
  };
  static std::optional<Refusal> CheckName(const std::string& typed, std::string& filtered);

  void OpenRoleCreate();
  void SexHandler(int sex);
  void RandomName();
  void EnterCreateRole();
  void ReturnToLogin();
  void ProfChange(int prof, bool force = false);
  void ResetRolePosition() { ProfChange(1, true); }
  void TurnComplete();
  void SetCreateVisible(bool shown);
  bool RoleCreateViewIsShow() const { return role_create_view_is_show; }
  void NameEditCallback() {}

  int GetSex() const { return role_sex; }
  void SetNameText(const std::string& text);
  std::string GetNameText();

  std::string role_name;
  int prof_index = 1;
  int role_sex = 0;
  double last_send_create_time = 0;
  bool role_create_view_is_show = false;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
};
