#include "game/mainui/mainui_cross_service_kun_shou_zhi_di_pane.h"
