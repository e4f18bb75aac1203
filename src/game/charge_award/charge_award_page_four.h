#pragma once
// Tab 4 of the charge-welfare window: the 648 gift's awards, bought once with real money and
// then claimed; the server's purchase switch greys and blocks the button.
#include <vector>

#include "engine/node.h"
#include "game/common/base_cell.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"

class ChargeAwardPageFour : public TabPage {
 public:
  static constexpr std::string_view kTable = "OneYuanRechargeAwards";

  void InitPage(XuiBaseView* view) override;
  // Asks for the state again, then draws what is at hand.
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void Refresh();
  void OnClickBtn();
  // The price in whole yuan: needRechargeNum1 for a role that never recharged, else
  // needRechargeNum2, rounded down; 0 (refused) without a usable rate.
  static int Price648Yuan();

 private:
  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  EventHandle evt_ = 0;
};
