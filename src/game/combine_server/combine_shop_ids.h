#pragma once
#include "game/combine_server/common_shop.h"
