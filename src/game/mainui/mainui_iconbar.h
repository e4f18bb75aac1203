#pragma once
// HUD part: function-entry icon bar.
#include <string>
#include <string_view>

#include "game/common/xui_base_view.h"
#include "game/mainui/mainui_part.h"

class MainUIArrowBtn;
struct FunIconCfg;

class MainUiIconbar : public MainuiPart {
 public:
  explicit MainUiIconbar(MainuiView* view) : MainuiPart(view) {}
  void UpdateIconPos();
  void UpdateTop1Icons();
  void UpdateTop2Icons();
  void UpdateBottomIcons();
  void UpdateTopLeftIcons();
  // The top-right arrow; null before it is built.
  MainUIArrowBtn* GetToggle() const;
  void SetShowIconbar(bool flag);
  void IconbarRemindGroupChange(const std::string& group, int count);
  XuiUiNode OnGetUiNode(std::string_view name);
  // The icon table's row of the window, or null.
  const FunIconCfg* GetIconCfgByViewName(std::string_view view_name) const;
};
