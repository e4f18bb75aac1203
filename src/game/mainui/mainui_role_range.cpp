#include "game/mainui/mainui_role_range.h"
