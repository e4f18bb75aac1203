#include "game/mainui/mainui_lucky_rate_tips.h"
