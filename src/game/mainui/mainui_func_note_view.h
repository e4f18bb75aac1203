#pragma once
// HUD part: function notice: the next function to unlock.
#include "game/mainui/mainui_part.h"

class MainuiFuncNoteView : public MainuiPart {
 public:
  explicit MainuiFuncNoteView(MainuiView* view) : MainuiPart(view) {}
};
