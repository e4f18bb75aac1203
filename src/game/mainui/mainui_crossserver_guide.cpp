#include "game/mainui/mainui_crossserver_guide.h"
