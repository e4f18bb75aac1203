#pragma once
// Role creation: a name box with its checks, a random name, the sex with its preview, create
// and return.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/xui_base_view.h"
#include "game/login/group_animate_sprite.h"

// The layered preview of a role, by sex (0 male, 1 female) and then profession (1 to 3): UI
// effects played together.
inline constexpr std::array<std::array<std::array<int, 3>, 3>, 2> ROLE_MODEL_SHOW_EFFECT = {{
    {{{500, 501, 502}, {500, 501, 502}, {500, 501, 502}}},
    {{{503, 504, 505}, {503, 504, 505}, {503, 504, 505}}},
}};
// The platform the preview stands on, below the model.
inline constexpr int kRoleModelBgEffect = 107;

// The effects of ROLE_MODEL_SHOW_EFFECT for a role; empty (logged once) for a sex or profession
// outside the table.
std::vector<int> RoleModelEffects(int sex, int prof);
// The preview both role windows show in their `role_model_layout`: the layered model on its
// platform effect.
class RolePreview {
 public:
  void Create(engine::Node* holder);
  // Plays the model of the sex and profession without end.
  void Show(int sex, int prof);
  void Stop();
  void Release();
  GroupAnimateSprite* GetModel() const { return model_.get(); }

 private:
  engine::RefPtr<GroupAnimateSprite> model_;
  engine::RefPtr<engine::Node> platform_;
};

// The full-screen background of both role windows: the channel's picture or the painting, over
// the backdrop.
void AddRoleWindowBackground(engine::Node* root);
// Sizes a role window's root to the screen and puts the background in; the screen's size.
engine::Size FitRoleWindowToScreen(engine::Layout* root);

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

  virtual void OpenRoleCreate();
  void SexHandler(int sex);
  void RandomName();
  void EnterCreateRole();
  virtual void ReturnToLogin();
  void ProfChange(int prof, bool force = false);
  void ResetRolePosition() { ProfChange(1, true); }
  virtual void TurnComplete();
  virtual void SetCreateVisible(bool shown);
  bool RoleCreateViewIsShow() const { return role_create_view_is_show; }
  // Hides or shows the login window's panels behind the role windows.
  static void SetLoginPanelsHidden(bool hidden);
  void NameEditCallback() {}

  int GetSex() const { return role_sex; }
  void SetNameText(const std::string& text);
  std::string GetNameText();

  std::string role_name;
  int prof_index = 1;
  int role_sex = 0;
  double last_send_create_time = 0;
  bool role_create_view_is_show = false;

  GroupAnimateSprite* GetModel() const { return preview_.GetModel(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  // The name box's font and its "return" check.
  void InitNameBox();

 private:
  RolePreview preview_;
};
