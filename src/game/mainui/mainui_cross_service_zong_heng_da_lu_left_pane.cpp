#include "game/mainui/mainui_cross_service_zong_heng_da_lu_left_pane.h"
