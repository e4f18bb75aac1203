/*
 * Ties the stage to the engine's scene: it sets up the render groups, forwards touches, keys and
 * acceleration to the global event bus, and converts between tiles, world pixels and the screen.
 * InitAsMainStage has to run before InitEvent, which builds the panel and root that AddUi and the
 * power-saving screen depend on. The scene pointer taken in the first step is shared by the later
 * methods, which check it before use. The sprite factories are static and need no stage; effect
 * paths come from lent functions when there are some, else from built-in patterns.
 */
#include "core/render_unit.h"

#include <cmath>
#include <limits>

#include "config/named_tables.h"
#include "core/game_map_helper.h"
#include "core/layer_event_type.h"
#include "core/login_event_type.h"
#include "core/render_group.h"
#include "core/stage_consts.h"
#include "core/stage_paths.h"
#include "engine/file_system.h"
#include "engine/log.h"
#include "engine/platform/res_manager.h"
#include "engine/services.h"
#include "runtime/event_system.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {

// A tile size from a named table: a number in (0, 4096], else the default.
double TileSizeFromTable(std::string_view name, double def) {
  TablePtr t = NamedTables::Get(name);
  if (!t || !t->is_number()) return def;
  double v = t->get<double>();
  // The negated form also turns away NaN, which a plain v <= 0 || v > 4096 test would let through.
  // The result is later used as a divisor, so zero must not pass either.
  if (!(v > 0 && v <= 4096)) {
    if (engine::logging::FirstTime(std::string("tile-size:") + std::string(name)))
      ErrorLog("RenderUnit: ", name, " out of range, using ", def);
    return def;
  }
  return v;
}

// floor() into an int, saturating (and 0 for NaN), so far-off points cannot overflow.
int FloorToInt(double v) {
  if (std::isnan(v)) return 0;
  double f = std::floor(v);
  // Both limits are compared as doubles before the cast, since converting an out-of-range double
  // to int is undefined. Flooring first makes -0.5 become -1, where a bare cast would give 0.
  if (f <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (f >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(f);
}

// The callback runs directly inside the sprite's stop notification, unlike one set through
// SetAnimateCallback, which is put off to a timer. An empty function adds no listener.
void AttachStop(engine::AnimSprite* sprite, std::function<void()> on_stop) {
  if (!on_stop) return;
  sprite->AddListener([fn = std::move(on_stop)](engine::AnimSprite*, engine::AnimEvent e, int) {
    if (e == AnimateEventType::Stop) fn();
  });
}

// Absent or 10 and above becomes MAX_LOOPS, while 9 or 3 stays as given; zero and negative counts
// also pass through unchanged.
int EffectLoops(std::optional<int> loops) {
  if (!loops || *loops >= 10) return COMMON_CONSTS::MAX_LOOPS;
  return *loops;
}

constexpr engine::Color3B kGreen{1, 226, 6};

}  // namespace

// The tile sizes are read once here, so a later change to the named tables does not reach an
// existing stage.
HandleRenderUnit::HandleRenderUnit()
    : tile_width_(TileSizeFromTable("Config.SCENE_TILE_WIDTH", kDefaultTileWidth)),
      tile_height_(TileSizeFromTable("Config.SCENE_TILE_HEIGHT", kDefaultTileHeight)) {}

HandleRenderUnit::~HandleRenderUnit() {
  // Has to come before core_game_scene_ is cleared, because the listeners are removed through that
  // pointer.
  RemoveListeners();
  for (engine::Node* n : {static_cast<engine::Node*>(ui_up_event_panel_.get()), ui_root_.get(), event_layer_.get()})
    if (n) n->RemoveFromParent();
  // The timer's callback captures this, so it must not outlive the object.
  shengdian_timer_.Cancel();
  core_game_scene_ = nullptr;
}

// The stored scene pointer is compared with the current scene and not followed until the two
// match. Removed listeners get id 0, which marks them as not registered.
void HandleRenderUnit::RemoveListeners() {
  // The scene may already be gone when the stage outlives it (tests, restarts).
  if (!core_game_scene_ || engine::GameScene::Current() != core_game_scene_) return;
  engine::InputDispatcher& in = core_game_scene_->Input();
  if (key_listener_) in.RemoveKeyListener(key_listener_);
  if (touch_listener_) in.RemoveTouchListener(touch_listener_);
  if (accel_listener_) in.RemoveAccelerationListener(accel_listener_);
  key_listener_ = touch_listener_ = accel_listener_ = 0;
}

void HandleRenderUnit::InitAsMainStage() {
  // A non-null scene pointer is the mark of a finished setup. When no scene exists it stays null,
  // so the call can be repeated later.
  if (core_game_scene_) return;
  core_game_scene_ = engine::GameScene::Current();
  if (!core_game_scene_) {
    ErrorLog("RenderUnit: no game scene");
    return;
  }
  Log("RenderUnit:InitAsMainStage");
  for (const RenderGroupInfo& g : kRenderGroups) {
    // Called for its effect of creating the group; the returned node is not needed here.
    core_game_scene_->GetGroup(g.number);
    core_game_scene_->SetWorldGroup(g.number, g.world);
  }
}

void HandleRenderUnit::InitEvent() {
  if (!core_game_scene_) {
    ErrorLog("RenderUnit:InitEvent before InitAsMainStage");
    return;
  }
  if (input_started_) {
    ErrorLog("RenderUnit:InitEvent called twice");
    return;
  }
  // Nothing in the class clears this flag, so input can be started once per instance.
  input_started_ = true;
  Log("RenderUnit:InitEvent");
  // Clears what the top group still holds, so that the new panel starts there alone.
  if (engine::Node* up = core_game_scene_->FindGroup(GRQ_UI_UP)) up->RemoveAllChildren();

  ui_up_event_panel_ = engine::Layout::Create();
  ui_up_event_panel_->SetName("ui_up_event_panel");
  core_game_scene_->GetGroup(GRQ_UI_UP)->AddChild(ui_up_event_panel_);
  ui_up_event_panel_->SetTouchEnabled(true);
  // The panel sees each touch that reaches it but lets it travel on, so SCREEN_CLICK fires and the
  // widgets below still react. OpenShengdian switches this to swallowing and CloseShengdian
  // switches it back.
  ui_up_event_panel_->SetSwallowTouches(false);
  ui_up_event_panel_->AddTouchEventListener([](engine::Node*, engine::TouchPhase phase, const engine::Touch&) {
    if (phase == engine::TouchPhase::Began) GlobalEventSystem::Fire(LoginEventType::SCREEN_CLICK);
  });

  ui_root_ = engine::Node::Create();
  ui_root_->SetName("ui_root");
  core_game_scene_->GetGroup(GRQ_UI)->AddChild(ui_root_);

  // Runs after the panel and the root exist, since it sizes just the nodes already created.
  UpdateViewSize();

  // Besides being a node, this acts as a gate: SetAccelerometerEnabled does nothing while it is
  // null, so it must exist before the call at the end of this method.
  event_layer_ = engine::Node::Create();
  event_layer_->SetName("event_layer");
  core_game_scene_->GetGroup(GRQ_UI)->AddChild(event_layer_);

  engine::InputDispatcher& in = core_game_scene_->Input();
  key_listener_ = in.AddKeyListener([](engine::KeyCode k, bool pressed) {
    if (pressed) GlobalEventSystem::Fire(LayerEventType::KEYBOARD_PRESS, k);
    else GlobalEventSystem::Fire(LayerEventType::KEYBOARD_RELEASED, k);
  });

  // After every widget: only touches that nothing on screen claimed become world touches.
  engine::InputDispatcher::TouchListener touch;
  touch.swallow = true;
  touch.began = [](const engine::Touch& t) {
    GlobalEventSystem::Fire(LayerEventType::TOUCH_BEGAN, t);
    // Claims the touch, so that its later phases come to the three handlers below.
    return true;
  };
  touch.moved = [](const engine::Touch& t) { GlobalEventSystem::Fire(LayerEventType::TOUCH_MOVED, t); };
  touch.ended = [](const engine::Touch& t) { GlobalEventSystem::Fire(LayerEventType::TOUCH_ENDED, t); };
  touch.cancelled = [](const engine::Touch& t) { GlobalEventSystem::Fire(LayerEventType::TOUCH_CANCELLED, t); };
  touch_listener_ = in.AddFixedPriorityListener(127, std::move(touch));

  in.SetAccelerometerInterval(0.1);
  accel_listener_ = in.AddAccelerationListener(
      [](double x, double y, double z) { GlobalEventSystem::Fire(LayerEventType::ACCELEROMETER, x, y, z); });
  // is_accelerometer_enabled_ starts as true, so this counts as a change and reaches the
  // dispatcher. If the field started as false, the equality check would return early and the
  // device would never be told.
  SetAccelerometerEnabled(false);
}

void HandleRenderUnit::AddUi(engine::RefPtr<engine::Node> node, int z_order, int tag) {
  if (!node) return;
  if (!ui_root_) {
    ErrorLog("RenderUnit:AddUi before InitEvent");
    return;
  }
  ui_root_->AddChild(std::move(node), z_order, tag);
}

// Nothing in this class watches for a new screen size, so a caller has to run this again after a
// change. The pictures and text of an open power-saving screen keep the positions they got when it
// opened.
void HandleRenderUnit::UpdateViewSize() {
  if (!core_game_scene_) return;
  view_size_ = core_game_scene_->GetScreenSize();
  GlobalData& g = Globals().Slot<GlobalData>();
  g.screen_w = view_size_.width;
  g.screen_h = view_size_.height;
  if (ui_up_event_panel_) ui_up_event_panel_->SetContentSize(view_size_);
  if (ui_root_) ui_root_->SetContentSize(view_size_);
}

// Without a scene the previous world size is kept, whereas without a map the tile counts drop to
// 0.
void HandleRenderUnit::UpdateWorldSize() {
  if (core_game_scene_) world_size_ = core_game_scene_->GetWorldSize();
  const engine::TileMap* map = HandleGameMapHandler::Instance ? HandleGameMapHandler::Instance->GetGameMap() : nullptr;
  world_logic_width_ = map ? map->GetWidth() : 0;
  world_logic_height_ = map ? map->GetHeight() : 0;
}

// With 48-pixel tiles, x = 2.7 gives 2 * 48 + 24 = 120, and x = -0.5 floors to tile -1 and gives
// -24.
engine::Vec2 HandleRenderUnit::LogicToWorldXY(double x, double y) const {
  return {std::floor(x) * tile_width_ + tile_width_ * 0.5, std::floor(y) * tile_height_ + tile_height_ * 0.5};
}

// Undoes LogicToWorldXY for whole tiles: with 48-pixel tiles, 120 / 48 = 2.5 floors to 2. A point
// at -1 falls into tile -1, not 0.
TilePoint HandleRenderUnit::WorldToLogicXY(double x, double y) const {
  // Divide: a multiplied reciprocal of a tile size like 48 puts some borders in the tile below.
  return {FloorToInt(x / tile_width_), FloorToInt(y / tile_height_)};
}

engine::Vec2 HandleRenderUnit::LogicToWorldEx(double x, double y) const { return {x * tile_width_, y * tile_height_}; }

engine::Vec2 HandleRenderUnit::WorldToLogicEx(double x, double y) const { return {x / tile_width_, y / tile_height_}; }

// Without a scene the point comes back unchanged, as it does in WorldToScreen.
engine::Vec2 HandleRenderUnit::ScreenToWorld(engine::Vec2 screen) const {
  return core_game_scene_ ? core_game_scene_->ScreenToWorld(screen) : screen;
}

engine::Vec2 HandleRenderUnit::WorldToScreen(engine::Vec2 world) const {
  return core_game_scene_ ? core_game_scene_->WorldToScreen(world) : world;
}

void HandleRenderUnit::SetAccelerometerEnabled(bool flag) {
  if (flag == is_accelerometer_enabled_ || !event_layer_ || !core_game_scene_) return;
  is_accelerometer_enabled_ = flag;
  core_game_scene_->Input().SetAccelerometerEnabled(flag);
}

// shengdian_text_ doubles as the open mark. A repeated call sets the backdrop again but neither
// rebuilds the children nor restarts the count.
void HandleRenderUnit::OpenShengdian() {
  if (!ui_up_event_panel_) return;
  ui_up_event_panel_->SetBackGroundColor({0, 0, 0});
  ui_up_event_panel_->SetBackGroundColorOpacity(200);
  if (shengdian_text_) return;  // already open: the elapsed time goes on
  engine::Size s = ui_up_event_panel_->GetContentSize();
  engine::Vec2 centre{s.width * 0.5, s.height * 0.5};
  shengdian_image1_ = engine::ImageView::Create(StagePaths::BigPainting("guaji_1"));
  shengdian_image1_->SetAnchorPoint({0.5, 0.5});
  shengdian_image1_->SetPosition(centre);
  ui_up_event_panel_->AddChild(shengdian_image1_);
  shengdian_image2_ = engine::ImageView::Create(StagePaths::BigPainting("guaji_2"));
  shengdian_image2_->SetAnchorPoint({0.5, 0.5});
  shengdian_image2_->SetPosition(centre.x, centre.y + 200);
  ui_up_event_panel_->AddChild(shengdian_image2_);
  shengdian_text_ = engine::Text::Create({}, 80);
  shengdian_text_->SetTextAreaSize({500, 200});
  shengdian_text_->SetTextHorizontalAlignment(engine::Text::HAlign::Center);
  shengdian_text_->SetTextVerticalAlignment(engine::Text::VAlign::Center);
  shengdian_text_->SetTextColor(kGreen);
  shengdian_text_->SetAnchorPoint({0.5, 0.5});
  shengdian_text_->SetPosition(centre.x, centre.y - 200);
  ui_up_event_panel_->AddChild(shengdian_text_);
  // Must be set before the refresh below, which returns early while there is no start time. That
  // direct refresh fills the text at once instead of leaving it empty until the timer first runs.
  shengdian_start_time_ = Status::NowTime;
  RefreshShengdianText();
  if (!shengdian_timer_.Active())
    shengdian_timer_ = GlobalTimerQuest::AddRunQuest([this] { RefreshShengdianText(); }, 1);
  // From here on touches stop at the panel and do not reach the widgets beneath it.
  ui_up_event_panel_->SetSwallowTouches(true);
}

void HandleRenderUnit::RefreshShengdianText() {
  if (!shengdian_text_ || !shengdian_start_time_) return;
  shengdian_text_->SetString(TimeUtil::FormatSecond(Status::NowTime - *shengdian_start_time_, 3));
}

// The backdrop is made fully transparent even when the screen was not open; the rest runs just
// when there is something to take down.
void HandleRenderUnit::CloseShengdian() {
  if (!ui_up_event_panel_) return;
  ui_up_event_panel_->SetBackGroundColor({255, 255, 255});
  ui_up_event_panel_->SetBackGroundColorOpacity(0);
  if (!shengdian_text_) return;
  shengdian_image1_->RemoveFromParent();
  shengdian_image2_->RemoveFromParent();
  shengdian_text_->RemoveFromParent();
  shengdian_image1_.reset();
  shengdian_image2_.reset();
  // Dropping the text marks the screen as closed, and dropping the start time makes the next
  // opening count from zero.
  shengdian_text_.reset();
  shengdian_start_time_.reset();
  shengdian_timer_.Cancel();
  ui_up_event_panel_->SetSwallowTouches(false);
}

namespace {
// A function-local static is built on first use, so paths can be lent even during static
// initialisation of another source file.
StagePaths& LentPaths() {
  static StagePaths source;
  return source;
}
}  // namespace

// Replaces the whole set, not single functions. A member left empty falls back to the built-in
// path.
void StagePaths::Lend(StagePaths source) { LentPaths() = std::move(source); }

std::string StagePaths::BigPainting(std::string_view name) {
  if (LentPaths().big_painting) return LentPaths().big_painting(name);
  return "res/xui/painting/" + std::string(name) + ".png";
}

// A lent function has the final word: its result skips both the audit variant and the package
// check. Otherwise an id "fire" gives "res/effect_ui/fire.png" with the animation name
// "effect_ui_fire".
HandleRenderUnit::AnimPath HandleRenderUnit::EffectUiAnimPath(std::string_view effect_id) {
  if (effect_id.empty()) return {};
  if (LentPaths().effect_ui) return LentPaths().effect_ui(effect_id);
  std::string id(effect_id);
  AnimPath out{"res/effect_ui/" + id + ".png", "effect_ui_" + id};
  if (Globals().IS_AUDIT_VERSION) {
    std::string variant = "res/res_ios/effect_ui/" + id + ".png";
    // Just the path changes; the animation name stays the same for both sheets. Without a file
    // system the standard path is kept.
    if (engine::FileSystem* fs = engine::FileSystem::Current(); fs && fs->Exists(variant)) out.path = variant;
  }
  // Outside debug builds the device's package may not hold every sheet yet.
  if (!Globals().IS_DEBUG) {
    // Tests the path finally chosen, so it has to follow the variant step. With no resource
    // manager the path is returned unchecked.
    if (engine::ResManager* res = engine::Services::Get().res; res && !res->IsHasPathRes("data/" + out.path)) return {};
  }
  return out;
}

engine::RefPtr<engine::AnimSprite> HandleRenderUnit::CreateEffect(std::string_view effect_id, engine::Node* parent,
                                                                  std::optional<int> z_order,
                                                                  std::optional<double> seconds_per_frame,
                                                                  std::optional<int> loops, std::optional<double> x,
                                                                  std::optional<double> y,
                                                                  std::function<void()> on_stop) {
  engine::RefPtr<engine::AnimSprite> sprite;
  // A non-empty id whose sheet is lacking still takes this branch, with an empty path and name, so
  // callers get a sprite object in either case.
  if (!effect_id.empty()) {
    AnimPath p = EffectUiAnimPath(effect_id);
    sprite = engine::AnimSprite::Create(std::move(p.path), std::move(p.name), EffectLoops(loops),
                                        seconds_per_frame.value_or(FrameTime::Effect), false);
  } else {
    sprite = engine::AnimSprite::Create();
  }
  AttachStop(sprite.get(), std::move(on_stop));
  if (parent) {
    int z = z_order.value_or(100);
    // The same number serves as z-order and tag, so effects added with the default all share tag
    // 100 under their parent.
    parent->AddChild(sprite, z, z);
    // A single coordinate is discarded: x = 30 without y in a 200 by 100 parent gives (100, 50).
    // Without a parent it is ignored and no position is set.
    if (!x || !y) {
      engine::Size s = parent->GetContentSize();
      x = s.width * 0.5;
      y = s.height * 0.5;
    }
  }
  if (x && y) sprite->SetPosition(*x, *y);
  return sprite;
}

// Takes the path as given, with no lookup or package check, and leaves adding and placing the
// sprite to the caller.
engine::RefPtr<engine::AnimSprite> HandleRenderUnit::CreateAnimSprite(std::string path, std::string animation,
                                                                      std::optional<double> seconds_per_frame,
                                                                      std::optional<int> loops, bool flip,
                                                                      std::function<void()> on_stop) {
  auto sprite = engine::AnimSprite::Create(std::move(path), std::move(animation), EffectLoops(loops),
                                           seconds_per_frame.value_or(FrameTime::Effect), flip);
  AttachStop(sprite.get(), std::move(on_stop));
  return sprite;
}

void HandleRenderUnit::SetAnimateCallback(engine::AnimSprite* sprite, std::function<void()> callback) {
  if (!sprite || !callback) return;
  // Never inside the sprite's own notification: the callback may remove the sprite.
  sprite->AddListener([fn = std::move(callback)](engine::AnimSprite*, engine::AnimEvent e, int) {
    // A delay of 0 still goes through the timer queue, which lets the notification finish first.
    if (e == AnimateEventType::Stop) GlobalTimerQuest::AddDelayTimer(fn, 0);
  });
}
