#include "game/mainui/mainui_joystick.h"
