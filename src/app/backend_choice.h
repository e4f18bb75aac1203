#pragma once
// Which backend the client runs on: a window when asked (--window) or when a display answers,
// else headless (--headless forces it; the last of the two wins). --screenshot FILE writes the
// frame numbered --after-frames N (default 1) as a PNG of the screen size and quits; headless,
// that frame is drawn off screen. The sound follows: SDL_mixer with a window (silent when no
// device opens), silent and unrecorded headless. --draw-every N draws one frame in N in a window
// (the game still steps every frame; a screenshot draws its frame first): software GL is most of
// a windowed walk's time under test.
#include <cstdint>
#include <memory>
#include <string>

class App;

struct BackendArgs {
  enum class Want { Auto, Window, Headless };
  Want want = Want::Auto;
  std::string screenshot;
  std::uint64_t after_frames = 1;
  std::uint64_t draw_every = 1;
};

class ClientBackend {
 public:
  virtual ~ClientBackend() = default;
  virtual bool Windowed() const = 0;
  // Puts input polling first and drawing last in the app's frames; closing the window quits.
  virtual void Attach(App& app) = 0;
  // The run's exit code once the app returned `code` (a screenshot that was not written fails it).
  virtual int Finish(int code) = 0;
};

// Null only when a window was demanded and none opens; problem says why.
std::unique_ptr<ClientBackend> ChooseBackend(const BackendArgs& args, std::string* problem);
