#pragma once
// The first-charge advert: a picture the controller opens at level 80; a touch on it closes it
// and hands over to the first-charge window, which the unlock check may still refuse.
#include "game/common/xui_base_view.h"

class ChargeFirstAdverts : public XuiBaseView {
 public:
  ChargeFirstAdverts();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
};
