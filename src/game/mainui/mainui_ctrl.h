#pragma once
// The HUD's controller: the area flags with their one-slot saves, simple mode, the attack-mode
// request and answer, the on-hook guide, the chat strip's tip icons, and the icon-row re-lay
// that other features ask for.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/entry_icons_dic.h"
#include "game/common/view_ptr.h"
#include "game/mainui/mainui_chat.h"
#include "runtime/singleton_slot.h"

class LowFpsWatch;
class MainuiView;
class MainuiData;
class MainuiMultiLayout;
class SCPKModeChange;
class SCOpenOnHookGuide;

class MainuiCtrl : public BaseController, public Singleton<MainuiCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  using EntryIconType = ::EntryIconType;

  MainuiCtrl();
  ~MainuiCtrl() override;

  static constexpr std::string_view kTwiceText = "[MainuiCtrl]:Attempt to create singleton twice!";

  // Fires BOTTOMAREA_TOGGLE when the value changes.
  void SetMainuiNavBtnToggle(bool flag);
  void SwitchMainuiNavBtnToggle();
  // Saves the current value in the one slot (a second push overwrites it), then sets the flag.
  void PushMainuiNavBtnToggle(bool flag = false);
  void PopMainuiNavBtnToggle();
  // Fires RIGHTAREA_TOGGLE when the value changes; a collapse is refused while a tutorial
  // guide runs.
  void SetTopRightToggle(bool flag, bool by_arrow = false);
  void PushTopRightToggle();
  void PopTopRightToggle();
  void SetChatToggle(bool flag);
  void PushChatToggle();
  void PopChatToggle();
  // Fires MAINUI_SIMPLE_CHANGE on every call, changed or not.
  void SetSimpleModel(bool flag);
  bool GetSimpleModel() const { return simple_model_; }

  // The HUD root window; made with the controller.
  MainuiView* GetView() const { return view_.get(); }
  MainuiData* GetData() const { return data_.get(); }
  MainuiMultiLayout* GetRootLayout() const;
  void Open();
  // Asks the HUD to lay out again the icon row that holds the window's entry icon; false
  // before the HUD is built and after teardown.
  bool UpdateIconListByViewName(std::string_view view_name);
  // Shows or updates (count > 0) or removes the kind's tip icon on the chat strip; the two
  // trailing values have no effect.
  MainUiIcon* InvateTip(int kind, int count, MainuiChat::TipCallback callback = {}, int param = 0, int effect_id = 14,
                        int = 0, int = 0);
  MainUiIcon* GetTipIcon(int kind) const;
  void SendSetAttackMode(int mode);
  void OpenHorn(const std::optional<HornMessage>& message);
  void UpdatePrivateTip();
  void SetMainViewVisible(bool flag);
  bool GetMenuIsShow() const;
  void ShowNavRightPartImmediately();
  void SetIsLowFpsWarn(bool flag);
  void NetStateChanged(int /*state*/) {}

  bool mainui_navbtn_is_toggle = false;
  bool mainui_topright_is_toggle = false;
  bool mainui_chat_is_toggle = false;

 private:
  void OnPKModeChange(const SCPKModeChange& msg);
  void OnOpenOnHookGuide(const SCOpenOnHookGuide& msg);
  void UpdateChat();
  void OnChangMap();
  MainuiChat* Chat() const;

  std::unique_ptr<MainuiData> data_;
  ViewPtr<MainuiView> view_;
  std::unique_ptr<LowFpsWatch> low_fps_watch_;
  std::optional<bool> saved_navbtn_;
  std::optional<bool> saved_topright_;
  std::optional<bool> saved_chat_;
  bool simple_model_ = false;
};
