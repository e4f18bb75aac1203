#pragma once
// The drop-log and seal-boss tabs.
#include "game/boss/page/boss_drop_page.h"
#include "game/boss/page/boss_seal_page.h"
