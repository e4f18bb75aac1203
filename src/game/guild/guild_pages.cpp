#include "game/guild/guild_pages.h"
