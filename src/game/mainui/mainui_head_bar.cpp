#include "game/mainui/mainui_head_bar.h"

void MainuiHeadBar::SetClickHeadCallback(std::function<void()> /*callback*/) {}
void MainuiHeadBar::HeadbarRemindGroupChange(const std::string& /*group*/, int /*count*/) {}
void MainuiHeadBar::SetMainRoleName(const std::string& /*name*/) {}
void MainuiHeadBar::UpdateBattle() {}
void MainuiHeadBar::SetMainRoleLevel(std::int64_t /*level*/) {}
void MainuiHeadBar::SetMainRoleCircle(std::int64_t /*circle*/) {}
void MainuiHeadBar::SetMainRoleVip(std::int64_t /*grade*/) {}
void MainuiHeadBar::UpdateMainRoleAvatar() {}
void MainuiHeadBar::SetMainRoleProf(std::int64_t /*prof*/) {}
engine::Node* MainuiHeadBar::GetMainRoleBtn() const { return nullptr; }
void MainuiHeadBar::SetAttackMode(int /*mode*/) {}
