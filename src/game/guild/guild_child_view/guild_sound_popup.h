#pragma once
#include <string_view>

#include "game/common/xui_base_view.h"

// A modal guild pop-up of one layout record that closes on a touch outside and plays the window
// sound when it opens and when it closes.
class GuildSoundPopup : public XuiBaseView {
 public:
  GuildSoundPopup(std::string_view view_name, int layout);

 protected:
  void OpenCallBack() override;
  void CloseCallBack() override;
};
