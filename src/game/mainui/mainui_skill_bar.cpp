#include "game/mainui/mainui_skill_bar.h"

void MainuiSkillBar::ActAutoFightRemindEffect() {}
void MainuiSkillBar::CancelAutoFightRemindEffect() {}
void MainuiSkillBar::SetVisible(bool /*flag*/) {}
void MainuiSkillBar::RemindGroupChange(const std::string& /*group*/, int /*count*/) {}
XuiUiNode MainuiSkillBar::OnGetUiNode(std::string_view /*name*/) { return {}; }
void MainuiSkillBar::OnClickAutoFight() {}
