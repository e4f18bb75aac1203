#include "game/mainui/mainui_fight_state_effect.h"
