#pragma once
// The stage: wraps the game scene, owns the UI root, turns engine input into bus events once
// input has started, converts between tiles and world pixels, makes animated sprites, and
// shows the full-screen power-saving screen.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim_sprite.h"
#include "engine/game_scene.h"
#include "engine/input.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

// A tile, in the coordinates the server uses.
struct TilePoint {
  int x = 0;
  int y = 0;
  bool operator==(const TilePoint&) const = default;
};

// Steps between two tiles when a step may go diagonally (the ranges of selection and attack).
inline int TileDistance(TilePoint a, TilePoint b) {
  const int dx = a.x > b.x ? a.x - b.x : b.x - a.x;
  const int dy = a.y > b.y ? a.y - b.y : b.y - a.y;
  return dx > dy ? dx : dy;
}

// One integer naming a tile: y * 100000 + x (unique for 0 <= x < 100000).
using PosHandle = std::int64_t;

class HandleRenderUnit : public Singleton<HandleRenderUnit, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[HandleRenderUnit] attempt to create singleton twice!";

  // Tile size from "Config.SCENE_TILE_WIDTH" / "Config.SCENE_TILE_HEIGHT" when those named
  // tables hold a usable number, else the defaults of stage_consts.h.
  HandleRenderUnit();
  ~HandleRenderUnit();
  HandleRenderUnit(const HandleRenderUnit&) = delete;
  HandleRenderUnit& operator=(const HandleRenderUnit&) = delete;

  // Takes the current game scene and creates its render groups; a second call does nothing.
  void InitAsMainStage();
  // Builds the top touch panel, the UI root and the input layer, and starts input.
  void InitEvent();
  // Adds a node under the UI root; nothing (logged) before InitEvent.
  void AddUi(engine::RefPtr<engine::Node> node, int z_order = 0, int tag = -1);
  engine::GameScene* GetCoreScene() const { return core_game_scene_; }
  engine::Node* GetUiRoot() const { return ui_root_.get(); }
  engine::Layout* GetUiUpEventPanel() const { return ui_up_event_panel_.get(); }

  void UpdateViewSize();
  double GetWidth() const { return view_size_.width; }
  double GetHeight() const { return view_size_.height; }
  engine::Size GetSize() const { return view_size_; }

  // Reads the scene's world size and the current map's size in tiles.
  void UpdateWorldSize();
  engine::Size GetWorldSize() const { return world_size_; }
  int GetLogicWidth() const { return world_logic_width_; }
  int GetLogicHeight() const { return world_logic_height_; }

  double GetTileWidth() const { return tile_width_; }
  double GetTileHeight() const { return tile_height_; }
  // World pixels of the centre of the tile that holds the (possibly fractional) tile point.
  engine::Vec2 LogicToWorld(engine::Vec2 tile) const { return LogicToWorldXY(tile.x, tile.y); }
  engine::Vec2 LogicToWorldXY(double x, double y) const;
  // The tile that holds the world point. Tile borders belong to the tile above/right of them.
  TilePoint WorldToLogic(engine::Vec2 world) const { return WorldToLogicXY(world.x, world.y); }
  TilePoint WorldToLogicXY(double x, double y) const;
  // Without flooring and without the half-tile offset.
  engine::Vec2 LogicToWorldEx(double x, double y) const;
  engine::Vec2 WorldToLogicEx(double x, double y) const;
  engine::Vec2 ScreenToWorld(engine::Vec2 screen) const;
  engine::Vec2 WorldToScreen(engine::Vec2 world) const;
  static constexpr PosHandle MakePosHandle(int x, int y) { return static_cast<PosHandle>(y) * 100000 + x; }

  // No effect before InitEvent (the stored flag does not change either).
  void SetAccelerometerEnabled(bool flag);
  bool IsAccelerometerEnabled() const { return is_accelerometer_enabled_; }

  // The power-saving screen over everything; touches still fire SCREEN_CLICK.
  void OpenShengdian();
  void CloseShengdian();
  bool IsShengdianBuilt() const { return shengdian_text_ != nullptr; }
  std::optional<double> GetShengdianStartTime() const { return shengdian_start_time_; }
  engine::Text* GetShengdianText() const { return shengdian_text_.get(); }

  // An animated sprite playing the UI effect of that id (empty sprite for an empty id).
  // Loops absent or >= 10 play without end; with a parent the sprite is added at z-order
  // (and tag) 100 by default and centred on the parent unless x and y are both given.
  static engine::RefPtr<engine::AnimSprite> CreateEffect(
      std::string_view effect_id = {}, engine::Node* parent = nullptr, std::optional<int> z_order = {},
      std::optional<double> seconds_per_frame = {}, std::optional<int> loops = {}, std::optional<double> x = {},
      std::optional<double> y = {}, std::function<void()> on_stop = {});
  static engine::RefPtr<engine::AnimSprite> CreateAnimSprite(std::string path, std::string animation,
                                                             std::optional<double> seconds_per_frame = {},
                                                             std::optional<int> loops = {}, bool flip = false,
                                                             std::function<void()> on_stop = {});
  // Runs the callback on the next timer tick after the sprite's animation stops.
  static void SetAnimateCallback(engine::AnimSprite* sprite, std::function<void()> callback);
  // Sheet path and animation name of a UI effect; both empty when the package lacks the sheet.
  struct AnimPath {
    std::string path;
    std::string name;
  };
  static AnimPath EffectUiAnimPath(std::string_view effect_id);

 private:
  void RefreshShengdianText();
  void RemoveListeners();

  engine::GameScene* core_game_scene_ = nullptr;
  engine::Size world_size_;
  int world_logic_width_ = 0;
  int world_logic_height_ = 0;
  engine::Size view_size_;
  double tile_width_;
  double tile_height_;
  engine::RefPtr<engine::Node> ui_root_;
  engine::RefPtr<engine::Node> event_layer_;
  engine::RefPtr<engine::Layout> ui_up_event_panel_;
  bool is_accelerometer_enabled_ = true;
  bool input_started_ = false;
  engine::InputDispatcher::ListenerId key_listener_ = 0;
  engine::InputDispatcher::ListenerId touch_listener_ = 0;
  engine::InputDispatcher::ListenerId accel_listener_ = 0;

  engine::RefPtr<engine::ImageView> shengdian_image1_;
  engine::RefPtr<engine::ImageView> shengdian_image2_;
  engine::RefPtr<engine::Text> shengdian_text_;
  std::optional<double> shengdian_start_time_;
  TimerHandle shengdian_timer_;
};
