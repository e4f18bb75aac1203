#include "game/mainui/mianui_cross_actibity_tips.h"
