#include "game/mainui/mainui_cross_chi_ji_state_view.h"

void MainuiCrossChiJiStateView::SetVisible(bool /*flag*/) {}
