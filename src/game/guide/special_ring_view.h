#pragma once
// The special-ring offer the tutorial keeps beside the welcome screen; its page comes with the
// ring feature. Opened by GuideCtrl, not registered by name.
#include "game/common/xui_base_view.h"

class SpecialRingView : public XuiBaseView {
 public:
  SpecialRingView() = default;
};
