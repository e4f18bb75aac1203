#include "game/mainui/mainui_cross_cfg.h"

#include "game/cross_service_activity/cross_activity/cross_scene_ids.h"

int CrossEatChickenCfg::SceneId() { return CrossTableSceneId("CrossEatChickenCfg").value_or(-1); }

int CrossMutilArenaCfg::SceneId() { return CrossTableSceneId("CrossMutilArenaCfg").value_or(-1); }
