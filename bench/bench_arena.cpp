// The arena replay's frame on a headless stage. Budget (release build): a frame with both figures
// (shadow, body, weapon, wing, name, HP and title boards), 8 effect sprites and 6 floating
// combat texts under 0.3 ms; raw: the same node shapes in the plain engine library, with the
// texts' motion as engine actions.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/game_math.h"
#include "engine/action.h"
#include "engine/anim_sprite.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/file_system.h"
#include "engine/game_scene.h"
#include "engine/node_cleaner.h"
#include "engine/sheet_cache.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/arena/arena_role.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/fight/atk_type.h"
#include "game/fight/fight_text.h"
#include "runtime/runtime.h"
#include "runtime/status.h"

namespace {

// Two versions of the same picture are built in one scene, the game's figures in one group and
// plain engine nodes in the other, and a frame of each is timed in every iteration.
// Stage::Populate builds both once; after that RefillTexts tops up the texts untimed, and RawFrame
// and OursFrame each hide the other's group before their clock starts. Each side has its own
// action manager, which has to be made current before that side's nodes and actions are created.
constexpr int kEffects = 8;
// A total per side, shared between its two figures: three texts each.
constexpr int kTexts = 6;
constexpr int kOursGroup = 100;
constexpr int kRawGroup = 101;

// Owns the engine services and installs them as the process-wide current ones, so two stages must
// not be alive at once.
class Stage {
 public:
  Stage() : fs_(CLIENT_ASSETS_DIR), backend_(scene_) {
    engine::FileSystem::SetCurrent(&fs_);
    engine::SheetCache::SetCurrent(&sheets_);
    engine::GameScene::SetCurrent(&scene_);
    engine::NodeCleaner::SetCurrent(&cleaner_);
    Status::NowTime = 0;
    runtime_ = std::make_unique<Runtime>();
    backend_.Renderer().SetRecording(false);
  }
  // The figures and raw texts are released, the cleaner flushed and the runtime ended while the
  // current pointers are still set. The pointers are then cleared before the members they refer to
  // are destroyed.
  ~Stage() {
    roles_.clear();
    raw_texts_.clear();
    cleaner_.Flush();
    runtime_.reset();
    engine::NodeCleaner::SetCurrent(nullptr);
    engine::GameScene::SetCurrent(nullptr);
    engine::ActionManager::SetCurrent(nullptr);
    engine::SheetCache::SetCurrent(nullptr);
    engine::FileSystem::SetCurrent(nullptr);
  }

  void Populate() {
    engine::ActionManager::SetCurrent(&ours_actions_);
    engine::Node* pane = scene_.GetGroup(kOursGroup);
    ArenaRoleRecord record;
    record.name = "s1.乙";
    record.guild_name = "青龙会";
    record.attrs[OBJ_ATTR::CREATURE_MAX_HP] = 9000;
    for (int i = 0; i < 2; ++i) {
      auto role = std::make_unique<ArenaRole>();
      role->InItRoleData(i == 0 ? GameMath::DirRight : GameMath::DirLeft, record, i == 0);
      role->GetView()->SetPosition(i == 0 ? 630 : 820, 300);
      pane->AddChild(role->GetView());
      roles_.push_back(std::move(role));
    }
    for (int i = 0; i < kEffects; ++i) {
      // Even effects use 10154 on the first figure and odd ones 5002 on the second, four each; the
      // raw side below repeats the same split.
      const AnimPath p = ResPath::GetEffectAnimPath(i % 2 ? 5002 : 10154);
      auto s = engine::AnimSprite::Create(p.path, p.name, engine::kMaxLoops, 0.055, i % 2 == 1);
      roles_[static_cast<std::size_t>(i % 2)]->GetView()->AddChild(s, 99);
    }
    // From here on new nodes belong to the raw side, so their actions must not land in the manager
    // that Frame steps.
    engine::ActionManager::SetCurrent(&raw_actions_);
    engine::Node* raw = scene_.GetGroup(kRawGroup);
    for (int i = 0; i < 2; ++i) {
      auto view = engine::MakeRef<engine::Layout>();
      view->SetContentSize({75, 105});
      view->SetPosition(i == 0 ? 630 : 820, 300);
      view->AddChild(engine::Sprite::Create(ResPath::GetOther("shadow")));
      // The folder gives both path and name: "wuqi" becomes res/wuqi/10/stand_2.png and
      // wuqi_10_stand_2.
      for (const char* folder : {"role", "wuqi", "chibang"}) {
        const std::string f(folder);
        view->AddChild(engine::AnimSprite::Create("res/" + f + "/10/stand_2.png", f + "_10_stand_2", engine::kMaxLoops,
                                                  0.15, i == 1));
      }
      view->AddChild(engine::Text::Create("s1.乙", 18));
      view->AddChild(engine::Text::Create("青龙会", 16));
      view->AddChild(engine::ImageView::Create(ResPath::GetCommon("hp_bar_bg")));
      view->AddChild(engine::LoadingBar::Create(ResPath::GetCommon("hp_bar_green"), 100));
      view->AddChild(engine::ImageView::Create());
      raw->AddChild(view);
      raw_views_.push_back(view);
    }
    for (int i = 0; i < kEffects; ++i) {
      const AnimPath p = ResPath::GetEffectAnimPath(i % 2 ? 5002 : 10154);
      raw_views_[static_cast<std::size_t>(i % 2)]->AddChild(
          engine::AnimSprite::Create(p.path, p.name, engine::kMaxLoops, 0.055, i % 2 == 1), 99);
    }
    Frame(0.1);  // the sheets arrive
  }

  // Keeps six texts in flight on each side (outside the timed part).
  void RefillTexts() {
    engine::ActionManager::SetCurrent(&ours_actions_);
    // Starts at the number still running, so only the shortfall is added: with 4 in flight, i
    // takes 4 and 5 and each figure gets one text.
    for (std::size_t i = FightTextMgr::RunningCount(); i < kTexts; ++i)
      FightTextMgr::OnChangeHpUnder(roles_[i % 2]->GetView(), 0, 100, -1234, ATK_TYPE::BAOJI, i % 2 == 0);
    engine::ActionManager::SetCurrent(&raw_actions_);
    std::erase_if(raw_texts_, [](const engine::RefPtr<engine::Text>& t) {
      // A text with no running action has finished its sequence; it leaves the tree here and the
      // list when true is returned.
      if (t->GetNumberOfRunningActions() > 0) return false;
      t->RemoveFromParent();
      return true;
    });
    while (raw_texts_.size() < kTexts) {
      auto t = engine::Text::Create("-1234", 24);
      t->SetPosition(0, 100);
      // The sequence lasts 0.1 + 0.6 + 0.5 = 1.2 s, about 72 frames of 1/60 s, after which the
      // text is replaced.
      t->RunAction(engine::Sequence::Create(
          {engine::MoveBy::Create(0.1, {0, 30}), engine::DelayTime::Create(0.6), engine::FadeOut::Create(0.5)}));
      // The size is read before the push, so texts alternate between the two views: the first goes
      // to view 0, the second to view 1.
      raw_views_[raw_texts_.size() % 2]->AddChild(t);
      raw_texts_.push_back(t);
    }
  }

  double OursFrame() {
    scene_.GetGroup(kRawGroup)->SetVisible(false);
    scene_.GetGroup(kOursGroup)->SetVisible(true);
    const double start = bench::Now();
    Frame(1.0 / 60);
    backend_.RenderFrame();
    return bench::Now() - start;
  }

  // Steps the raw actions and renders, without moving Status::NowTime or ticking the runtime;
  // those belong to the game's side and are charged to OursFrame.
  double RawFrame() {
    scene_.GetGroup(kOursGroup)->SetVisible(false);
    scene_.GetGroup(kRawGroup)->SetVisible(true);
    const double start = bench::Now();
    raw_actions_.Step(1.0 / 60);
    backend_.RenderFrame();
    return bench::Now() - start;
  }

  std::size_t Drawn() { return backend_.Renderer().ItemCount(); }

 private:
  // The clock moves first because the runtime is ticked with the new time.
  void Frame(double dt) {
    Status::NowTime += dt;
    runtime_->Tick(Status::NowTime);
    ours_actions_.Step(dt);
    sheets_.Update();
  }

  engine::FileSystem fs_;
  engine::SheetCache sheets_;
  engine::ActionManager ours_actions_, raw_actions_;
  // Declared before backend_, which is constructed from it and so must be destroyed first.
  engine::GameScene scene_;
  engine::NodeCleaner cleaner_;
  engine::HeadlessBackend backend_;
  // Held by pointer so that it can be created after the current pointers are set and ended before
  // they are cleared.
  std::unique_ptr<Runtime> runtime_;
  std::vector<std::unique_ptr<ArenaRole>> roles_;
  std::vector<engine::RefPtr<engine::Layout>> raw_views_;
  std::vector<engine::RefPtr<engine::Text>> raw_texts_;
};

void BM_ArenaReplayFrame(benchmark::State& state) {
  Stage stage;
  stage.Populate();
  bench::Paired paired(state);
  for (auto _ : state) {
    // Runs before both timed frames, so each side starts its frame with its texts topped up.
    stage.RefillTexts();
    paired.Raw(stage.RawFrame());
    paired.Ours(stage.OursFrame());
    benchmark::DoNotOptimize(stage.Drawn());
  }
}
CLIENT_BENCHMARK(BM_ArenaReplayFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

// No App is created here, so there is no data folder to remove and bench::Main is called directly.
int main(int argc, char** argv) { return bench::Main(argc, argv); }
