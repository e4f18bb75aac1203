#include "game/mainui/mainui_hp_mp_bar.h"

void MainuiHpMpBar::SetAttackMode(int /*mode*/) {}
