#include "game/mainui/mainui_task.h"

void MainuiTask::SetVisible(bool /*flag*/) {}
void MainuiTask::RemindGroupChange(const std::string& /*group*/, int /*count*/) {}
