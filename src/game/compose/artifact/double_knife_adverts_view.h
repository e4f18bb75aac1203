#pragma once
// The double knife's advert: a pop-up the HUD offers on open-server days 5 to 14. Before day 8
// it shows a notice; from day 8 its buttons lead to the double-knife page, the second weapon's
// fashion and the double-weapon race, the first two only for roles of level 400 and circle 15.
#include <vector>

#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

class DoubleKnifeAdvertsView : public XuiBaseView {
 public:
  static constexpr int kNeedLevel = 400;
  static constexpr int kNeedCircle = 15;
  static constexpr int kGoDay = 8;

  DoubleKnifeAdvertsView();
  ~DoubleKnifeAdvertsView() override;

  void OpenDoubleKnifeView();
  void OpenDoubleKnifeFashionView();
  void OpenDoubleKnifeActivityView();
  void UpdateIconShow();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void RoleDataChangeCallback(int key);

  std::vector<ScopedBinding> bindings_;
  ScopedNotify role_token_;
};
