#include "game/mainui/mainui_particle_effect.h"
