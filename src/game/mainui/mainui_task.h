#pragma once
// HUD part: task tracker of the left tracker, with its team pane.
#include <string>

#include "game/mainui/mainui_part.h"

class MainuiTask : public MainuiPart {
 public:
  explicit MainuiTask(MainuiView* view) : MainuiPart(view) {}
  void SetVisible(bool flag);
  void RemindGroupChange(const std::string& group, int count);
};
