#include "game/mainui/mainui_cross_back_btn.h"
