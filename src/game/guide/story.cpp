#include "game/guide/story.h"

Story* Story::Instance = nullptr;
