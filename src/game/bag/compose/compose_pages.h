#pragma once
// The compose tabs of the bag window; their lists come with item processing.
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
