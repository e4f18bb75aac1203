#include "game/mainui/mainui_cross_service_zong_heng_da_lu_hp_pane.h"
