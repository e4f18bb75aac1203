#include "game/mainui/mainui_cross_service_3v3_left_pane.h"
