#include "game/mainui/mainui_cross_service_3v3_revive_pane.h"

void MainuiCrossService3v3RevivePane::SetShowRevivePane(double /*seconds*/) {}
