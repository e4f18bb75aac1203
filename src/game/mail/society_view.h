#pragma once
// The society window's place under its name. Its only page is the mailbox: shown at the mail
// tab it opens the mail window and stays open exactly as long as that window does, so the mail
// tip knows the mailbox is being read. It has no friends page; opened at any other tab it logs
// once and closes again.
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class SocietyView : public XuiBaseView {
 public:
  SocietyView();

 protected:
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void CloseCallBack() override;

 private:
  void PresentTab(int tab);
  // Follows the mail window: once it is closed the host closes too.
  void OnViewVisibleChange();

  ScopedBinding visible_handle_;
  bool closing_ = false;
  bool other_tab_logged_ = false;
};
