#pragma once
// HUD part: siege guide of the left tracker.
#include <nlohmann/json.hpp>

#include "game/mainui/mainui_part.h"

class MainuiSbkActGuide : public MainuiPart {
 public:
  explicit MainuiSbkActGuide(MainuiView* view) : MainuiPart(view) {}
  void SetVisible(bool flag);
  void CleanData();
  void UpdateData(const nlohmann::json& record);
};
