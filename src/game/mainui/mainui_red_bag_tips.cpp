#include "game/mainui/mainui_red_bag_tips.h"
