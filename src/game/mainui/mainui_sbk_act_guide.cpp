#include "game/mainui/mainui_sbk_act_guide.h"

void MainuiSbkActGuide::SetVisible(bool /*flag*/) {}
void MainuiSbkActGuide::CleanData() {}
void MainuiSbkActGuide::UpdateData(const nlohmann::json& /*record*/) {}
