#include "game/mainui/mainui_boss_refresh_btn_tips.h"
