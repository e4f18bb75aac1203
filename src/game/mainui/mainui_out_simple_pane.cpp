#include "game/mainui/mainui_out_simple_pane.h"

void MainuiOutSimplePane::SetVisible(bool /*flag*/) {}
