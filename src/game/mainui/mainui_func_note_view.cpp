#include "game/mainui/mainui_func_note_view.h"
