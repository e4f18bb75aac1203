// The entry of libclient_sdl.so: the SDL backend behind the window seam.
#include "engine/audio.h"
#include "engine/backend/sdl/sdl_audio.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/backend/window_module.h"

namespace engine {
namespace {

class SdlWindow final : public Window {
 public:
  explicit SdlWindow(std::unique_ptr<SdlBackend> backend) : backend_(std::move(backend)) {}
  void SetScene(GameScene* scene) override { backend_->SetScene(scene); }
  void SetCloseHandler(std::function<void()> fn) override { backend_->SetCloseHandler(std::move(fn)); }
  void PollEvents() override { backend_->PollEvents(); }
  void RenderFrame() override { backend_->RenderFrame(); }
  void PaceFrame(double seconds) override { backend_->PaceFrame(seconds); }
  bool SaveScreenshot(const std::filesystem::path& file) override { return backend_->SaveScreenshot(file); }

 private:
  std::unique_ptr<SdlBackend> backend_;
};

std::unique_ptr<Window> Open(const WindowOptions& options, std::string* problem) {
  SdlBackend::Options o;
  o.mode = options.offscreen ? SdlBackend::Mode::Offscreen : SdlBackend::Mode::Window;
  o.size = options.size;
  o.title = options.title;
  auto backend = SdlBackend::Create(o, problem);
  if (!backend) return nullptr;
  return std::make_unique<SdlWindow>(std::move(backend));
}

const WindowModule kModule{&Open, &CreateSdlAudio};

}  // namespace
}  // namespace engine

extern "C" __attribute__((visibility("default"))) const engine::WindowModule* ClientWindowModule() {
  return &engine::kModule;
}
