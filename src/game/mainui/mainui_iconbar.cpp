#include "game/mainui/mainui_iconbar.h"

void MainUiIconbar::UpdateIconPos() {}
void MainUiIconbar::UpdateTop1Icons() {}
void MainUiIconbar::UpdateTop2Icons() {}
void MainUiIconbar::UpdateBottomIcons() {}
void MainUiIconbar::UpdateTopLeftIcons() {}
MainUIArrowBtn* MainUiIconbar::GetToggle() const { return nullptr; }
void MainUiIconbar::SetShowIconbar(bool /*flag*/) {}
void MainUiIconbar::IconbarRemindGroupChange(const std::string& /*group*/, int /*count*/) {}
XuiUiNode MainUiIconbar::OnGetUiNode(std::string_view /*name*/) { return {}; }
const FunIconCfg* MainUiIconbar::GetIconCfgByViewName(std::string_view /*view_name*/) const { return nullptr; }
