#include "game/mainui/mainui_cross_endless_train_bott_tip.h"
