// Layered scene drawing on a headless stage. Budget (release build): a frame with 300 four-layer
// draw objects (shadow, body, weapon, name), every one moved by SetPos, under 0.3 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/draw_obj.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/file_system.h"
#include "engine/game_scene.h"
#include "engine/node_cleaner.h"
#include "engine/sheet_cache.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "runtime/runtime.h"
#include "runtime/status.h"

namespace {

// Times one frame of a scene in which every object has just moved. Stage owns the engine services,
// makes them current and holds the main render stage. Populate lays out the objects once, before
// the timed loop; without it MoveAndDraw would have nothing to move. Each MoveAndDraw then shifts
// the objects, advances the clock through Frame and renders, and all of that is timed.
constexpr int kObjects = 300;

struct NoOwner : DrawObjOwner {
  void OnMainAnimateCallback(engine::AnimSprite*, engine::AnimEvent, int) override {}
};

class Stage {
 public:
  Stage() : fs_(CLIENT_ASSETS_DIR), backend_(scene_) {
    // The services are made current before the runtime and the main stage are built, so both are
    // created with them in place.
    engine::FileSystem::SetCurrent(&fs_);
    engine::SheetCache::SetCurrent(&sheets_);
    engine::ActionManager::SetCurrent(&actions_);
    engine::GameScene::SetCurrent(&scene_);
    engine::NodeCleaner::SetCurrent(&cleaner_);
    Status::NowTime = 0;
    runtime_ = std::make_unique<Runtime>();
    stage_ = std::make_unique<HandleRenderUnit>();
    stage_->InitAsMainStage();
    backend_.Renderer().SetRecording(false);
  }
  ~Stage() {
    // Teardown order matters: the objects go first, the cleaner is flushed while the services are
    // still current, and the pointers are cleared last so that none is left aimed at a destroyed
    // member.
    objects_.clear();
    cleaner_.Flush();
    stage_.reset();
    runtime_.reset();
    engine::NodeCleaner::SetCurrent(nullptr);
    engine::GameScene::SetCurrent(nullptr);
    engine::ActionManager::SetCurrent(nullptr);
    engine::SheetCache::SetCurrent(nullptr);
    engine::FileSystem::SetCurrent(nullptr);
  }

  void Populate() {
    for (int i = 0; i < kObjects; ++i) {
      auto obj = std::make_unique<DrawObj>(&owner_);
      auto shadow = engine::DrawNode::Create();
      shadow->DrawSolidRect({-30, -10}, {30, 10}, {0, 0, 0, 0.3f});
      obj->AttachNode(shadow, engine::Vec2{0, 0}, GRQ_SHADOW, InnerLayerType::Shadow, true);
      obj->ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, "res/role/21/stand_4.png", "role_21_stand_4");
      obj->ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Weapon, "res/effect_ui/107.png", "effect_ui_107");
      obj->AttachNode(engine::Text::Create("s1.role" + std::to_string(i), 20), engine::Vec2{0, 90}, GRQ_SCENE_OBJ,
                      InnerLayerType::Name, true);
      // Rows of 30, spaced 60 in x and 64 in y: object 31 lands at (60, 64).
      obj->SetPos(i % 30 * 60.0, i / 30 * 64.0);
      objects_.push_back(std::move(obj));
    }
    Frame(0.1);  // the sheets arrive
  }

  // Every object a pixel on (up and down in turn, so depths change), then the frame.
  void MoveAndDraw(int tick) {
    // Odd ticks add 1 to y and even ticks take it back, so y stays within a pixel of its start
    // while x grows by 1 per tick.
    const double dy = tick % 2 ? 1 : -1;
    for (auto& obj : objects_) {
      const engine::Vec2 p = obj->GetPos();
      obj->SetPos(p.x + 1, p.y + dy);
    }
    Frame(1.0 / 60);
    backend_.RenderFrame();
  }

  std::size_t Drawn() { return backend_.Renderer().ItemCount(); }

 private:
  // Advances time without rendering, which lets Populate use it as a warm-up step.
  void Frame(double dt) {
    Status::NowTime += dt;
    runtime_->Tick(Status::NowTime);
    actions_.Step(dt);
    sheets_.Update();
  }

  // backend_ is constructed from scene_, so scene_ has to stay declared above it.
  engine::FileSystem fs_;
  engine::SheetCache sheets_;
  engine::ActionManager actions_;
  engine::GameScene scene_;
  engine::NodeCleaner cleaner_;
  engine::HeadlessBackend backend_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<HandleRenderUnit> stage_;
  NoOwner owner_;
  std::vector<std::unique_ptr<DrawObj>> objects_;
};

void BM_FrameWithMovedDrawObjs(benchmark::State& state) {
  Stage stage;
  stage.Populate();
  int tick = 0;
  for (auto _ : state) {
    stage.MoveAndDraw(++tick);
    benchmark::DoNotOptimize(stage.Drawn());
  }
  bench::PerUnit(state, "per_object", kObjects);
}
CLIENT_BENCHMARK(BM_FrameWithMovedDrawObjs)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
