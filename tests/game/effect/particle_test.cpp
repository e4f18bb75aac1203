/*
 * Drives particles frame by frame and checks how they move, end and are freed. The fixture sets up
 * the engine services and the runtime by hand, and its Frame moves the clock, then the runtime,
 * the actions and the sheets. A particle's life ends when it leaves its band or when the timer
 * started by its animation runs out. The end callback, the runner list and the counts of the
 * particle system show what is left afterwards. The named effects are played on top of this, and
 * the last test uses the whole game layer in place of the fixture.
 */
#include "game/effect/particle.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/render_group.h"
#include "core/ui_drag.h"
#include "engine/action.h"
#include "engine/file_system.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "engine/sheet_cache.h"
#include "game/effect/particle_system.h"
#include "runtime/runtime.h"
#include "runtime/status.h"
#include "support/harness.h"

// The runtime services on the shipped package, and a parent node for the sprites.
class ParticleTest : public ::testing::Test {
 protected:
  ParticleTest() : fs_(CLIENT_ASSETS_DIR) {
    engine::FileSystem::SetCurrent(&fs_);
    engine::SheetCache::SetCurrent(&sheets_);
    engine::ActionManager::SetCurrent(&actions_);
    // The clock is static and would otherwise carry the time of an earlier test into this one, so
    // it is set back before the runtime is made.
    Status::NowTime = 0;
    runtime_ = std::make_unique<Runtime>();
    parent_ = engine::Node::Create();
  }
  ~ParticleTest() override {
    // The runtime goes first, while the services are still current. The pointers are then cleared
    // because they point to members that are about to be destroyed.
    runtime_.reset();
    engine::ActionManager::SetCurrent(nullptr);
    engine::SheetCache::SetCurrent(nullptr);
    engine::FileSystem::SetCurrent(nullptr);
  }

  void Frame() {
    Status::NowTime += 1.0 / 60;
    runtime_->Tick(Status::NowTime);
    actions_.Step(1.0 / 60);
    sheets_.Update();
  }
  void Seconds(double s) {
    // The small margin absorbs the rounding of the summed 1/60 steps, so one second gives 60
    // frames and not 61.
    for (double t = 0; t < s - 1e-9; t += 1.0 / 60) Frame();
  }
  ParticleSystem& System() { return ParticleSystem::Get(); }
  // A particle that the test keeps, its life ends counted.
  Particle* Kept() {
    Particle* p = System().CreateParticle();
    p->SetIsAutoDestory(false);
    p->SetLiefEndCallback([this](Particle*) { ++ends_; });
    parent_->AddChild(engine::RefPtr<engine::Node>(p->GetSprite()));
    return p;
  }
  // Frames until the particle's life ends, at most `limit`.
  int FramesToEnd(int limit) {
    // Compares with the count at the start, so ends from earlier particles do not matter. The
    // first frame counts as 1, -1 means no end within the limit, and a limit of 0 runs no frame.
    const int before = ends_;
    for (int f = 1; f <= limit; ++f) {
      Frame();
      if (ends_ != before) return f;
    }
    return -1;
  }

  engine::FileSystem fs_;
  engine::SheetCache sheets_;
  engine::ActionManager actions_;
  std::unique_ptr<Runtime> runtime_;
  engine::RefPtr<engine::Node> parent_;
  int ends_ = 0;
};

TEST_F(ParticleTest, AParticleEndsOnTheFirstFrameOutsideItsBand) {
  // The edges belong to the band. From 100 at -2 the particle is at 0 on frame 50, still inside,
  // and ends at -2 on frame 51. From 0 at 7 it is at 595 on frame 85 and ends at 602 on frame 86.
  const struct {
    double start_y, speed;
    int frames;
    double end_y;
  } cases[] = {
      {100, -2, 51, -2},  // falls below the band's y
      {0, 7, 86, 602},    // rises past the band's height, an absolute y
      {600, 0.5, 1, 600.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    Particle* p = Kept();
    p->SetMoveType("liney");
    p->SetMoveSpeed(c.speed);
    p->SetMoveRect(engine::Rect(0, 0, 0, 600));
    p->Emited(10, c.start_y);
    EXPECT_TRUE(p->IsMoveing());
    EXPECT_EQ(FramesToEnd(200), c.frames);
    EXPECT_DOUBLE_EQ(p->GetPosY(), c.end_y);
    EXPECT_FALSE(p->IsMoveing());
    EXPECT_EQ(p->GetSprite()->GetParent(), nullptr);
  }
}

TEST_F(ParticleTest, TheSineSwayStartsFlatAndNeedsAPositiveDivisor) {
  // Each frame adds amplitude * sin(y / divisor) to x, using the y from before the move. From y 0
  // the first step is 0, and the second, from y -2, is 5 * sin(-2 / 3) by default. A divisor of 0
  // or below gives no sway.
  const struct {
    std::optional<ParticleMoveParam> param;
    double x_after_two;
  } cases[] = {
      {std::nullopt, 50 + 5 * std::sin(-2.0 / 3)},  // amplitude 5, divisor 3 by default
      {ParticleMoveParam{4, 2}, 50 + 4 * std::sin(-1.0)},
      {ParticleMoveParam{4, 0}, 50},
      {ParticleMoveParam{4, -3}, 50},
  };
  for (const auto& c : cases) {
    Particle* p = Kept();
    p->SetMoveType("sinx_line", c.param);
    p->SetMoveSpeed(-2);
    p->Emited(50, 0);  // no band: it never leaves by one
    Frame();
    EXPECT_DOUBLE_EQ(p->GetPosX(), 50);  // sin 0: no sideways step from y 0
    EXPECT_DOUBLE_EQ(p->GetPosY(), -2);
    Frame();
    EXPECT_DOUBLE_EQ(p->GetPosX(), c.x_after_two);
    EXPECT_EQ(p->GetSprite()->GetPosition(), engine::Vec2(p->GetPosX(), p->GetPosY()));
  }
  Seconds(5);
  EXPECT_EQ(ends_, 0);
}

TEST_F(ParticleTest, AnAnimationStartsTheTenSecondLifeAgainAndSetsItsLoops) {
  Particle* p = Kept();
  p->SetAnimation("res/effect/particle/star.png", "particle_star", 12);
  EXPECT_TRUE(p->GetSprite()->IsEndless());
  p->Emited(0, 0);
  Seconds(6);
  // Six seconds are gone and 9.9 more follow, well past ten in sum. No end by then shows that this
  // call started the timer anew.
  p->SetAnimation("res/effect/particle/star.png", "particle_star");
  EXPECT_EQ(p->GetSprite()->GetLoops(), 1);
  Seconds(9.9);
  EXPECT_EQ(ends_, 0);
  Seconds(0.2);
  EXPECT_EQ(ends_, 1);
  EXPECT_FALSE(p->HasLifeTimer());

  Particle* still = Kept();  // without an animation there is no life timer
  still->Emited(0, 0);
  Seconds(11);
  EXPECT_EQ(ends_, 1);
  EXPECT_TRUE(still->IsMoveing());
}

TEST_F(ParticleTest, AFreeParticleLeavesTheRunnerAndTheFreeListBeforeItIsDestroyed) {
  Particle* p = System().CreateParticle();
  p->SetIsAutoDestory(true);
  ASSERT_EQ(System().GetFreeParticles().size(), 1u);
  p->SetAnimation("res/effect/particle/star.png", "particle_star", 12);
  p->SetMoveType("liney");
  p->SetMoveSpeed(1);
  parent_->AddChild(engine::RefPtr<engine::Node>(p->GetSprite()));
  engine::WeakRef<engine::Node> sprite(p->GetSprite());
  bool on_runner_at_end = true;
  // Looks at the runner list from inside the callback, so it tells whether the particle had
  // already left when its end was announced.
  p->SetLiefEndCallback([&](Particle* ended) { on_runner_at_end = RunnerList::Current()->Has(ended); });
  p->Emited(0, 0);
  const std::size_t moving = RunnerList::Current()->Count();
  EXPECT_EQ(FramesToEnd(0), -1);
  int frames = 0;
  while (on_runner_at_end && frames++ < 700) Frame();  // the life timer runs out while it moves
  // Ten seconds are about 600 frames, so an end much earlier would have another cause than the
  // timer.
  EXPECT_GT(frames, 590);
  EXPECT_FALSE(on_runner_at_end);
  // The sprite outlives the frame of the end, although the lists no longer know the particle. This
  // lets the callback use the particle it is handed.
  EXPECT_TRUE(sprite);
  EXPECT_EQ(RunnerList::Current()->Count(), moving - 1);
  EXPECT_TRUE(System().GetFreeParticles().empty());
  EXPECT_EQ(System().ParticleCount(), 0u);
  Frame();
  EXPECT_FALSE(sprite);  // destroyed, after the frame of its end
}

TEST_F(ParticleTest, KillForeverCallsNothingAndKeepsTheParticleForReuse) {
  Particle* p = System().CreateParticle();
  p->SetIsAutoDestory(true);
  bool called = false;
  p->SetLiefEndCallback([&](Particle*) { called = true; });
  p->SetParticleActName("spin");
  p->SetMoveType("liney");
  p->SetMoveSpeed(-1);
  p->SetMoveRect(engine::Rect(0, -1000, 0, 1000));
  parent_->AddChild(engine::RefPtr<engine::Node>(p->GetSprite()));
  p->Emited(0, 0);
  EXPECT_EQ(p->GetSprite()->GetNumberOfRunningActions(), 1u);
  p->KillForever();
  Seconds(1);
  EXPECT_FALSE(called);
  // Killing also switches the automatic destruction off, which is why the particle is still
  // counted below and can be emitted again.
  EXPECT_FALSE(p->IsAutoDestory());
  EXPECT_TRUE(System().GetFreeParticles().empty());
  EXPECT_EQ(System().ParticleCount(), 1u);
  EXPECT_EQ(p->GetSprite()->GetParent(), nullptr);
  EXPECT_EQ(p->GetSprite()->GetNumberOfRunningActions(), 0u);

  engine::logging::Capture cap;
  p->SetParticleActName("no_such_action");
  parent_->AddChild(engine::RefPtr<engine::Node>(p->GetSprite()));
  p->Emited(5, 5);
  p->Emited(5, 5);
  // Two emits with the same unknown action name are logged once, and the particle still moves
  // without an action.
  EXPECT_EQ(cap.Count("no_such_action"), 1u);
  EXPECT_EQ(p->GetSprite()->GetNumberOfRunningActions(), 0u);
  Frame();
  // Move type, speed and band survive the kill. One step from 5 to 4 also shows that the second
  // emit did not make the particle move twice in a frame.
  EXPECT_DOUBLE_EQ(p->GetPosY(), 4);
  p->Destory();
  Frame();
  EXPECT_EQ(System().ParticleCount(), 0u);
}

TEST_F(ParticleTest, TheNamedEffectsEmitTheirParticlesAndCleanUpAfterThemselves) {
  for (const char* name : {"testeffect", "Effect_Red_Flower", "Effect_Blue_Flower"}) {
    SCOPED_TRACE(name);
    const ParticleEffectDef* def = FindParticleEffect(name);
    ASSERT_NE(def, nullptr);
    ASSERT_TRUE(ParticleSystem::PlayEffect(name, parent_.get(), {568, 320}));
    EXPECT_EQ(parent_->GetChildrenCount(), 1u);  // the first at once, the others on a timer
    std::size_t most = 0;
    // 1020 frames, or 17 seconds, long enough for the effect to emit everything and for the last
    // particle to end.
    for (int f = 0; f < 60 * 17; ++f) {
      Frame();
      most = std::max(most, parent_->GetChildrenCount());
    }
    EXPECT_GT(most, 1u);
    // Particles may end before the last one is emitted, so the peak is bounded by the effect's
    // count and need not reach it.
    EXPECT_LE(most, static_cast<std::size_t>(def->count));
    EXPECT_EQ(parent_->GetChildrenCount(), 0u);
    EXPECT_EQ(System().ParticleCount(), 0u);
    EXPECT_EQ(System().EmitterCount(), 0u);
  }
}

TEST_F(ParticleTest, AnUnknownEffectOrAParentThatDiesPlaysNothingFurther) {
  engine::logging::Capture cap;
  EXPECT_FALSE(ParticleSystem::PlayEffect("Effect_Green_Flower", parent_.get(), {0, 0}));
  EXPECT_FALSE(ParticleSystem::PlayEffect("Effect_Green_Flower", parent_.get(), {0, 0}));
  EXPECT_EQ(cap.Count("Effect_Green_Flower"), 1u);
  EXPECT_EQ(parent_->GetChildrenCount(), 0u);
  // No stage in this fixture: without a parent there is nowhere to play.
  EXPECT_FALSE(ParticleSystem::PlayEffect("testeffect", nullptr, {0, 0}));

  ASSERT_TRUE(ParticleSystem::PlayEffect("Effect_Red_Flower", parent_.get(), {0, 0}));
  // The first particle is already out and more are due. The emitter must notice that its parent
  // has gone, and neither particle nor emitter may stay behind.
  parent_.reset();
  Seconds(12);
  EXPECT_EQ(System().ParticleCount(), 0u);
  EXPECT_EQ(System().EmitterCount(), 0u);
}

// The game layer brings the drag manager up on its stage and plays effects over the UI.
TEST(ParticleInLayer, TheLayerHasADragManagerAndPlaysEffectsAboveTheUi) {
  test_support::Harness h;
  h.Step();
  ASSERT_NE(UiDragMgr::Instance, nullptr);
  engine::Node* ui_up = engine::GameScene::Current()->GetGroup(GRQ_UI_UP);
  EXPECT_EQ(UiDragMgr::Instance->GetDragLayer(), ui_up);
  const std::size_t before = ui_up->GetChildrenCount();
  // With a stage present, a null parent means the group above the UI, where the first particle
  // appears at once.
  ASSERT_TRUE(ParticleSystem::PlayEffect("Effect_Blue_Flower", nullptr, {568, 320}));
  EXPECT_EQ(ui_up->GetChildrenCount(), before + 1);
}
