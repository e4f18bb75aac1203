#include "game/mainui/mainui_land_gift_tips.h"
