#include "game/mainui/mainui_cross_service_3v3_map.h"
