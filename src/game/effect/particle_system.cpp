/*
 * Plays named particle effects from a fixed table of definitions. PlayEffect looks the definition
 * up, settles on a parent node and hands both to a new emitter, which makes one particle at once
 * and the rest on a timer. The system owns emitters and particles alike; emitters keep a reference
 * to the system and only a weak one to the parent. Nothing is deleted on the spot: finished
 * emitters and destroyed particles wait for Collect, which runs from a zero-delay timer, so code
 * still running inside them can return first.
 */
#include "game/effect/particle_system.h"

#include <algorithm>
#include <string>

#include "core/render_group.h"
#include "core/render_unit.h"
#include "engine/log.h"
#include "engine/platform/random.h"
#include "runtime/runtime.h"
#include "runtime/script_globals.h"

namespace {

// Petals drift down over the whole screen from above the point, swaying and turning.
constexpr ParticleEffectDef Petals(std::string_view name, double speed_min, double speed_max, ParticleMoveParam sway,
                                   std::string_view sheet, std::string_view animation, std::string_view act_name) {
  // With 40 particles at 0.15 s the first leaves at once and the last after 39 * 0.15 = 5.85 s.
  // Speeds are negative for downward motion, so speed_min is the faster fall. The start band, 280
  // to 320 above the point, lies inside the movement band of -340 to 400.
  return {.name = name,
          .count = 40,
          .interval = 0.15,
          .start_band = {-540, 280, 1080, 40},
          .band_low = -340,
          .band_high = 400,
          .move_type = "sinx_line",
          .speed_min = speed_min,
          .speed_max = speed_max,
          .move_param = sway,
          .sheet = sheet,
          .animation = animation,
          .loops = 12,
          .act_name = act_name,
          .scale_min = 0.7,
          .scale_max = 1.2};
}

// The test effect rises a short way over the point.
constexpr ParticleEffectDef kEffects[] = {
    {.name = "testeffect",
     .count = 12,
     .interval = 0.1,
     .start_band = {-100, 0, 200, 0},
     .band_low = -400,
     .band_high = 400,
     .move_type = "liney",
     .speed_min = 3,
     .speed_max = 5,
     .move_param = {},
     .sheet = "res/effect/particle/star.png",
     .animation = "particle_star",
     .loops = 12,
     .act_name = "pulse",
     .scale_min = 1,
     .scale_max = 1},
    Petals("Effect_Red_Flower", -3, -2, {2, 30}, "res/effect/particle/red_flower.png", "particle_red_flower", "spin"),
    Petals("Effect_Blue_Flower", -2.5, -1.5, {2.5, 40}, "res/effect/particle/blue_flower.png", "particle_blue_flower",
           "sway"),
};

// Equal bounds give that bound back, which is how the test effect keeps its scale at exactly 1.
// For bounds -3 and -2, a draw of 0.25 gives -2.75.
double Between(double a, double b) { return a + (b - a) * engine::Random::Real(); }

}  // namespace

// The match is exact, including case. The result points into the constant table, so it stays valid
// for the whole program and an emitter may hold a reference to it.
const ParticleEffectDef* FindParticleEffect(std::string_view name) {
  for (const ParticleEffectDef& def : kEffects) {
    if (def.name == name) return &def;
  }
  // The prefix in the key keeps effect names apart from action names, so the same unknown word is
  // still reported once for each kind.
  if (engine::logging::FirstTime("particle-effect:" + std::string(name))) Log("ParticleSystem: no effect ", name);
  return nullptr;
}

// The looping actions each end a round where they began, or the error would build up with every
// repeat. fade_out is the one that runs a single time.
engine::RefPtr<engine::Action> ParticleActions::Create(std::string_view name) {
  if (name == "spin") return engine::RepeatForever::Create(engine::RotateBy::Create(2, 360));
  if (name == "sway") {
    // The turns add up to zero: 20 - 40 + 20. One round takes 2 seconds.
    return engine::RepeatForever::Create(engine::Sequence::Create(
        {engine::RotateBy::Create(0.5, 20), engine::RotateBy::Create(1, -40), engine::RotateBy::Create(0.5, 20)}));
  }
  if (name == "pulse") {
    // The factors cancel out, 1.25 * 0.8 = 1, so the particle returns to its own scale after each
    // 0.6 s round.
    return engine::RepeatForever::Create(
        engine::Sequence::Create({engine::ScaleBy::Create(0.3, 1.25), engine::ScaleBy::Create(0.3, 0.8)}));
  }
  if (name == "fade_out") return engine::FadeOut::Create(1);
  if (engine::logging::FirstTime("particle-action:" + std::string(name))) Log("ParticleActions: no action ", name);
  return nullptr;
}

// --- ParticleEmitter ------------------------------------------------------------------------

ParticleEmitter::ParticleEmitter(ParticleSystem& system, const ParticleEffectDef& def, engine::Node* parent,
                                 engine::Vec2 pos)
    : system_(system), def_(def), parent_(parent), pos_(pos) {}

// The first particle counts towards the total, so the timer gets count - 1 runs: 1 now and 11
// later for a count of 12. If that first call already finished the emitter, through a count of 1
// or a lost parent, no timer is started.
void ParticleEmitter::Start() {
  EmitOne();
  if (!finished_) timer_ = GlobalTimerQuest::AddTimesTimer([this] { EmitOne(); }, def_.interval, def_.count - 1);
}

void ParticleEmitter::EmitOne() {
  // The parent is held weakly and looked up again on each tick, since it may be destroyed while
  // the effect is still emitting.
  engine::Node* parent = parent_.Get();
  if (parent && emitted_ < def_.count) {
    Particle* p = system_.CreateParticle();
    p->SetParticleName(std::string(def_.name));
    // Ids run from 1 to count within one emitter, so two effects playing together use the same
    // ids.
    p->SetParticleId(++emitted_);
    p->SetAnimation(std::string(def_.sheet), std::string(def_.animation), def_.loops);
    p->SetMoveType(def_.move_type, def_.move_param);
    p->SetMoveSpeed(Between(def_.speed_min, def_.speed_max));
    // The rect serves as a pair of limits, not as an area: the origin's y is the lower limit and
    // the height field holds the upper limit itself, not the distance between them. For petals
    // played at y 500 the limits are 160 and 900.
    p->SetMoveRect(engine::Rect(0, pos_.y + def_.band_low, 0, pos_.y + def_.band_high));
    p->SetScale(Between(def_.scale_min, def_.scale_max));
    p->SetParticleActName(std::string(def_.act_name));
    p->SetIsAutoDestory(true);
    parent->AddChild(engine::RefPtr<engine::Node>(p->GetSprite()));
    const engine::Rect& band = def_.start_band;
    // The start point is drawn separately on each axis. A band of zero height, as in the test
    // effect, puts all particles on one line. The particle is fully set up and in the node tree
    // before this call.
    p->Emited(pos_.x + band.origin.x + band.size.width * engine::Random::Real(),
              pos_.y + band.origin.y + band.size.height * engine::Random::Real());
  }
  // A parent gone with its window ends the effect.
  if (!parent || emitted_ >= def_.count) {
    // This may be running inside the emitter's own timer callback or inside Start, so the emitter
    // only marks itself finished and leaves its deletion to Collect.
    finished_ = true;
    timer_.Cancel();
    system_.ScheduleCollect();
  }
}

// --- ParticleSystem -------------------------------------------------------------------------

ParticleSystem::~ParticleSystem() {
  // Emitters go first because they refer to the system. The free list holds plain pointers and is
  // emptied before the owning vectors delete what it points to.
  emitters_.clear();
  free_particles_.clear();
  dying_.clear();
  particles_.clear();
}

ParticleSystem& ParticleSystem::Get() { return Globals().Slot<ParticleSystem>(); }

bool ParticleSystem::PlayEffect(std::string_view name, engine::Node* parent, engine::Vec2 pos) {
  const ParticleEffectDef* def = FindParticleEffect(name);
  if (!def) return false;
  // A missing render unit or core scene leaves parent null, which the next check turns into a
  // logged failure.
  if (!parent && HandleRenderUnit::Instance && HandleRenderUnit::Instance->GetCoreScene()) {
    parent = HandleRenderUnit::Instance->GetCoreScene()->GetGroup(GRQ_UI_UP);
  }
  // Particles move on the layer's runner and timers: without a layer they would never end.
  if (!parent || !Runtime::Current()) {
    Log("ParticleSystem: nowhere to play ", name);
    return false;
  }
  ParticleSystem& system = Get();
  // The emitter is stored before it starts, because Start can finish it at once and Collect looks
  // for finished emitters in this list.
  system.emitters_.push_back(std::make_unique<ParticleEmitter>(system, *def, parent, pos));
  system.emitters_.back()->Start();
  return true;
}

Particle* ParticleSystem::CreateParticle() {
  // The vector holds owning pointers, so the returned address stays the same when the vector grows
  // or other particles are erased.
  particles_.push_back(std::unique_ptr<Particle>(new Particle(*this)));
  return particles_.back().get();
}

// Null and repeated entries are dropped. RemoveFreeParticle erases a single entry, so a duplicate
// would leave a stale pointer behind.
void ParticleSystem::AddFreeParticle(Particle* particle) {
  if (particle && std::find(free_particles_.begin(), free_particles_.end(), particle) == free_particles_.end()) {
    free_particles_.push_back(particle);
  }
}

void ParticleSystem::RemoveFreeParticle(Particle* particle) {
  auto it = std::find(free_particles_.begin(), free_particles_.end(), particle);
  if (it != free_particles_.end()) free_particles_.erase(it);
}

void ParticleSystem::Destroy(Particle* particle) {
  // The pointer is only compared until it is found, so null or a particle already moved to the
  // dying list ends here without being touched.
  auto it =
      std::find_if(particles_.begin(), particles_.end(), [particle](const auto& p) { return p.get() == particle; });
  if (it == particles_.end()) return;  // already on its way out
  RemoveFreeParticle(particle);
  particle->StopMove();
  particle->delay_line_end_.Cancel();
  // Ownership moves to the dying list and the emptied entry is erased, so the particle no longer
  // counts in ParticleCount but its memory stays until Collect.
  dying_.push_back(std::move(*it));
  particles_.erase(it);
  ScheduleCollect();
}

void ParticleSystem::ScheduleCollect() {
  // Requests made while a collection is pending share it instead of adding timers.
  if (!collect_.Active()) collect_ = GlobalTimerQuest::AddDelayTimer([this] { Collect(); }, 0);
}

void ParticleSystem::Collect() {
  // The batch is moved to a local first, so anything added to the dying list while these particles
  // are being deleted goes to the member and not into the vector being cleared.
  std::vector<std::unique_ptr<Particle>> dying = std::move(dying_);
  dying_.clear();
  dying.clear();
  emitters_.erase(std::remove_if(emitters_.begin(), emitters_.end(), [](const auto& e) { return e->IsFinished(); }),
                  emitters_.end());
}
