#pragma once
// The ten-yuan gift's window: registered under its name so the offer's controller owns it; its
// title, attributes and buttons come with its layout.
#include "game/common/xui_base_view.h"

class TenYuanGiftView : public XuiBaseView {
 public:
  TenYuanGiftView();
  ~TenYuanGiftView() override;
};
