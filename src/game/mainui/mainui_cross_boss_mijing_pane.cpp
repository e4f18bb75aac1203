#include "game/mainui/mainui_cross_boss_mijing_pane.h"
