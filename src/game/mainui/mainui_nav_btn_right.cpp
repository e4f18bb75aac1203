#include "game/mainui/mainui_nav_btn_right.h"

void MainuiNavBtnRight::NavBtnRightRemindGroupChange(const std::string& /*group*/, int /*count*/) {}
XuiUiNode MainuiNavBtnRight::OnGetUiNode(std::string_view /*name*/) { return {}; }
void MainuiNavBtnRight::ShowImmediately() {}
