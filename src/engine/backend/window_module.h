#pragma once
// The seam to the windowing backend. SDL and its image, font and mixer libraries sit in a
// module of their own (libclient_sdl.so beside the client), loaded only when a window, a
// picture of a frame or the sound device is asked for, so a headless run never maps them.
// The module resolves the engine it draws from the executable that loaded it.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/geometry.h"

namespace engine {

class Audio;
class GameScene;

// A window showing the scene, or an off-screen canvas of the scene's screen size.
class Window {
 public:
  virtual ~Window() = default;
  virtual void SetScene(GameScene* scene) = 0;
  // Called when the window is closed.
  virtual void SetCloseHandler(std::function<void()> fn) = 0;
  virtual void PollEvents() = 0;
  virtual void RenderFrame() = 0;
  // Sleeps out the rest of a frame of that many seconds since the last call.
  virtual void PaceFrame(double seconds) = 0;
  // The last rendered frame as a PNG of the screen size.
  virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
};

struct WindowOptions {
  bool offscreen = false;
  Size size{1136, 640};
  std::string title = "client";
};

// What the module hands over, through its one exported function.
struct WindowModule {
  // Null when no window or canvas can be made; problem says why.
  std::unique_ptr<Window> (*open)(const WindowOptions& options, std::string* problem);
  // The device's sound, or silence when no device opens.
  std::unique_ptr<Audio> (*open_audio)();
};

// The module's exported function.
inline constexpr const char* kWindowModuleEntry = "ClientWindowModule";
inline constexpr const char* kWindowModuleFile = "libclient_sdl.so";

}  // namespace engine
