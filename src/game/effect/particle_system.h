#pragma once
// The least particle kit: the system that makes, owns and collects particles (with its list of
// free particles), one emitter, the named actions particles may run, and the few effects the
// client plays by name. One system per run of the game layer.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/node.h"
#include "game/effect/particle.h"
#include "runtime/timer_quest.h"

// What one named effect emits: `count` particles, one every `interval` seconds, each at a
// random point of the start band, moving within a band; positions relative to the effect's
// point in its parent's space.
struct ParticleEffectDef {
  std::string_view name;
  int count = 0;
  double interval = 0;
  engine::Rect start_band;  // x from origin.x over width, y from origin.y over height
  double band_low = 0;      // the movement band: lower and upper limit of y
  double band_high = 0;
  std::string_view move_type;
  double speed_min = 0;  // pixels a frame, drawn per particle
  double speed_max = 0;
  ParticleMoveParam move_param;
  std::string_view sheet;
  std::string_view animation;
  int loops = 1;
  std::string_view act_name;
  double scale_min = 1;
  double scale_max = 1;
};

// The effects of the client, by name; null with one log line for a name it lacks.
const ParticleEffectDef* FindParticleEffect(std::string_view name);

// The engine actions a particle may run at emission, by name; null with one log line for an
// unknown name.
struct ParticleActions {
  static engine::RefPtr<engine::Action> Create(std::string_view name);
};

class ParticleEmitter {
 public:
  ParticleEmitter(ParticleSystem& system, const ParticleEffectDef& def, engine::Node* parent, engine::Vec2 pos);
  ParticleEmitter(const ParticleEmitter&) = delete;
  ParticleEmitter& operator=(const ParticleEmitter&) = delete;

  // Emits the first particle now and the others on a timer.
  void Start();
  bool IsFinished() const { return finished_; }
  int Emitted() const { return emitted_; }

 private:
  void EmitOne();

  ParticleSystem& system_;
  const ParticleEffectDef& def_;
  engine::WeakRef<engine::Node> parent_;
  engine::Vec2 pos_;
  int emitted_ = 0;
  bool finished_ = false;
  TimerHandle timer_;
};

class ParticleSystem {
 public:
  ParticleSystem() = default;
  ~ParticleSystem();
  ParticleSystem(const ParticleSystem&) = delete;
  ParticleSystem& operator=(const ParticleSystem&) = delete;

  // The running layer's system.
  static ParticleSystem& Get();

  // Plays a named effect at pos in parent's space; without a parent, in the render group above
  // the UI. False, with one log line, for an unknown name or when there is nowhere to play it.
  static bool PlayEffect(std::string_view name, engine::Node* parent, engine::Vec2 pos);

  // A new particle, owned by the system until it is destroyed.
  Particle* CreateParticle();
  // The free particles: those that destroy themselves at the end of their life.
  void AddFreeParticle(Particle* particle);
  void RemoveFreeParticle(Particle* particle);
  const std::vector<Particle*>& GetFreeParticles() const { return free_particles_; }
  // Leaves the free list now; the particle is destroyed on the next timer tick, outside any
  // walk that may still be holding it.
  void Destroy(Particle* particle);

  std::size_t ParticleCount() const { return particles_.size(); }
  std::size_t EmitterCount() const { return emitters_.size(); }

 private:
  void ScheduleCollect();
  void Collect();

  std::vector<std::unique_ptr<Particle>> particles_;
  std::vector<Particle*> free_particles_;
  std::vector<std::unique_ptr<Particle>> dying_;
  std::vector<std::unique_ptr<ParticleEmitter>> emitters_;
  TimerHandle collect_;
  friend class ParticleEmitter;
};
