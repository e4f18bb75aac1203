#pragma once
// The desktop backend: an SDL window showing the game scene at its design (screen) size,
// letterboxed into whatever size the window has, and the window's mouse, wheel, keyboard and
// text input turned into the scene's input. Offscreen mode draws the same frames into memory
// with SDL's software renderer, needing no display (screenshots of headless runs, tests).
//
// Input: the left mouse button is touch 0 (began, moved while held, ended); losing the window's
// focus cancels it and releases the keys held. The wheel scrolls the scroll or list view that
// the pointer's touch would reach. Keys map to KeyCode; unmapped keys are dropped. While an edit
// box is being typed into, text input goes to it, Backspace and Enter edit it, and the keys
// that type characters are not reported as key presses.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/backend/sdl/sdl_renderer.h"
#include "engine/game_scene.h"
#include "engine/input.h"

union SDL_Event;

namespace engine {

class EditBox;
class ScrollView;

// KeyCode::None for keys the client has no code for.
KeyCode KeyCodeFromSdl(std::int32_t sdl_keycode);
// Keys that type a character (kept from key listeners while an edit box has the keyboard).
bool IsTypingKey(KeyCode k);

// A window point (pixels, y down) in screen space (y up), the design size letterboxed into the window.
Vec2 LetterboxToScreen(Vec2 window_point, Size window, Size design);

// The scroll view that a touch at this screen point would reach, or null.
ScrollView* FindScrollViewAt(GameScene& scene, Vec2 screen);
// The edit box being typed into (the topmost when several are), or null.
EditBox* FindEditingBox(GameScene& scene);

class SdlBackend {
 public:
  enum class Mode { Window, Offscreen };
  struct Options {
    Mode mode = Mode::Window;
    std::string title = "client";
    // The window's first size; the canvas follows the scene's screen size.
    Size size{1136, 640};
    // "" looks for the CJK font in the usual places.
    std::optional<std::string> font_path;
  };

  // Null when SDL can give no window or renderer (no display); problem says why.
  static std::unique_ptr<SdlBackend> Create(const Options& options, std::string* problem = nullptr);
  ~SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  Mode GetMode() const { return mode_; }
  // The scene drawn and fed; without one, frames and input do nothing.
  void SetScene(GameScene* scene) { scene_ = scene; }
  // Called when the window is closed.
  void SetCloseHandler(std::function<void()> fn) { on_close_ = std::move(fn); }

  // Handles every pending window event.
  void PollEvents();
  void HandleEvent(const SDL_Event& e);

  // Draws the scene onto the canvas and shows it letterboxed in the window.
  void RenderFrame();
  // Sleeps out the rest of a frame of that many seconds since the last call.
  void PaceFrame(double seconds);
  // The last rendered frame as a PNG of the screen size.
  bool SaveScreenshot(const std::filesystem::path& file);

  // Window pixels to screen space (y up) through the letterbox.
  Vec2 WindowToScreen(double x, double y) const;
  SdlRenderer& Renderer() { return *renderer_; }
  bool TouchDown() const { return touch_down_; }

 private:
  explicit SdlBackend(Mode mode);
  bool EnsureCanvas(Size design);
  void CountFrame();
  // The frame statistics at the top left, while Stats asks for them.
  void DrawStats();
  void Present();
  void CancelHeld();
  void Wheel(Vec2 screen, double dx, double dy);
  void KeyDown(std::int32_t sym, bool repeat);
  void KeyUp(std::int32_t sym);

  struct Sdl;
  GameScene* scene_ = nullptr;
  Mode mode_;
  std::uint64_t last_tick_ = 0;
  std::uint64_t stats_since_ = 0;
  int stats_frames_ = 0;
  double stats_fps_ = 0;
  std::unique_ptr<Sdl> sdl_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::function<void()> on_close_;
  bool touch_down_ = false;
  std::set<KeyCode> held_;
};

}  // namespace engine
