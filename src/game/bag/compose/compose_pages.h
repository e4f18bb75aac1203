#pragma once
// The compose and decompose tabs of the bag window; their lists come with item processing.
#include "game/bag/bag_tab_page.h"

class ComposePage : public HostedTabPage {
 public:
  // Takes the group and recipe stored with the compose controller (0: none) and resets them.
  void UpdateData(const nlohmann::json& param_t) override;
  int selected_page1_index = 0;
  int selected_page2_index = 0;
};

class ComposeGoldEqPage : public HostedTabPage {};
class ComposeGuardPage : public HostedTabPage {};

class DecomposePage : public HostedTabPage {
 public:
  // "tabbarIndex" {type} picks the decompose sub-tab of that type.
  void UpdateData(const nlohmann::json& param_t) override {
    HostedTabPage::UpdateData(param_t);
    auto it = param_t.find("tabbarIndex");
    if (it == param_t.end() || !it->is_object()) return;
    auto type = it->find("type");
    if (type != it->end() && type->is_number_integer()) sub_tab = type->get<int>();
  }
  int sub_tab = 0;
};
