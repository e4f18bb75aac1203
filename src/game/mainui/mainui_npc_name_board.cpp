#include "game/mainui/mainui_npc_name_board.h"
