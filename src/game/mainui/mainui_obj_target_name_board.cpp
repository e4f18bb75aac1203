#include "game/mainui/mainui_obj_target_name_board.h"
