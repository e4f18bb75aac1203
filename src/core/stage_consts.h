#pragma once
// Constants shared by the stage and the features that make animated sprites.
#include "engine/anim_sprite.h"

namespace COMMON_CONSTS {
// A loop count this high plays without end.
inline constexpr int MAX_LOOPS = engine::kMaxLoops;
// Added to the view centre's y when the camera centres on the own role.
inline constexpr double SCENE_CAMERA_OFFSET_Y = 40;
// An item record whose index is at or above this holds a storage position.
inline constexpr int MAX_BAG_COUNT = 1000;
// The exit confirmation stands over every other window.
inline constexpr int ZORDER_ENDGAME = 20000;
// Item fly icons and reward effects stand over the windows.
inline constexpr int ZORDER_SYSTEM_EFFECT = 10000;
// The tutorial's masks and arrow stand over the windows, below the alerts.
inline constexpr int ZORDER_GUIDE = 9000;
// Above every window: the confirmations that must not be covered.
inline constexpr int ZORDER_MAX = 10000;
// The highest window z-order; the quick-equip card stands there, under every overlay.
inline constexpr int PANEL_MAX_ZORDER = 1000;
// The movie guide covers the tutorial's overlays; alerts still stand above it.
inline constexpr int ZORDER_MOVIE_GUIDE = 9500;
// The story's curtains stand over the windows, below the tutorial's overlays.
inline constexpr int ZORDER_CURTAIN = 8500;
// A story actor flying up zooms the camera to this scale; rising and landing take these seconds.
inline constexpr double FLYING_CAMCERA_SCALE = 1.2;
inline constexpr double FLYING_UP_USE_TIME = 0.5;
inline constexpr double FLYING_DOWN_USE_TIME = 0.5;
// Bytes of one chat line, link markup included.
inline constexpr int MAX_CHAT_MSG_LEN = 1024;
}  // namespace COMMON_CONSTS

namespace FrameTime {
// Default seconds per frame of UI effects.
inline constexpr double Effect = 0.1;
// Seconds per frame of a standing model.
inline constexpr double RoleStand = 0.15;
}  // namespace FrameTime

// Events an animated sprite reports to its listeners.
namespace AnimateEventType {
inline constexpr engine::AnimEvent AsyncLoadFail = engine::AnimEvent::AsyncLoadFail;
inline constexpr engine::AnimEvent Start = engine::AnimEvent::Start;
inline constexpr engine::AnimEvent Update = engine::AnimEvent::Update;
inline constexpr engine::AnimEvent Stop = engine::AnimEvent::Stop;
}  // namespace AnimateEventType

// Copies of the screen size, per run of the game layer: Globals().Slot<GlobalData>().
struct GlobalData {
  double screen_w = 0;
  double screen_h = 0;
  // Switches of the developer console: role tiles on the name boards, the chat's platform check.
  bool is_show_role_pos = false;
  bool is_chat_check_platform = false;
};

// Tile size in world pixels when the start-up tables name none ("Config.SCENE_TILE_WIDTH",
// "Config.SCENE_TILE_HEIGHT"). Conversions divide, so any size converts exactly at the borders.
inline constexpr double kDefaultTileWidth = 64;
inline constexpr double kDefaultTileHeight = 32;
