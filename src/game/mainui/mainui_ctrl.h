#pragma once
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/entry_icons_dic.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"

class MainUiView;

class MainuiCtrl : public BaseController, public Singleton<MainuiCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  using EntryIconType = ::EntryIconType;

  MainuiCtrl();
  ~MainuiCtrl() override;

  static constexpr std::string_view kTwiceText = "[MainuiCtrl]:Attempt to create singleton twice!";

  // Fires BOTTOMAREA_TOGGLE when the value changes.
  void SetMainuiNavBtnToggle(bool flag);
  // Fires RIGHTAREA_TOGGLE when the value changes; a collapse is refused while a tutorial
  // guide runs.
  void SetTopRightToggle(bool flag, bool by_arrow = false);
  // Asks the HUD to lay out again the icon area that holds the window's entry icon; false
  // without the HUD window.
  bool UpdateIconListByViewName(std::string_view view_name);

  // The HUD root window; made with the controller.
  MainUiView* GetView() const { return view_.get(); }

  bool mainui_navbtn_is_toggle = false;
  bool mainui_topright_is_toggle = false;

 private:
  ViewPtr<MainUiView> view_;
};
