#include "game/mainui/mainui_common_progress_bar.h"
