#pragma once
// The older single-page form of the welfare window's charge-day tab: the daily recharge gift and
// the charge-day and cumulative lists, without the super-VIP adverts and the daily limit, and with
// every charge-day award listed. The window name is the welfare window's, so this one takes none.
#include "game/charge_award/charge_award_page_two.h"
#include "game/common/xui_base_view.h"

class ChargeAwardView : public XuiBaseView {
 public:
  ChargeAwardView();
  ~ChargeAwardView() override;

  ChargeAwardPageTwo& Page() { return page_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  ChargeAwardPageTwo page_{{.short_list = false, .adverts = false, .daily_limit = false, .pay_closes = false}};
};
