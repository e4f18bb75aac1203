#include "game/mainui/mainui_cross_chi_ji_skill_view.h"

void MainuiCrossChiJiSkillView::SetVisible(bool /*flag*/) {}
