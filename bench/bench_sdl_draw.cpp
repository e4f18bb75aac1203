// Drawing through the desktop backend, offscreen (SDL's software renderer, no display): a
// frame of text labels whose textures are already cached, paired with SDL copying the same
// number of cached text textures onto a canvas of the same size.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "bench_support.h"
#include "engine/action.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/game_scene.h"
#include "engine/text.h"

namespace {

// Draws the same grid of labels twice per iteration, first with bare SDL copies and then through
// the engine's backend, and pairs the two times. Both sides use one font, this size and the same
// 50 texts, and both have their textures before the clock starts. The scene, the action manager
// and the backend depend on each other, so set-up and teardown order matters.
constexpr int kLabelPx = 18;

// The same job in SDL alone: one cached texture per distinct text, copied once per label.
class RawTextCopies {
 public:
  // If the surface, renderer, TTF start-up or font fails, it returns with no textures, and Ready()
  // then reports false.
  RawTextCopies(const std::string& font_path, int distinct) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1136, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_ || (!TTF_WasInit() && TTF_Init() != 0)) return;
    TTF_Font* font = TTF_OpenFont(font_path.c_str(), kLabelPx);
    if (!font) return;
    for (int i = 0; i < distinct; ++i) {
      const std::string text = "文字 text " + std::to_string(i);
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
        textures_.push_back(SDL_CreateTextureFromSurface(renderer_, s));
        SDL_FreeSurface(s);
      }
    }
    TTF_CloseFont(font);
  }
  // The textures go first because destroying a renderer frees those it still owns; the surface
  // goes last because the renderer draws into it.
  ~RawTextCopies() {
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool Ready() const { return !textures_.empty(); }
  // Call it only when Ready() is true: with no textures the modulo below would divide by zero.
  void Frame(int labels) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (int i = 0; i < labels; ++i) {
      SDL_Texture* t = textures_[static_cast<std::size_t>(i) % textures_.size()];
      int w = 0, h = 0;
      SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
      // 40 columns 25 apart and 30 rows 20 apart: label 85 lands at x 125, y 40, and label 1200
      // would wrap to the top left.
      SDL_FRect dst{static_cast<float>(i % 40 * 25), static_cast<float>(i / 40 % 30 * 20), static_cast<float>(w),
                    static_cast<float>(h)};
      SDL_RenderCopyF(renderer_, t, nullptr, &dst);
    }
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<SDL_Texture*> textures_;
};

void BM_SdlTextFrame(benchmark::State& state) {
  const int labels = static_cast<int>(state.range(0));
  constexpr int kDistinct = 50;
  const std::string font = engine::FindDefaultFont();
  engine::GameScene scene;
  engine::ActionManager actions;
  // The manager is a local, so each way out below resets the current pointer before it dies.
  engine::ActionManager::SetCurrent(&actions);
  engine::SdlBackend::Options o;
  o.mode = engine::SdlBackend::Mode::Offscreen;
  std::unique_ptr<engine::SdlBackend> backend = engine::SdlBackend::Create(o);
  RawTextCopies raw(font, kDistinct);
  if (!backend || !backend->Renderer().HasFont() || !raw.Ready()) {
    engine::ActionManager::SetCurrent(nullptr);
    state.SkipWithError("no software renderer or no CJK font");
    return;
  }
  backend->SetScene(&scene);
  engine::Node* ui = scene.GetGroup(100);
  for (int i = 0; i < labels; ++i) {
    // Label 50 has the text of label 0 again, matching the raw side's cycling through its
    // textures.
    auto text = engine::Text::Create("文字 text " + std::to_string(i % kDistinct), kLabelPx);
    text->SetPosition(i % 40 * 25.0, i / 40 % 30 * 20.0);
    ui->AddChild(text);
  }
  backend->RenderFrame();  // fills the text cache
  {
    // The inner block ends the pairing's life before the backend is torn down.
    bench::Paired paired(state, labels);
    for (auto _ : state) {
      double t0 = bench::Now();
      raw.Frame(labels);
      double t1 = bench::Now();
      backend->RenderFrame();
      double t2 = bench::Now();
      paired.Raw(t1 - t0);
      paired.Ours(t2 - t1);
    }
  }
  // Released while the scene it points to and the current action manager are still alive.
  backend.reset();
  engine::ActionManager::SetCurrent(nullptr);
}
CLIENT_BENCHMARK(BM_SdlTextFrame)->Arg(200)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
