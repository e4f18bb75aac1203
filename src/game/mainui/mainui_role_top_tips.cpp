#include "game/mainui/mainui_role_top_tips.h"
