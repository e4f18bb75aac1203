#include "game/mainui/mainui_fb_act_guide.h"

void MainuiFbActGuide::SetVisible(bool /*flag*/) {}
void MainuiFbActGuide::InitShowData(const ActivityGuidePanelRecord& /*record*/) {}
void MainuiFbActGuide::InitBossHomeShowData(const ActivityGuidePanelRecord& /*record*/) {}
void MainuiFbActGuide::CleanData() {}
void MainuiFbActGuide::FlushContent(const ActivityGuideUpdateRecord& /*record*/) {}
